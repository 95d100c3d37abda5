/*
 * Runs exports, price imports and printing through the main form, then examines the files they
 * leave in the sandbox. The user's answers are queued before the command, while a timer acts in
 * the middle of the work, when the wait dialog shows a chosen status. That is how the tests cancel
 * half way or disturb an import. After every test the dialogs must be hidden and the wait cursor
 * gone, whether the work succeeded or not.
 */
#include "forms/Exportfm.h"
#include "forms/Waitfrm.h"
#include "tests/forms/DeckManagerTest.h"
#include "tests/support/Printsrv.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>

using testing::HasSubstr;

namespace {

constexpr const char* ExportTitle = "Export Deck Information";

// The helpers that return TUser queue steps and do nothing by themselves until a command runs.
// Returning it lets a test chain the message that it expects next.
class Transfer : public TDeckManagerTest
{
protected:
    // Acts once, at the first message pass at which the wait dialog shows this status.
    void WhileWaiting(const QString& status, const std::function<void()>& act)
    {
        // The status and the action are captured by copy, as the caller's arguments may be gone
        // when the timer fires.
        QObject::connect(&Watch, &QTimer::timeout, &Watch, [=, this] {
            if (WaitDlg->isVisible() && TextOf(WaitDlg, "StatusLabel") == status) {
                // Disconnecting comes first because act may process messages itself, and the next
                // timeout would then run it again. This drops every connection of the timer, so a
                // test can have only one action pending.
                Watch.disconnect();
                act();
            }
        });
        // An interval of zero fires at each pass of the event loop, so a status shown for a single
        // pass is still noticed.
        Watch.start(0);
    }

    void CancelAt(const QString& status)
    {
        WhileWaiting(status, [] { Click(WaitDlg, "CancelBtn"); });
    }

    // Covers one whole export: the button, the file name and a Yes to the question. For a file
    // that already exists the question has to be given, as it differs.
    TUser& ExportsTo(const QString& name, const QString& question = "Create it?")
    {
        User.Presses(ExportTitle, "ExportBtn").Enters("Export Deck File", name);
        return User.Answer(question, QMessageBox::Yes);
    }

    // Each call overwrites the same list.txt, so a list must be used by a command before the next
    // one is queued.
    TUser& Imports(const std::string& lines)
    {
        return User.Enters("Select Cloister Price List", Box.Put("list.txt", lines));
    }

    TUser& PrintsTo(const QString& name)
    {
        return User.InDialog("Print", [=](QWidget* dialog) {
            Type(Find(dialog, "filename"), name);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
    }

    // One text for each page.
    QStringList PdfPages(const QString& name) const
    {
        QProcess reader;
        // The final dash sends the text to standard output. A form feed ends each page, so the
        // empty part after the last one is skipped.
        reader.start("pdftotext", {"-layout", Box.Path(name), "-"});
        reader.waitForFinished();
        QStringList pages = QString::fromUtf8(reader.readAll()).split('\f', Qt::SkipEmptyParts);
        // Column gaps shrink to single spaces, which lets the tests compare a row without knowing
        // its layout.
        for (QString& page : pages)
            page = page.simplified();
        return pages;
    }

    void TearDown() override
    {
        EXPECT_FALSE(WaitDlg->isVisible() || ExportDlg->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    QTimer Watch;
};

TEST_F(Transfer, ExportWritesTheTickedColumnsInTheKindOfTheName)
{
    Open();
    // The space key flips seven boxes, which leaves the name and price columns in the expected
    // text.
    User.InDialog(ExportTitle, [](QWidget* dialog) {
        for (const char* column : {"Color", "Edition", "Rarity", "Mana", "Spell", "Artist", "Quantity"})
            QTest::keyClick(Find(dialog, column + QString("CheckBox")), Qt::Key_Space);
    });
    ExportsTo("out.csv");
    Command("ExportFile");
    // Only a price with a comma in it is quoted: $1,250.50 is, $80.00 is not. Names are always
    // quoted here, and \xE1 is a single ANSI byte.
    const std::string expected =
        "Name,Price,\r\n\"Shivan Dragon\",\"$1,250.50\",\r\n\"Juz\xE1m Djinn\",$80.00,\r\n"
        "\"Black Lotus\",$0.00,\r\n\"Swamp\",$0.25,\r\n";
    EXPECT_EQ(Box.Get("home/out.csv"), expected);
    EXPECT_FALSE(PathExists(TempFile()));

    // The boxes are not touched again, so the same result shows that the choice of columns lasts.
    // An unknown ending gives the comma-separated form, and a name without one becomes an .htm
    // page.
    ExportsTo("out.other");
    Command("ExportFile");
    EXPECT_EQ(Box.Get("home/out.other"), expected);
    ExportsTo("bare");
    Command("ExportFile");
    EXPECT_THAT(Box.Get("home/bare.htm"), HasSubstr("<td>Juz&#225;m Djinn</td>"));
}

TEST_F(Transfer, CancelledExportKeepsTheRowsSoFar)
{
    Open("deck.qvx", NumberedCards(20));
    CancelAt("Card 5");
    ExportsTo("out.htm");
    Command("ExportFile");
    // The row in progress is finished and the page is closed properly, so a cancelled export is
    // still a complete document.
    EXPECT_THAT(Box.Get("home/out.htm"),
                testing::AllOf(HasSubstr("Card 5"), testing::Not(HasSubstr("Card 6")),
                               testing::EndsWith("</html>\r\n")));
}

TEST_F(Transfer, ExportAfterACancelDuringTheReadingIsWhole)
{
    Open();
    CancelAt("Parsing data.");
    // Both tries belong to one command, as the dialog stays open after the cancel. Being asked to
    // create the file again shows that the first try left none.
    ExportsTo("out.txt");
    ExportsTo("out.txt");
    Command("ExportFile");
    EXPECT_THAT(Box.Get("home/out.txt"), testing::AllOf(HasSubstr("Shivan"), HasSubstr("Swamp")));
}

TEST_F(Transfer, FailedExportLeavesTheOldFile)
{
    Open();
    Box.Put("home/out.htm", "old");
    {
        // Room for the temporary file, but not for the page.
        const TFullDisk full(4 * DeckRecordSize);
        ExportsTo("out.htm", "Replace it?").Answer("Cannot write " + Box.Path("home/out.htm"));
        Command("ExportFile");
    }
    // Queued ahead of the export steps, so the temporary file is gone before the button is
    // pressed.
    User.InDialog(ExportTitle, [this](QWidget*) { DeleteFile(TempFile()); });
    ExportsTo("out.htm", "Replace it?").Answer("Cannot read " + TempFile());
    Command("ExportFile");
    EXPECT_EQ(Box.Get("home/out.htm"), "old");
}

TEST_F(Transfer, ImportPricesItsOwnDeckWhateverTheUserDoesMeanwhile)
{
    TDeckDlg* other = Open("other.qvx");
    // Opened last, so this is the active deck when the import starts.
    TDeckDlg* deck = Open();
    Type(Find(MainForm, "ColorBox"), "Land (L)");
    // The import must refuse to let its deck or the main form close, ignore other commands, and
    // keep to its own deck after another one is activated.
    WhileWaiting(Box.Path("list.txt"), [&] {
        EXPECT_FALSE(deck->close());
        MainForm->close();
        for (const char* item : {"ImportFile", "EditDeck", "CloseAll1"})
            Command(item);
        Find<QMdiArea>(MainForm, "MdiClient")->setActiveSubWindow(other);
    });
    // The later line wins: Swamp is set to 1 and then, by its edition, to 0.50. The blank line is
    // passed over.
    Imports("title\ncard\n----\nSwamp, 1\n\nSwamp (RV), $.50\n");
    Command("ImportFile");
    EXPECT_EQ(Rows(deck), QStringList("L\tSwamp\tRV\tC\t9\t$0.50"));
    EXPECT_TRUE(deck->Modified);
    EXPECT_EQ(MainForm->ActiveDeck(), other);
    EXPECT_EQ(other->Cards, SampleDeck());
}

TEST_F(Transfer, ImportThatStopsKeepsThePricesSoFar)
{
    const TDeckDlg* deck = Open();
    // The capital C alone makes the header invalid. The cards stay as they were, yet the deck
    // counts as modified.
    Imports("title\nCard\n----\nSwamp, 1\n").Answer("Invalid Cloister price list.");
    Command("ImportFile");
    EXPECT_EQ(deck->Cards, SampleDeck());
    EXPECT_TRUE(deck->Modified);

    // Reading ends at 3x, so the price of 2 stays and the 4 is not reached.
    Imports("title\ncard\n----\nSwamp, 2\nSwamp, 3x\nSwamp, 4\n")
        .Answer("'3x' is not a valid floating point value");
    Command("ImportFile");
    EXPECT_TRUE(Rows(deck).last().endsWith("$2.00"));

    CancelAt(Box.Path("list.txt"));
    Imports("title\ncard\n----\nSwamp, 5\nSwamp, 6\n").Answer("Importing of prices has been canceled.");
    Command("ImportFile");
    EXPECT_TRUE(Rows(deck).last().endsWith("$5.00"));
}

TEST_F(Transfer, PrintsAPdfWholeOrAsFarAsItGot)
{
    TDeck cards = NumberedCards(120);
    // Puts an accented name in the first row, to check that it survives in the PDF.
    cards[0] = SampleDeck()[1];
    Open("deck.qvx", cards);
    PrintsTo("whole.pdf");
    Command("PrintDeck");
    const QStringList pages = PdfPages("whole.pdf");
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[0].toStdString(),
                testing::StartsWith(
                    "Default Color Name of Card Edition Quantity Price Black Juzám Djinn AN 4 80.00"));
    // Cards are numbered from 0, so the last of 120 is Card 119.
    EXPECT_THAT(pages[2].toStdString(), testing::EndsWith("Black Card 119 4th 1 0.00 Quorvel Page: 3"));

    CancelAt("Card 3");
    PrintsTo("part.pdf");
    Command("PrintDeck");
    EXPECT_THAT(PdfPages("part.pdf").join('\f').toStdString(),
                testing::EndsWith("Card 3 4th 1 0.00 Quorvel Page: 1"));
}

TEST_F(Transfer, PrintAsksAboutTheFileThatItWouldReallyReplace)
{
    Open();
    const QString existing = Box.Put("report.pdf", "old");
    // The current directory is not the folder that holds the old file, so a question about
    // home/report.pdf would not match.
    QDir::setCurrent(Box.Path("home"));
    PrintsTo("report.pdf").Answer(existing + " already exists", QMessageBox::No);
    // Differs only in case, so it names another file and raises no question.
    PrintsTo("Report.pdf");
    Command("PrintDeck");
    EXPECT_EQ(Box.Get("report.pdf"), "old");
    EXPECT_EQ(PdfPages("Report.pdf").size(), 1);
}

TEST_F(Transfer, LandscapeLosesNoRecord)
{
    Open("deck.qvx", NumberedCards(120));
    // The properties open from the print dialog and return to it, where PrintsTo then carries on.
    User.InDialog("Print", [](QWidget* dialog) { Click(dialog, "properties"); });
    User.InDialog("Printer Properties", [](QWidget* properties) {
        QTest::keyClick(Find(properties, "landscape"), Qt::Key_Space);
        QTest::keyClick(properties, Qt::Key_Return);
    });
    PrintsTo("wide.pdf");
    Command("PrintDeck");
    const QStringList pages = PdfPages("wide.pdf");
    // Counting the text that every row shares finds rows lost at a page break. The first page
    // holds 43 rows, Card 0 to Card 42.
    EXPECT_EQ(pages.join(' ').count(" 4th 1 0.00"), 120);
    EXPECT_THAT(pages.value(0).toStdString(), testing::EndsWith("Card 42 4th 1 0.00 Quorvel Page: 1"));
}

TEST_F(Transfer, JobThatThePrinterRefusesIsReported)
{
    const TRefusingPrintServer server(Box);
    Open();
    User.InDialog("Print", [](QWidget* dialog) {
        // Choices of pages must not be offered.
        for (const char* pages : {"printRange", "pagesRadioButton"})
            EXPECT_TRUE(Find(dialog, pages)->isHidden());
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    User.Answer(QString("The printer did not take the job.\n") + TRefusingPrintServer::Reason);
    Command("PrintDeck");
}

TEST_F(Transfer, PdfThatCannotBeWrittenIsReported)
{
    Open();
    const TFullDisk full;
    PrintsTo("out.pdf").Answer("Cannot write " + Box.Path("out.pdf"));
    Command("PrintDeck");
    // A failed print must not leave a partial file behind.
    EXPECT_FALSE(PathExists(Box.Path("out.pdf")));
}

} // namespace
