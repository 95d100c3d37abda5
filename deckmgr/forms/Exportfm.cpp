/*
 * Exports the handed-over deck in three stages: ExportBtnClick asks for the file, ReadRows
 * collects the records, and WriteRows builds the whole text and writes it. Messages are handled
 * between records so that the wait window can be cancelled, which also means that other clicks can
 * arrive in the middle of the work. Exporting and the disabled buttons keep those from closing the
 * form or starting a second export.
 */
#include "forms/Exportfm.h"

#include "HelpContexts.h"
#include "forms/Formutil.h"
#include "forms/Handover.h"
#include "forms/Waitfrm.h"
#include "platform/Files.h"
#include "platform/Messages.h"

// The filters have to stand in the order of TExportKind, since Export casts FilterIndex to a kind
// and back.
TExportDlg::TExportDlg()
    : TForm(SystemMenu | Qt::WindowStaysOnTopHint),
      ExportSaveDlg{.Mode = TFileDialog::Save,
                    .Title = "Export Deck File",
                    .Filter =
                        "HyperText (*.htm)|*.htm|Comma Seperated (*.csv)|*.csv|Tab Seperated (*.txt)|*.txt",
                    .DefaultExt = "htm",
                    .HelpContext = hcExportFile,
                    .CreatePrompt = true}
{
    ui.setupUi(this);
    CancelButton = ui.CancelBtn;
    Bind(ui.ExportBtn, &QPushButton::clicked, this, &TExportDlg::ExportBtnClick);
    Bind(ui.CancelBtn, &QPushButton::clicked, this, &TExportDlg::CancelBtnClick);
    Bind(ui.HelpBtn, &QPushButton::clicked, this, &TExportDlg::HelpBtnClick);
}

void TExportDlg::ExportBtnClick()
{
    ExportSaveDlg.InitialDir = HomeDirectory();
    // Becomes true only if Export returns false. A cancelled file dialog therefore closes this
    // form too.
    bool stayOpen = false;
    if (ExportSaveDlg.Execute()) {
        SetExporting(true);
        Guard([&] { stayOpen = !Export(); });
        // Has to come before Close, which FormCloseQuery refuses while Exporting is set.
        SetExporting(false);
    }
    if (!stayOpen)
        Close();
}

void TExportDlg::HelpBtnClick()
{
    Application->HelpContext(hcExport);
}

void TExportDlg::SetExporting(bool exporting)
{
    Exporting = exporting;
    ui.ExportBtn->setEnabled(!exporting);
    ui.CancelBtn->setEnabled(!exporting);
    if (!exporting)
        ui.ExportBtn->setFocus();
}

// False when the user cancelled before anything was written.
bool TExportDlg::Export()
{
    // A kind recognized from the file name takes precedence over the chosen filter, which decides
    // only when there is none.
    const TExportKind kind = ExportKindOf(ExportSaveDlg.FileName.toStdString())
                                 .value_or(static_cast<TExportKind>(ExportSaveDlg.FilterIndex));
    ExportSaveDlg.FilterIndex = static_cast<int>(kind);

    const TWaitScope wait("Saving File...", "Parsing data.");
    if (!ReadRows())
        return false;
    if (kind == TExportKind::Html)
        CreateHTMLFile();
    else
        WriteRows(kind);
    return true;
}

// After a cancel the temporary file stays, for the next press of Export.
bool TExportDlg::ReadRows()
{
    Rows.clear();
    for (const TDeckCard& card : ReadHandedOverDeck()) {
        ProcessMessages();
        Rows.push_back(card);
        if (WaitDlg->Cancelled)
            return false;
    }
    // Reached only when every record is in Rows, as the file is the only source for another try.
    DeleteHandedOverDeck();
    return true;
}

void TExportDlg::CreateHTMLFile()
{
    WaitDlg->SetActivity("Saving HTML file.");
    WriteRows(TExportKind::Html);
}

// A cancel ends the rows, but the file is still completed.
void TExportDlg::WriteRows(TExportKind kind)
{
    TExportFormat format{.Kind = kind, .Ticked = {}, .Regional = RegionalSettings()};
    // The boxes are found by object name, the column's title followed by CheckBox, so renaming
    // either one breaks the lookup.
    for (std::size_t i = 0; i < ExportColumns.size(); ++i)
        format.Ticked[i] = FindControl<QCheckBox>(*this, ExportColumns[i].Title, "CheckBox")->isChecked();

    std::string text = format.Head();
    for (const TDeckCard& card : Rows) {
        // The answer is kept until the line has been added, so the card at which the user cancels
        // is still exported.
        const bool goOn = WaitDlg->Step(FromAnsi(card.Name));
        text += format.Line(card);
        if (!goOn)
            break;
    }
    // The text is complete before the target file is touched, so an exception while building it
    // leaves an existing file alone.
    ReplaceFile(ExportSaveDlg.FileName, text + format.Tail());
}
