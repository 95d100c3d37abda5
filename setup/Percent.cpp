/*
 * Draws the bar from stored values, which the setters change through Set. paintEvent first derives
 * the orientation from the current size, because BarRect depends on it, and then paints
 * background, edges, bar and text, each over the one before.
 */
#include "setup/Percent.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A half goes to the even neighbour.
int ShareOf(int length, int percent)
{
    // For a length of 50, 25 percent is 12.5 and gives 12, while 75 percent is 37.5 and gives 38.
    return static_cast<int>(std::lrint(length * (percent / 100.0L)));
}

} // namespace

TPERCENT::TPERCENT(QWidget* parent) : QWidget(parent)
{
    resize(90, 20);
}

void TPERCENT::SetPercentShaded(int value)
{
    Set(FPercent, std::clamp(value, 0, 100));
}

QRect TPERCENT::BarRect() const
{
    const QRect field = rect().adjusted(2, 2, -2, -2);
    if (FIsHorizontal)
        return {field.topLeft(), QSize(ShareOf(field.width(), FPercent), field.height())};
    // Computes the empty part above the bar: at 30 percent in a field 100 high, the top edge moves
    // down by 70.
    return field.adjusted(0, ShareOf(field.height(), 100 - FPercent), 0, 0);
}

void TPERCENT::paintEvent(QPaintEvent* /*event*/)
{
    FIsHorizontal = width() >= height();
    QPainter canvas(this);
    canvas.fillRect(rect(), Qt::white);
    canvas.fillRect(0, 0, 1, height(), Qt::darkGray);
    canvas.fillRect(0, 0, width() - 1, 1, Qt::darkGray);
    canvas.setPen(Qt::black);
    canvas.drawRect(rect().adjusted(1, 1, -2, -2));
    canvas.fillRect(BarRect(), FPercentColor);

    if (FShowPercent)
        canvas.setFont(FFont);
    const QString text = FShowPercent ? QString::number(FPercent) + '%' : FCaption;
    const QFontMetrics metrics = canvas.fontMetrics();
    // drawText takes the baseline and not the top of the text, hence the ascent.
    canvas.drawText((width() - metrics.horizontalAdvance(text)) / 2,
                    (height() - metrics.height()) / 2 + metrics.ascent(), text);
}
