/*
 * Draws a hand whenever the dialog is shown or the redraw button is pressed, and writes it into
 * numbered labels. The temporary file is read again for each draw, so only FormClose may delete
 * it.
 */
#include "forms/Draw8frm.h"

#include "HelpContexts.h"
#include "forms/Formutil.h"
#include "forms/Handover.h"
#include "platform/Application.h"
#include "platform/Messages.h"

TDraw8Dlg::TDraw8Dlg()
{
    ui.setupUi(this);
    Bind(ui.OKBtn, &QPushButton::clicked, this, &TDraw8Dlg::OKBtnClick);
    Bind(ui.ReDrawBtn, &QPushButton::clicked, this, &TDraw8Dlg::ReDrawBtnClick);
    Bind(ui.HelpBtn, &QPushButton::clicked, this, &TDraw8Dlg::HelpBtnClick);
}

void TDraw8Dlg::Draw8Cards()
{
    // If the file is missing, its message is shown and the draw is made from an empty deck.
    const THand hand = DrawEight(ReportMissingHandOver() ? TDeck() : ReadHandedOverDeck(), Generator);
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const QString number = QString::number(i + 1);
        // The first card goes to the label named Card1, so the form needs a label for each place
        // in the hand.
        auto* label = FindControl<TRzLabel>(*this, "Card", number);
        label->setText(number + "  -  " + FromAnsi(hand[i]));
        label->adjustSize();
    }
}

void TDraw8Dlg::FormClose()
{
    DeleteHandedOverDeck();
}

void TDraw8Dlg::HelpBtnClick()
{
    Application->HelpContext(hcDrawEight);
}
