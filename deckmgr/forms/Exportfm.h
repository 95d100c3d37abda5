// The export dialog: the columns to include, then the file, for the deck in the temporary file.
#pragma once

#include "core/Export.h"
#include "platform/Filedlg.h"
#include "platform/Form.h"
#include "ui_Exportfm.h"

class TExportDlg : public TForm
{
public:
    TExportDlg();

private:
    bool FormCloseQuery() override { return !Exporting; }
    void ExportBtnClick();
    void CancelBtnClick() { Close(); }
    void HelpBtnClick();

    void SetExporting(bool exporting);
    bool Export();
    bool ReadRows();
    void CreateHTMLFile();
    void WriteRows(TExportKind kind);

    Ui::ExportDlg ui;
    TFileDialog ExportSaveDlg;
    TDeck Rows;
    bool Exporting = false;
};

inline TExportDlg* ExportDlg = nullptr;
