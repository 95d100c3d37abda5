/*
 * Shows a card in two stages: the record at once, then the colour picture and the card text in a
 * queued activation pass. The text scan handles messages, so another card can be asked for while
 * it runs; the Showing counter lets the older pass notice and give up. CurrentCard is shared with
 * the callers, who set it before ShowCurrentCard.
 */
#include "forms/Singcard.h"

#include "HelpContexts.h"
#include "forms/Formutil.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"

#include <QTimer>

namespace {

void ShowFromStart(QPlainTextEdit* memo, const TCardText::TLines& lines)
{
    ShowLines(memo, {lines.begin(), lines.end()});
    memo->moveCursor(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
}

} // namespace

TSingleCardDlg::TSingleCardDlg() : TForm(SystemMenu | Qt::WindowStaysOnTopHint)
{
    ui.setupUi(this);
    CancelButton = ui.CancelBtn;
    Bind(ui.CancelBtn, &QPushButton::clicked, this, &TSingleCardDlg::CancelBtnClick);
}

void TSingleCardDlg::ShowCurrentCard()
{
    ++Showing;
    // A new card may report its own errors again.
    PictureReported = TextReported = false;
    ShowRecord();
    ui.CancelBtn->setFocus();
    Show();
    // The window manager is free not to activate the dialog.
    QueueActivate();
}

void TSingleCardDlg::changeEvent(QEvent* event)
{
    // This event comes on losing activation as well as on gaining it; only the gain counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QueueActivate();
    TForm::changeEvent(event);
}

// FormActivate handles messages, which must not happen in the middle of Qt's change of focus.
void TSingleCardDlg::QueueActivate()
{
    // A showing and the activation it causes both ask for a pass; while one is waiting, further
    // requests are dropped.
    if (std::exchange(ActivateQueued, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so that an activation during the scan can queue a new pass.
        ActivateQueued = false;
        Guard([this] { FormActivate(); });
    });
}

void TSingleCardDlg::FormActivate()
{
    const THourglass hourglass;
    // Both are copied because the scan's message handling may change the members: if this pass
    // holds 4 and the counter has reached 5, its result is dropped.
    const unsigned showing = Showing;
    const TDeckCard card = CurrentCard;
    ShowRecord();
    ShowColor();

    const std::string file = ReadWhatIsReadable(HomeFile("bin\\qvx202.dat")).Bytes;
    const std::optional<TCardText> text = ReadCardText(file, card.Name, card.Edition, ProcessMessages);
    if (showing != Showing)
        return;
    ShowText(text.value_or(TCardText()));
    // The flag is touched only when the text was not found, since the test stops at the first
    // false operand.
    if (!text && !std::exchange(TextReported, true)) {
        MessageDlg("Error finding card.", mtError, QMessageBox::Ok, hcErrors);
        TakeFocusBack();
    }
}

// An error box belongs to the main window, which would get the focus after it.
void TSingleCardDlg::TakeFocusBack()
{
    // The user may have closed the dialog meanwhile, and Show would open it again.
    if (isVisible())
        Show();
}

// Starts from a state that needs no file: the colour as a letter, the picture hidden and the text
// empty, so nothing of the last card stays during the scan.
void TSingleCardDlg::ShowRecord()
{
    SetPlainTitle(*this, FromAnsi(CurrentCard.Name) + " - " + FromAnsi(CurrentCard.Edition));
    ui.NameLabel->setText(FromAnsi(CurrentCard.Name));
    ui.EditionLabel->setText(FromAnsi(CurrentCard.Edition));
    ui.ArtistLabel->setText(FromAnsi(CurrentCard.Artist));
    ui.SpellLabel->setText(FromAnsi(CurrentCard.SpellType));
    ui.RarityLabel->setText(FromAnsi(CurrentCard.Rarity));
    ui.ManaLabel->setText(FromAnsi(CurrentCard.Mana));
    ui.QuantityLabel->setText(QString::number(CurrentCard.Quantity));
    ui.ManaText->setText(FromAnsi({&CurrentCard.Color, 1}));
    ui.ManaText->show();
    ui.ManaPic->hide();
    ShowText({});
}

// The five true colours have a picture to stand in place of the letter.
void TSingleCardDlg::ShowColor()
{
    const auto category = CategoryIndex(CurrentCard.Color);
    if (!category || Categories[*category].BasicLand.empty())
        return;
    try {
        // Black, for example, loads bin\black.bmp. The letter is hidden only after the load has
        // succeeded, so a failure leaves it visible.
        ui.ManaPic->setPixmap(
            LoadPicture(HomeFile("bin\\" + FromAnsi(Categories[*category].Name).toLower() + ".bmp")));
        ui.ManaPic->show();
        ui.ManaText->hide();
    } catch (const EInOutError& error) {
        if (!std::exchange(PictureReported, true)) {
            ShowException(error);
            TakeFocusBack();
        }
    }
}

void TSingleCardDlg::ShowText(const TCardText& text)
{
    ui.PowerLabel->setText(FromAnsi(text.Power));
    ui.DefenseLabel->setText(FromAnsi(text.Defense));
    // Power alone decides: when it is empty, all four labels go, even if Defense has text.
    for (TRzLabel* label : {ui.RzLabel4, ui.RzLabel6, ui.PowerLabel, ui.DefenseLabel})
        label->setVisible(!text.Power.empty());
    ShowFromStart(ui.Memo1, text.Text);
    ShowFromStart(ui.Memo2, text.Flavor);
}
