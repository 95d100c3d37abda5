// A progress bar with its percentage, or a caption, written across it.
#pragma once

#include <QWidget>

// Fills from the left when it is at least as wide as high, else from the bottom. Every setter paints at once.
class TPERCENT : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int PercentShaded READ PercentShaded WRITE SetPercentShaded)
    Q_PROPERTY(bool IsHorizontal READ IsHorizontal)
    Q_PROPERTY(QColor PercentColor MEMBER FPercentColor WRITE SetPercentColor)
    Q_PROPERTY(QFont Font MEMBER FFont WRITE SetFont)
    Q_PROPERTY(bool ShowPercent MEMBER FShowPercent WRITE SetShowPercent)
    Q_PROPERTY(QString Caption MEMBER FCaption WRITE SetCaption)

public:
    explicit TPERCENT(QWidget* parent = nullptr);

    int PercentShaded() const { return FPercent; }
    // As the last painting found it.
    bool IsHorizontal() const { return FIsHorizontal; }

    // Clamps to 0..100.
    void SetPercentShaded(int value);
    void SetPercentColor(const QColor& value) { Set(FPercentColor, value); }
    void SetFont(const QFont& value) { Set(FFont, value); }
    void SetShowPercent(bool value) { Set(FShowPercent, value); }
    void SetCaption(const QString& value) { Set(FCaption, value.left(255)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T>
    void Set(T& field, const T& value)
    {
        field = value;
        repaint();
    }

    QRect BarRect() const;

    int FPercent = 0;
    bool FIsHorizontal = false;
    QColor FPercentColor = Qt::red;
    QFont FFont;
    bool FShowPercent = true;
    QString FCaption;
};
