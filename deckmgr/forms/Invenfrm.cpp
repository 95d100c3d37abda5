/*
 * Edits a deck with two lists: the cards of a chosen release on the left and the deck on the
 * right. Inventory holds the rows of both, while the list controls hold the user's latest marks
 * and current row. Each change therefore goes through Edit, which copies the marks into Inventory,
 * applies the change and redraws both lists. The deck comes in through the temporary file in
 * FormShow; OK writes the new one back to it for the deck window to take, and Cancel deletes it.
 */
#include "forms/Invenfrm.h"

#include "HelpContexts.h"
#include "forms/Formutil.h"
#include "forms/Handover.h"
#include "forms/Settings.h"
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"

#include <QScrollBar>

namespace {

constexpr const char* Section = "Inventory Window";
constexpr QRect DefaultBounds(40, 30, 630, 300);
constexpr QSize SmallestLayout(622, 273);
// The name is the second section in both headers, and it is the one that takes up the spare width.
constexpr std::size_t NameSection = 1;

// The user marks rows and moves among them in the list itself; the rules have to be told before they act.
void ReadMarks(const TPickList& list, TInventoryList& rows)
{
    for (TInventoryRow& row : rows.Rows)
        row.Marked = false;
    // A list index can be used as a row index because ShowRows adds one item for each row, in the
    // same order.
    for (const int index : list.SelectedRows())
        rows.Rows[index].Marked = true;
    rows.Current = list.ItemIndex();
}

void ShowRows(TPickList& list, const TInventoryList& rows)
{
    QStringList items;
    std::vector<int> marked;
    for (const TInventoryRow& row : rows.Rows) {
        // The item is appended only below, so the present size is the index that this row is about
        // to get.
        if (row.Marked)
            marked.push_back(static_cast<int>(items.size()));
        items << FromAnsi(row.Text);
    }
    // The position is noted before the refill and set again as the last step, since filling the
    // list and choosing the current item can scroll it.
    const int top = list.verticalScrollBar()->value();
    list.SetItems(items);
    list.SetSelectedRows(marked);
    list.SetItemIndex(rows.Current);
    list.verticalScrollBar()->setValue(top);
}

// +1 for "I" and -1 for "D", which are then cleared; 0 for any other key.
int TakeQuantityKey(QChar& key)
{
    // Both cases of the letters count. Clearing the key keeps the list from acting on a letter
    // that has already been used.
    const int delta = key.toUpper() == 'I' ? +1 : key.toUpper() == 'D' ? -1 : 0;
    if (delta != 0)
        key = QChar();
    return delta;
}

void InvertMarkAndBeginDrag(TPickList& list, Qt::MouseButton button, QPoint position)
{
    // A press beside the rows gives a negative index and neither marks nor drags anything.
    const int index = list.ItemAtPos(position);
    if (button != Qt::LeftButton || index < 0)
        return;
    list.InvertSelected(index);
    list.BeginDrag();
}

void RepaintDropTarget(TPickList* target)
{
    // The target can be null, so it has to be tested before its viewport is used.
    if (target)
        target->viewport()->repaint();
}

void AttachPopupMenu(TPickList& list, QMenu& menu)
{
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling widget Qt reports this position in viewport coordinates, so it is the
    // viewport that has to map it to the screen.
    QObject::connect(&list, &QWidget::customContextMenuRequested, &menu,
                     [&](QPoint position) { menu.popup(list.viewport()->mapToGlobal(position)); });
}

int RightOf(const QWidget* control)
{
    return control->x() + control->width();
}

} // namespace

// The boxes are filled before their Change signals are bound, so ComboBoxChanged does not run
// during construction.
TInventoryForm::TInventoryForm() : TForm(SystemMenu | Qt::WindowMaximizeButtonHint)
{
    ui.setupUi(this);
    CancelButton = ui.CancelBtn;
    AddEntries(ui.ExpansionBox, EditionEntries);
    ui.ColorBox->addItem(FromAnsi(AllEntry));
    AddEntries(ui.ColorBox, ColorEntries());
    ui.Header1->SetSections({{"Color", 37}, {"Name", 171}, {"Qty", 29}});
    ui.Header2->SetSections({{"Clr", 21}, {"Name", 138}, {"Edition", 46}, {"Quantity", 57}});
    ui.RzLabel5->adjustSize();
    AttachPopupMenu(*ui.SrcList, *ui.PopupMenu1);
    AttachPopupMenu(*ui.DstList, *ui.PopupMenu2);

    Bind(ui.ExpansionBox, &TComboBox::Change, this, &TInventoryForm::ExpansionBoxChange);
    Bind(ui.ColorBox, &TComboBox::Change, this, &TInventoryForm::ColorBoxChange);
    Bind(ui.SpinButton1, &TSpinButton::UpClick, this, &TInventoryForm::SpinButton1UpClick);
    Bind(ui.SpinButton1, &TSpinButton::DownClick, this, &TInventoryForm::SpinButton1DownClick);
    Bind(ui.SpinButton2, &TSpinButton::UpClick, this, &TInventoryForm::SpinButton2UpClick);
    Bind(ui.SpinButton2, &TSpinButton::DownClick, this, &TInventoryForm::SpinButton2DownClick);
    Bind(ui.Increase1, &QAction::triggered, this, &TInventoryForm::Increase1Click);
    Bind(ui.Decrease1, &QAction::triggered, this, &TInventoryForm::Decrease1Click);
    Bind(ui.Increase2, &QAction::triggered, this, &TInventoryForm::Increase2Click);
    Bind(ui.Decrease2, &QAction::triggered, this, &TInventoryForm::Decrease2Click);
    Bind(ui.SrcList, &TPickList::OnKeyPress, this, &TInventoryForm::SrcListKeyPress);
    Bind(ui.DstList, &TPickList::OnKeyPress, this, &TInventoryForm::DstListKeyPress);
    Bind(ui.SrcList, &TPickList::OnMouseDown, this, &TInventoryForm::SrcListMouseDown);
    Bind(ui.DstList, &TPickList::OnMouseDown, this, &TInventoryForm::DstListMouseDown);
    Bind(ui.SrcList, &TPickList::OnDragOver, this, &TInventoryForm::SrcListDragOver);
    Bind(ui.DstList, &TPickList::OnDragOver, this, &TInventoryForm::DstListDragOver);
    Bind(ui.SrcList, &TPickList::OnDragDrop, this, &TInventoryForm::SrcListDragDrop);
    Bind(ui.DstList, &TPickList::OnDragDrop, this, &TInventoryForm::DstListDragDrop);
    Bind(ui.SrcList, &TPickList::OnEndDrag, this, &TInventoryForm::SrcListEndDrag);
    Bind(ui.DstList, &TPickList::OnEndDrag, this, &TInventoryForm::DstListEndDrag);
    Bind(ui.IncludeBtn, &QAbstractButton::clicked, this, &TInventoryForm::IncludeBtnClick);
    Bind(ui.ExcludeBtn, &QAbstractButton::clicked, this, &TInventoryForm::ExcludeBtnClick);
    Bind(ui.OKBtn, &QPushButton::clicked, this, &TInventoryForm::OKBtnClick);
    Bind(ui.CancelBtn, &QPushButton::clicked, this, &TInventoryForm::CancelBtnClick);
    Bind(ui.HelpBtn, &QPushButton::clicked, this, &TInventoryForm::HelpBtnClick);
    FormCreate();
}

void TInventoryForm::FormCreate()
{
    Placement.Restore(ReadSettings(), Section, DefaultBounds);
}

void TInventoryForm::FormShow()
{
    const TIniFile ini = ReadSettings();
    ui.ExpansionBox->SetText(ini.ReadString(Section, "Expansion", FromAnsi(FourthEdition)));
    ui.ColorBox->SetText(ini.ReadString(Section, "Color", FromAnsi(AllEntry)));

    // Emptied first, so that a missing or unreadable file shows an empty list and not the deck of
    // the previous session.
    Inventory = TInventory();
    // A missing file has its own message, and the && then skips the read. DeckToTake ends up true
    // only if the deck was read.
    DeckToTake = !ReportMissingHandOver() && Guard([this] { Inventory = TInventory(ReadHandedOverDeck()); });
    // Without the deck's rows, OK would wipe them out.
    ui.OKBtn->setEnabled(DeckToTake);
    (DeckToTake ? ui.OKBtn : ui.CancelBtn)->setFocus();
    // Shows the new Inventory before ComboBoxChanged runs. Otherwise marks left in the list from
    // the last session would bring up the question about marked cards.
    ShowLists();
    ui.DstList->scrollToTop();
    ComboBoxChanged();
}

void TInventoryForm::FormClose()
{
    WriteSettings([this](TIniFile& ini) {
        Placement.Save(ini, Section);
        ini.WriteString(Section, "Expansion", ui.ExpansionBox->Text());
        ini.WriteString(Section, "Color", ui.ColorBox->Text());
    });
    // The bounds are read while the form is still showing and are set again once it is hidden, so
    // the order of these three steps matters.
    const QRect bounds = Placement.NormalBounds();
    hide();
    Placement.SetNormal(bounds);
}

void TInventoryForm::resizeEvent(QResizeEvent* /*event*/)
{
    FormResize();
}

// Also while minimized: the window keeps its size then, and no resize tells that it has come back.
void TInventoryForm::FormResize()
{
    // The layout is computed for at least 622 by 273; a smaller window cuts it off. The controls
    // are placed from left to right, each from the right edge of the one before, so the order of
    // the moves below must be kept.
    const QSize client = size().expandedTo(SmallestLayout);
    const int charWidth = AverageCharWidth(font());

    ui.Header1->setGeometry(ui.RzLabel1->x(), ui.RzLabel1->y() + 15, client.width() / 2 - 60, 18);
    ui.Header1->SetSectionWidth(NameSection, ui.Header1->width() - 70);
    // Tab stops count in average characters, not pixels. At the smallest width Header1 is 622 / 2
    // - 60 = 251 wide and its name section 181; with characters 6 wide the second stop is 181 / 6
    // + 7 = 37.
    ui.SrcList->SetTabStops(QString("6;%1").arg(ui.Header1->SectionWidth(NameSection) / charWidth + 7));
    ui.SrcList->setGeometry(ui.Header1->x(), ui.Header1->y() + 20, ui.Header1->width(),
                            client.height() - 108);

    for (QWidget* control : std::initializer_list<QWidget*>{ui.SpinButton1, ui.IncludeBtn, ui.ExcludeBtn})
        control->move(RightOf(ui.Header1) + 3, control->y());
    ui.SpinButton2->move(RightOf(ui.SpinButton1) + 3, ui.SpinButton2->y());

    ui.Header2->setGeometry(RightOf(ui.SpinButton2) + 3, ui.Header1->y(), ui.Header1->width() + 72, 18);
    ui.Header2->SetSectionWidth(NameSection, ui.Header2->width() - 125);
    // At the smallest width Header2 is 251 + 72 = 323 wide and its name section 198. With
    // characters 6 wide this gives 198 / 6 + 5 = 38, and the stops are 4, 38 and 48.
    const int editionStop = ui.Header2->SectionWidth(NameSection) / charWidth + 5;
    ui.DstList->SetTabStops(QString("4;%1;%2").arg(editionStop).arg(editionStop + 10));
    ui.DstList->setGeometry(ui.Header2->x(), ui.SrcList->y(), ui.Header2->width(), ui.SrcList->height());

    // The left edge of the fourth section, Quantity. The caption ends there and the total starts
    // 10 pixels to its right.
    const int quantityColumn = ui.Header2->x() + ui.Header2->SectionWidth(0) + ui.Header2->SectionWidth(1) +
                               ui.Header2->SectionWidth(2);
    ui.RzLabel2->move(ui.Header2->x(), ui.RzLabel1->y());
    ui.RzLabel5->move(quantityColumn - ui.RzLabel5->width(), ui.RzLabel5->y());
    ui.TotalQuantity->move(quantityColumn + 10, ui.TotalQuantity->y());

    int left = client.width() / 2 - (ui.OKBtn->width() + ui.CancelBtn->width() + ui.HelpBtn->width() - 54);
    // Each button is placed 15 pixels after the previous one, whatever their widths are.
    for (QPushButton* button : {ui.OKBtn, ui.CancelBtn, ui.HelpBtn}) {
        button->move(left, ui.SrcList->y() + ui.SrcList->height() + 3);
        left = RightOf(button) + 15;
    }
}

void TInventoryForm::ComboBoxChanged()
{
    // Has to come before ListRelease, which replaces the very rows that carry the marks.
    if (!SettleMarkedCards("You have marked cards.\n"
                           "Changing the combo boxes before including in your deck will lose those marks."))
        return;
    const THourglass hourglass;
    Inventory.ListRelease(ToAnsi(ui.ExpansionBox->Text()), ToAnsi(ui.ColorBox->Text()));
    ShowRows(*ui.SrcList, Inventory.Src);
    ui.SrcList->scrollToTop();
}

void TInventoryForm::OKBtnClick()
{
    if (!SettleMarkedCards("You have marked cards which have not been included yet."))
        return;
    // The function passed in reports a row whose card data can't be found. If building or writing
    // throws, Close is not reached, and the form stays open with the edited rows.
    HandOverDeck(Inventory.BuildDeck([] {
        MessageDlg("Error finding card data in MemCards list.\nClose QVX and re-run", mtError,
                   QMessageBox::Ok, hcErrors);
    }));
    Close();
}

void TInventoryForm::CancelBtnClick()
{
    // With the flag cleared and the file gone, nothing is left for ModifyDeck to take, and the
    // deck window keeps its records.
    DeckToTake = false;
    DeleteHandedOverDeck();
    Close();
}

void TInventoryForm::HelpBtnClick()
{
    Application->HelpContext(hcInventory);
}

// Asks what is to become of the marked release rows, if there are any. False means that the user cancelled.
bool TInventoryForm::SettleMarkedCards(const QString& situation)
{
    // Asks the list itself, because the marks in Inventory.Src are only as recent as the last
    // Edit.
    if (ui.SrcList->SelectedRows().empty())
        return true;
    const auto answer = MessageDlg(situation + "\nDo you wish to include marked cards?", mtInformation,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        IncludeBtnClick();
    // No also lets the caller go on, with the marked cards left out.
    return answer != QMessageBox::Cancel;
}

void TInventoryForm::ChangeSrcQuantity(int delta)
{
    ChangeQuantity(*ui.SrcList, Inventory.Src, "Left", delta);
}

void TInventoryForm::ChangeDstQuantity(int delta)
{
    ChangeQuantity(*ui.DstList, Inventory.Dst, "Right", delta);
}

void TInventoryForm::ChangeQuantity(TPickList& list, TInventoryList& rows, const QString& side, int delta)
{
    // An empty list has no row to change, so the user gets a message instead.
    if (rows.Rows.empty()) {
        MessageDlg("Must have items listed in the " + side + " listbox.", mtWarning);
        return;
    }
    Edit([&] { rows.ChangeQuantity(delta); });
    // ShowRows has put the old scroll position back, which may leave the current row out of sight.
    list.scrollTo(list.currentIndex());
}

void TInventoryForm::SrcListKeyPress(QChar& key)
{
    // A delta of 0 means some other key, which stays as it is for the list to handle.
    if (const int delta = TakeQuantityKey(key))
        ChangeSrcQuantity(delta);
}

void TInventoryForm::DstListKeyPress(QChar& key)
{
    if (const int delta = TakeQuantityKey(key))
        ChangeDstQuantity(delta);
}

void TInventoryForm::IncludeBtnClick()
{
    const THourglass hourglass;
    Edit([this] { Inventory.IncludeMarked(); });
}

void TInventoryForm::ExcludeBtnClick()
{
    Edit([this] { Inventory.ExcludeMarked(); });
}

void TInventoryForm::SrcListMouseDown(Qt::MouseButton button, QPoint position)
{
    InvertMarkAndBeginDrag(*ui.SrcList, button, position);
}

void TInventoryForm::DstListMouseDown(Qt::MouseButton button, QPoint position)
{
    InvertMarkAndBeginDrag(*ui.DstList, button, position);
}

void TInventoryForm::SrcListEndDrag(TPickList* target)
{
    RepaintDropTarget(target);
}

void TInventoryForm::DstListEndDrag(TPickList* target)
{
    RepaintDropTarget(target);
}

void TInventoryForm::Edit(const std::function<void()>& change)
{
    // Both lists are read even if the change concerns only one, because ShowLists redraws both
    // from Inventory and would otherwise drop the marks of the other.
    ReadMarks(*ui.SrcList, Inventory.Src);
    ReadMarks(*ui.DstList, Inventory.Dst);
    change();
    ShowLists();
}

void TInventoryForm::ShowLists()
{
    ShowRows(*ui.SrcList, Inventory.Src);
    ShowRows(*ui.DstList, Inventory.Dst);
    // Worked out anew at each redraw, so the total follows every edit without being tracked
    // separately.
    ui.TotalQuantity->setText(QString::number(Inventory.Total()));
}
