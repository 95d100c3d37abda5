#include "platform/Mdiclient.h"

#include <QMdiSubWindow>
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

void TMdiClient::Tile(Qt::Orientation style)
{
    QList<QMdiSubWindow*> windows = WindowsToArrange();
    std::ranges::reverse(windows);

    // Worked out for horizontal strips; for vertical ones the axes change places.
    const bool vertical = style == Qt::Vertical;
    const QSize free(viewport()->width(), ArrangeIcons());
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
    const QSize free(viewport()->width(), ArrangeIcons());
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

int TMdiClient::ArrangeIcons()
{
    int left = 0;
    int top = viewport()->height();
    for (QMdiSubWindow* icon : subWindowList()) {
        if (!icon->isMinimized())
            continue;
        if (left == 0 || left + icon->width() > viewport()->width()) {
            left = 0;
            top -= icon->height();
        }
        icon->move(left, top);
        left += icon->width();
    }
    return top;
}
