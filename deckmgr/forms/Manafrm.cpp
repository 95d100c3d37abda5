/*
 * Puts a finished mana recommendation into the labels of a reusable dialog and calculates nothing
 * itself. The buttons only close the dialog or open its help topic.
 */
#include "forms/Manafrm.h"

#include "HelpContexts.h"
#include "forms/Formutil.h"
#include "platform/Application.h"
#include "platform/Messages.h"

TManaDlg::TManaDlg() : TForm(SystemMenu | Qt::WindowStaysOnTopHint)
{
    ui.setupUi(this);
    Bind(ui.OKBtn, &QPushButton::clicked, this, &TManaDlg::OKBtnClick);
    Bind(ui.HelpBtn, &QPushButton::clicked, this, &TManaDlg::HelpBtnClick);
}

void TManaDlg::Fill(const QString& deckName, const TManaRecommendation& advice)
{
    ui.DeckLabel->setText(deckName);
    ui.TotalCardsLabel->setText(QString::number(advice.TotalCards));
    ui.ManaTotalLabel->setText(QString::number(advice.Lands));
    // Only categories with a basic land are looked up, by that land's name; the same index picks
    // the figure from BasicLands.
    for (std::size_t i = 0; i < Categories.size(); ++i)
        if (!Categories[i].BasicLand.empty())
            FindControl<TRzLabel>(*this, Categories[i].BasicLand, "Label")
                ->setText(QString::number(advice.BasicLands[i]));
}

void TManaDlg::HelpBtnClick()
{
    Application->HelpContext(hcMana);
}
