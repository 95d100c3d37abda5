// A list box with tab-expanded columns that shows its selected rows by a crossed box or by bold text.
#pragma once

#include "platform/Listbox.h"

#include <QStringListModel>

#include <vector>

// With several rows selectable, a click only makes a row current; MouseDown decides what else it does.
class TPickList : public TCustomListBox<QListView>
{
    Q_OBJECT
    Q_PROPERTY(bool UseTabStops READ UseTabStops WRITE SetUseTabStops)
    Q_PROPERTY(TSelectedStyle SelectedStyle READ SelectedStyle WRITE SetSelectedStyle)
    Q_PROPERTY(QString TabStops READ GetTabStops WRITE SetTabStops)
    Q_PROPERTY(int ItemHeight MEMBER ItemHeight)

public:
    enum TSelectedStyle { psStandard, psCheckbox, psBoldText, psOwnerDraw };
    Q_ENUM(TSelectedStyle)

    explicit TPickList(QWidget* parent = nullptr);

    bool UseTabStops() const { return FUseTabStops; }
    void SetUseTabStops(bool value);
    TSelectedStyle SelectedStyle() const { return FSelectedStyle; }
    void SetSelectedStyle(TSelectedStyle value);

    // Numbers of average character widths from the left edge: "6;37". Throws on an entry that is no number.
    QString GetTabStops() const { return TabStopList.join(';'); }
    void SetTabStops(const QString& value);

    QStringList Items() const { return Model.stringList(); }
    // Leaves no row selected or current.
    void SetItems(const QStringList& items);

    // The current row, or -1.
    int ItemIndex() const { return currentIndex().row(); }
    void SetItemIndex(int index);
    int ItemAtPos(QPoint position) const { return indexAt(position).row(); }

    // Rows are given in ascending order.
    std::vector<int> SelectedRows() const;
    void SetSelectedRows(const std::vector<int>& rows);
    void InvertSelected(int index);

    // Called from MouseDown: a drag of this list starts if the pointer moves before the button is released.
    void BeginDrag();

    void keyboardSearch(const QString& search) override;

    int ItemHeight = 16;

signals:
    void OnClick();
    // After OnClick, when the current row is another than at the last OnChange.
    void OnChange();
    void OnDblClick();
    // A handler that clears the key keeps it from the list.
    void OnKeyPress(QChar& key);
    void OnMouseDown(Qt::MouseButton button, QPoint position);
    void OnDragOver(TPickList* source, bool& accept);
    void OnDragDrop(TPickList* source);
    // The target is the list that took the drop, or null.
    void OnEndDrag(TPickList* target);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class TRowPainter;

    bool MultiSelect() const { return selectionMode() == MultiSelection; }
    void Click();
    void Change();

    void DrawItem(QPainter& canvas, const QString& text, const QRect& rect, bool selected) const;
    void DrawCheckItem(QPainter& canvas, const QString& text, const QRect& rect, bool selected) const;
    void DrawBoldItem(QPainter& canvas, const QString& text, const QRect& rect, bool selected) const;
    void DrawRowText(QPainter& canvas, const QString& text, const QRect& rect) const;
    int NextTabPosition(int x) const;

    TPickList* DropTargetAt(QPoint globalPosition);
    void EndDrag(TPickList* target);

    bool FUseTabStops = true;
    TSelectedStyle FSelectedStyle = psCheckbox;
    int LastIndex = -1;
    QStringList TabStopList;
    QStringListModel Model;

    QPoint PressPosition;
    enum { NoDrag, DragArmed, Dragging } DragState = NoDrag;
};
