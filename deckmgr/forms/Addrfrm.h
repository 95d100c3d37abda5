// The contact dialog: where to turn for help.
#pragma once

#include "platform/Form.h"
#include "ui_Addrfrm.h"

class TAddressDlg : public TForm
{
public:
    TAddressDlg();

private:
    void OKBtnClick() { Close(); }

    Ui::AddressDlg ui;
};

inline TAddressDlg* AddressDlg = nullptr;
