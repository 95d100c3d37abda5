/*
 * Checks that program groups and file associations turn into launchers that the desktop's own
 * tools accept and can start. The launched program is a shell script that records its arguments in
 * the sandbox, where the tests wait for them. Commands that cannot be carried out must return
 * false.
 */
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "tests/support/User.h"

#include <QDir>
#include <QProcess>

namespace {

// A program that writes its arguments to a file, in a directory whose name is all traps.
class Desktop : public testing::Test
{
protected:
    Desktop()
    {
        Box.Put(Directory + "/keep", "");
        // The script writes to t and then renames it, so started appears only when it is complete.
        ReplaceFile(
            Program,
            "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" >\"$HOME/t\" && mv \"$HOME/t\" \"$HOME/started\"\n",
            TFileKind::Program);
    }

    void ExpectStartedOn(const QString& file)
    {
        // The launching tool may return before the script has run, hence the wait.
        Await([this] { return FileExists(Box.Path("started")); });
        EXPECT_EQ(Box.Get("started"), (Program + '|' + file + '|').toStdString());
    }

    TSandbox Box;
    // Quotes, a %f field code, shell expansions, a line break and a backslash would each spoil a
    // launcher that did not escape them.
    QString Directory = "a b,(c)] \"d\" 'e' 100%f $HOME `id` g=h;\ni\\j";
    // Built from the two members above, so it must stay declared after them.
    QString Program = Box.Path(Directory + "/RUN.EXE");
};

TEST_F(Desktop, LauncherStartsItsProgramWhateverThePath)
{
    TDdeClientConv shell;
    ASSERT_TRUE(shell.ExecuteMacro("[CreateGroup(Group)]\r\n"));
    ASSERT_TRUE(shell.ExecuteMacro("[AddItem(" + MacroArgument(Program) + ",Item 2.0)]\r\n"));

    // The file name comes from group and item in lower case, with the space and the dot turned
    // into hyphens.
    const QString launcher = Box.Path("data/applications/group-item-2-0.desktop");
    EXPECT_EQ(QProcess::execute("desktop-file-validate", {launcher}), 0);
    const QString deck = Box.Put("my deck.qvx", "");
    ASSERT_EQ(QProcess::execute("gio", {"launch", launcher, deck}), 0);
    ExpectStartedOn(deck);
}

TEST_F(Desktop, LauncherIsPlainWhereThePathAllows)
{
    WriteAssociation("qvx", "run.exe ^.qvx", "/opt/Juzám-2.0,new/RUN.EXE");
    EXPECT_THAT(Box.Get("data/applications/open-qvx.desktop"),
                testing::HasSubstr("\nExec=/opt/Juzám-2.0,new/RUN.EXE %F\n"));
}

TEST_F(Desktop, CommandThatCannotBeCarriedOutFails)
{
    TDdeClientConv shell;
    // Fails because no group has been created yet; the same form of command needs one to go into.
    EXPECT_FALSE(shell.ExecuteMacro("[AddItem(/p,No Group Yet)]"));
    ASSERT_TRUE(shell.ExecuteMacro("[CreateGroup(Group)]"));
    for (const char* command : {"", "[Format(C:)]", "[AddItem(/a,b,c)]", "[AddItem(/a)][AddItem(/b,c)]"})
        EXPECT_FALSE(shell.ExecuteMacro(command)) << command;
    const TFullDisk full;
    EXPECT_FALSE(shell.ExecuteMacro("[AddItem(/p,Item)]"));
}

TEST_F(Desktop, AssociationOpensFilesUntilItIsReset)
{
    WriteAssociation("qvx", "run.exe ^.qvx", Program);
    const QString deck = Box.Put("deck.qvx", "\x04Odd\x01");
    ASSERT_EQ(QProcess::execute("gio", {"open", deck}), 0);
    ExpectStartedOn(deck);

    // Without a program path the association is only noted in win.ini, and the launcher and file
    // type made above must disappear.
    WriteAssociation("qvx", "notepad.exe ^.qvx");
    EXPECT_EQ(Box.Get("config/quorvel/win.ini"), "[Extensions]\nqvx=notepad.exe ^.qvx\n");
    EXPECT_THAT(Box.Get("data/mime/globs2"), testing::Not(testing::HasSubstr("qvx")));
    EXPECT_EQ(QDir(Box.Path("data/applications")).entryList({"*.desktop"}), QStringList());
}

} // namespace
