/*
 * Paints captioned panels from left to right, and asks for a repaint after each change of the
 * sections or of one width.
 */
#include "platform/Header.h"

#include <QPainter>
#include <qdrawutil.h>

void THeader::SetSections(std::vector<TSection> sections)
{
    Sections = std::move(sections);
    update();
}

void THeader::SetSectionWidth(std::size_t index, int width)
{
    Sections.at(index).Width = width;
    update();
}

void THeader::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    int left = 0;
    for (const TSection& section : Sections) {
        // The last section is told by its address: widths 50 and 80 in a 200 pixel header are
        // drawn as 50 and 150.
        const QRect cell(left, 0, &section == &Sections.back() ? width() - left : section.Width, height());
        qDrawShadePanel(&painter, cell, palette());
        painter.drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignVCenter, section.Caption);
        left += section.Width;
    }
}
