/*
 * Runs the main window's commands, its start and its exit. BindCommands ties menu items and speed
 * buttons to handlers; the exclusive ones pass through RunCommand, which refuses a second command
 * while one is still waiting and refreshes the status panel afterwards. Handlers work on
 * ActiveDeck(), and those that use it without a null test rely on UpdateMenuItems having disabled
 * their items when no deck is open. Reports that read the handed-over deck need WriteOutCards
 * before ShowModal. Start and exit mirror each other through the settings: what FormCloseQuery and
 * FormClose write, FormShow reads back under the same keys.
 */
#include "forms/Mainfrm.h"

#include "HelpContexts.h"
#include "core/Cardutil.h"
#include "core/Listing.h"
#include "core/Pricelist.h"
#include "forms/Aboutfrm.h"
#include "forms/Addrfrm.h"
#include "forms/Deckfrm.h"
#include "forms/Draw8frm.h"
#include "forms/Exportfm.h"
#include "forms/Formutil.h"
#include "forms/Legalfrm.h"
#include "forms/Manafrm.h"
#include "forms/Overfrm.h"
#include "forms/Printcnv.h"
#include "forms/Settings.h"
#include "forms/Waitfrm.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"

#include <QCloseEvent>
#include <QScopedValueRollback>

namespace {

constexpr const char* MainSection = "Main Window";
constexpr const char* OpenDecksSection = "OpenDecks";
constexpr const char* DeckFileFilter = "QVX Deck Files (*.qvx)|*.qvx";
constexpr QRect DefaultBounds(0, 0, 640, 480);

// The time that a closed deck window is given to go away.
constexpr int CloseWait = 250;

// Fills the history anew before each showing, so that the open and the save dialog offer the same
// files, including one added since the last time. The chosen path stays in dialog.FileName and
// counts only after a true result.
bool ChooseDeckFile(TFileDialog& dialog)
{
    dialog.InitialDir = HomeDirectory();
    dialog.HistoryList.clear();
    for (const std::string& name : FileHistory)
        dialog.HistoryList << PathOfStored(QString::fromStdString(name));
    return dialog.Execute();
}

void WriteFileHistory(TIniFile& ini)
{
    // Erased first, so that a shorter history leaves no old entries behind: after five files, a
    // list of three would otherwise keep "File 3" and "File 4".
    ini.EraseSection("Files");
    ini.WriteInteger("Files", "NumberOfFiles", std::ssize(FileHistory));
    for (std::size_t i = 0; i < FileHistory.size(); ++i)
        ini.WriteString("Files", "File " + QString::number(i), QString::fromStdString(FileHistory[i]));
}

// Tells whether the user cancelled.
bool ApplyPriceLines(TTextFile& list, TDeck& cards)
{
    bool cancelled = false;
    // Messages are handled before each line so that a click on Cancel can reach WaitDlg. The line
    // in hand is still applied after a cancel; the loop ends at its next test. A line that fails
    // ends the loop too, but then the result is false and the list may not be at its end, which
    // ImportFileClick looks at.
    while (!list.Eof() && !cancelled) {
        ProcessMessages();
        cancelled = WaitDlg->Cancelled;
        if (!Guard([&] { ApplyPriceLine(list.ReadLine(), cards); }))
            break;
    }
    return cancelled;
}

} // namespace

TMainForm::TMainForm()
    : OpenDialog1{.Mode = TFileDialog::Open,
                  .Title = "Open Deck File",
                  .Filter = DeckFileFilter,
                  .DefaultExt = "qvx",
                  .HelpContext = hcOpenDeck},
      SaveDialog1{.Mode = TFileDialog::Save,
                  .Title = "Saving an Inventory File",
                  .Filter = DeckFileFilter,
                  .DefaultExt = "qvx",
                  .HelpContext = hcSaveDeck},
      OpenDialog2{.Mode = TFileDialog::Open,
                  .Title = "Select Cloister Price List",
                  .Filter = "Cloister Files (*.txt)|*.txt",
                  .DefaultExt = "txt",
                  .HelpContext = hcImport},
      PrintDialog1(hcPrint)
{
    // The controls must exist before BindCommands connects them and FormCreate fills them.
    ui.setupUi(this);
    BindCommands();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

void TMainForm::BindCommands()
{
    // Button stays null for a command that has no speed button.
    struct TCommand
    {
        QAction* Item;
        THandler Handler;
        QToolButton* Button = nullptr;
    };
    const auto bind = [this](const TCommand& command, bool exclusive) {
        // The command is copied into the closure, because the list it comes from is gone by the
        // time a signal arrives.
        const auto run = [this, command, exclusive] {
            const auto handle = [&] { (this->*command.Handler)(); };
            if (exclusive)
                RunCommand(handle);
            else
                Guard(handle);
        };
        connect(command.Item, &QAction::triggered, this, [run, item = command.Item](bool checked) {
            // The checks are the handlers' business, so Qt's own toggling is undone.
            item->setChecked(!checked);
            // Must follow the undoing, since the handlers toggle from the state before the click.
            // With ShowFilter ticked, Qt unticks it, the line above ticks it again, and
            // ShowFilterClick then unticks it for good.
            run();
        });
        if (command.Button)
            connect(command.Button, &QToolButton::clicked, this, run);
    };

    // These run one at a time. ExitFile is among them, so the program cannot be left in the middle
    // of a print or an import that is still using a deck.
    for (const TCommand& command : std::initializer_list<TCommand>{
             {ui.NewFile, &TMainForm::NewFileClick, ui.SpeedNew},
             {ui.OpenFile, &TMainForm::OpenFileClick, ui.SpeedOpen},
             {ui.SaveFile, &TMainForm::SaveFileClick, ui.SpeedSave},
             {ui.SaveAsFile, &TMainForm::SaveAsFileClick},
             {ui.CloseItem, &TMainForm::CloseItemClick, ui.SpeedClose},
             {ui.PrintDeck, &TMainForm::PrintDeckClick, ui.SpeedPrint},
             {ui.ExportFile, &TMainForm::ExportFileClick},
             {ui.ImportFile, &TMainForm::ImportFileClick},
             {ui.ExitFile, &TMainForm::ExitFileClick},
             {ui.EditDeck, &TMainForm::EditDeckClick, ui.SpeedEditDeck},
             {ui.Delete, &TMainForm::DeleteClick},
             {ui.OverviewReport, &TMainForm::OverviewReportClick},
             {ui.ManaReport, &TMainForm::ManaReportClick},
             {ui.Draw81, &TMainForm::Draw81Click},
             {ui.TourneyLegal1, &TMainForm::TourneyLegal1Click},
             {ui.ShowFilter, &TMainForm::ShowFilterClick},
             {ui.HelpHints1, &TMainForm::HelpHints1Click},
             {ui.StatusBarMsgs, &TMainForm::StatusBarMsgsClick},
             {ui.CloseAll1, &TMainForm::CloseAll1Click},
             {ui.Addresses1, &TMainForm::Addresses1Click},
             {ui.About, &TMainForm::SpeedAboutClick, ui.SpeedAbout},
         })
        bind(command, true);

    // These can do no harm in the middle of another command.
    for (const TCommand& command : std::initializer_list<TCommand>{
             {ui.Type11, &TMainForm::Type11Click},
             {ui.Type151, &TMainForm::Type151Click},
             {ui.Type21, &TMainForm::Type21Click},
             {ui.TileItem, &TMainForm::TileItemClick, ui.SpeedTile},
             {ui.Horizontal, &TMainForm::HorizontalClick},
             {ui.Vertical, &TMainForm::VerticalClick},
             {ui.CascadeItem, &TMainForm::CascadeItemClick, ui.SpeedCascade},
             {ui.ArrangeIconsItem, &TMainForm::ArrangeIconsItemClick},
             {ui.HelpContents, &TMainForm::HelpContentsClick, ui.SpeedHelpContents},
             {ui.TopicSearch, &TMainForm::TopicSearchClick, ui.SpeedTopicHelp},
         })
        bind(command, false);

    // The window list is made afresh whenever the menu opens, so opening, closing or renaming a
    // deck needs no upkeep of the menu.
    Bind(ui.Window1, &QMenu::aboutToShow, this, &TMainForm::ListDeckWindows);
}

void TMainForm::RunCommand(const std::function<void()>& command)
{
    // A command that comes while another waits is dropped, not queued.
    if (CommandRunning)
        return;
    // The rollback clears the flag on every way out, an exception included; a flag left set would
    // block all later exclusive commands and the exit.
    const QScopedValueRollback running(CommandRunning, true);
    const TSettingsCommand settings;
    Guard(command);
    // A command can change the deck's counts or its Modified mark without any change of window, so
    // the panel is refreshed here.
    FormPaint();
}

QList<TDeckDlg*> TMainForm::Decks() const
{
    QList<TDeckDlg*> decks;
    // This order puts the window activated last at the end, and ActiveDeck takes the last one.
    for (QMdiSubWindow* window : ui.MdiClient->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (auto* deck = dynamic_cast<TDeckDlg*>(window))
            decks << deck;
    return decks;
}

TDeckDlg* TMainForm::ActiveDeck() const
{
    const QList<TDeckDlg*> decks = Decks();
    return decks.isEmpty() ? nullptr : decks.last();
}

void TMainForm::Show(const QStringList& deckFiles)
{
    // The start counts as a command as well: while it waits between decks, exclusive commands are
    // refused and a request to close the window is ignored.
    RunCommand([&] { FormShow(deckFiles); });
}

void TMainForm::FormShow(const QStringList& deckFiles)
{
    const THourglass hourglass;
    Delay(10);
    // Guarded on its own, so that an icon that cannot be loaded does not stop the start.
    Guard([] { QApplication::setWindowIcon(LoadPicture(HomeFile("BIN\\qvx20.ico"))); });
    setWindowTitle(Application->Title);
    ui.StatusLabel->setText(" ");

    const TIniFile ini = ReadSettings();
    SetTileStyle(ini.ReadBool(ProductSection, "TileStyle", true) ? Qt::Horizontal : Qt::Vertical);
    // These three start inverted: their handlers, which also apply them, turn them back.
    ui.ShowFilter->setChecked(!ini.ReadBool(ProductSection, "ShowFilter", true));
    ui.HelpHints1->setChecked(!ini.ReadBool(ProductSection, "HelpHints", true));
    ui.StatusBarMsgs->setChecked(!ini.ReadBool(ProductSection, "StatusBarMsgs", true));
    // With ShowFilter stored as true, the item stands unticked at this point; the handler ticks it
    // and shows the boxes.
    ShowFilterClick();
    HelpHints1Click();
    StatusBarMsgsClick();
    // The tournament types are set as stored, not inverted, since nothing has to be applied:
    // TourneyLegal1Click reads the ticks when it needs them.
    ui.Type11->setChecked(ini.ReadBool(ProductSection, "Type11", false));
    ui.Type151->setChecked(ini.ReadBool(ProductSection, "Type151", false));
    ui.Type21->setChecked(ini.ReadBool(ProductSection, "Type21", true));
    Placement.Restore(ini, MainSection, DefaultBounds);
    show();

    // Without a stored list the count is 0 and no deck is opened.
    const int count = ini.ReadShort(OpenDecksSection, "Count", 0);
    for (int i = 0; i < count; ++i)
        OpenDeck(PathOfStored(ini.ReadString(OpenDecksSection, QString::number(i), {})));
    // OpenDeck guards only the reading; the outer Guard takes in ExpandParameter too, so that a
    // parameter that fails does not keep the later files from opening.
    for (const QString& file : deckFiles) {
        Guard([&] { OpenDeck(ExpandParameter(file)); });
        Delay(500);
    }

    for (TComboBox* box : FilterBoxes())
        box->SetText(FromAnsi(AllEntry));
    UpdateMenuItems();
}

void TMainForm::OpenDeck(const QString& path)
{
    auto* deck = new TDeckDlg(*ui.MdiClient);
    // A failed reading does not leave this method, so the menus are still updated and a caller's
    // loop goes on to the next deck.
    Guard([&] { deck->ReadDeck(path); });
    UpdateMenuItems();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The exit runs outside this event: Qt would grant a second request that came during its waits.
    event->ignore();
    // While a command runs the request is dropped. Otherwise the menu item itself is triggered
    // from the event loop, so the exit passes through RunCommand like any other command.
    if (!CommandRunning)
        QTimer::singleShot(0, ui.ExitFile, &QAction::trigger);
}

bool TMainForm::FormCloseQuery()
{
    // The list is written whole before the first wait, in which the user could close a deck by hand.
    WriteSettings([this](TIniFile& ini) {
        // Decks() begins with the least recently active one, so the next start opens the active
        // deck last. Untitled decks are left out, having no file to reopen.
        QStringList files;
        for (const TDeckDlg* deck : Decks())
            if (!deck->IsUntitled())
                files << deck->FileName;
        ini.EraseSection(OpenDecksSection);
        ini.WriteInteger(OpenDecksSection, "Count", files.size());
        for (qsizetype i = 0; i < files.size(); ++i)
            ini.WriteString(OpenDecksSection, QString::number(i), files[i]);
    });
    CloseDecks();
    Delay(CloseWait);

    // A deck still here has refused to close, for which the exit is called off.
    if (Decks().isEmpty())
        return true;
    // The program goes on, so the list just written is withdrawn; the next exit writes its own.
    WriteSettings([](TIniFile& ini) { ini.EraseSection(OpenDecksSection); });
    return false;
}

void TMainForm::FormClose()
{
    WriteSettings([this](TIniFile& ini) {
        // One flag is enough for both styles: true means horizontal, and FormShow turns false into
        // vertical.
        ini.WriteBool(ProductSection, "TileStyle", ui.Horizontal->isChecked());
        ini.WriteBool(ProductSection, "ShowFilter", ui.ShowFilter->isChecked());
        ini.WriteBool(ProductSection, "HelpHints", ui.HelpHints1->isChecked());
        // The object names serve as keys and must stay equal to the names FormShow reads; renaming
        // one of these items in the form would lose its setting.
        for (const QAction* item : {ui.StatusBarMsgs, ui.Type11, ui.Type151, ui.Type21})
            ini.WriteBool(ProductSection, item->objectName(), item->isChecked());
        WriteFileHistory(ini);
        Placement.Save(ini, MainSection);
    });
    MemCards = {};
    Application->HelpQuit();
}

void TMainForm::CloseDecks()
{
    const QList<TDeckDlg*> open = Decks();
    // The waits let the user close a deck by hand, and its QPointer then turns null. The look into
    // Decks() also passes over a window that still exists but has left the MDI area. A deck that
    // refuses does not stop the others from being closed.
    for (const QPointer<TDeckDlg>& deck : QList<QPointer<TDeckDlg>>(open.begin(), open.end())) {
        if (deck && Decks().contains(deck))
            deck->close();
        Delay(CloseWait);
    }
}

void TMainForm::NewFileClick()
{
    new TDeckDlg(*ui.MdiClient);
    UpdateMenuItems();
}

void TMainForm::OpenFileClick()
{
    if (!ChooseDeckFile(OpenDialog1))
        return;
    AddToFileHistory(OpenDialog1.FileName.toStdString());
    OpenDeck(OpenDialog1.FileName);
}

void TMainForm::SaveFileClick()
{
    TDeckDlg* deck = ActiveDeck();
    // SaveAsFileClick is called directly; triggering its menu item would be refused by RunCommand
    // as a second command.
    if (deck->IsUntitled())
        SaveAsFileClick();
    else
        deck->SaveDeck(deck->FileName);
}

void TMainForm::SaveAsFileClick()
{
    // Fetched before the dialog opens, so the deck saved is the one that was active when the
    // command was given.
    TDeckDlg* deck = ActiveDeck();
    if (!ChooseDeckFile(SaveDialog1))
        return;
    deck->SaveDeck(SaveDialog1.FileName);
    // Comes after the saving, so a save that throws leaves the history as it was.
    AddToFileHistory(SaveDialog1.FileName.toStdString());
}

void TMainForm::CloseItemClick()
{
    ActiveDeck()->close();
    UpdateMenuItems();
}

void TMainForm::PrintDeckClick()
{
    TDeckDlg* deck = ActiveDeck();
    if (!PrintDialog1.Execute())
        return;

    // Messages are handled during printing, so the deck is marked as in use throughout. The
    // rollback restores the mark even when printing throws.
    const QScopedValueRollback inUse(deck->InUse, true);
    const TWaitScope wait("Please wait, printing", "Setting up dimensions");
    ProcessMessages();
    // Declared last and so destroyed first: the printer canvas is finished before the wait scope
    // and the mark on the deck end.
    TPrinterCanvas printer(PrintDialog1.Printer(), deck->DeckName);
    PrintListing(printer, deck->DeckName.toStdString(), deck->Cards, RegionalSettings(),
                 [](const TDeckCard& card) { return WaitDlg->Step(FromAnsi(card.Name)); });
}

void TMainForm::ExportFileClick()
{
    ActiveDeck()->WriteOutCards();
    ExportDlg->ShowModal();
}

void TMainForm::ImportFileClick()
{
    TDeckDlg* deck = ActiveDeck();
    if (!OpenDialog2.Execute())
        return;
    deck->Modified = true;

    // A reading that breaks off still yields the bytes before the failure, which are cut after
    // their last line break: "A\nB\nC1" keeps "A\nB\n". With no line break at all, npos + 1 wraps
    // to 0 and nothing is kept.
    TPartialRead read = ReadWhatIsReadable(OpenDialog2.FileName);
    // Half a line could carry half a price.
    if (!read.Failure.isEmpty())
        read.Bytes.erase(read.Bytes.rfind('\n') + 1);
    TTextFile list(read.Bytes);
    if (!ReadPriceListHeader(list)) {
        MessageDlg("Invalid Cloister price list.", mtError, QMessageBox::Ok, hcErrors);
        return;
    }

    const QScopedValueRollback inUse(deck->InUse, true);
    const TWaitScope wait("Updating prices...", OpenDialog2.FileName);
    const bool cancelled = ApplyPriceLines(list, deck->Cards);
    // The failed reading is reported only when the readable lines are used up. If a cancel or a
    // bad line stopped the import earlier, with lines left over, that was the reason and this
    // message would mislead.
    if (!read.Failure.isEmpty() && list.Eof())
        MessageDlg("Error in Cloister price list.", mtError, QMessageBox::Ok, hcErrors);
    if (cancelled)
        ShowMessage("Importing of prices has been canceled.");
    // Done after a cancel as well, since the lines applied until then may have changed prices in
    // the rows.
    deck->MagicComboBoxChanged(FilterTexts());
}

void TMainForm::ExitFileClick()
{
    if (!FormCloseQuery())
        return;
    FormClose();
    hide();
    Application->Terminate();
}

void TMainForm::EditDeckClick()
{
    ActiveDeck()->ModifyDeck();
    // Editing can fill an empty deck or empty a full one, and printing, export and the reports are
    // enabled only with rows.
    UpdateMenuItems();
}

void TMainForm::DeleteClick()
{
    TDeckDlg* deck = ActiveDeck();
    // A copy, because the name is needed after the deck window has been closed.
    const QString name = deck->FileName;
    if (deck->IsUntitled() || !FileExists(name)) {
        MessageDlg("File has not been saved previously.", mtError);
        return;
    }
    const auto answer = MessageDlg("Are you sure you want to delete the deck:\n" + deck->DeckName + '?',
                                   mtConfirmation, QMessageBox::Yes | QMessageBox::No);
    // close() returns false when the deck refuses, and then the file stays. After a successful
    // close the deck pointer must not be used again.
    if (answer != QMessageBox::Yes || !deck->close())
        return;

    Delay(500);
    DeleteFile(name);
    // The settings section named after the deck's path goes along with the file.
    WriteSettings([&](TIniFile& ini) { ini.EraseSection(name); });
    MessageDlg("Deck has been erased.", mtInformation);
}

void TMainForm::OverviewReportClick()
{
    ActiveDeck()->WriteOutCards();
    OverviewDlg->ShowModal();
}

void TMainForm::ManaReportClick()
{
    const TDeckDlg* deck = ActiveDeck();
    // This report receives its figures directly through Fill, so no deck is handed over for it.
    ManaDlg->Fill(deck->DeckName, RecommendMana(deck->Cards));
    ManaDlg->ShowModal();
}

void TMainForm::Draw81Click()
{
    ActiveDeck()->WriteOutCards();
    Draw8Dlg->ShowModal();
}

void TMainForm::TourneyLegal1Click()
{
    ActiveDeck()->WriteOutCards();
    // LegalDlg reads both the handed-over deck and TournamentType while it is being shown, so both
    // are set first. Type2 is what remains when neither of the other two is ticked.
    TournamentType = ui.Type11->isChecked() ? "Type1" : ui.Type151->isChecked() ? "Type15" : "Type2";
    LegalDlg->ShowModal();
}

// Leaves exactly the chosen item ticked, even when it was ticked already, since BindCommands has
// undone Qt's toggling.
void TMainForm::TickTournamentType(const QAction* chosen)
{
    for (QAction* item : {ui.Type11, ui.Type151, ui.Type21})
        item->setChecked(item == chosen);
}

void TMainForm::TileItemClick()
{
    ui.MdiClient->Tile(ui.Horizontal->isChecked() ? Qt::Horizontal : Qt::Vertical);
}

// Only records the choice; the windows are not rearranged until TileItemClick reads it.
void TMainForm::SetTileStyle(Qt::Orientation style)
{
    ui.Horizontal->setChecked(style == Qt::Horizontal);
    ui.Vertical->setChecked(style == Qt::Vertical);
}

void TMainForm::CascadeItemClick()
{
    ui.MdiClient->Cascade();
}

void TMainForm::ArrangeIconsItemClick()
{
    ui.MdiClient->ArrangeIcons();
}

void TMainForm::ListDeckWindows()
{
    // Deleting an action also takes it out of the menu. The list is emptied in the same step, so
    // it never holds deleted items.
    qDeleteAll(std::exchange(WindowList, {}));
    const QList<QMdiSubWindow*> windows = ui.MdiClient->subWindowList(QMdiArea::CreationOrder);
    if (!windows.isEmpty())
        WindowList << ui.Window1->addSeparator();
    for (QMdiSubWindow* window : windows) {
        QString name = static_cast<TDeckDlg*>(window)->DeckName;
        // The separator is already in WindowList, so its size is 1 for the first deck and the
        // numbers begin there. An ampersand in the name is doubled to be shown as such: "B&W"
        // becomes "&1 B&&W".
        QAction* item =
            ui.Window1->addAction('&' + QString::number(WindowList.size()) + ' ' + name.replace('&', "&&"));
        item->setCheckable(true);
        item->setChecked(window == ActiveDeck());
        // With the window as context, Qt drops the connection when the window is destroyed, so an
        // item left in the menu cannot reach a deck that is gone.
        connect(item, &QAction::triggered, window, [this, window] {
            if (window->isMinimized())
                window->showNormal();
            ui.MdiClient->setActiveSubWindow(window);
        });
        WindowList << item;
    }
}

void TMainForm::HelpContentsClick()
{
    Application->HelpContents();
}

void TMainForm::TopicSearchClick()
{
    Application->HelpSearch();
}

void TMainForm::Addresses1Click()
{
    AddressDlg->ShowModal();
}

void TMainForm::SpeedAboutClick()
{
    // Made for this one showing and destroyed afterwards, unlike the dialogs that are kept in
    // global pointers.
    TAboutForm().ShowModal();
}
