/*
 * Each showing takes the handed-over deck afresh and checks it once for both memos, so a caller
 * must write out the deck and set TournamentType before ShowModal.
 */
#include "forms/Legalfrm.h"

#include "HelpContexts.h"
#include "core/Cardutil.h"
#include "core/Legality.h"
#include "forms/Formutil.h"
#include "forms/Handover.h"
#include "platform/Application.h"
#include "platform/Messages.h"

TLegalDlg::TLegalDlg()
{
    ui.setupUi(this);
    Bind(ui.OKBtn, &QPushButton::clicked, this, &TForm::Close);
    Bind(ui.HelpBtn, &QPushButton::clicked, this, &TLegalDlg::HelpBtnClick);
}

void TLegalDlg::FormShow()
{
    const TLegality found = CheckLegality(TakeHandedOverDeck(), TournamentType);
    ShowLines(ui.Memo1, found.Restricted);
    ShowLines(ui.Memo2, found.Banned);
}

void TLegalDlg::HelpBtnClick()
{
    Application->HelpContext(hcLegality);
}
