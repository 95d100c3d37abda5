// The area that holds the document windows, and the ways to arrange them. QMdiArea's own know no tile style
// and no icons, and undo the user's moves when the area is resized.
#pragma once

#include <QMdiArea>

class TMdiClient : public QMdiArea
{
public:
    using QMdiArea::QMdiArea;

    // Horizontal makes strips that lie one above the other, vertical strips side by side; from four windows
    // on, the strips are divided. Minimized windows are left out.
    void Tile(Qt::Orientation style);

    // The active window comes to lie last, on top.
    void Cascade();

    // Lines the minimized windows up along the bottom.
    void ArrangeIcons() { LineUpIcons(viewport()->size()); }

private:
    QList<QMdiSubWindow*> WindowsToArrange();
    QSize MakeRoom();
    QSize LineUpIcons(QSize area);
};
