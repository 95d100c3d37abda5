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
    return InstallDir + "\\bin\\qvx20.exe";
}

void WriteProductSettings(TIniFile& ini)
{
    ini.WriteString(ProductSection, "HomePath", WithTrailingBackslash(InstallDir));
    for (const char* key : {"ShowFilter", "HelpHints", "StatusBarMsgs"})
        ini.WriteBool(ProductSection, key, true);
}

QString AddItemCommand(const QString& program, const QString& name)
{
    return "[AddItem(" + MacroArgument(program) + ',' + name + ")]\r\n";
}

} // namespace

void InitFileTable()
{
    SourceDir = WithoutTrailingBackslash(QDir::currentPath());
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
    const QScopedValueRollback copying(Copying, true);
    ForceDirectories(InstallDir + "\\BIN");
    ForceDirectories(InstallDir + "\\PRICES");
    if (CopyTable()) {
        TIniFile::Update(SettingsFileName, WriteProductSettings);
        WriteAssociation("qvx", DeckManager() + " ^.qvx");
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
    for (const TInstallFile& file : FileTable) {
        const QString target = InstallDir + '\\' + file.Dst;
        if (!CopyFile(SourceDir + '\\' + file.Src, target))
            return false;
        total += FileSize(target);
        ui.Gauge1->SetPercentShaded(static_cast<int>(std::min(total, InstallSize) * 100 / InstallSize));
        Delay(200);
    }
    return true;
}

bool TProgressDlg::CopyFile(QString src, const QString& dst)
{
    ui.SrcLabel->setText(HostPath(src));
    ui.DstLabel->setText(HostPath(dst));
    Delay(250);

    if (!FileExists(src)) {
        MessageDlg('"' + HostPath(src) + "\" not found.\nWill now select directory.", mtError,
                   QMessageBox::Ok, hcSetupMissingFile);
        const auto chosen =
            SelectDirectory(SourceDir, TDirectoryChoice::ExistingOnly, hcSetupSourceDirectory);
        if (!chosen)
            return false;
        SourceDir = WithoutTrailingBackslash(*chosen);
        src = SourceDir + '\\' + ExtractFileName(src);
        ui.SrcLabel->setText(HostPath(src));
    }

    try {
        LZCopy(src, dst, dst.endsWith(".EXE") ? TFileKind::Program : TFileKind::Data);
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}

void TProgressDlg::MakeProgramGroup()
{
    for (const QString& command :
         {QString("[CreateGroup(Quorvel)]\r\n"), AddItemCommand(DeckManager(), "Quorvel Version 2.0"),
          AddItemCommand(InstallDir + "\\bin\\setup.exe", "Setup Ver2.0")})
        if (!DdeClientConv1.ExecuteMacro(command))
            MessageDlg("Error.", mtInformation, QMessageBox::Ok, hcSetupProgramGroup);
    DdeClientConv1.ExecuteMacro("[ShowGroup(nonexist,1)]");
    DdeClientConv1.ExecuteMacro("[reload()]");
}
