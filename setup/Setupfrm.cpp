#include "setup/Setupfrm.h"

#include "HelpContexts.h"
#include "platform/Application.h"
#include "platform/Filedlg.h"
#include "platform/Files.h"
#include "platform/Inifile.h"
#include "platform/Messages.h"
#include "setup/Filetab.h"
#include "setup/Progress.h"

#include <QDir>
#include <QKeyEvent>

#include <algorithm>

namespace {

// More would not fit the screen, and they tend to have one cause.
constexpr int MostFailuresShown = 5;

// An empty or relative HomePath would aim at the root or at the current directory, so it counts as missing.
QString InstalledHome(const TIniFile& ini, const QString& fallback)
{
    const QString home = DirectoryOfStored(ini.ReadString(ProductSection, "HomePath", {}));
    return home.startsWith('/') ? home : fallback;
}

// Only the compressed files tell: an installed tree has the plain ones too.
bool HoldsDistribution(const QString& directory)
{
    return std::ranges::any_of(FileTable, [&](const TInstallFile& file) {
        return QString(file.Src).endsWith('_') && FileExists(TOwnName(file.Src).FoundIn(directory));
    });
}

// Every step is tried whatever became of the others. Returns what went wrong.
QStringList RemoveInstalledFiles()
{
    QStringList failures;
    const auto attempt = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const EInOutError& error) {
            failures << QString::fromUtf8(error.what());
        }
    };
    attempt([] { WriteAssociation("qvx", "notepad.exe ^.qvx"); });
    attempt([] { DeleteFile(TIniFile::PathOf(SettingsFileName)); });
    for (const TInstallFile& file : FileTable)
        attempt([&] { DeleteFile(InstalledPath(file.Dst)); });
    for (const char* helpIndex : {"BIN\\qvxsetup.gid", "BIN\\quorvex.gid"})
        attempt([&] { DeleteFile(InstalledPath(helpIndex)); });
    return failures;
}

bool RemoveInstalledDirectories()
{
    QDir::setCurrent(QDir::rootPath());
    bool removed = true;
    for (const char* directory : InstalledDirectories)
        removed = RemoveDirectory(InstalledPath(directory)) && removed;
    return RemoveDirectory(InstallDir) && removed;
}

} // namespace

TIntroDlg::TIntroDlg()
{
    ui.setupUi(this);
    CenterWhenShown = false;
    move(201, 180);
    Bind(ui.BitBtn1, &QPushButton::clicked, this, &TIntroDlg::BitBtn1Click);
    Bind(ui.ContinueBtn, &QPushButton::clicked, this, &TIntroDlg::ContinueBtnClick);
    Bind(ui.ExitBtn, &QPushButton::clicked, this, &TIntroDlg::ExitBtnClick);
    Bind(ui.UninstallBtn, &QPushButton::clicked, this, &TIntroDlg::UninstallBtnClick);
    FormCreate();
}

// This is the main window: an Escape too many in one of its dialogs must not end the program.
void TIntroDlg::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        TForm::keyPressEvent(event);
}

void TIntroDlg::FormCreate()
{
    Application->HelpFile = TOwnName("qvxsetup.hlp").FoundIn(SourceDir);
    if (!PathExists(TIniFile::PathOf(SettingsFileName)))
        return;
    ui.UninstallBtn->setEnabled(true);
    if (HoldsDistribution(SourceDir))
        return;
    SourceDir = InstalledHome(TIniFile::Open(SettingsFileName), "/");
    Application->HelpFile = TOwnName("bin\\qvxsetup.hlp").FoundIn(SourceDir);
}

void TIntroDlg::FormClose()
{
    Application->HelpQuit();
    Application->Terminate();
}

void TIntroDlg::BitBtn1Click()
{
    const auto chosen = SelectDirectory("/", TDirectoryChoice::MayCreate, hcSetupInstallDirectory);
    if (!chosen)
        return;
    InstallDir = *chosen;
    ui.Edit1->setText(*chosen);
    ui.ContinueBtn->setEnabled(true);
    ui.ContinueBtn->setFocus();
}

void TIntroDlg::ContinueBtnClick()
{
    if (const std::int64_t free = DiskFree(InstallDir); free < InstallSize) {
        MessageDlg(QString("Drive C: has %1 bytes free.\nMust have at least%2 bytes free to install.")
                       .arg(free)
                       .arg(InstallSize),
                   mtInformation, QMessageBox::Ok, hcSetupFreeSpace);
        return;
    }
    hide();
    ProgressDlg->ShowModal();
    Close();
}

void TIntroDlg::UninstallBtnClick()
{
    if (MessageDlg("Are you sure you want to remove QVX?", mtWarning, QMessageBox::Yes | QMessageBox::No,
                   hcSetupUninstall) != QMessageBox::Yes)
        return;

    // Settings that can't be read must not pass for settings without a home.
    const TIniFile ini(ReadFile(TIniFile::PathOf(SettingsFileName)));
    InstallDir = InstalledHome(ini, "/qvx");
    const QStringList failures = RemoveInstalledFiles();
    if (!RemoveInstalledDirectories())
        ShowMessage("Unable to remove directory.\n" + InstallDir +
                    "\nIf data files are present in the directory,\nthe directory will not be emptied.");
    if (failures.isEmpty())
        MessageDlg("Quorvel 2.0 has been removed.", mtInformation);
    else
        ShowException(std::runtime_error(failures.mid(0, MostFailuresShown).join('\n').toStdString()));
    Close();
}
