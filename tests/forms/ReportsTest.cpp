/*
 * Drives the report commands of the main form and checks the texts that their dialogs show. A test
 * first queues what the simulated user does in a dialog and then issues the command that opens it,
 * because the command returns only after the dialog has closed. The deck reaches the dialogs
 * through a temporary file, so the tests also cover that file being left over, deleted or
 * impossible to write.
 */
#include "forms/Draw8frm.h"
#include "forms/Legalfrm.h"
#include "forms/Overfrm.h"
#include "tests/forms/DeckManagerTest.h"

namespace {

class Reports : public TDeckManagerTest
{
protected:
    // Runs the command and returns the texts of these controls in its dialog.
    QString Report(const QString& item, const QString& title, const QStringList& controls)
    {
        QStringList texts;
        // This only queues the step. It runs inside Command below, while texts is still alive, so
        // capturing by reference works.
        User.InDialog(title, [&](QWidget* dialog) {
            for (const QString& name : controls)
                texts << TextOf(dialog, name);
            Click(dialog, "OKBtn");
        });
        Command(item);
        EXPECT_FALSE(PathExists(TempFile()));
        // An empty control still takes up its place between the bars, so a blank text cannot shift
        // the ones after it.
        return texts.join('|');
    }
};

TEST_F(Reports, OverviewAndManaShowOnlyTheActiveDeck)
{
    const QStringList overview{"TotalLabel",     "TotalValue", "RedValue",
                               "RedHighestName", "LandLow",    "ArtifactMemo"};
    const QStringList mana{"DeckLabel", "TotalCardsLabel", "ManaTotalLabel", "SwampLabel", "PlainLabel"};
    Open();
    Type(Find(MainForm, "ColorBox"), "Land (L)");
    // The colour filter must not narrow the report: 2 Shivan Dragons at 1250.50, 4 Juzám Djinns at
    // 80.00, a free Black Lotus and 9 Swamps at 0.25 make 16 cards worth 2823.25.
    EXPECT_EQ(Report("OverviewReport", "Overview of Cards", overview),
              "16|2823.25|2501.00|Shivan Dragon|0.25|Black Lotus");
    EXPECT_EQ(Report("ManaReport", "Mana Recommendation", mana), "Default|16|2|1|0");

    Open("white.qvx", {Card("Knight", 'W', 6)});
    // The blank name and the zeros show that nothing is carried over from the first deck's report.
    EXPECT_EQ(Report("OverviewReport", "Overview of Cards", overview), "6|0.00|0.00||0.00|");
    EXPECT_EQ(Report("ManaReport", "Mana Recommendation", mana), "Default|6|2|0|2");
}

TEST_F(Reports, OverviewOpensOnItsOwnPageThenOnTheLastOne)
{
    Open();
    // The first pass leaves the dialog on the page at index 2, so the second must open there and
    // show GreenMemo.
    for (const char* shown : {"TotalLabel", "GreenMemo"}) {
        User.InDialog("Overview of Cards", [&](QWidget* dialog) {
            EXPECT_TRUE(Find(dialog, shown)->isVisible());
            auto* notebook = Find<TTabbedNotebook>(dialog, "CardNotebook");
            Mouse(QTest::MouseClick, notebook, notebook->TabRect(2).center());
            dialog->close();
        });
        Command("OverviewReport");
    }
}

TEST_F(Reports, LegalityUsesTheTickedType)
{
    Open();
    EXPECT_EQ(Report("TourneyLegal1", "Tourney Legal", {"Memo1", "Memo2"}),
              "Swamp - More than 4|Black Lotus");
    // Choosing the type twice must leave it ticked, not switch it off again.
    Command("Type11");
    Command("Type11");
    EXPECT_EQ(Report("TourneyLegal1", "Tourney Legal", {"Memo1", "Memo2"}),
              "Black Lotus\nSwamp - More than 4|");

    Open("other.qvx", {Card("Balance"), Card("Mind Twist")});
    Shortcut(MainForm, QKeySequence("Alt+R, S, 5"));
    EXPECT_EQ(Report("TourneyLegal1", "Tourney Legal", {"Memo1", "Memo2"}), "Balance|Mind Twist");
}

TEST_F(Reports, DrawEightRereadsTheDeckAtEveryRedraw)
{
    Open("deck.qvx", {Card("Rat", 'B', 2)});
    EXPECT_EQ(Report("Draw81", "Draw 8", {"Card2", "Card3"}), "2  -  Rat|3  -  ");

    User.InDialog("Draw 8", [this](QWidget* dialog) {
        Click(dialog, "ReDrawBtn");
        EXPECT_EQ(TextOf(dialog, "Card2"), "2  -  Rat");
        // A redraw reads the file again, so deleting it between two clicks makes the second one
        // fail and blanks the slots.
        DeleteFile(TempFile());
        User.Answer("Error with temporary file.");
        Click(dialog, "ReDrawBtn");
        EXPECT_EQ(TextOf(dialog, "Card1"), "1  -  ");
        dialog->close();
    });
    Command("Draw81");
}

TEST_F(Reports, NoDialogWorksOnADeckThatDidNotArrive)
{
    Open();
    // No command has written the temporary file here, so opening the dialog directly has nothing
    // to read.
    EXPECT_THROW(OverviewDlg->ShowModal(), EInOutError);
    EXPECT_THROW(LegalDlg->ShowModal(), EInOutError);
    const TFullDisk full;
    for (const char* item : {"OverviewReport", "Draw81", "TourneyLegal1", "ExportFile", "EditDeck"}) {
        User.Answer("Cannot write " + TempFile());
        Command(item);
    }
}

TEST_F(Reports, AboutBoxTogglesAndStartsAfresh)
{
    User.InDialog("About...", [](QWidget* about) {
        Click(about, "RzLabel4");
        EXPECT_EQ(TextOf(about, "RzLabel4"), "Build Version: 2.0");
        // Odd clicks show the label and even clicks hide it, and the picture moves along with it.
        for (const bool author : {true, false, true}) {
            Click(about, "Image1");
            EXPECT_EQ(Find(about, "RzLabel7")->isVisible(), author);
            EXPECT_EQ(Find(about, "Image1")->pos(), author ? QPoint(55, 150) : QPoint(15, 120));
        }
        Click(about, "OKButton");
    });
    Click(MainForm, "SpeedAbout");

    // An unreadable picture costs one message, after which the box still opens, with the version
    // text back in its first form.
    Box.Put("home/BIN/TITLE.BMP", "junk");
    User.Answer("TITLE.BMP").InDialog("About...", [](QWidget* about) {
        EXPECT_EQ(TextOf(about, "RzLabel4"), "Version 2.0");
        EXPECT_THAT(TextOf(about, "FreeMem").toStdString(),
                    testing::MatchesRegex("[1-9][0-9]*\\.[0-9]{2} MB"));
        // The dot stands for one character, so this takes 90% to 99%, or 100%.
        EXPECT_THAT(TextOf(about, "FreeResources").toStdString(), testing::MatchesRegex("(9.|100)%"));
        Click(about, "OKButton");
    });
    Command("About");
}

TEST_F(Reports, EveryDialogHasRoomForItsTextsAndItsOwnHelp)
{
    TDeck cards = SampleDeck();
    // A price in the millions gives the labels a long text to fit.
    cards[2].Price = 1250000.5F;
    Open("deck.qvx", cards);
    // The first row spells out std::tuple because the element type cannot be deduced from braced
    // rows alone. An empty topic skips the help check.
    for (const auto& [item, title, topic] :
         {std::tuple("OverviewReport", "Overview of Cards", "Overview of a deck"),
          {"ManaReport", "Mana Recommendation", "Mana recommendation"},
          {"Draw81", "Draw 8", "Drawing eight"},
          {"TourneyLegal1", "Tourney Legal", "Tournament legality"},
          {"ExportFile", "Export Deck Information", "Exporting a deck"},
          {"OpenFile", "Open Deck File", "Opening a deck"},
          {"ImportFile", "Select Cloister Price List", "Importing prices"},
          {"SaveAsFile", "Saving an Inventory File", "Saving and deleting"},
          {"EditDeck", "Modify Deck's Inventory", "Choosing a deck's cards"},
          {"Addresses1", "AddressDlg", ""},
          {"About", "About...", ""}}) {
        User.InDialog(title, [topic = QString(topic)](QWidget* dialog) {
            ExpectLabelsFit(*dialog);
            if (!topic.isEmpty()) {
                Click(dialog, "HelpBtn");
                EXPECT_EQ(HelpText().left(topic.size()), topic);
            }
            dialog->close();
        });
        Command(item);
    }
    ExpectLabelsFit(*MainForm);
}

} // namespace
