/*
 * Paints the text itself instead of leaving it to QLabel: unless the style is tsNone, first a copy
 * shifted by one pixel, then the text over it, and with the focus a dotted frame.
 */
#include "platform/Rzlabel.h"

#include <QPainter>

TRzLabel::TRzLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TRzLabel::paintEvent(QPaintEvent* /*event*/)
{
    const bool fits = wordWrap() || fontMetrics().horizontalAdvance(text()) <= width();
    const QString shown = fits ? text() : fontMetrics().elidedText(text(), Qt::ElideMiddle, width());
    const int flags = alignment().toInt() | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);

    QPainter painter(this);
    if (TextStyle != tsNone) {
        // A light edge would blur light letters, so those cast a shadow instead.
        const bool light = qGray(FontColor.rgb()) > qGray(palette().window().color().rgb());
        // The copy of dark letters lies to the upper left when raised and to the lower right when
        // recessed. The shadow of light letters lies to the lower right in both styles.
        const int offset = TextStyle == tsRaised && !light ? -1 : 1;
        painter.setPen(palette().color(light ? QPalette::Shadow : QPalette::Light));
        painter.drawText(rect().translated(offset, offset), flags, shown);
    }
    painter.setPen(FontColor);
    painter.drawText(rect(), flags, shown);
    if (hasFocus()) {
        painter.setPen(Qt::DotLine);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
