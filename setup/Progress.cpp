/*
 * Carries out the installation from a tick of Timer1: it makes the directories, copies the files
 * of FileTable, and then writes settings, file association and program group. InitFileTable has to
 * run before that, as it points SourceDir at the current directory. When a file is missing, the
 * user can choose another source directory, which also holds for the files after it. Failure to
 * copy one file ends the run with an error box, and in both cases the dialog closes.
 */
#include "setup/Progress.h"

#include "HelpContexts.h"
#include "platform/Application.h"
#include "platform/Filedlg.h"
#include "platform/Inifile.h"
#include "platform/Lzexpand.h"
#include "platform/Messages.h"
#include "setup/Filetab.h"

#include <QDir>
#include <QScopedValueRollback>

namespace {

QString DeckManager()
{
    return InstalledPath("BIN\\QVX20.EXE");
}

void WriteProductSettings(TIniFile& ini)
{
    // The three switches below are turned on even if an earlier installation's user had turned
    // them off.
    ini.WriteString(ProductSection, "HomePath", StoredDirectory(InstallDir));
    for (const char* key : {"ShowFilter", "HelpHints", "StatusBarMsgs"})
        ini.WriteBool(ProductSection, key, true);
}

QString AddItemCommand(const QString& program, const QString& name)
{
    // Only the program goes through MacroArgument. The name is put in as it is, so it must hold no
    // comma or closing bracket.
    return "[AddItem(" + MacroArgument(program) + ',' + name + ")]\r\n";
}

} // namespace

QString InstalledPath(const QString& name)
{
    return TOwnName(name).SpelledIn(InstallDir);
}

void InitFileTable()
{
    SourceDir = QDir::currentPath();
}

TProgressDlg::TProgressDlg() : TForm(NoBorderIcons)
{
    ui.setupUi(this);
    CancelButton = ui.BitBtn1;
    Timer1.setObjectName("Timer1");
    Timer1.setInterval(1000);
    Bind(&Timer1, &QTimer::timeout, this, &TProgressDlg::Timer1Timer);
    Bind(ui.BitBtn1, &QPushButton::clicked, this, &TProgressDlg::BitBtn1Click);
}

void TProgressDlg::Timer1Timer()
{
    // The copy handles messages; another tick would start it again from within itself.
    Timer1.stop();
    CopyFiles();
}

void TProgressDlg::CopyFiles()
{
    // The flag stays set for the whole run and gets its former value back on every way out, an
    // exception included.
    const QScopedValueRollback copying(Copying, true);
    for (const char* directory : InstalledDirectories)
        ForceDirectories(InstalledPath(directory));
    // Nothing is registered until the whole table has been copied.
    if (CopyTable()) {
        TIniFile::Update(SettingsFileName, WriteProductSettings);
        WriteAssociation("qvx", StoredDirectory(InstallDir) + "bin\\qvx20.exe ^.qvx", DeckManager());
        MakeProgramGroup();
        Delay(250);
        MessageDlg("Installation completed.", mtInformation);
    } else {
        MessageDlg("File not found.  Shutting down", mtError, QMessageBox::Abort, hcSetupStopped);
    }
    Close();
}

bool TProgressDlg::CopyTable()
{
    std::int64_t total = 0;
    // The first failure ends the loop, and the files copied until then stay where they are.
    for (const TInstallFile& file : FileTable) {
        const QString target = InstalledPath(file.Dst);
        if (!CopyFile(TOwnName(file.Src), target))
            return false;
        total += FileSize(target);
        // The total counts the files as written, after expansion. At 892060 of 1784119 bytes the
        // gauge shows 50; the minimum holds it at 100 if the files add up to more than
        // InstallSize. Multiplying before dividing keeps the percentage from being cut to 0.
        ui.Gauge1->SetPercentShaded(static_cast<int>(std::min(total, InstallSize) * 100 / InstallSize));
        Delay(200);
    }
    return true;
}

// False means that the user gave no directory or that the copy failed, and either ends the
// installation.
bool TProgressDlg::CopyFile(const TOwnName& source, const QString& dst)
{
    QString src = source.FoundIn(SourceDir);
    ui.SrcLabel->setText(src);
    ui.DstLabel->setText(dst);
    Delay(250);

    if (!FileExists(src)) {
        MessageDlg('"' + src + "\" not found.\nWill now select directory.", mtError, QMessageBox::Ok,
                   hcSetupMissingFile);
        const auto chosen =
            SelectDirectory(SourceDir, TDirectoryChoice::ExistingOnly, hcSetupSourceDirectory);
        if (!chosen)
            return false;
        // The user is asked once for each file. If the file is not in the new directory either,
        // the copy is tried all the same and its EInOutError gives false.
        SourceDir = *chosen;
        src = source.FoundIn(SourceDir);
        ui.SrcLabel->setText(src);
    }

    try {
        // The comparison heeds case, so a program needs its .EXE in capitals in FileTable.
        LZCopy(src, dst, dst.endsWith(".EXE") ? TFileKind::Program : TFileKind::Data);
        return true;
    } catch (const EInOutError&) {
        // Other exceptions travel on through CopyFiles to the Guard around Timer1Timer, which
        // shows them.
        return false;
    }
}

void TProgressDlg::MakeProgramGroup()
{
    // The group has to be created before the items that go into it. A command that fails is
    // reported, and the next one is still sent.
    for (const QString& command :
         {QString("[CreateGroup(Quorvel)]\r\n"), AddItemCommand(DeckManager(), "Quorvel Version 2.0"),
          AddItemCommand(InstalledPath("BIN\\SETUP.EXE"), "Setup Ver2.0")})
        if (!DdeClientConv1.ExecuteMacro(command))
            MessageDlg("Error.", mtInformation, QMessageBox::Ok, hcSetupProgramGroup);
    // The results of these last two commands are ignored, so their failure shows no box.
    DdeClientConv1.ExecuteMacro("[ShowGroup(nonexist,1)]");
    DdeClientConv1.ExecuteMacro("[reload()]");
}
