/*
 * Runs the setup program's real forms against a copy of the distribution in a sandbox, from
 * choosing a directory through copying to uninstalling. SetupProgram holds the steps the tests
 * share: Start opens the forms, Choose picks a target, and Press clicks a button that must end the
 * program. Dialogs are modal, so a test queues its answers in User before the click that brings
 * them up. The results are then read from the disk and the settings files, not from the forms.
 */
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Inifile.h"
#include "setup/Filetab.h"
#include "setup/Progress.h"
#include "setup/Setupfrm.h"
#include "tests/support/User.h"

#include <QDir>
#include <QDirIterator>

namespace {

constexpr const char* CopyTitle = "Copying Files...";
constexpr const char* Stopped = "File not found.  Shutting down";
constexpr const char* RemoveQuestion = "Are you sure you want to remove QVX?";

// Maps relative paths to contents, with "*" added to the name of an executable file, so comparing
// two maps also compares that permission. Empty directories leave no entry and need a check of
// their own.
std::map<QString, std::string> TreeOf(const QString& root)
{
    std::map<QString, std::string> files;
    for (QDirIterator walk(root, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
        const QFileInfo file = walk.nextFileInfo();
        files[QDir(root).relativeFilePath(file.filePath()) + (file.isExecutable() ? "*" : "")] =
            ReadFile(file.filePath());
    }
    return files;
}

class SetupProgram : public testing::Test
{
protected:
    SetupProgram()
    {
        for (const TInstallFile& file : FileTable)
            Box.Put(QString("dist/") + file.Src, ReadFile(QString(DIST_DIR "/") + file.Src));
    }
    // This body runs before the members are destroyed, so the forms are gone while the sandbox
    // they work in still exists.
    ~SetupProgram() override { Application->DestroyForms(); }

    // Can be called again within a test to act as a second run of the program. The current
    // directory is set before anything is created because setup looks for its source files and its
    // help file there.
    void Start(const QString& directory = "dist")
    {
        Application->DestroyForms();
        QDir::setCurrent(Box.Path(directory));
        InitFileTable();
        Application->CreateForm(IntroDlg);
        Application->CreateForm(ProgressDlg);
        IntroDlg->Show();
    }

    void Choose(const QString& directory)
    {
        User.Enters("Select Directory", Box.Path(directory));
        // The question comes only for a missing directory. Queuing it for an existing one would
        // leave a step over, and TUser's destructor would fail the test.
        if (!DirectoryExists(Box.Path(directory)))
            User.Answer("Create it?", QMessageBox::Yes);
        Click(IntroDlg, "BitBtn1");
    }

    // For clicks that end the program. Where it is expected to carry on, the tests use Click
    // instead.
    void Press(const QString& button)
    {
        Click(IntroDlg, button);
        EXPECT_TRUE(Application->Terminated());
    }

    static QString StoredHome()
    {
        return TIniFile::Open(SettingsFileName).ReadString("Quorvel", "HomePath", "none");
    }

    // Box is declared before User and so outlives it: the left-over steps are checked and the
    // timer stopped before the directory is deleted.
    TSandbox Box;
    TUser User;
};

TEST(Distribution, AgreesWithTheFileTable)
{
    // Equal counts catch a file that the table doesn't list, while the loop catches a listed one
    // that can't be read. A name ends in "_" exactly when the file is packed.
    EXPECT_EQ(TreeOf(HOME_DIR).size(), FileTable.size());
    EXPECT_EQ(TreeOf(DIST_DIR).size(), FileTable.size());
    for (const TInstallFile& file : FileTable)
        EXPECT_EQ(ReadFile(QString(DIST_DIR "/") + file.Src).starts_with("SZDD"),
                  QString(file.Src).endsWith('_'));
}

TEST_F(SetupProgram, InstallsDespiteACancelAndUninstallsAllButTheUsersFiles)
{
    // The space, comma, parentheses and backslash must survive the settings, the messages and the
    // association. The user's own files include names that differ from installed ones only in
    // case, such as readme.txt and README.TXT.
    const QString home = "My Cards, (a\\b)";
    const std::map<QString, std::string> own{
        {"readme.txt", "a"}, {"Changes.txt", "b"}, {"bin/qvx20.exe", "c"}};
    for (const auto& [name, bytes] : own)
        Box.Put(home + '/' + name, bytes);
    ForceDirectories(Box.Path(home + "/prices"));
    Start();
    ExpectLabelsFit(*IntroDlg);
    EXPECT_FALSE(Find(IntroDlg, "ContinueBtn")->isEnabled() || Find(IntroDlg, "UninstallBtn")->isEnabled());
    Choose(home);
    QTimer cancel;
    // Clicks the button every half second, but only once a source file is shown. Before that, the
    // same button would end the setup with nothing copied, as a later test expects.
    cancel.callOnTimeout([] {
        if (!TextOf(ProgressDlg, "SrcLabel").isEmpty())
            Click(ProgressDlg, "BitBtn1");
    });
    cancel.start(500);
    User.Answer("Installation completed.");
    Press("ContinueBtn");
    cancel.stop();
    std::map<QString, std::string> expected = TreeOf(HOME_DIR);
    expected.insert(own.begin(), own.end());
    EXPECT_TRUE(TreeOf(Box.Path(home)) == expected);
    EXPECT_EQ(StoredHome(), Box.Path(home + '\\'));
    // The association is stored with backslashes and lower-case names, although the installed file
    // is BIN/QVX20.EXE.
    EXPECT_EQ(TIniFile::Open("win.ini").ReadString("Extensions", "qvx", {}),
              Box.Path(home + "\\bin\\qvx20.exe ^.qvx"));
    EXPECT_GE(Find(ProgressDlg, "Gauge1")->property("PercentShaded").toInt(), 50);

    // A user's file in BIN keeps that directory, and so the home, from being removed. That is why
    // the uninstall below reports the directory and still finishes.
    Box.Put(home + "/BIN/mine.qvx", "deck");
    Start(home + "/BIN");
    EXPECT_EQ(Application->HelpFile, Box.Path(home + "/BIN/QVXSETUP.HLP"));
    User.Answer(RemoveQuestion, QMessageBox::No);
    Click(IntroDlg, "UninstallBtn");
    EXPECT_NE(StoredHome(), "none");

    User.Answer(RemoveQuestion, QMessageBox::Yes).Answer("Unable to remove directory.\n" + Box.Path(home));
    User.Answer("Quorvel 2.0 has been removed.");
    Press("UninstallBtn");
    expected = own;
    expected["BIN/mine.qvx"] = "deck";
    EXPECT_EQ(TreeOf(Box.Path(home)), expected);
    // The user's empty prices directory must stay while PRICES goes; TreeOf shows neither.
    EXPECT_TRUE(DirectoryExists(Box.Path(home + "/prices")));
    EXPECT_FALSE(PathExists(Box.Path(home + "/PRICES")));
    EXPECT_EQ(StoredHome(), "none");
    EXPECT_EQ(QDir(Box.Path("data/applications")).entryList({"*.desktop"}).size(), 2);
}

TEST_F(SetupProgram, InstallsIntoItsOwnSourceAndReportsAMenuThatCannotBeWritten)
{
    Box.Install();
    // A directory in the place of each launcher makes writing it fail, which gives the two errors.
    // The installation still counts as completed.
    for (const char* launcher : {"quorvel-quorvel-version-2-0", "quorvel-setup-ver2-0"})
        ForceDirectories(Box.Path("data/applications/") + launcher + ".desktop");
    Start();
    Choose("dist");
    User.Answer("Error.").Answer("Error.").Answer("Installation completed.");
    Press("ContinueBtn");
    // README.TXT has the same name in the distribution as when installed, so here source and
    // target are one file, which must survive being copied onto itself.
    EXPECT_EQ(Box.Get("dist/README.TXT"), ReadFile(HOME_DIR "/README.TXT"));
}

TEST_F(SetupProgram, AsksForAMissingFileAndStopsAtADamagedOne)
{
    // Nothing lies in target, so setup asks for its first file there and goes on with dist. BLUE
    // is copied before the cut GREEN stops it; the older GREEN.BMP stays, and no home is stored.
    Box.Put("dist/GREEN.BM_", Box.Get("dist/GREEN.BM_").substr(0, 100));
    Box.Put("target/BIN/GREEN.BMP", "installed earlier");
    Start("target");
    Choose("target");
    User.Answer('"' + Box.Path("target/BLACK.BM_") + "\" not found.\nWill now select directory.");
    User.Enters("Select Directory", Box.Path("dist")).Answer(Stopped, QMessageBox::Abort);
    Press("ContinueBtn");
    EXPECT_EQ(Box.Get("target/BIN/BLUE.BMP"), ReadFile(HOME_DIR "/BIN/BLUE.BMP"));
    EXPECT_EQ(Box.Get("target/BIN/GREEN.BMP"), "installed earlier");
    EXPECT_EQ(StoredHome(), "none");
}

TEST_F(SetupProgram, FullDiskStopsTheCopy)
{
    Start();
    Choose("target");
    // Set only after the directory has been chosen, and kept until the end of the test, so that it
    // covers the whole copy. Not even part of a file may remain.
    const TFullDisk full;
    User.Answer(Stopped, QMessageBox::Abort);
    Press("ContinueBtn");
    EXPECT_TRUE(TreeOf(Box.Path("target")).empty());
}

TEST_F(SetupProgram, UnwritableAssociationIsNoCompletedInstallation)
{
    ForceDirectories(Box.Path("config/quorvel/win.ini"));
    Start();
    Choose("target");
    // A directory stands where win.ini belongs. The copy window then has to be closed by hand, and
    // a message of completion would fail the test as unexpected.
    User.Answer("win.ini").Presses(CopyTitle, "BitBtn1");
    Press("ContinueBtn");
}

TEST_F(SetupProgram, RefusesAnUnreadableDriveAndCanBeCancelledBeforeTheCopy)
{
    Start();
    QTest::keyClick(IntroDlg, Qt::Key_Escape);
    ASSERT_FALSE(Application->Terminated());
    Choose("target");
    // With the chosen directory gone, its free space can't be found, which shows as -1 bytes. The
    // program stays open, so the directory can be chosen again.
    RemoveDirectory(Box.Path("target"));
    User.Answer("Drive C: has -1 bytes free.\nMust have at least1784119 bytes free to install.");
    Click(IntroDlg, "ContinueBtn");

    Choose("target");
    User.Presses(CopyTitle, "BitBtn1");
    Press("ContinueBtn");
    EXPECT_TRUE(QDir(Box.Path("target")).isEmpty());
}

TEST_F(SetupProgram, UninstallIgnoresARelativeHome)
{
    // The relative home is ignored in favour of /qvx, so a real directory of that name would be
    // deleted. Had ".\" been followed, it would have meant dist, whose README.TXT is checked at
    // the end.
    if (PathExists("/qvx"))
        GTEST_SKIP() << "The default home exists on this machine, and would be uninstalled.";
    Box.Put("config/quorvel/quorvex.ini", "[Quorvel]\nHomePath=.\\\n");
    Start();
    User.Answer(RemoveQuestion, QMessageBox::Yes)
        .Answer("Unable to remove directory.\n/qvx\n")
        .Answer("has been removed.");
    Press("UninstallBtn");
    EXPECT_TRUE(FileExists(Box.Path("dist/README.TXT")));
}

TEST_F(SetupProgram, UnreadableSettingsStopTheUninstall)
{
    const QString settings = Box.Path("config/quorvel/quorvex.ini");
    ForceDirectories(WindowsDirectory());
    // The link opens but can't be read, unlike a missing file, which would just mean no settings.
    // The uninstall must stop there, with the link left in place and no win.ini created.
    QFile::link("/proc/self/mem", settings);
    Start();
    User.Answer(RemoveQuestion, QMessageBox::Yes).Answer("Cannot read " + settings);
    Click(IntroDlg, "UninstallBtn");
    EXPECT_TRUE(PathExists(settings));
    EXPECT_FALSE(PathExists(Box.Path("config/quorvel/win.ini")));
}

TEST_F(SetupProgram, UninstallThatLeavesAnInstalledFileIsNoSuccess)
{
    Box.Install();
    // Install leaves out the .EXE files, so the name is free for a directory. Being non-empty, it
    // can't be deleted as a file, and the error takes the place of the message of success.
    Box.Put("home/BIN/QVX20.EXE/in the way", "");
    Start();
    User.Answer(RemoveQuestion, QMessageBox::Yes).Answer("Unable to remove directory.");
    User.Answer("Cannot delete " + Box.Path("home/BIN/QVX20.EXE"));
    Press("UninstallBtn");
    EXPECT_EQ(TreeOf(Box.Path("home")).size(), 1U);
}

} // namespace
