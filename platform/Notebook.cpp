/*
 * Draws the tabs through the style and leaves the pages to a QStackedWidget, whose current index
 * is the record of the selection. Painting and mouse clicks both take their rectangles from
 * TabRect, so a click meets what is drawn. Captions and Pages grow together in AddPage, and the
 * number of captions serves as the page count. The pages get their area in resizeEvent from the
 * row count at that moment, so they should be added before the widget gets its size.
 */
#include "platform/Notebook.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QStyleOption>
#include <QStylePainter>

namespace {

constexpr int TabsPerRow = 5;
constexpr int TabHeight = 22;
// Each row reaches this far under the next, and the page lies this far inside its frame.
constexpr int Overlap = 2;

} // namespace

TTabbedNotebook::TTabbedNotebook(QWidget* parent) : QWidget(parent), Pages(new QStackedWidget(this))
{
    setFocusPolicy(Qt::StrongFocus);
}

void TTabbedNotebook::AddPage(const QString& caption, QWidget* page)
{
    Captions << caption;
    Pages->addWidget(page);
}

int TTabbedNotebook::PageIndex() const
{
    return Pages->currentIndex();
}

void TTabbedNotebook::SetPageIndex(int index)
{
    Pages->setCurrentIndex(index);
    update();
}

int TTabbedNotebook::RowCount() const
{
    // Rounds up: six pages give (6 + 4) / 5 = 2 rows, five give 1 and none gives 0.
    return (PageCount() + TabsPerRow - 1) / TabsPerRow;
}

QRect TTabbedNotebook::TabRect(int index) const
{
    const int row = index / TabsPerRow;
    const int column = index % TabsPerRow;
    const int tabsInRow = std::min(TabsPerRow, PageCount() - row * TabsPerRow);
    // Rotates the rows so that the current one comes last, next to the page. With three rows and
    // the current tab in row 1, rows 2, 0 and 1 get 0, 1 and 2 rows above them. Adding RowCount()
    // - 1 keeps the left side of the remainder from going negative.
    const int rowsAbove = (row - PageIndex() / TabsPerRow + RowCount() - 1) % RowCount();
    // Each edge is computed from the full width, so rounding leaves no gap: three tabs on 100
    // pixels start at 0, 33 and 66, and the last is 34 wide. A row that is not full stretches its
    // tabs.
    const int left = width() * column / tabsInRow;
    return {left, rowsAbove * TabHeight, width() * (column + 1) / tabsInRow - left, TabHeight + Overlap};
}

QRect TTabbedNotebook::PaneRect() const
{
    return rect().adjusted(0, RowCount() * TabHeight, 0, 0);
}

void TTabbedNotebook::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    const auto drawTab = [&](int index) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.rect = TabRect(index);
        tab.text = Captions[index];
        tab.position = QStyleOptionTab::OnlyOneTab;
        tab.state.setFlag(QStyle::State_Selected, index == PageIndex());
        tab.state.setFlag(QStyle::State_HasFocus, index == PageIndex() && hasFocus());
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    };

    // The current tab has to be drawn after the frame, because it covers the frame's upper edge
    // where the two overlap.
    for (int i = 0; i < PageCount(); ++i)
        if (i != PageIndex())
            drawTab(i);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.rect = PaneRect();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, pane);
    if (PageCount() > 0)
        drawTab(PageIndex());
}

void TTabbedNotebook::resizeEvent(QResizeEvent* /*event*/)
{
    Pages->setGeometry(PaneRect().adjusted(Overlap, Overlap, -Overlap, -Overlap));
}

void TTabbedNotebook::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < PageCount(); ++i) {
        if (TabRect(i).contains(event->pos())) {
            SetPageIndex(i);
            return;
        }
    }
}

void TTabbedNotebook::keyPressEvent(QKeyEvent* event)
{
    // Both directions wrap around. Left adds PageCount() - 1 instead of subtracting 1, so that
    // page 0 of 3 leads to 2 and not to -1.
    if (event->key() == Qt::Key_Right)
        SetPageIndex((PageIndex() + 1) % PageCount());
    else if (event->key() == Qt::Key_Left)
        SetPageIndex((PageIndex() + PageCount() - 1) % PageCount());
    else
        QWidget::keyPressEvent(event);
}
