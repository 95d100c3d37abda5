// The mana recommendation: how many lands a deck calls for, in all and of each basic kind.
#pragma once

#include "core/Analysis.h"
#include "platform/Form.h"
#include "ui_Manafrm.h"

class TManaDlg : public TForm
{
public:
    TManaDlg();

    // Rewrites every figure, so nothing of an earlier deck stays.
    void Fill(const QString& deckName, const TManaRecommendation& advice);

private:
    void FormShow() override { ui.OKBtn->setFocus(); }
    void OKBtnClick() { Close(); }
    void HelpBtnClick();

    Ui::ManaDlg ui;
};

inline TManaDlg* ManaDlg = nullptr;
