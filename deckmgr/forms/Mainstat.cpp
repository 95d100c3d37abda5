// The part of the main window that follows the active deck: enabling, filter boxes and status panel.
#include "forms/Mainfrm.h"

#include "forms/Deckfrm.h"
#include "forms/Formutil.h"
#include "platform/Application.h"
#include "platform/Messages.h"

#include <QKeyEvent>
#include <QWindow>

namespace {

constexpr int SmallestStatusWidth = 385;
constexpr int SpeedBarHeightWithFilters = 58;
constexpr int SpeedBarHeightAlone = 31;

// A template, because menu items and widgets both have setEnabled but no common base that declares
// it.
template <typename... TControls>
void Enable(bool enabled, TControls*... controls)
{
    (controls->setEnabled(enabled), ...);
}

// Each control goes that many pixels to the right of the one before it.
void PlaceInRow(int left, std::initializer_list<std::pair<QWidget*, int>> steps)
{
    // Steps add up and may be negative; from 100, steps of 10 and 20 give 110 and 130. The height
    // at which a control stands is kept.
    for (const auto& [control, step] : steps) {
        left += step;
        control->move(left, control->y());
    }
}

} // namespace

void TMainForm::FormCreate()
{
    for (TComboBox* box : FilterBoxes())
        box->addItem(FromAnsi(AllEntry));
    // The artist box gets no list here, as its entries depend on the active deck; UpdateMenuItems
    // fills it.
    AddEntries(ui.ColorBox, ColorEntries());
    AddEntries(ui.EditionBox, EditionEntries);
    AddEntries(ui.SpellBox, SpellEntries);
    Bind(ui.ColorBox, &TComboBox::Change, this, &TMainForm::ColorBoxChange);
    Bind(ui.EditionBox, &TComboBox::Change, this, &TMainForm::EditionBoxChange);
    Bind(ui.SpellBox, &TComboBox::Change, this, &TMainForm::SpellBoxChange);
    Bind(ui.ArtistBox, &TComboBox::Change, this, &TMainForm::ArtistBoxChange);

    // A form layout can give a hint to a menu, but not to the item that opens it.
    for (QMenu* menu : ui.MainMenu1->findChildren<QMenu*>()) {
        menu->menuAction()->setStatusTip(menu->statusTip());
        menu->setStatusTip({});
    }

    Bind(Application, &TApplication::Hint, this, &TMainForm::ShowHint);
    // Two signals are needed: this one tells of dialogs opening and closing, the next of a change
    // between deck windows inside the main window.
    Bind(Application, &QGuiApplication::focusWindowChanged, this, &TMainForm::ActiveFormChange);
    Bind(ui.MdiClient, &QMdiArea::subWindowActivated, this, &TMainForm::ActiveFormChange);
    // Installed on the application because keys go to the focused control, not to this form.
    Application->installEventFilter(this);
    UpdateMenuItems();
}

void TMainForm::FormDestroy()
{
    // Application is not part of this form, and the MDI area is destroyed only by the base class,
    // after this class's members are gone. Both must stop calling here before that.
    Application->removeEventFilter(this);
    Application->disconnect(this);
    ui.MdiClient->disconnect(this);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.StatusPanel && event->type() == QEvent::Resize)
        FormResize();
    // Qt sends ShortcutOverride ahead of KeyPress to let the focused control claim a key. Keys for
    // other windows, such as an open dialog, are left alone.
    const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!isKey || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;

    // Holds the modifiers too, so a key matches an item only with its exact combination. Answering
    // true keeps the event from the control, and the shortcut then goes to the menu.
    const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
    // An edit or a list would take Ctrl+A, Ctrl+C and Ctrl+E for itself; here the menu comes first.
    if (event->type() == QEvent::ShortcutOverride)
        return std::ranges::any_of(findChildren<QAction*>(Qt::FindDirectChildrenOnly),
                                   [&](const QAction* item) { return item->shortcut() == keys; });
    // Tab with Ctrl passes through, as the MDI area uses it to switch windows. Shift+Tab arrives
    // as Key_Backtab with Shift still set, hence the step of -1.
    if ((keys.key() == Qt::Key_Tab || keys.key() == Qt::Key_Backtab) &&
        !(keys.keyboardModifiers() & Qt::ControlModifier))
        return MoveFocus(keys.keyboardModifiers() & Qt::ShiftModifier ? -1 : +1);
    return false;
}

// Tab goes round the active deck's controls and the filter boxes. Qt would never let it leave the deck
// window.
bool TMainForm::MoveFocus(int step)
{
    const TDeckDlg* deck = ActiveDeck();
    if (!deck)
        return false;
    QWidgetList ring = deck->TabOrder();
    for (TComboBox* box : FilterBoxes())
        ring << box;
    // Hidden controls cannot take the focus; the filter boxes drop out here when ShowFilter is
    // off.
    ring.removeIf([](const QWidget* control) { return !control->isVisible(); });
    if (ring.isEmpty())
        return false;
    // A focus outside the ring gives -1 and counts as the first control. Adding the size keeps the
    // index from going negative: with five controls, stepping back from 0 gives (0 - 1 + 5) % 5 =
    // 4.
    const qsizetype current = std::max<qsizetype>(0, ring.indexOf(focusWidget()));
    ring[(current + step + ring.size()) % ring.size()]->setFocus(Qt::TabFocusReason);
    return true;
}

// Qt comes here when a filter box that has the focus is hidden, and would go on to whichever deck is first.
bool TMainForm::focusNextPrevChild(bool next)
{
    TDeckDlg* deck = ActiveDeck();
    if (!deck)
        return QMainWindow::focusNextPrevChild(next);
    deck->setFocus();
    return true;
}

void TMainForm::ActiveFormChange()
{
    // A visit to another program or to the help window changes nothing among our forms.
    QWidget* window = QApplication::activeWindow();
    // A null window, as when another program is active, also ends up here and is taken for the
    // last one.
    if (window != this && !qobject_cast<QDialog*>(window))
        window = LastActiveWindow;
    // Without this test every change of focus would run UpdateMenuItems, which resets the chosen
    // artist.
    if (window == LastActiveWindow && ActiveDeck() == LastActiveDeck)
        return;
    LastActiveWindow = window;
    UpdateMenuItems();
}

void TMainForm::UpdateMenuItems()
{
    // LastActiveDeck is only compared, never followed, so it may go on holding the address of a
    // deck that is gone.
    const TDeckDlg* deck = LastActiveDeck = ActiveDeck();
    const bool anyDeck = deck != nullptr;
    const bool hasRows = anyDeck && !deck->Cards.empty();
    Enable(anyDeck, ui.SaveFile, ui.SaveAsFile, ui.CloseItem, ui.EditDeck, ui.Delete, ui.TileItem,
           ui.TileStyle, ui.CascadeItem, ui.ArrangeIconsItem, ui.CloseAll1);
    Enable(anyDeck, ui.SpeedSave, ui.SpeedClose, ui.SpeedEditDeck, ui.SpeedTile, ui.SpeedCascade);
    Enable(anyDeck, ui.ColorBox, ui.EditionBox, ui.SpellBox, ui.ArtistBox);
    Enable(hasRows, ui.PrintDeck, ui.ExportFile, ui.ImportFile, ui.OverviewReport, ui.ManaReport, ui.Draw81,
           ui.TourneyLegal1, ui.SpeedPrint);

    const THourglass hourglass;
    // Rebuilt from the cards of the deck now active, so an artist chosen for the previous one
    // cannot stay selected.
    ui.ArtistBox->clear();
    AddEntries(ui.ArtistBox, anyDeck ? ArtistEntries(deck->Cards) : std::vector{AllEntry});
    ui.ArtistBox->SetText(FromAnsi(AllEntry));
    FormPaint();
}

void TMainForm::FormPaint()
{
    const TDeckDlg* deck = ActiveDeck();
    ui.ModifiedLabel->setVisible(deck && deck->Modified);
    // Each label is found by the category's name followed by "Cards", so the names in the form
    // must agree with Categories. ColorCounts is indexed in the same order; without a deck the
    // labels show 0.
    for (std::size_t i = 0; i < Categories.size(); ++i)
        FindControl<TRzLabel>(*ui.StatusPanel, Categories[i].Name, "Cards")
            ->setText(QString::number(deck ? deck->ColorCounts[i] : 0));
}

void TMainForm::FormResize()
{
    if (isMinimized())
        return;
    // A panel 600 wide gives 315. Below the smallest width the result stays at 100, so the
    // controls keep their places instead of moving further left.
    const int separator = std::max(ui.StatusPanel->width(), SmallestStatusWidth) - 285;
    // From 315 this puts the bevels at 315 and 267 with ModifiedLabel at 271 between them, and
    // leaves the status text 262 pixels.
    PlaceInRow(separator, {{ui.Bevel1, 0}, {ui.ModifiedLabel, -44}, {ui.Bevel2, -4}});
    ui.StatusLabel->resize(ui.Bevel2->x() - 5, ui.StatusLabel->height());
    PlaceInRow(separator, {{ui.BlackPic, 10},
                           {ui.BlackCards, 20},
                           {ui.BluePic, 35},
                           {ui.BlueCards, 20},
                           {ui.GreenPic, 35},
                           {ui.GreenCards, 20},
                           {ui.RedPic, 35},
                           {ui.RedCards, 20},
                           {ui.WhitePic, 35},
                           {ui.WhiteCards, 20}});
    // Starts from where BlackPic has just been put, so it must follow the row above.
    PlaceInRow(ui.BlackPic->x(), {{ui.ArtifactLabel, 9},
                                  {ui.ArtifactCards, 51},
                                  {ui.LandLabel, 48},
                                  {ui.LandCards, 32},
                                  {ui.MultiLabel, 44},
                                  {ui.MultiCards, 31}});
}

void TMainForm::ShowHint(const QString& hint)
{
    ui.StatusLabel->setText(hint);
}

// MoveFocus adds the boxes to the Tab ring in this order.
std::array<TComboBox*, 4> TMainForm::FilterBoxes() const
{
    return {ui.ColorBox, ui.EditionBox, ui.SpellBox, ui.ArtistBox};
}

TDeckFilter TMainForm::FilterTexts() const
{
    // The order must match the members of TDeckFilter, which are filled by position.
    return {ToAnsi(ui.ColorBox->Text()), ToAnsi(ui.EditionBox->Text()), ToAnsi(ui.SpellBox->Text()),
            ToAnsi(ui.ArtistBox->Text())};
}

void TMainForm::FilterActiveDeck()
{
    if (TDeckDlg* deck = ActiveDeck())
        deck->MagicComboBoxChanged(FilterTexts());
}

void TMainForm::ShowFilterClick()
{
    // The handler does the toggling itself; both BindCommands and FormShow leave the item in the
    // opposite state for it.
    ui.ShowFilter->toggle();
    const bool shown = ui.ShowFilter->isChecked();
    for (TComboBox* box : FilterBoxes())
        box->setVisible(shown);
    ui.SpeedBar->setFixedHeight(shown ? SpeedBarHeightWithFilters : SpeedBarHeightAlone);
}

void TMainForm::HelpHints1Click()
{
    ui.HelpHints1->toggle();
    Application->ShowHint = ui.HelpHints1->isChecked();
}

void TMainForm::StatusBarMsgsClick()
{
    ui.StatusBarMsgs->toggle();
    // Only the label is hidden. ShowHint goes on setting its text, so the latest hint is there
    // when it is shown again.
    ui.StatusLabel->setVisible(ui.StatusBarMsgs->isChecked());
}
