/*
 * Runs the whole program in a home of its own: first the splash window with its search for that
 * home, then the main window with its decks, menus, settings and files. The user's answers are
 * scripted before the command that asks for them, because a command returns only when its dialogs
 * are closed; after it the tests look at the windows, the files and the stored settings. Several
 * tests start the program a second time to see what it kept. Others make writes or deletions fail,
 * interfere during waits or kill the program while it saves.
 */
#include "forms/Formutil.h"
#include "forms/Splash.h"
#include "tests/forms/DeckManagerTest.h"

#include <QDir>
#include <QLineEdit>
#include <QScrollBar>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* SaveTitle = "Saving an Inventory File";

class Splash : public TDeckManagerTest
{
protected:
    static void RunSplash()
    {
        InitCardLists();
        TSplashdlg splash;
        // The splash does its work in the timer's first tick, so the timer is started by hand and
        // the tick awaited while the local splash still exists.
        splash.Timer1.start();
        splash.Show();
        ExpectLabelsFit(splash);
        Await([&] { return splash.FirstTickDone(); });
    }
};

TEST_F(Splash, AsksForTheHomeUntilItHasTheCards)
{
    // No HomePath is stored, so the first paths begin at /bin. The history holds a twice, and b at
    // index 4 though it counts four; what comes out is a single a and an empty entry.
    Box.Put("config/quorvel/quorvex.ini", "[Files]\nNumberOfFiles=4\nFile 0=a\nFile 1=a\nFile 4=b\n");
    User.Answer("Cannot read /bin/TITLE.BMP");
    User.Answer("/bin/QVX20.DAT file not found.\nSelect Directory dialog coming up.");
    User.Enters("Select Directory", Box.Path("config"))
        .Answer(Box.Path("config/bin/QVX20.DAT file not found."));
    User.Enters("Select Directory", Box.Path("home"));
    RunSplash();
    EXPECT_EQ(ReadSettings().ReadString(ProductSection, "HomePath", {}), Box.Path("home\\"));
    EXPECT_TRUE(FindCardData("Centaur Archer", "IA"));
    EXPECT_THAT(FileHistory, testing::ElementsAre("a", ""));
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(Splash, EndsTheProgramWhenNoHomeIsChosen)
{
    DeleteFile(Box.Path("home/BIN/QVX20.DAT"));
    User.Answer("file not found.").Presses("Select Directory", "CancelBtn");
    User.Answer("Data file not found.\nReinstall QVX.");
    RunSplash();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Splash, ReportsACardDatabaseThatCannotBeRead)
{
    DeleteFile(Box.Path("home/BIN/QVX20.DAT"));
    // The file exists and opens, but reading it from the start fails, since nothing is mapped at
    // address 0; that holds even for root.
    QFile::link("/proc/self/mem", Box.Path("home/BIN/QVX20.DAT"));
    User.Answer("Cannot read " + Box.Path("home/BIN/QVX20.DAT"));
    RunSplash();
}

using MainWindow = TDeckManagerTest;

TEST_F(MainWindow, OpensFiltersAndSavesTheSameRecords)
{
    TDeckDlg* deck = Open();
    EXPECT_EQ(Rows(deck),
              (QStringList{"R\tShivan Dragon\t4th\tR\t2\t$1,250.50", "B\tJuzám Djinn\tAN\tR\t4\t$80.00",
                           "A\tBlack Lotus\tAL\tR\t1\t$0.00", "L\tSwamp\tRV\tC\t9\t$0.25"}));
    EXPECT_EQ(deck->windowTitle(), "Default");
    EXPECT_EQ(deck->geometry(), QRect(40, 30, 385, 250));
    EXPECT_EQ(TextOf(MainForm, "BlackCards"), "1");

    Type(Find(MainForm, "SpellBox"), "Summon");
    EXPECT_EQ(Rows(deck).size(), 2);
    Type(Find(MainForm, "ArtistBox"), "Mark Tedin");
    EXPECT_EQ(Rows(deck).size(), 1);

    User.Enters(SaveTitle, "copy");
    Command("SaveAsFile");
    // Compared with the file of all four records: the filters hide rows, but must not cut what is
    // saved.
    EXPECT_EQ(Box.Get("home/copy.qvx"), Box.Get("deck.qvx"));
    EXPECT_THAT(FileHistory,
                testing::ElementsAre(Box.Path("deck.qvx").toStdString(), deck->FileName.toStdString()));
    // The dialog's visit reset the artist box, but did not filter again.
    EXPECT_EQ(Find<TComboBox>(MainForm, "ArtistBox")->Text(), "-ALL-");
    EXPECT_EQ(Rows(deck).size(), 1);
}

TEST_F(MainWindow, ShowsPricesInTheUsersLocale)
{
    // Set after the fixture has started the program, so the format has to be taken when the rows
    // are made.
    qputenv("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(Rows(Open()).first().section('\t', -1), "1.250,50\u00A0€");
}

TEST_F(MainWindow, CommandsFollowTheActiveDeck)
{
    const auto state = [] {
        return std::tuple(Enabled("SaveFile"), Enabled("ColorBox"), Enabled("SpeedPrint"));
    };
    EXPECT_EQ(state(), std::tuple(false, false, false));
    Open();
    EXPECT_EQ(state(), std::tuple(true, true, true));
    EXPECT_EQ(Find<TComboBox>(MainForm, "ArtistBox")->count(), 5);
    Click(MainForm, "SpeedNew");
    EXPECT_EQ(state(), std::tuple(true, true, false));
    EXPECT_EQ(TextOf(MainForm, "RedCards"), "0");

    // Sent to the edit box, where the shortcut must work too. With the new deck gone, the state
    // and counts are those of the opened one again.
    Shortcut(Find(MainForm->ActiveDeck(), "DeckEdit"), QKeySequence("Ctrl+F4"));
    EXPECT_EQ(state(), std::tuple(true, true, true));
    EXPECT_EQ(TextOf(MainForm, "RedCards"), "1");
    User.Presses("Export Deck Information", "CancelBtn");
    Shortcut(Find(MainForm->ActiveDeck(), "DeckEdit"), QKeySequence("Ctrl+E"));

    MainForm->ActiveDeck()->close();
    EXPECT_EQ(state(), std::tuple(false, false, false));
    EXPECT_EQ(TextOf(MainForm, "RedCards"), "0");
}

TEST_F(MainWindow, TabReachesTheFilterBoxesAndComesBackToTheSameDeck)
{
    Open("other.qvx");
    TDeckDlg* deck = Open();
    QWidget* focus = Find(deck, "PickList1");
    for (const char* next : {"ColorBox", "EditionBox", "SpellBox", "ArtistBox", "DeckEdit", "PickList1"}) {
        Shortcut(focus, QKeySequence("Tab"));
        focus = MainForm->focusWidget();
        EXPECT_EQ(focus->objectName(), next);
        EXPECT_EQ(MainForm->ActiveDeck(), deck);
    }
}

TEST_F(MainWindow, NextStartRestoresDecksNamesPlacesAndChoices)
{
    TDeckDlg* first = Open("first.qvx");
    // The name has characters that Qt can read specially: & in menus, [*] in window titles and <b>
    // in labels.
    Type(Find(first, "DeckEdit"), "R&D [*] <b>");
    first->setGeometry(10, 20, 400, 200);
    Open("second.qvx")->showMinimized();
    // An untitled deck has no file to come back from, so the next start has three decks: second,
    // first and the one on the command line.
    Command("NewFile");
    Find<QMdiArea>(MainForm, "MdiClient")->setActiveSubWindow(first);
    MainForm->setGeometry(50, 60, 700, 500);
    for (const char* item : {"ShowFilter", "HelpHints1", "Vertical", "Type151", "ExitFile"})
        Command(item);
    ASSERT_TRUE(Application->Terminated());

    // Gives the relative name on the command line its directory; the deck must hold the full path.
    QDir::setCurrent(Box.Path());
    Box.Put("third.qvx", "");
    StartDeckManager(Box, {"third.qvx"});
    const QList<TDeckDlg*> decks = MainForm->Decks();
    ASSERT_EQ(decks.size(), 3);
    EXPECT_TRUE(decks[0]->isMinimized());
    EXPECT_EQ(decks[1]->DeckName, "R&D [*] <b>");
    EXPECT_EQ(decks[1]->geometry(), QRect(10, 20, 400, 200));
    EXPECT_EQ(decks[2]->FileName, Box.Path("third.qvx"));
    EXPECT_EQ(MainForm->size(), QSize(700, 500));
    EXPECT_EQ(Find(MainForm, "SpeedBar")->height(), 31);
    EXPECT_FALSE(Application->ShowHint);
    for (const auto& [item, checked] : {std::pair("ShowFilter", false),
                                        {"StatusBarMsgs", true},
                                        {"Vertical", true},
                                        {"Horizontal", false},
                                        {"Type151", true},
                                        {"Type21", false}})
        EXPECT_EQ(Find<QAction>(MainForm, item)->isChecked(), checked) << item;
}

TEST_F(MainWindow, MaximizedDeckComesBackSoAndKeepsItsNormalBounds)
{
    Open("other.qvx");
    Open()->showMaximized();
    Command("ExitFile");
    StartDeckManager(Box);
    TDeckDlg* deck = MainForm->ActiveDeck();
    EXPECT_TRUE(deck->isMaximized());
    deck->showNormal();
    for (const TDeckDlg* each : MainForm->Decks())
        EXPECT_EQ(each->geometry(), QRect(40, 30, 385, 250));
}

TEST_F(MainWindow, ModifiedDeckAsksBeforeItCloses)
{
    const QString question = "Default has been modified.\nDo you want to save?";
    TDeckDlg* deck = Open();
    deck->Cards.pop_back();
    deck->Modified = true;
    Open("clean.qvx");
    User.Answer(question, QMessageBox::Cancel);
    Command("ExitFile");
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(MainForm->Decks(), QList<TDeckDlg*>{deck});
    // The clean deck has closed, but the cancelled exit stores no list of open decks, so the
    // default of -1 comes back.
    EXPECT_EQ(ReadSettings().ReadInteger("OpenDecks", "Count", -1), -1);

    User.Answer(question, QMessageBox::Yes);
    Command("CloseItem");
    EXPECT_EQ(Box.Get("deck.qvx").size(), 3 * DeckRecordSize);

    Command("NewFile");
    MainForm->ActiveDeck()->Modified = true;
    // Without a file name the save fails, so the deck stays open after Yes, and the next close,
    // answered No, gets rid of it.
    User.Answer("(Deck not named) has", QMessageBox::Yes).Answer("Deck has no filename yet.");
    Command("CloseItem");
    User.Answer("(Deck not named) has", QMessageBox::No);
    Command("CloseItem");
    EXPECT_TRUE(MainForm->Decks().isEmpty());
}

TEST_F(MainWindow, CloseAllLeavesOnlyADeckThatRefuses)
{
    Open("first.qvx");
    TDeckDlg* kept = Open();
    kept->Modified = true;
    Command("NewFile");
    User.Answer("Do you want to save?", QMessageBox::Cancel);
    Shortcut(MainForm, QKeySequence("Alt+W, L"));
    EXPECT_EQ(MainForm->Decks(), QList<TDeckDlg*>{kept});
    EXPECT_EQ(ReadSettings().ReadString(Box.Path("first.qvx"), "Deck Name", {}), "Default");
}

TEST_F(MainWindow, HelpExplainsEveryCommand)
{
    const QString help = QString::fromStdString(Box.Get("home/BIN/QVX20.HLP"));
    for (const QMenu* menu : Find(MainForm, "MainMenu1")->findChildren<QMenu*>())
        for (const QAction* item : menu->actions()) {
            // iconText is the caption without its & and trailing dots; the part after a tab is cut
            // off as well.
            const QString caption = item->iconText().section('\t', 0, 0);
            EXPECT_TRUE(item->isSeparator() || help.contains("**" + caption + "**")) << caption.toStdString();
        }
}

TEST_F(MainWindow, FailedSaveChangesNothingAndRefusesTheClose)
{
    TDeckDlg* deck = Open();
    deck->Cards.pop_back();
    deck->Modified = true;
    // In force to the end of the test, so both the save under a new name and the one on closing
    // fail. The deck must keep its old name, and the old file its four records.
    const TFullDisk full;
    User.Enters(SaveTitle, "new").Answer("Cannot write " + Box.Path("home/new.qvx"));
    Command("SaveAsFile");
    User.Answer("Do you want to save?", QMessageBox::Yes).Answer("Cannot write " + Box.Path("deck.qvx"));
    Command("CloseItem");

    ASSERT_EQ(MainForm->ActiveDeck(), deck);
    EXPECT_TRUE(Find(MainForm, "ModifiedLabel")->isVisible());
    EXPECT_EQ(deck->FileName, Box.Path("deck.qvx"));
    EXPECT_EQ(Box.Get("deck.qvx"), EncodeDeck(SampleDeck()));
    EXPECT_FALSE(PathExists(Box.Path("home/new.qvx")));
}

TEST_F(MainWindow, BadDeckFilesAndIconAreReportedAndCostNothing)
{
    const QString missing = Box.Path("missing.qvx");
    // Two whole records and 9 bytes of the third: the whole ones are shown and the rest is
    // reported.
    const QString cut = Box.Put("cut.qvx", EncodeDeck(SampleDeck()).substr(0, 2 * DeckRecordSize + 9));
    WriteSettings([&](TIniFile& ini) { ini.WriteString(missing, "Deck Name", "On a stick"); });
    Box.Put("home/BIN/QVX20.ICO", "junk");
    User.Answer("QVX20.ICO")
        .Answer("Cannot read " + Box.Path("home"))
        .Answer("Cannot read the end of " + cut);
    // The directory leaves an untitled deck, while the missing file keeps its name, and closing
    // its deck must not drop the settings stored for it.
    StartDeckManager(Box, {Box.Path("home"), cut, missing});

    const QList<TDeckDlg*> decks = MainForm->Decks();
    ASSERT_EQ(decks.size(), 3);
    EXPECT_TRUE(decks[0]->IsUntitled());
    EXPECT_EQ(Rows(decks[1]).size(), 2);
    EXPECT_EQ(decks[2]->FileName, missing);
    Command("CloseItem");
    EXPECT_EQ(ReadSettings().ReadString(missing, "Deck Name", {}), "On a stick");
}

TEST_F(MainWindow, CommandLineOpensTheVeryFileOrSaysWhyNot)
{
    Box.Put("far/x.qvx", EncodeDeck(SampleDeck()));
    ForceDirectories(Box.Path("far/inner"));
    // The system follows the link first, so link/.. is far and the file is far/x.qvx. Shortening
    // the path as text would look for x.qvx in the current directory, where there is none.
    QFile::link("far/inner", Box.Path("link"));
    QDir::setCurrent(Box.Path());
    // A lone byte E9 is not UTF-8, so that name is refused and no deck opens for it.
    User.Answer("The name is not valid UTF-8.");
    StartDeckManager(Box, {QString::fromLocal8Bit("caf\xE9.qvx"), "link/../x.qvx"});
    ASSERT_EQ(MainForm->Decks().size(), 1);
    EXPECT_EQ(MainForm->ActiveDeck()->Cards, SampleDeck());
}

TEST_F(MainWindow, TouchesNeitherANamesakeOfItsFilesNorAHomeThatSetupStoredMeanwhile)
{
    // Where the file system heeds case, both names differ from the program's BIN/~qvx.tmp and must
    // be left alone.
    Box.Put("home/bin/~qvx.tmp", "mine");
    Box.Put("home/BIN/~QVX.TMP", "mine too");
    StartDeckManager(Box);
    Open();
    User.Presses("Overview of Cards", "OKBtn");
    Command("OverviewReport");
    EXPECT_EQ(Box.Get("home/bin/~qvx.tmp") + Box.Get("home/BIN/~QVX.TMP"), "minemine too");

    // Another home is stored while the program runs; the exit must not write the old one back.
    WriteSettings([](TIniFile& ini) { ini.WriteString(ProductSection, "HomePath", "/new\\"); });
    Command("ExitFile");
    EXPECT_EQ(ReadSettings().ReadString(ProductSection, "HomePath", {}), "/new\\");
}

TEST_F(MainWindow, DeleteErasesFileAndSectionOnlyWhenTheWindowCloses)
{
    const QString question = "Are you sure you want to delete the deck:\nDefault?";
    QDir::setCurrent(Box.Path());
    // An untitled deck must not be taken for a file that happens to have that name in the current
    // directory.
    Box.Put("Untitled", "someone's file");
    Command("NewFile");
    User.Answer("File has not been saved previously.");
    Command("Delete");

    // Cancel at the second question keeps the window open, and with it the file; No lets it close,
    // and then the file and its section go.
    Open()->Modified = true;
    User.Answer(question, QMessageBox::Yes).Answer("Do you want to save?", QMessageBox::Cancel);
    Command("Delete");
    EXPECT_TRUE(FileExists(Box.Path("deck.qvx")));

    User.Answer(question, QMessageBox::Yes).Answer("save?", QMessageBox::No).Answer("Deck has been erased.");
    Command("Delete");
    EXPECT_FALSE(FileExists(Box.Path("deck.qvx")));
    EXPECT_EQ(ReadSettings().ReadString(Box.Path("deck.qvx"), "Deck Name", "gone"), "gone");
}

TEST_F(MainWindow, FailedDeleteIsNotCalledASuccess)
{
    const QString path = Open()->FileName;
    User.InDialog({}, [&](QWidget* box) {
        // A directory in the file's place can't be deleted, not even by root.
        DeleteFile(path);
        ForceDirectories(path);
        QTest::keyClick(box, Qt::Key_Return);
    });
    User.Answer("Cannot delete " + path);
    Command("Delete");
    EXPECT_EQ(ReadSettings().ReadString(path, "Deck Name", "gone"), "Default");
}

TEST_F(MainWindow, RefusedSettingsWriteIsReportedOnceAndTheProgramEnds)
{
    Open("a.qvx");
    Open("b.qvx");
    const std::string before = Box.Get("config/quorvel/quorvex.ini");
    const TFullDisk full;
    // Two decks are open at the exit, but one message is scripted, so a second would go
    // unanswered.
    User.Answer("Cannot write " + Box.Path("config/quorvel/quorvex.ini"));
    Command("ExitFile");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Box.Get("config/quorvel/quorvex.ini"), before);
}

TEST_F(MainWindow, MeddlingDuringTheWaitsOfStartAndExitLosesNoDeck)
{
    const auto meddle = [] {
        for (const char* item : {"CloseAll1", "NewFile", "Delete", "ExitFile"})
            Command(item);
        MainForm->close();
    };
    Open("a.qvx");
    TDeckDlg* last = Open("b.qvx");
    // Both run when the exit processes its events: the commands come in again and a deck is closed
    // from outside, yet both decks must be there at the next start.
    QTimer::singleShot(0, meddle);
    QTimer::singleShot(0, last, &QWidget::close);
    Command("ExitFile");
    ASSERT_TRUE(Application->Terminated());

    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        // Both stored decks and c.qvx are open by then, which shows that the exit lost neither;
        // the meddling then hits the rest of the start.
        if (MainForm->Decks().size() == 3) {
            during.stop();
            meddle();
        }
    });
    // Done by hand instead of by StartDeckManager, because the timer has to run before Show opens
    // the decks.
    Application->DestroyForms();
    Application->CreateForm(MainForm);
    during.start(0);
    MainForm->Show({Box.Put("c.qvx", "")});
    ProcessMessages();
    EXPECT_FALSE(during.isActive());
    EXPECT_EQ(MainForm->Decks().size(), 3);
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(MainWindow, ArrangesAndListsTheDeckWindows)
{
    TDeckDlg* older = Open("a.qvx");
    TDeckDlg* active = Open("b.qvx");
    ActivateMainWindow();
    Type(Find(older, "DeckEdit"), "R&D");
    auto* area = Find<QMdiArea>(MainForm, "MdiClient");
    area->setActiveSubWindow(active);
    const QSize all = area->viewport()->size();

    EXPECT_TRUE(active->widget()->rect().contains(Find(active, "PickList1")->geometry()));

    // The scroll bars that this brings up leave no strip behind.
    active->move(500, 300);
    Await([&] { return area->viewport()->size() != all; });
    area->horizontalScrollBar()->setValue(50);
    Command("TileItem");
    Await([&] { return area->viewport()->size() == all; });
    // Tiled horizontally, the windows lie one above the other, the active one on top; vertically,
    // they stand side by side, the older one at the right.
    EXPECT_EQ(active->geometry(), QRect(0, 0, all.width(), all.height() / 2));
    Command("Vertical");
    Command("TileItem");
    EXPECT_EQ(older->geometry(), QRect(all.width() / 2, 0, all.width() / 2, all.height()));
    Command("CascadeItem");
    EXPECT_EQ(older->pos(), QPoint(0, 0));
    EXPECT_GT(active->y(), 0);
    older->showMinimized();
    older->move(100, 100);
    Command("ArrangeIconsItem");
    EXPECT_EQ(older->geometry().bottomLeft(), QPoint(0, all.height() - 1));

    auto* menu = Find<QMenu>(MainForm, "Window1");
    emit menu->aboutToShow();
    // The menu ends with the two decks, so the older is the last but one. In its caption &1 is the
    // access key and && a plain &.
    QAction* entry = menu->actions().at(menu->actions().size() - 2);
    EXPECT_EQ(entry->text(), "&1 R&&D");
    entry->trigger();
    EXPECT_EQ(MainForm->ActiveDeck(), older);
    EXPECT_FALSE(older->isMinimized());
}

TEST_F(MainWindow, KillInTheMiddleOfSavingLeavesWholeFiles)
{
    const std::array<TDeck, 2> versions{NumberedCards(2000), NumberedCards(1500)};
    TDeckDlg* deck = Open("deck.qvx", versions[0]);
    // Writes one version of the deck and of the settings and returns the settings as stored. The
    // decks differ in length, 2000 and 1500 cards, and the settings in their filler, a or b, so a
    // mixture would equal neither.
    const auto save = [&](std::size_t version) {
        deck->Cards = versions[version];
        Command("SaveFile");
        WriteSettings([&](TIniFile& ini) {
            ini.WriteString("Filler", "Text", QString(50000, QChar('a' + int(version))));
        });
        return Box.Get("config/quorvel/quorvex.ini");
    };
    const std::array<std::string, 2> settings{save(0), save(1)};

    for (int kill = 0; kill < 200; ++kill) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[1]);
            for (std::size_t version = 0;; version ^= 1)
                save(version);
        }
        close(started[1]);
        char nothing = 0;
        // Waits until the child runs: the read gets 0 bytes once no write end is open, which is
        // why the child closes its copy and the parent has to close its own first.
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The kills are spread over the first few rounds of saving.
        usleep(kill * 100);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended in another way, say by a crash, would prove nothing about the kill.
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        const std::string file = Box.Get("deck.qvx");
        ASSERT_TRUE(file == EncodeDeck(versions[0]) || file == EncodeDeck(versions[1])) << kill;
        const std::string ini = Box.Get("config/quorvel/quorvex.ini");
        ASSERT_TRUE(ini == settings[0] || ini == settings[1]) << kill;
    }
}

} // namespace
