/*
 * Paints a triangular push button and decides where a press on it may begin. OuterCorners gives
 * the triangle for the present size and direction, and InnerCorners moves its corners in to make
 * the coloured face, around which the frame stays visible. Painting stores the outer shape in
 * Region, which hitButton reads, so before the first painting no press is accepted.
 */
#include "controls/arrowbtn.h"

#include <QPainter>

#include <array>

namespace {

constexpr int Margin = 3;
constexpr int FrameWidth = 2;

// How far each corner moves in from the frame to the face, by direction.
constexpr std::array<std::array<QPoint, 3>, 4> Insets{{
    {{{0, 3}, {-4, -2}, {3, -2}}},
    {{{2, 3}, {-3, 0}, {2, -3}}},
    {{{-2, 3}, {-2, -2}, {3, 0}}},
    {{{-3, 2}, {0, -3}, {2, 2}}},
}};

// A point is inside if the points two pixels away from it on all four sides belong to the region
// too; what remains is a band along the edge.
QRegion FrameOf(const QRegion& region)
{
    QRegion inside = region;
    for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        inside &= region.translated(direction * FrameWidth);
    return region - inside;
}

} // namespace

TArrowButton::TArrowButton(QWidget* parent) : QAbstractButton(parent)
{
    resize(33, 33);
    setFocusPolicy(Qt::TabFocus);
}

void TArrowButton::SetButtonColor(const QColor& value)
{
    if (std::exchange(FButtonColor, value) != value)
        update();
}

void TArrowButton::SetDirection(TButtonDirection value)
{
    if (std::exchange(FDirection, value) != value)
        update();
}

QPolygon TArrowButton::OuterCorners() const
{
    const int right = width() - Margin;
    const int bottom = height() - Margin;
    // The order is that of TButtonDirection, and the corners of each triangle match the entries of
    // Insets one by one.
    const std::array<QPolygon, 4> byDirection{
        QPolygon{{width() / 2, Margin}, {right, bottom}, {Margin, bottom}},
        QPolygon{{Margin, Margin}, {right, height() / 2}, {Margin, bottom}},
        QPolygon{{right, Margin}, {right, bottom}, {Margin, height() / 2}},
        QPolygon{{right, Margin}, {width() / 2, bottom}, {Margin, Margin}},
    };
    return byDirection[FDirection];
}

QPolygon TArrowButton::InnerCorners() const
{
    // Pointing up at 33 by 33, the corners (16,3), (30,30), (3,30) become (16,6), (26,28), (6,28).
    QPolygon corners = OuterCorners();
    for (int i = 0; i < corners.size(); ++i)
        corners[i] += Insets[FDirection][i];
    return corners;
}

void TArrowButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter canvas(this);
    Region = QRegion(OuterCorners());
    for (const QRect& piece : FrameOf(Region))
        canvas.fillRect(piece, Qt::black);
    canvas.setPen(Qt::black);
    canvas.setBrush(FButtonColor);
    canvas.drawPolygon(InnerCorners());
    DrawBevel(canvas);

    if (hasFocus()) {
        canvas.setPen(QPen(Qt::black, 0, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TArrowButton::DrawBevel(QPainter& canvas) const
{
    const QPolygon corners = InnerCorners();
    const auto drawUpperLeftEdge = [&](const QColor& color) {
        canvas.setPen(color);
        canvas.drawLine(corners[0], corners[2]);
    };
    // The polyline is not closed, so it leaves out the edge from corner 2 back to corner 0. The
    // two edges still share their end points, which take the colour drawn last.
    const auto drawOtherEdges = [&](const QColor& color) {
        canvas.setPen(color);
        canvas.drawPolyline(corners);
    };

    if (isDown()) {
        drawUpperLeftEdge(Qt::black);
        drawOtherEdges(FButtonColor);
    } else {
        drawOtherEdges(Qt::black);
        drawUpperLeftEdge(Qt::white);
    }
}

// Once the button is down, a release anywhere in its rectangle clicks it.
bool TArrowButton::hitButton(const QPoint& position) const
{
    return isDown() ? rect().contains(position) : Region.contains(position);
}

// The button stays down wherever the pointer goes.
void TArrowButton::mouseMoveEvent(QMouseEvent* /*event*/) {}
