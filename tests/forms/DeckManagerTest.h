// The fixture of the deck manager's windows: the program, running on a home of its own.
#pragma once

#include "controls/Picklist.h"
#include "core/Cardutil.h"
#include "forms/Deckfrm.h"
#include "forms/Mainfrm.h"
#include "forms/Settings.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "tests/support/Cards.h"
#include "tests/support/Program.h"
#include "tests/support/User.h"

class TDeckManagerTest : public testing::Test
{
protected:
    TDeckManagerTest()
    {
        // The home has to be in place before the program starts, since it reads its files there.
        Box.Install();
        StartDeckManager(Box);
    }
    // Runs before Box and User are destroyed, so the windows go while the home still exists.
    ~TDeckManagerTest() override { Application->DestroyForms(); }

    static TDeckCard RealCard(std::string_view name, std::string_view edition, int quantity, float price)
    {
        // value() throws for a card that the database lacks, so a wrong name ends the test at
        // once.
        TDeckCard card = FindCardData(name, edition).value();
        card.Quantity = static_cast<std::uint16_t>(quantity);
        card.Price = price;
        return card;
    }

    static TDeck SampleDeck()
    {
        // One red, black, artifact and land card, in that order. \xE1 is á in Latin-1, the form
        // that names have in a record; the windows show it decoded.
        return {RealCard("Shivan Dragon", "4th", 2, 1250.5F), RealCard("Juz\xE1m Djinn", "AN", 4, 80),
                RealCard("Black Lotus", "AL", 1, 0), RealCard("Swamp", "RV", 9, 0.25F)};
    }

    TDeckDlg* OpenFile(const QString& path)
    {
        // The answer is scripted first: the command runs the dialog to its end before it returns.
        User.Enters("Open Deck File", path);
        Command("OpenFile");
        return MainForm->ActiveDeck();
    }

    TDeckDlg* Open(const QString& name = "deck.qvx", const TDeck& cards = SampleDeck())
    {
        return OpenFile(Box.Put(name, EncodeDeck(cards)));
    }

    // After a dialog, the main window is not active again at once.
    static void ActivateMainWindow()
    {
        MainForm->activateWindow();
        Await([] { return QApplication::activeWindow() == MainForm; });
    }

    static QStringList Rows(const QWidget* form, const QString& list = "PickList1")
    {
        return Find<TPickList>(form, list)->Items();
    }

    static bool Enabled(const QString& name)
    {
        return Find<QObject>(MainForm, name)->property("enabled").toBool();
    }

    QString TempFile() const { return Box.Path("home/BIN/~qvx.tmp"); }

    TSandbox Box;
    TUser User;
};
