/*
 * Keeps one deck's records together with the list that shows them, and carries them between the
 * deck file, the inventory dialog and the screen. ReadDeck and ModifyDeck replace Cards, recount
 * the colors and refill the list through MagicComboBoxChanged. Modified, FileName and HasOwnName
 * steer the rest: whether closing asks to save, where the deck goes, and whether its name is
 * written to the settings. SaveDeck changes them only after the file has been written.
 */
#include "forms/Deckfrm.h"

#include "core/Cardutil.h"
#include "forms/Formutil.h"
#include "forms/Handover.h"
#include "forms/Invenfrm.h"
#include "forms/Settings.h"
#include "forms/Singcard.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QCloseEvent>
#include <QMdiArea>

#include <algorithm>

namespace {

constexpr QRect DefaultBounds(40, 30, 385, 250);
constexpr QSize SmallestLayout(385, 150);

} // namespace

TDeckDlg::TDeckDlg(QMdiArea& area)
{
    auto* client = new QWidget(this);
    ui.setupUi(client);
    SetClient(client);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QApplication::windowIcon());

    ui.Header1->SetSections(
        {{"Color", 35}, {"Name", 186}, {"Ed", 24}, {"Rarity", 39}, {"Num", 30}, {"Price", 38}});
    Bind(ui.DeckEdit, &QLineEdit::textChanged, this, &TDeckDlg::DeckEditChange);
    Bind(ui.DeckEdit, &QLineEdit::returnPressed, this, &TDeckDlg::DeckEditKeyPress);
    Bind(ui.PickList1, &TPickList::OnDblClick, this, &TDeckDlg::PickList1DblClick);
    Bind(ui.PickList1, &TPickList::OnKeyPress, this, &TDeckDlg::PickList1KeyPress);

    area.addSubWindow(this);
    FormCreate();
    show();
    area.setActiveSubWindow(this);
    SetActiveControl(ui.PickList1);
}

void TDeckDlg::FormCreate()
{
    Placement.SetNormal({QPoint(0, 0), TDeckDlg::sizeHint()});
    ui.DeckEdit->setText("(Deck not named)");
    // Setting the text above has already run DeckEditChange, which takes any change for a name of
    // the deck's own. The placeholder is not one, so the flag has to be reset after it.
    HasOwnName = false;
}

void TDeckDlg::ReadDeck(const QString& path)
{
    if (!PathExists(path)) {
        // A file that is not there gives an empty deck under that path. The placeholder name stays
        // and HasOwnName stays false, so FormClose won't write the placeholder over a stored name.
        FileName = path;
        return;
    }
    // Until the file has been read the window stays untitled, so that Save can't put an empty deck over it.
    const std::string bytes = ReadFile(path);
    FileName = path;

    const TIniFile ini = ReadSettings();
    ui.DeckEdit->setText(ini.ReadString(FileName, "Deck Name", "Default"));
    Placement.Restore(ini, FileName, DefaultBounds);

    Cards = DecodeDeck(bytes);
    ColorCounts = CountRecordsByColor(Cards);
    Modified = false;
    MagicComboBoxChanged({});
    if (bytes.size() % DeckRecordSize != 0)
        throw EInOutError("read the end of", path,
                          "The file stops in the middle of a card. The cards before that one were loaded.");
}

void TDeckDlg::SaveDeck(const QString& path)
{
    if (path == UntitledFileName) {
        MessageDlg("Deck has no filename yet.\nUse the \"Save As\" menu command.", mtInformation);
        return;
    }
    // If this throws, Modified stays set and FileName keeps the old path, so the deck still counts
    // as unsaved.
    ReplaceFile(path, EncodeDeck(Cards));
    FileName = path;
    Modified = false;
    HasOwnName = true;
}

void TDeckDlg::WriteOutCards() const
{
    HandOverDeck(Cards);
}

void TDeckDlg::ModifyDeck()
{
    // All deck windows share the one InventoryForm and the one temporary file, so a second session
    // has to be refused before WriteOutCards replaces that file.
    if (InventoryForm->isVisible()) {
        MessageDlg("One Inventory Modifying Dialog is already open.\nMore are not allowed.", mtInformation);
        return;
    }
    WriteOutCards();
    InventoryForm->ShowModal();
    if (!InventoryForm->LeftDeckToTake())
        return;

    // The file is read completely before Cards is assigned; if reading throws, the window keeps
    // its old records and its Modified state.
    Cards = TakeHandedOverDeck();
    ColorCounts = CountCopiesByColor(Cards);
    Modified = true;
    MagicComboBoxChanged({});
}

void TDeckDlg::MagicComboBoxChanged(const TDeckFilter& filter)
{
    const THourglass hourglass;
    QStringList rows;
    for (const std::string& row : DeckRows(Cards, filter, RegionalSettings()))
        rows << QString::fromStdString(row);
    ui.PickList1->SetItems(rows);
    ui.PickList1->scrollToTop();
}

void TDeckDlg::closeEvent(QCloseEvent* event)
{
    // Starts as false so that an exception during the query, such as a failed save, leaves the
    // window open with its deck.
    bool canClose = false;
    Guard([&] { canClose = !InUse && FormCloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    TMdiChild::closeEvent(event);
}

bool TDeckDlg::FormCloseQuery()
{
    if (!Modified)
        return true;
    const auto answer = MessageDlg(DeckName + " has been modified.\nDo you want to save?", mtWarning,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes on an untitled deck only brings up SaveDeck's message. Modified then stays true, and the
    // result below keeps the window open, as it does for Cancel. No clears the flag and so gives
    // up the changes.
    if (answer == QMessageBox::Yes)
        SaveDeck(FileName);
    else if (answer == QMessageBox::No)
        Modified = false;
    return !Modified;
}

void TDeckDlg::FormClose()
{
    // The path serves as the section name in the settings, and an untitled deck has none.
    if (IsUntitled())
        return;
    WriteSettings([this](TIniFile& ini) {
        if (HasOwnName)
            ini.WriteString(FileName, "Deck Name", DeckName);
        Placement.Save(ini, FileName);
    });
}

bool TDeckDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Resize)
        FormResize();
    return TMdiChild::eventFilter(watched, event);
}

void TDeckDlg::FormResize()
{
    if (isMinimized())
        return;
    // Below 385 by 150 the controls stop shrinking and are cut off instead.
    const QSize client = widget()->size().expandedTo(SmallestLayout);
    // A client area 380 wide is laid out as 385: the controls get 375, and left becomes (380 -
    // 375) / 2 = 2. From 385 upwards left is 5.
    const int width = client.width() - 10;
    // At its default size the window is a little narrower than the layout; the margins give way first.
    const int left = std::clamp((widget()->width() - width) / 2, 1, 5);
    ui.DeckEdit->setGeometry(left, 5, width, ui.DeckEdit->height());
    ui.Header1->setGeometry(left, ui.DeckEdit->y() + ui.DeckEdit->height() + 3, width, ui.Header1->height());
    const int listTop = ui.Header1->y() + ui.Header1->height() + 2;
    ui.PickList1->setGeometry(left, listTop, width, client.height() - listTop - 5);
}

void TDeckDlg::DeckEditChange()
{
    // Runs for changes made by setText as well as for typing, so ReadDeck also gets its name and
    // title set here.
    DeckName = ui.DeckEdit->text();
    SetPlainTitle(*this, DeckName);
    HasOwnName = true;
}

// Only Enter comes here; every other key is the edit's own.
void TDeckDlg::DeckEditKeyPress()
{
    SetActiveControl(ui.PickList1);
}

void TDeckDlg::PickList1DblClick()
{
    // With several rows selected, only the first one is opened.
    const std::vector<int> selected = ui.PickList1->SelectedRows();
    if (selected.empty())
        return;
    const std::string row = ToAnsi(ui.PickList1->Items().at(selected.front()));
    // A row has no record only if a damaged file has put a tab into a field.
    if (const TDeckCard* card = FindDeckCard(Cards, GetRowName(row), GetRowEdition(row))) {
        // CurrentCard receives a copy of the record before the dialog is told to show the current
        // card.
        CurrentCard = *card;
        SingleCardDlg->ShowCurrentCard();
    }
}

void TDeckDlg::PickList1KeyPress(QChar& key)
{
    if (key == '\r')
        PickList1DblClick();
}
