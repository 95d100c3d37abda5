/*
 * Draws and drives a list box whose rows are strings with tabs in them. Key and mouse events
 * become the list's own signals, with Click and Change comparing the current row to LastIndex.
 * Painting goes from the row delegate through DrawItem to DrawRowText, which spreads the fields
 * over the tab stops. A drag moves through the states of DragState: BeginDrag arms it, movement
 * starts it, and a release or the cancel key ends it through EndDrag. With several rows
 * selectable, the current row and the selected rows are kept apart.
 */
#include "controls/Picklist.h"

#include "platform/Graphics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>

namespace {

// Past the last stop, a tab goes on to a multiple of this many characters.
constexpr int DefaultTabWidth = 8;

} // namespace

// Reads the style and the row height from the list at each call, so a change needs no new
// delegate. The list is its parent and deletes it.
class TPickList::TRowPainter : public QStyledItemDelegate
{
public:
    explicit TRowPainter(TPickList& list) : QStyledItemDelegate(&list), List(list) {}

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override
    {
        return {1, List.ItemHeight};
    }

    void paint(QPainter* canvas, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (List.SelectedStyle() == psStandard || List.SelectedStyle() == psOwnerDraw) {
            QStyledItemDelegate::paint(canvas, option, index);
            return;
        }
        // DrawItem changes the pen and the font, and the view uses the same painter for the rows
        // that follow.
        canvas->save();
        List.DrawItem(*canvas, index.data().toString(), option.rect, option.state & QStyle::State_Selected);
        // The spin buttons act on the current row, so it shows without the focus too.
        if (index == List.currentIndex() && (List.hasFocus() || List.MultiSelect())) {
            canvas->setPen(QPen(List.hasFocus() ? Qt::black : Qt::gray, 0, Qt::DotLine));
            // An outline drawn with a thin pen is one pixel larger than its rectangle, so without
            // the adjustment it would reach into the next row.
            canvas->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        canvas->restore();
    }

private:
    TPickList& List;
};

TPickList::TPickList(QWidget* parent) : TCustomListBox(parent)
{
    setModel(&Model);
    setItemDelegate(new TRowPainter(*this));
    // All rows have the height ItemHeight, so the view can do with one size hint instead of asking
    // for every row.
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TPickList::SetUseTabStops(bool value)
{
    if (std::exchange(FUseTabStops, value) != value)
        viewport()->update();
}

void TPickList::SetSelectedStyle(TSelectedStyle value)
{
    if (std::exchange(FSelectedStyle, value) != value)
        viewport()->update();
}

void TPickList::SetTabStops(const QString& value)
{
    TabStopList.clear();
    // "6;37" gives "6" with start moving to 2, then "37" with start moving to 5, past the size of
    // 4. After "6;" start equals the size, so an empty entry is read, and that throws.
    for (qsizetype start = 0; !value.isEmpty() && start <= value.size();) {
        // A ";" in the very first place separates nothing.
        const qsizetype end = value.indexOf(';', std::max<qsizetype>(start, 1));
        const QString entry = value.mid(start, end < 0 ? -1 : end - start);
        bool converted = false;
        // The number itself is dropped: the entry is kept as text, so that GetTabStops returns it
        // as it was written.
        entry.toInt(&converted);
        if (!converted)
            throw std::invalid_argument((entry + " is an invalid tab stop").toStdString());
        TabStopList << entry;
        start += entry.size() + 1;
    }
    viewport()->update();
}

void TPickList::SetItems(const QStringList& items)
{
    Model.setStringList(items);
    doItemsLayout();
}

void TPickList::SetItemIndex(int index)
{
    selectionModel()->setCurrentIndex(Model.index(index), MultiSelect()
                                                              ? QItemSelectionModel::NoUpdate
                                                              : QItemSelectionModel::ClearAndSelect);
}

std::vector<int> TPickList::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selection().indexes())
        rows.push_back(index.row());
    // The selection lists its ranges in no promised order, but callers are promised ascending
    // rows.
    std::ranges::sort(rows);
    return rows;
}

void TPickList::SetSelectedRows(const std::vector<int>& rows)
{
    QItemSelection runs;
    // Neighbouring rows are joined into one range: 2, 3, 4, 7 become 2 to 4 and 7 to 7. With no
    // rows at all, the empty selection clears the old one.
    for (std::size_t first = 0, last = 0; first < rows.size(); first = ++last) {
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        runs.select(Model.index(rows[first]), Model.index(rows[last]));
    }
    selectionModel()->select(runs, QItemSelectionModel::ClearAndSelect);
}

void TPickList::InvertSelected(int index)
{
    selectionModel()->select(Model.index(index), QItemSelectionModel::Toggle);
}

// Qt's own search would invert the mark of the row that it finds.
void TPickList::keyboardSearch(const QString& search)
{
    const QStringList items = Items();
    // The search starts below the current row and comes to that row last: with five rows and row 3
    // current, it tries 4, 0, 1, 2, 3. Without a current row, -1 + 1 makes it start at row 0. An
    // empty list skips the loop, and with it the division by zero.
    for (qsizetype step = 1; step <= items.size(); ++step) {
        const auto index = static_cast<int>((ItemIndex() + step) % items.size());
        if (items[index].startsWith(search, Qt::CaseInsensitive)) {
            SetItemIndex(index);
            return;
        }
    }
}

// Since SetItemIndex leaves LastIndex alone, a row set by the program counts only at the next
// click: after OnChange at row 3 and a move to 5 by code, a click on 3 sends OnClick but no
// OnChange.
void TPickList::Click()
{
    emit OnClick();
    if (ItemIndex() != LastIndex)
        Change();
}

void TPickList::Change()
{
    LastIndex = ItemIndex();
    emit OnChange();
}

// Without a current row, Qt takes every key to the first one.
QModelIndex TPickList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    return action == MoveEnd ? Model.index(Model.rowCount() - 1) : QListView::moveCursor(action, modifiers);
}

void TPickList::keyPressEvent(QKeyEvent* event)
{
    if (DragState == Dragging && event->matches(QKeySequence::Cancel)) {
        EndDrag(nullptr);
        return;
    }
    // With Ctrl, Qt would mark all the rows, copy one, or leave the current one unselected.
    const bool moves = event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown;
    if ((event->modifiers() & Qt::ControlModifier) && !moves) {
        // An ignored key goes on to the parent widget. Home, End, the arrows and the page keys lie
        // together in Qt's numbering and are let through.
        event->ignore();
        return;
    }
    if (!event->text().isEmpty() && !(event->modifiers() & Qt::AltModifier)) {
        // The handler gets a copy of the character. Clearing it stops the key, but another
        // character put in its place has no effect, as Qt is given the original event.
        QChar key = event->text().front();
        emit OnKeyPress(key);
        if (key.isNull())
            return;
    }
    // The base class may move the current row by moveCursor or keyboardSearch, neither of which
    // sends a signal. Space changes a mark without moving, so it counts as a click as well.
    const int before = ItemIndex();
    QListView::keyPressEvent(event);
    if (ItemIndex() != before || event->key() == Qt::Key_Space)
        Click();
}

void TPickList::mousePressEvent(QMouseEvent* event)
{
    PressPosition = event->pos();
    // The row is looked up before the handler runs, because a handler may change or scroll the
    // list. During OnMouseDown, ItemIndex still gives the row that was current before the press.
    const int index = event->button() == Qt::LeftButton ? ItemAtPos(PressPosition) : -1;
    emit OnMouseDown(event->button(), PressPosition);
    if (index >= 0) {
        // Scrolling a half-visible row into view would put another one under the pointer for the next press.
        setAutoScroll(false);
        SetItemIndex(index);
        setAutoScroll(true);
        Click();
    }
}

void TPickList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so the press is handled here first and its
    // OnClick comes before OnDblClick.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
}

void TPickList::BeginDrag()
{
    DragState = DragArmed;
}

void TPickList::mouseMoveEvent(QMouseEvent* event)
{
    // Small movements of the hand during a click stay below this distance and start no drag.
    const bool moved = (event->pos() - PressPosition).manhattanLength() >= QApplication::startDragDistance();
    if (DragState == DragArmed && moved)
        DragState = Dragging;
    if (DragState == Dragging)
        viewport()->setCursor(DropTargetAt(event->globalPosition().toPoint()) ? Qt::DragMoveCursor
                                                                              : Qt::ForbiddenCursor);
}

void TPickList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (DragState == Dragging)
        EndDrag(DropTargetAt(event->globalPosition().toPoint()));
    // Also disarms a press that never moved far enough to become a drag.
    DragState = NoDrag;
}

TPickList* TPickList::DropTargetAt(QPoint globalPosition)
{
    for (TPickList* list : window()->findChildren<TPickList*>()) {
        // Reset for each list, so that one without a handler for OnDragOver refuses the drop. This
        // list is asked too.
        bool accept = false;
        if (list->rect().contains(list->mapFromGlobal(globalPosition)))
            emit list->OnDragOver(this, accept);
        if (accept)
            return list;
    }
    return nullptr;
}

void TPickList::EndDrag(TPickList* target)
{
    // The state is cleared before the signals, so handlers find the drag finished. The target
    // hears of the drop first, then the source of the end; on a cancelled drag, only the source
    // does.
    DragState = NoDrag;
    viewport()->unsetCursor();
    if (target)
        emit target->OnDragDrop(this);
    emit OnEndDrag(target);
}

void TPickList::DrawItem(QPainter& canvas, const QString& text, const QRect& rect, bool selected) const
{
    canvas.fillRect(rect, palette().base());
    canvas.setPen(palette().text().color());
    canvas.setFont(font());
    if (FSelectedStyle == psCheckbox)
        DrawCheckItem(canvas, text, rect, selected);
    else
        DrawBoldItem(canvas, text, rect, selected);
}

void TPickList::DrawCheckItem(QPainter& canvas, const QString& text, const QRect& rect, bool selected) const
{
    // With an ItemHeight of 16, the box is 14 pixels square and begins 2 pixels in; the text
    // begins at 20.
    const QRect box(rect.left() + 2, rect.top() + 1, ItemHeight - 2, ItemHeight - 2);
    canvas.drawRect(box.adjusted(0, 0, -1, -1));
    if (selected) {
        canvas.drawLine(box.topLeft(), box.bottomRight());
        canvas.drawLine(box.topRight(), box.bottomLeft());
    }
    DrawRowText(canvas, text, rect.adjusted(ItemHeight + 4, 0, 0, 0));
}

void TPickList::DrawBoldItem(QPainter& canvas, const QString& text, const QRect& rect, bool selected) const
{
    QFont rowFont = font();
    rowFont.setBold(selected);
    // Has to be set before DrawRowText, which measures the fields in the canvas font. The tab
    // stops come from the plain font instead, so bold and plain rows keep the same columns.
    canvas.setFont(rowFont);
    DrawRowText(canvas, text, rect.adjusted(2, 0, 0, 0));
}

void TPickList::DrawRowText(QPainter& canvas, const QString& text, const QRect& rect) const
{
    const QFontMetrics metrics = canvas.fontMetrics();
    const QStringList fields = FUseTabStops ? text.split('\t') : QStringList(text);
    int x = rect.left();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const int width = metrics.horizontalAdvance(fields[i]);
        if (i > 0) {
            // A field that would run past the right edge moves left, as far as there is room.
            const int earliest = x + metrics.horizontalAdvance(' ');
            // With x at 50, the next stop at 120, a right edge of 199 and a field 100 wide, the
            // field starts at 98. It keeps at least a space from the field before, even if it is
            // then cut off.
            x = std::min(NextTabPosition(x), std::max(earliest, rect.right() - width - 1));
        }
        canvas.drawText(x, rect.top() + 1 + metrics.ascent(), fields[i]);
        x += width;
    }
}

int TPickList::NextTabPosition(int x) const
{
    const int unit = AverageCharWidth(font());
    // The first stop beyond x is taken, so the stops have to be in ascending order. With a unit of
    // 6, "6;37" means 36 and 222: from 36 the text goes to 222, and from 230 to 240, the next
    // multiple of 48.
    for (const QString& stop : TabStopList)
        if (stop.toInt() * unit > x)
            return stop.toInt() * unit;
    return (x / (DefaultTabWidth * unit) + 1) * DefaultTabWidth * unit;
}
