#include "platform/Mdiclient.h"

#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

// Those that are not minimized, in their normal state, from the least recently active on.
QList<QMdiSubWindow*> TMdiClient::WindowsToArrange()
{
    QList<QMdiSubWindow*> windows = subWindowList(ActivationHistoryOrder);
    windows.removeIf([](const QMdiSubWindow* window) { return window->isMinimized(); });
    for (QMdiSubWindow* window : windows)
        if (window->isMaximized())
            window->showNormal();
    return windows;
}

// The room for an arrangement. The scroll bars take none of it, since they go once every window is in view.
QSize TMdiClient::MakeRoom()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    return LineUpIcons(maximumViewportSize());
}

void TMdiClient::Tile(Qt::Orientation style)
{
    QList<QMdiSubWindow*> windows = WindowsToArrange();
    std::ranges::reverse(windows);

    // Worked out for horizontal strips; for vertical ones the axes change places.
    const bool vertical = style == Qt::Vertical;
    const QSize free = MakeRoom();
    const QSize area = vertical ? free.transposed() : free;
    const auto count = static_cast<int>(windows.size());
    const auto columns = static_cast<int>(std::sqrt(count));
    for (int column = 0, next = 0; column < columns; ++column) {
        const int rows = (count - next) / (columns - column);
        const int left = area.width() * column / columns;
        const int width = area.width() * (column + 1) / columns - left;
        for (int row = 0; row < rows; ++row) {
            const int top = area.height() * row / rows;
            const int height = area.height() * (row + 1) / rows - top;
            windows[next++]->setGeometry(vertical ? QRect(top, left, height, width)
                                                  : QRect(left, top, width, height));
        }
    }
}

void TMdiClient::Cascade()
{
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    const QSize free = MakeRoom();
    // The staircase takes up to a third of the height, and then starts again.
    const int stairs = std::max(0, free.height() / 3 / step);
    const QSize size = free - QSize(step, step) * stairs;
    int stair = 0;
    for (QMdiSubWindow* window : WindowsToArrange()) {
        window->setGeometry({QPoint(step, step) * stair, size});
        window->raise();
        stair = (stair + 1) % (stairs + 1);
    }
}

// Returns the room that is left above them.
QSize TMdiClient::LineUpIcons(QSize area)
{
    int left = 0;
    int top = area.height();
    for (QMdiSubWindow* icon : subWindowList()) {
        if (!icon->isMinimized())
            continue;
        if (left == 0 || left + icon->width() > area.width()) {
            left = 0;
            top -= icon->height();
        }
        icon->move(left, top);
        left += icon->width();
    }
    return {area.width(), top};
}
