// Draw eight: a sample hand from the deck in the temporary file, which stays until the dialog closes.
#pragma once

#include "core/Analysis.h"
#include "platform/Form.h"
#include "ui_Draw8frm.h"

class TDraw8Dlg : public TForm
{
public:
    TDraw8Dlg();

private:
    void Draw8Cards();
    void FormShow() override { Draw8Cards(); }
    void FormClose() override;
    void OKBtnClick() { Close(); }
    void ReDrawBtnClick() { Draw8Cards(); }
    void HelpBtnClick();

    Ui::Draw8Dlg ui;
    // Seeded once: a seed from the clock would deal two quick draws the same hand.
    std::mt19937_64 Generator{std::random_device()()};
};

inline TDraw8Dlg* Draw8Dlg = nullptr;
