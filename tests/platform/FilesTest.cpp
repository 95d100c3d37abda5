/*
 * Checks the file layer that the rest of the program stands on: how names typed by the user, names
 * of the program's own files and directories kept in the settings become real paths, and how files
 * are written, read, edited as settings and unpacked. Nearly every test that touches the disk
 * works in a TSandbox of its own and compares bytes afterwards. The settings tests need no disk,
 * since TIniFile takes its text directly and gives it back through Contents.
 */
#include "platform/Files.h"
#include "platform/Inifile.h"
#include "platform/Lzexpand.h"
#include "tests/support/Sandbox.h"

#include <QDir>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A typed name keeps its case and its backslashes, so "Deck.qvx" must become a new file beside
// "deck.qvx". The bystander, checked at the end, shows that neither the writes nor the delete fell
// back to a name in another case.
TEST(Paths, OfTheUserAreTakenAsTheyStand)
{
    const TSandbox box;
    box.Put("here/deck.qvx", "bystander");
    box.Put("far/inner/keep", "");
    QFile::link("../far/inner", box.Path("here/link"));
    QFile::link("../aimed.qvx", box.Path("far/inner/alias.qvx"));

    // Links are followed before ".." is applied: here/link leads to far/inner, so
    // "link/../deck.qvx" is far/deck.qvx and not here/deck.qvx. A link to a file is written
    // through, and "~" is the sandbox, which has set HOME.
    for (const auto& [typed, written] : {std::pair("Deck.qvx", "here/Deck.qvx"),
                                         {"a\\b", "here/a\\b"},
                                         {"C:\\c", "here/C:\\c"},
                                         {"./../here//plain", "here/plain"},
                                         {"link/../deck.qvx", "far/deck.qvx"},
                                         {"link/alias.qvx", "far/aimed.qvx"},
                                         {"~/top", "top"}}) {
        ReplaceFile(ExpandTypedName(typed, box.Path("here")), typed);
        EXPECT_EQ(box.Get(written), typed);
    }
    // The link's target holds the byte E9, which is not valid UTF-8, so a QString cannot carry it
    // unchanged. Such a name has to fail, as do paths through a directory that doesn't exist, even
    // where ".." would cancel it out.
    ASSERT_EQ(symlink("caf\xE9.qvx", qPrintable(box.Path("here/latin.qvx"))), 0);
    for (const char* typed : {"../HERE/deck.qvx", "none/../deck.qvx", "latin.qvx"})
        EXPECT_THROW(ReplaceFile(ExpandTypedName(typed, box.Path("here")), ""), EInOutError) << typed;
    DeleteFile(box.Path("here/DECK.QVX"));
    EXPECT_EQ(box.Get("here/deck.qvx"), "bystander");
}

// The upper-case spelling wins when both exist, even over an exact match. BIN exists but has no
// LOWER, so the search must go on to bin/Lower instead of settling for the first directory that
// fits.
TEST(Paths, OfTheProgramsAreFoundInTheSpellingThatExistsWhole)
{
    const TSandbox box;
    for (const char* name : {"BIN/BOTH", "bin/both", "BIN/UPPER", "bin/Lower"})
        box.Put(name, "");
    for (const auto& [name, found] : {std::pair("bin\\both", "BIN/BOTH"),
                                      {"bin\\upper", "BIN/UPPER"},
                                      {"BIN\\LOWER", "bin/Lower"},
                                      {"bin\\none", "BIN/none"}})
        EXPECT_EQ(TOwnName(name).FoundIn(box.Path()), box.Path(found));
}

TEST(Paths, OfTheSettingsReadBack)
{
    const TSandbox box;
    for (const QString& directory : {QString("/"), box.Path("a\\b"), box.Path("ends\\")})
        EXPECT_EQ(DirectoryOfStored(StoredDirectory(directory)), directory);
    // A path in DOS form, with a drive and backslashes, is matched without regard to case and
    // finds Home. The one with slashes only loses its final backslash and stays HOME, although
    // Home exists.
    box.Put("Home/keep", "");
    EXPECT_EQ(DirectoryOfStored("c:" + box.Path("HOME/").replace('/', '\\')), box.Path("Home"));
    EXPECT_EQ(DirectoryOfStored(box.Path("HOME\\")), box.Path("HOME"));
}

TEST(Files, FailedWriteNamesFileAndReasonAndLeavesNoTrace)
{
    const TSandbox box;
    const QString path = box.Put("dir/file", "old");
    // The limit is 10 bytes, so writing 100 fails part of the way. The old contents must survive,
    // and the listing includes hidden files so that a leftover temporary file would show.
    const TFullDisk full;
    EXPECT_THAT([&] { ReplaceFile(path, std::string(100, 'x')); },
                testing::ThrowsMessage<EInOutError>(
                    testing::StrEq("Cannot write " + path.toStdString() + ".\nFile too large")));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(QDir(box.Path("dir")).entryList(QDir::Files | QDir::Hidden), QStringList("file"));
}

TEST(Files, ReadingWhatIsNoFileFailsInsteadOfHanging)
{
    const TSandbox box;
    ASSERT_EQ(mkfifo(qPrintable(box.Path("pipe")), 0600), 0);
    // Opening a pipe that has no writer would block for good. /proc/self/mem covers the other late
    // failure: it opens, but reading from its start gives an error.
    for (const QString& path : {box.Path("pipe"), box.Path(), box.Path("none"), QString("/proc/self/mem")})
        EXPECT_THROW(ReadFile(path), EInOutError) << path.toStdString();
}

TEST(IniFile, KeepsWhatItDoesNotChange)
{
    TIniFile ini(
        "; top \xFF\r\n[One]\r\n; a=comment\r\nKey = old\r\nOther=1\r\n\r\n; about two\r\n[Two]\r\nx=1\r\n"
        "\r\n[Three]\r\ny=2");
    EXPECT_EQ(ini.ReadString("ONE", "key", {}), "old");
    ini.WriteString("one", "Key", "C:\\new\\");
    ini.WriteBool("One", "Added", true);
    // Erasing takes the header, the keys and the blank line after them, but leaves the comment
    // above the header, which ends up over [Three]. The new key goes in before the blank line that
    // closes its section.
    ini.EraseSection("two");
    EXPECT_EQ(ini.Contents(),
              "; top \xFF\r\n[One]\r\n; a=comment\r\nKey=C:\\new\\\r\nOther=1\r\nAdded=1\r\n\r\n"
              "; about two\r\n[Three]\r\ny=2\r\n");
}

// Reading falls back to a section whose path differs only in case, while writing makes a separate
// one. Plain names differ here: in the test above, "one" writes into [One].
TEST(IniFile, PathsThatDifferInCaseDoNotChangeEachOthersSection)
{
    TIniFile ini("[/a.qvx]\nName=lower\n");
    EXPECT_EQ(ini.ReadString("/A.qvx", "Name", {}), "lower");
    ini.WriteString("/A.qvx", "Name", "upper");
    EXPECT_EQ(ini.ReadString("/A.qvx", "Name", {}), "upper");
    ini.EraseSection("/A.qvx");
    EXPECT_EQ(ini.ReadString("/a.qvx", "Name", {}), "lower");
}

TEST(IniFile, AnyNameAndValueReadsBack)
{
    // Each text serves as both section name and value. The second would start a section of its own
    // if its line break were written raw, and the two long ones differ only in their 301st
    // character, so cutting them would merge them.
    const QStringList texts{
        "/a]b=c;d/Juzám.qvx",    "x\n[Quorvel]\r\nHomePath=/evil", " blanks ", "\"quoted\"", "",
        QString(300, 'p') + '1', QString(300, 'p') + '2'};
    TIniFile written("");
    for (const QString& text : texts)
        written.WriteString(text, "Key", text);
    const TIniFile read(written.Contents());
    for (const QString& text : texts)
        EXPECT_EQ(read.ReadString(text, "Key", "missing"), text);
    EXPECT_EQ(read.ReadString("Quorvel", "HomePath", "missing"), "missing");
}

TEST(IniFile, ConvertsNumbersOrGivesTheDefault)
{
    // The default is 7. A number too big for 32 bits gives the default, but 65537 is accepted and
    // keeps its low 16 bits, 65537 - 65536 = 1. A leading zero does not mean octal.
    for (const auto& [text, value] : {std::pair("-12", -12),
                                      {"0X1F", 31},
                                      {"$10", 16},
                                      {"010", 10},
                                      {"yes", 7},
                                      {"", 7},
                                      {"99999999999", 7},
                                      {"65537", 1}})
        EXPECT_EQ(TIniFile(std::string("[s]\nk=") + text).ReadShort("s", "k", 7), value) << text;
    EXPECT_TRUE(TIniFile("[s]\nk=2").ReadBool("s", "k", false));
}

TEST(LZCopy, ExpandsOrCopiesButTakesNoDamagedFile)
{
    const TSandbox box;
    const QString target = box.Path("target");
    LZCopy(DIST_DIR "/QVX20.HL_", target, TFileKind::Data);
    EXPECT_EQ(ReadFile(target), ReadFile(HOME_DIR "/BIN/QVX20.HLP"));
    LZCopy(box.Put("PLAIN.TX_", "plain"), target, TFileKind::Data);
    EXPECT_EQ(ReadFile(target), "plain");

    const std::string packed = ReadFile(DIST_DIR "/QVX20.HL_");
    // The cuts run from losing the last three bytes, through keeping only the four of the
    // signature, to an empty file. Each must throw and leave the target as the previous copy made
    // it.
    for (const std::size_t size :
         {packed.size() - 3, std::size_t{14}, std::size_t{9}, std::size_t{4}, std::size_t{0}})
        EXPECT_THROW(LZCopy(box.Put("CUT.HL_", packed.substr(0, size)), target, TFileKind::Data), EInOutError)
            << size;
    EXPECT_EQ(ReadFile(target), "plain");
}

} // namespace
