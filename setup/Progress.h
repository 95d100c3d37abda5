// The copy dialog, which performs the installation, and the two directories that it works between.
#pragma once

#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "ui_Progress.h"

#include <QTimer>

inline QString InstallDir;
inline QString SourceDir;

// The path under InstallDir that is setup's to write and to delete.
QString InstalledPath(const QString& name);

// The file table itself is constant; what is left to set is its source, the current directory.
void InitFileTable();

class TProgressDlg : public TForm
{
public:
    TProgressDlg();

private:
    void FormShow() override { Timer1.start(); }
    void FormClose() override { Timer1.stop(); }
    bool FormCloseQuery() override { return !Copying; }
    void Timer1Timer();
    void BitBtn1Click() { reject(); }

    void CopyFiles();
    bool CopyTable();
    bool CopyFile(const TOwnName& source, const QString& dst);
    void MakeProgramGroup();

    Ui::ProgressDlg ui;
    QTimer Timer1;
    TDdeClientConv DdeClientConv1;
    // A copy that has begun runs to its end, Cancel or not.
    bool Copying = false;
};

inline TProgressDlg* ProgressDlg = nullptr;
