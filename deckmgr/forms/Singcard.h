// The card detail dialog: one record of a deck in full, with its text from the card text file.
#pragma once

#include "core/Cardutil.h"
#include "platform/Form.h"
#include "ui_Singcard.h"

class TSingleCardDlg : public TForm
{
public:
    TSingleCardDlg();

    // Shows the dialog, without waiting for it, on CurrentCard.
    void ShowCurrentCard();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormActivate();
    void CancelBtnClick() { Close(); }

    void QueueActivate();
    void TakeFocusBack();
    void ShowRecord();
    void ShowColor();
    void ShowText(const TCardText& text);

    Ui::SingleCardDlg ui;
    bool ActivateQueued = false;
    // Goes up with every card that is asked for, so that a scan can tell that its card is out of date.
    unsigned Showing = 0;
    // The dialog gets the focus back from each error box; that must not bring the box again.
    bool PictureReported = false;
    bool TextReported = false;
};

inline TDeckCard CurrentCard;
inline TSingleCardDlg* SingleCardDlg = nullptr;
