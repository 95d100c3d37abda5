/*
 * Drives the deck's inventory editor and the window that shows a single card, with the keys and
 * mouse events of a user. The editor is modal, so its tests, but for one that calls ShowModal
 * itself, hand their steps to Edit, and the scripted user carries them out while the EditDeck
 * command is still running. SrcList, at the left, holds the database's cards and DstList, at the
 * right, those of the deck. Rows are marked and given a quantity, then included or excluded, and
 * the deck is checked once the editor has closed.
 */
#include "forms/Invenfrm.h"
#include "forms/Singcard.h"
#include "tests/forms/DeckManagerTest.h"

#include <QToolButton>

namespace {

// Rows are 16 pixels high: row 2 starts at 32, and 33 is just inside it. That close to its top, a
// row can be hit even if its lower part is cut off.
QPoint RowPoint(int row)
{
    return {60, 16 * row + 1};
}

void ClickRow(const QWidget* form, const QString& list, int row)
{
    Mouse(QTest::MouseClick, Find<TPickList>(form, list)->viewport(), RowPoint(row));
}

// The last row that shows, of which the list's edge cuts off a part.
int HalfVisibleRow(const TPickList* list)
{
    // Were the height a multiple of 16, no row would be cut. With 100, row 6 starts at 96 and
    // shows 4 pixels.
    EXPECT_NE(list->viewport()->height() % 16, 0);
    return list->viewport()->height() / 16;
}

class Editor : public TDeckManagerTest
{
protected:
    // Further steps of the user's script, for what the work brings up, go into the work itself.
    void Edit(const std::function<void()>& work)
    {
        // Only queues the work. The command below opens the editor and returns when it is closed,
        // so the work must close it, and what it captures by reference is still alive.
        User.InDialog("Modify Deck's Inventory", [work](QWidget*) { work(); });
        Command("EditDeck");
    }

    static TPickList* Src() { return Find<TPickList>(InventoryForm, "SrcList"); }
    static TPickList* Dst() { return Find<TPickList>(InventoryForm, "DstList"); }

    static void Drag(TPickList* from, int row, TPickList* to)
    {
        Mouse(QTest::MousePress, from->viewport(), RowPoint(row));
        Mouse(QTest::MouseMove, to->viewport(), RowPoint(8));
        Mouse(QTest::MouseRelease, to->viewport(), RowPoint(8));
    }
};

TEST_F(Editor, BuildsADeckByKeysSpinButtonsMenusAndDrags)
{
    Command("NewFile");
    Edit([this] {
        User.Answer("Must have items listed in the Right listbox.");
        QTest::keyClick(Dst(), 'i');

        ClickRow(InventoryForm, "SrcList", 0);
        // These keys leave the vise at 2; the spin button and the menu then raise the scepter to
        // 6.
        QTest::keyClicks(Src(), "iIid");
        ClickRow(InventoryForm, "SrcList", 1);
        Click(Find(InventoryForm, "SpinButton1")->findChild<QToolButton*>());
        Find<QAction>(InventoryForm, "Increase1")->trigger();
        Click(InventoryForm, "IncludeBtn");
        EXPECT_EQ(Dst()->Items(), (QStringList{"A\tBlack Vise\t4th\t2", "A\tDisrupting Scepter\t4th\t6"}));
        EXPECT_TRUE(Src()->SelectedRows().empty());

        // Dropped on its own list, the vise stays marked with its quantity of 2. The next drag
        // takes it along with row 2, which has 0, so the total goes from 8 to 10 and the vise in
        // the deck to 4.
        Drag(Src(), 0, Src());
        EXPECT_EQ(TextOf(InventoryForm, "TotalQuantity"), "8");
        Drag(Src(), 2, Dst());
        EXPECT_EQ(Dst()->Items().size(), 3);
        EXPECT_EQ(TextOf(InventoryForm, "TotalQuantity"), "10");
        Drag(Dst(), 2, Src());

        ClickRow(InventoryForm, "DstList", 1);
        QTest::keyClick(Find(InventoryForm, "SpinButton2"), Qt::Key_Down);
        QTest::keyClick(InventoryForm, Qt::Key_Return);
    });
    EXPECT_EQ(MainForm->ActiveDeck()->Cards,
              (TDeck{RealCard("Black Vise", "4th", 4, 0), RealCard("Disrupting Scepter", "4th", 5, 0)}));
    EXPECT_EQ(TextOf(MainForm, "ArtifactCards"), "9");
    EXPECT_TRUE(Find(MainForm, "ModifiedLabel")->isVisible());
    EXPECT_FALSE(PathExists(TempFile()));
}

TEST_F(Editor, ChangedRowStaysCurrentAndInView)
{
    Open();
    Edit([] {
        const int last = static_cast<int>(Src()->Items().size()) - 1;
        Src()->SetItemIndex(last);
        // Takes the row out of view while it stays current, so that the keys have to scroll it
        // back.
        Src()->scrollToTop();
        QTest::keyClicks(Src(), "ii");
        EXPECT_TRUE(Src()->Items().at(last).endsWith("\t2"));
        EXPECT_TRUE(Src()->viewport()->rect().contains(Src()->visualRect(Src()->currentIndex())));
        // Another letter moves to its colour and marks nothing.
        QTest::keyClick(Src(), 'g');
        EXPECT_TRUE(Src()->Items().at(Src()->ItemIndex()).startsWith('G'));
        EXPECT_EQ(Src()->SelectedRows(), std::vector{last});
        Click(InventoryForm, "CancelBtn");
    });
}

TEST_F(Editor, ChangesOnlyARowThatWasPicked)
{
    Open();
    Edit([] {
        Await([] { return InventoryForm->isActiveWindow(); });
        for (TPickList* list : {Src(), Dst()}) {
            const QStringList before = list->Items();
            // A right click opens the menu without picking a row. So I, a trip out of the list and
            // back, and Ctrl+A must neither change a quantity nor mark a row.
            Mouse(QTest::MouseClick, list->viewport(), RowPoint(2), Qt::RightButton);
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            for (const char* keys : {"I", "Tab, Shift+Tab, I", "Ctrl+A"})
                Keys(QKeySequence(keys));
            EXPECT_TRUE(list->hasFocus());
            EXPECT_EQ(list->Items(), before);
            EXPECT_TRUE(list->SelectedRows().empty());
        }

        const int row = HalfVisibleRow(Src());
        Mouse(QTest::MouseDClick, Src()->viewport(), RowPoint(row));
        EXPECT_TRUE(Src()->SelectedRows().empty());
        Keys(QKeySequence("I"));
        EXPECT_EQ(Src()->SelectedRows(), std::vector{row});
        Click(InventoryForm, "CancelBtn");
    });
}

TEST_F(Editor, MarkedRowsKeepTheEditionThatTheyWereListedFor)
{
    Command("NewFile");
    Edit([this] {
        ClickRow(InventoryForm, "SrcList", 0);
        // Cancel keeps the marks, while Yes includes the marked cards before the list changes, so
        // the vise goes in with its old edition. A click alone marks a row at quantity 0, as the
        // deck shows.
        User.Answer("You have marked cards.\nChanging the combo boxes", QMessageBox::Cancel);
        QTest::keyClick(Find(InventoryForm, "ExpansionBox"), Qt::Key_Down);
        EXPECT_EQ(Src()->SelectedRows(), std::vector{0});
        User.Answer("Do you wish to include marked cards?", QMessageBox::Yes);
        QTest::keyClick(Find(InventoryForm, "ExpansionBox"), Qt::Key_Down);

        ClickRow(InventoryForm, "SrcList", 0);
        User.Answer("which have not been included yet.", QMessageBox::Yes);
        Click(InventoryForm, "OKBtn");
    });
    EXPECT_EQ(MainForm->ActiveDeck()->Cards,
              (TDeck{RealCard("Black Vise", "4th", 0, 0), RealCard("Candelabra of Tawnos", "AQ", 0, 0)}));
    EXPECT_EQ(ReadSettings().ReadString("Inventory Window", "Expansion", {}), "Antiquities (AQ)");
}

TEST_F(Editor, OkKeepsPricesAndCardsThatTheDatabaseLacks)
{
    TDeck cards = SampleDeck();
    // Not in the database: OK reports it, yet must keep it and its price. The order of the cards
    // may change.
    cards.push_back(Card("Homemade", 'G', 3, 7));
    const TDeckDlg* deck = Open("deck.qvx", cards);
    Edit([this] {
        User.Answer("Error finding card data in MemCards list.\nClose QVX and re-run");
        Click(InventoryForm, "OKBtn");
    });
    EXPECT_THAT(deck->Cards, testing::UnorderedElementsAreArray(cards));
}

TEST_F(Editor, OnlyOkAndTheWindowMenuChangeTheDeck)
{
    const TDeckDlg* deck = Open();
    const auto removeARow = [] {
        ClickRow(InventoryForm, "DstList", 0);
        Click(InventoryForm, "ExcludeBtn");
    };
    Edit([&] {
        removeARow();
        {
            // Writes fail while this is in scope. The editor then stays open with 3 rows, so the
            // removal is not lost.
            const TFullDisk full;
            User.Answer("Cannot write " + TempFile());
            Click(InventoryForm, "OKBtn");
        }
        EXPECT_TRUE(InventoryForm->isVisible());
        EXPECT_EQ(Dst()->Items().size(), 3);
        // Cancel can't delete this.
        DeleteFile(TempFile());
        ForceDirectories(TempFile());
        QTest::keyClick(InventoryForm, Qt::Key_Escape);
    });
    EXPECT_FALSE(deck->Modified);

    RemoveDirectory(TempFile());
    Edit([&] {
        removeARow();
        // Closed this way, the deck counts as modified, though its cards are those from before the
        // removal.
        InventoryForm->close();
    });
    EXPECT_TRUE(deck->Modified);
    EXPECT_EQ(deck->Cards, SampleDeck());
}

TEST_F(Editor, WithoutTheDeckOkIsOutOfReach)
{
    for (const char* message : {"Error with temporary file.", "The file is damaged."}) {
        User.Answer(message).InDialog("Modify Deck's Inventory", [](QWidget* editor) {
            EXPECT_FALSE(Find(editor, "OKBtn")->isEnabled());
            editor->close();
        });
        // No command has written the temporary file, so the first round finds none; the second
        // finds the damaged one that the first left at its end.
        InventoryForm->ShowModal();
        EXPECT_FALSE(InventoryForm->LeftDeckToTake());
        ReplaceFile(TempFile(), "half a record");
    }
}

TEST_F(Editor, LayoutFollowsTheWindowDownToItsSmallestSize)
{
    Open();
    Edit([] {
        // Smaller than allowed: the right list ends at 297 + 323 = 620 and 75 + 165 = 240, beyond
        // the 400 by 200 asked for.
        InventoryForm->resize(400, 200);
        ProcessMessages();
        EXPECT_EQ(Src()->geometry(), QRect(3, 75, 251, 165));
        EXPECT_EQ(Dst()->geometry(), QRect(297, 75, 323, 165));
        EXPECT_EQ(Src()->GetTabStops() + ' ' + Dst()->GetTabStops(), "6;37 4;38;48");
        InventoryForm->resize(800, 500);
        ProcessMessages();
        EXPECT_EQ(Dst()->geometry(), QRect(386, 75, 412, 392));
        EXPECT_EQ(Find(InventoryForm, "CancelBtn")->pos(), QPoint(327, 470));
        Click(InventoryForm, "CancelBtn");
    });
    // The size is stored although the editor was cancelled.
    EXPECT_EQ(ReadSettings().ReadInteger("Inventory Window", "Width", 0), 800);
}

TEST_F(Editor, ComesUpLaidOutAndKeepsTheKeyboardFromTheWindowThatItBlocks)
{
    WriteSettings([](TIniFile& ini) { ini.WriteBool("Inventory Window", "Minimized", true); });
    StartDeckManager(Box);
    Open();
    Edit([] {
        InventoryForm->showNormal();
        EXPECT_EQ(Dst()->geometry(), QRect(301, 75, 327, 192));
        MainForm->activateWindow();
        ProcessMessages();
        // The editor is modal, so the main window cannot keep the activation.
        Await([] { return QApplication::activeWindow() == InventoryForm; });
        Click(InventoryForm, "CancelBtn");
    });
}

class CardDialog : public TDeckManagerTest
{
protected:
    static void ShowRow(int row)
    {
        Mouse(QTest::MouseDClick, Find<TPickList>(MainForm->ActiveDeck(), "PickList1")->viewport(),
              RowPoint(row));
    }

    // Until no activation is under way or waiting.
    static void Settle()
    {
        for (int pass = 0; pass < 10; ++pass)
            ProcessMessages();
    }

    static bool Shows(const QString& name) { return Find(SingleCardDlg, name)->isVisible(); }
};

TEST_F(CardDialog, ShowsTheRecordWithItsTextAndPictureOrLetter)
{
    Open();
    ShowRow(1);
    Settle();
    EXPECT_EQ(SingleCardDlg->windowTitle(), "Juzám Djinn - AN");
    EXPECT_EQ(TextOf(SingleCardDlg, "Memo1"), "Costs you 1 damage each upkeep.");
    EXPECT_EQ(TextOf(SingleCardDlg, "PowerLabel") + TextOf(SingleCardDlg, "QuantityLabel"), "54");
    EXPECT_TRUE(Shows("ManaPic") && Shows("PowerLabel") && !Shows("ManaText"));

    ShowRow(2);
    Settle();
    EXPECT_EQ(TextOf(SingleCardDlg, "ManaText"), "A");
    EXPECT_TRUE(!Shows("ManaPic") && !Shows("PowerLabel") && Shows("ManaText"));
}

TEST_F(CardDialog, ShowsTheRowThatKeysOrADoubleClickPicked)
{
    const auto shown = [] {
        Settle();
        QString name = SingleCardDlg->isVisible() ? TextOf(SingleCardDlg, "NameLabel") : "nothing";
        SingleCardDlg->Close();
        ActivateMainWindow();
        return name;
    };
    // A freshly opened list has no current row: Return alone shows nothing, while Down, and Up in
    // a list of one, go to the first row.
    for (const auto& [size, keys, name] : {std::tuple(4, "Return", "nothing"),
                                           {4, "Down, Return", "Shivan Dragon"},
                                           {4, "End, Enter", "Swamp"},
                                           {1, "Up, Return", "Shivan Dragon"}}) {
        TDeck cards = SampleDeck();
        cards.resize(size);
        Open("deck.qvx", cards);
        // Called for its side effects: it closes the dialog and activates the main window, so that
        // the keys reach the new list.
        shown();
        Keys(QKeySequence(keys));
        EXPECT_EQ(shown(), name) << keys;
    }

    TDeck cards(20, SampleDeck()[3]);
    // A deck window is 250 pixels high by default, so the row is at most 15 and lies within the 20
    // cards.
    const int row = HalfVisibleRow(Find<TPickList>(MainForm->ActiveDeck(), "PickList1"));
    cards[row] = SampleDeck()[2];
    Open("long.qvx", cards);
    ShowRow(row);
    EXPECT_EQ(shown(), "Black Lotus");
}

TEST_F(CardDialog, ReportsAMissingPictureAndTextOnceAShowing)
{
    Open("deck.qvx", {Card("Homemade", 'G')});
    DeleteFile(Box.Path("home/BIN/GREEN.BMP"));
    User.Answer("green.bmp").Answer("Error finding card.");
    ShowRow(0);
    Await([this] { return User.Done() && !QApplication::activeModalWidget(); });
    // Activating the windows again must not repeat the messages, for which no further answers are
    // scripted.
    for (QWidget* window : std::initializer_list<QWidget*>{MainForm, SingleCardDlg}) {
        window->activateWindow();
        Settle();
    }
    EXPECT_EQ(TextOf(SingleCardDlg, "NameLabel"), "Homemade");
    EXPECT_TRUE(Shows("ManaText"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CardDialog, RowAskedForDuringAScanIsShownAlone)
{
    Open();
    // The dragon's record comes late in the file; the hourglass tells that its scan has begun.
    QTimer during;
    // Fires whenever the event loop runs until the hourglass is up, then asks for row 3 in the
    // middle of the scan for row 0. That the timer has stopped proves that this happened.
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (QApplication::overrideCursor()) {
            during.stop();
            ShowRow(3);
        }
    });
    during.start(0);
    ShowRow(0);
    Settle();
    EXPECT_FALSE(during.isActive());
    EXPECT_EQ(TextOf(SingleCardDlg, "NameLabel"), "Swamp");
    EXPECT_EQ(TextOf(SingleCardDlg, "Memo1"), "Taps for one black mana.");
}

} // namespace
