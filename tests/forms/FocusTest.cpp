// Which deck, and which of its controls, the keyboard is left with.
#include "tests/forms/DeckManagerTest.h"

namespace {

class Focus : public TDeckManagerTest
{
protected:
    // A braced list is evaluated from left to right, so deck 3 is opened last and is the active
    // one.
    Focus() : Decks{Open("1.qvx"), Open("2.qvx"), Open("3.qvx")}
    {
        ActivateMainWindow();
        Keys(QKeySequence("Ctrl+T"));
    }

    // "3 PickList1": the active deck's number, and its control that has the focus.
    QString Where() const
    {
        const QWidget* control = QApplication::focusWidget();
        // Needs an active deck. The filter boxes belong to the main window and count as elsewhere.
        const bool inDeck = control && MainForm->ActiveDeck()->isAncestorOf(control);
        return QString::number(Decks.indexOf(MainForm->ActiveDeck()) + 1) + ' ' +
               (inDeck ? control->objectName() : "elsewhere");
    }

    void Expect(const char* keys, const QString& where) const
    {
        Keys(QKeySequence(keys));
        EXPECT_EQ(Where(), where) << "after " << keys;
    }

    void ClickIn(int deck, const QString& control) const
    {
        Mouse(QTest::MouseClick, Find(Decks[deck - 1], control), {200, 8});
    }

    // Picks an item of the active deck's system menu.
    static void SystemCommand(Qt::Key letter)
    {
        // The letter picks from the menu just opened: X maximizes, N minimizes, R restores.
        MainForm->ActiveDeck()->showSystemMenu();
        Keys(letter);
    }

    QList<TDeckDlg*> Decks;
};

TEST_F(Focus, HidingTheFilterBoxesHandsItToTheActiveDeck)
{
    Expect("Tab", "3 elsewhere");
    Expect("Alt+W, F", "3 PickList1");
}

TEST_F(Focus, DeckKeepsItsControlThroughEveryChangeOfState)
{
    ClickIn(1, "DeckEdit");
    // Deck 1 has to remember DeckEdit through this click in deck 3 and the maximizing.
    ClickIn(3, "PickList1");
    SystemCommand(Qt::Key_X);
    ASSERT_TRUE(Decks[2]->isMaximized());
    Expect("Alt+W, 2", "2 PickList1");
    Expect("Alt+W, 1", "1 DeckEdit");
    Expect("Alt+W, 3", "3 PickList1");
    Expect("Ctrl+T", "3 PickList1");
    for (const Qt::Key state : {Qt::Key_X, Qt::Key_N}) {
        SystemCommand(state);
        ASSERT_TRUE(Decks[2]->isMaximized() || Decks[2]->isMinimized());
        SystemCommand(Qt::Key_R);
        EXPECT_EQ(Where(), "3 PickList1");
    }
    // Closing deck 3 hands over to deck 1, which was active before it, and to the control it had.
    Expect("Ctrl+F4", "1 DeckEdit");
}

TEST_F(Focus, ClickOverridesTheControlThatAnInactiveDeckHad)
{
    ClickIn(1, "DeckEdit");
    Expect("Alt+W, 2", "2 PickList1");
    ClickIn(1, "PickList1");
    // Goes away from deck 1 and back, since the new click, not the earlier one, must be what it
    // remembers.
    Expect("Alt+W, 2", "2 PickList1");
    Expect("Alt+W, 1", "1 PickList1");
}

} // namespace
