/*
 * Exercises message boxes, the help window, the file dialog and the combo box as a user would, by
 * keys and clicks. Steps are queued first and run while the dialog is open, in the order in which
 * they were queued. One call to Execute may therefore use up several steps, such as a refused name
 * followed by a better one. The help files are also parsed directly, to check their topics and
 * links.
 */
#include "platform/Application.h"
#include "platform/Combobox.h"
#include "platform/Filedlg.h"
#include "platform/Files.h"
#include "platform/Helpfile.h"
#include "platform/Messages.h"
#include "tests/support/User.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

class Dialogs : public testing::Test
{
protected:
    // Forms such as the help window outlive a test unless destroyed. This runs before the sandbox
    // and the user are torn down.
    ~Dialogs() override { Application->DestroyForms(); }

    TSandbox Box;
    TUser User;
};

TEST_F(Dialogs, MessageIsPlainTextAndHelpWorksOverIt)
{
    Application->HelpFile = HOME_DIR "/BIN/QVX20.HLP";
    User.InDialog({}, [](QWidget* window) {
        auto* box = static_cast<QMessageBox*>(window);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // Help must not count as an answer, so the box has to stay open behind it.
        Click(box->button(QMessageBox::Help));
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(HelpText().startsWith("Error messages"));

        // The help window becomes active only after some event processing, and the click on its
        // button needs it in front.
        Await([&] { return QApplication::activeWindow() != box; });
        Click(QApplication::activeWindow(), "ContentsBtn");
        EXPECT_TRUE(HelpText().startsWith("Quorvel Help"));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // The markup must appear as typed. Context 1000 leads to the error topic checked above, and
    // Escape stands for No.
    EXPECT_EQ(MessageDlg("<b>R&D</b>", mtWarning, QMessageBox::Yes | QMessageBox::No, 1000), QMessageBox::No);
}

TEST_F(Dialogs, HelpReportsAMissingFileOrTopic)
{
    // One answer for each file below, in the same order: missing, not a help file, and valid but
    // with topic 1 only.
    User.Answer("Cannot read " + Box.Path("none.hlp")).Answer("not a help file").Answer("no topic 7");
    for (const QString& file :
         {Box.Path("none.hlp"), Box.Put("bad.hlp", "junk"), Box.Put("ok.hlp", "# T {1}")}) {
        Application->HelpFile = file;
        Application->HelpContext(7);
    }
    EXPECT_EQ(HelpText(), "");
}

TEST(HelpFiles, HaveATopicForEveryContextAndLink)
{
    const std::map<QString, std::vector<int>> contexts{
        {"QVX20.HLP", {100, 110, 120, 130, 200, 300, 400, 410, 500, 600, 700, 1000}},
        {"QVXSETUP.HLP", {100, 200, 300, 400, 500, 600, 700}}};
    // Copied from the constant map so that the link targets can be added to the list. A link
    // ending in (#300) adds 300.
    for (auto [name, wanted] : contexts) {
        const std::string text = ReadFile(HOME_DIR "/BIN/" + name);
        for (const auto& link :
             QRegularExpression(R"(\]\(#(\d+)\))").globalMatch(QString::fromStdString(text)))
            wanted.push_back(link.captured(1).toInt());
        const THelpFile file(text);
        for (const int context : wanted)
            EXPECT_NE(file.Find(context), nullptr) << name.toStdString() << ' ' << context;
    }
}

TEST(HelpFiles, SearchPutsTitlesFirst)
{
    const THelpFile file("# One {1}\nred deck\n# Red Deck {2}\n# Three {3}\nred\n");
    // Every word must occur, in either order and any case. Topic 2 has both in its title and so
    // precedes topic 1, while topic 3 lacks "deck".
    EXPECT_THAT(file.Search("deck RED"), testing::ElementsAre(file.Find(2), file.Find(1)));
}

TEST_F(Dialogs, SaveAsksAboutTheFileThatItWouldReallyReplace)
{
    const QString existing = Box.Put("Decks/Mine.QVX", "");
    TFileDialog dialog{.Mode = TFileDialog::Save,
                       .Title = "Save",
                       .Filter = "D|*.qvx",
                       .DefaultExt = "qvx",
                       .InitialDir = Box.Path()};
    // All these steps belong to the single Execute below. The folder's case is wrong here, so it
    // does not exist.
    User.Enters("Save", "decks/Mine.QVX").Answer("directory does not exist");
    User.Enters("Save", "Decks/Mine.QVX").Answer(existing + "\nThe file already exists", QMessageBox::No);
    // Entering a folder's name moves into it. Then mine gains the default extension, and mine.qvx
    // differs in case from Mine.QVX, so nothing is replaced and no question comes.
    User.Enters("Save", "Decks").Enters("Save", "mine");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, Box.Path("Decks/mine.qvx"));

    // A dot does not always start an extension: ".5" and ". Big" still get .qvx added, while .bak
    // is kept.
    for (const auto& [typed, chosen] : {std::pair("Type 1.5 deck", "Type 1.5 deck.qvx"),
                                        {"Type 1.5", "Type 1.5.qvx"},
                                        {"Mr. Big", "Mr. Big.qvx"},
                                        {"deck.bak", "deck.bak"}}) {
        User.Enters("Save", typed);
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, Box.Path(chosen));
    }
}

TEST_F(Dialogs, OpenBrowsesAndTakesOnlyWhatExists)
{
    const QString existing = Box.Put("Decks/Mine.QVX", "");
    Box.Put("Decks/Another.txt", "");
    TFileDialog dialog{.Title = "Open", .Filter = "D|*.qvx", .DefaultExt = "qvx", .InitialDir = Box.Path()};
    User.Enters("Open", "none").Answer("file does not exist").InDialog("Open", [](QWidget* window) {
        auto* list = Find<QListWidget>(window, "EntryList");
        // The first pass opens the Decks folder and the second takes Mine.QVX, which the filter
        // lists despite its capitals.
        for (int depth = 0; depth < 2; ++depth) {
            ASSERT_EQ(list->count(), 2);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            QTest::keyClick(list, Qt::Key_End);
            QTest::keyClick(list, Qt::Key_Return);
        }
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, existing);
}

TEST_F(Dialogs, TabThroughTheListLeavesTheTypedName)
{
    TFileDialog dialog{
        .Mode = TFileDialog::Save, .Title = "Save", .Filter = "D|*.qvx", .InitialDir = Box.Path()};
    User.InDialog("Save", [](QWidget* window) {
        Type(Find(window, "NameBox"), "typed.qvx");
        Shortcut(Find(window, "NameBox"), QKeySequence("Tab"));
        EXPECT_TRUE(Find(window, "EntryList")->hasFocus());
        // Moving the focus into the list must not replace the typed name with an entry.
        EXPECT_EQ(Find<TComboBox>(window, "NameBox")->Text(), "typed.qvx");
        window->close();
    });
    dialog.Execute();
}

TEST(ComboBox, ReportsOnlyTheUsersChangesAndLeavesTheTextAlone)
{
    TComboBox box;
    box.addItems({"Alpha", "Beta"});
    const QSignalSpy changes(&box, &TComboBox::Change);
    // A change made by the program must not raise the signal.
    box.SetText("Beta");
    EXPECT_EQ(changes.size(), 0);

    Type(&box, "alpha");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.Text(), "alpha");
    EXPECT_EQ(box.count(), 2);
    // One signal for each of the five letters typed. Return adds none, and neither changes the
    // case to Alpha nor adds an item.
    EXPECT_EQ(changes.size(), 5);

    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.Text(), "Alpha");
    EXPECT_EQ(changes.size(), 6);
}

} // namespace
