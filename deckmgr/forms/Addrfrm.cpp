/*
 * Sets up the contact dialog, whose OK button closes it.
 */
#include "forms/Addrfrm.h"

#include "platform/Messages.h"

TAddressDlg::TAddressDlg()
{
    ui.setupUi(this);
    Bind(ui.OKBtn, &QPushButton::clicked, this, &TAddressDlg::OKBtnClick);
}
