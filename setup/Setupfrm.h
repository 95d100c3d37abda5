// The setup program's main window: it starts an installation, or removes the installed copy.
#pragma once

#include "platform/Form.h"
#include "ui_Setupfrm.h"

class TIntroDlg : public TForm
{
public:
    TIntroDlg();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormClose() override;
    void BitBtn1Click();
    void ContinueBtnClick();
    void ExitBtnClick() { Close(); }
    void UninstallBtnClick();

    Ui::IntroDlg ui;
};

inline TIntroDlg* IntroDlg = nullptr;
