// The legality check: the handed-over deck's restricted and banned cards under TournamentType.
#pragma once

#include "platform/Form.h"
#include "ui_Legalfrm.h"

class TLegalDlg : public TForm
{
public:
    TLegalDlg();

private:
    void FormShow() override;
    void HelpBtnClick();

    Ui::LegalDlg ui;
};

inline TLegalDlg* LegalDlg = nullptr;
