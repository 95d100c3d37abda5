// A window's place, size and state, and their keys in a section of the settings file.
#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

class TIniFile;

// Follows a window so as to know its normal bounds also while it is maximized or minimized. The bounds are
// what move and resize take, so that they come back without drifting by the width of the frame.
class TPlacement : public QObject
{
public:
    enum TStates { MaximizedOnly, MaximizedAndMinimized };

    TPlacement(QWidget& window, TStates stored);

    void Restore(const TIniFile& ini, const QString& section, const QRect& defaults);
    void Save(TIniFile& ini, const QString& section) const;

    // Puts the window in the normal state with these bounds.
    void SetNormal(const QRect& bounds);
    QRect NormalBounds() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Window;
    TStates Stored;
    QRect LastNormal;
    QTimer Settled;
};
