// A push button in the shape of a triangle. A press counts only inside the triangle.
#pragma once

#include <QAbstractButton>
#include <QPolygon>

class TArrowButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor ButtonColor READ ButtonColor WRITE SetButtonColor)
    Q_PROPERTY(TButtonDirection Direction READ Direction WRITE SetDirection)

public:
    enum TButtonDirection { arwUP, arwRIGHT, arwLEFT, arwDOWN };
    Q_ENUM(TButtonDirection)

    explicit TArrowButton(QWidget* parent = nullptr);

    QColor ButtonColor() const { return FButtonColor; }
    void SetButtonColor(const QColor& value);
    TButtonDirection Direction() const { return FDirection; }
    void SetDirection(TButtonDirection value);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPolygon OuterCorners() const;
    QPolygon InnerCorners() const;
    void DrawBevel(QPainter& canvas) const;

    TButtonDirection FDirection = arwUP;
    QColor FButtonColor{0, 128, 128};
    // The triangle as it was last painted.
    QRegion Region;
};
