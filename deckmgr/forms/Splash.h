// The splash window, which finds the home directory and loads the card database while it shows.
#pragma once

#include "platform/Form.h"
#include "ui_Splash.h"

#include <QTimer>

class TSplashdlg : public TForm
{
public:
    TSplashdlg();

    // Whether the first tick has run to its end. It has told the application to end if there are no cards.
    bool FirstTickDone() const;

    QTimer Timer1;

private:
    void FormCreate();
    bool FormCloseQuery() override { return false; }
    void Timer1Timer();

    Ui::Splashdlg ui;
};
