/*
 * Creates the dialogs and sets their global pointers, while the application keeps ownership.
 */
#include "forms/Startup.h"

#include "forms/Draw8frm.h"
#include "forms/Exportfm.h"
#include "forms/Invenfrm.h"
#include "forms/Legalfrm.h"
#include "forms/Manafrm.h"
#include "forms/Overfrm.h"
#include "forms/Singcard.h"
#include "forms/Waitfrm.h"
#include "platform/Application.h"

// The main form must already exist, as the first form created counts as the main window.
// DestroyForms works backwards, so LegalDlg goes first.
void CreateDialogs()
{
    Application->CreateForm(InventoryForm);
    Application->CreateForm(SingleCardDlg);
    Application->CreateForm(ExportDlg);
    Application->CreateForm(Draw8Dlg);
    Application->CreateForm(WaitDlg);
    Application->CreateForm(ManaDlg);
    Application->CreateForm(OverviewDlg);
    Application->CreateForm(LegalDlg);
}
