// A plain-text label that looks flat, raised or recessed.
#pragma once

#include <QLabel>

// A text that does not wrap is shortened in the middle when it is wider than the label.
class TRzLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(TTextStyle TextStyle MEMBER TextStyle)
    Q_PROPERTY(QColor FontColor MEMBER FontColor)

public:
    enum TTextStyle { tsNone, tsRaised, tsRecessed };
    Q_ENUM(TTextStyle)

    explicit TRzLabel(QWidget* parent = nullptr);

    TTextStyle TextStyle = tsRecessed;
    QColor FontColor = Qt::black;

protected:
    void paintEvent(QPaintEvent* event) override;
};
