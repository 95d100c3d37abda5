// Lists in which only the user's pick makes a row current. Qt's take the first row when they get the focus.
#pragma once

#include <QListWidget>
#include <QPainter>

template <typename TView>
class TCustomListBox : public TView
{
public:
    using TView::TView;

protected:
    void focusInEvent(QFocusEvent* /*event*/) override { this->viewport()->update(); }

    // With no row to show the focus on, the whole list shows it.
    void paintEvent(QPaintEvent* event) override
    {
        TView::paintEvent(event);
        if (!this->hasFocus() || this->currentIndex().isValid())
            return;
        QPainter canvas(this->viewport());
        canvas.setPen(Qt::DotLine);
        canvas.drawRect(this->viewport()->rect().adjusted(0, 0, -1, -1));
    }

    // Qt repaints only the rows concerned, or moves the picture, and would leave parts of that frame behind.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        TView::currentChanged(current, previous);
        this->viewport()->update();
    }

    void scrollContentsBy(int dx, int dy) override
    {
        TView::scrollContentsBy(dx, dy);
        this->viewport()->update();
    }
};

using TListBox = TCustomListBox<QListWidget>;
