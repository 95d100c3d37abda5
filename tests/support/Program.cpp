/*
 * Brings up the deck manager's forms in the test's own process and runs its menu commands.
 */
#include "tests/support/Program.h"

#include "core/Cardutil.h"
#include "forms/Addrfrm.h"
#include "forms/Formutil.h"
#include "forms/Mainfrm.h"
#include "forms/Startup.h"
#include "platform/Application.h"
#include "platform/Files.h"

void StartDeckManager(const TSandbox& box, const QStringList& deckFiles)
{
    Application->DestroyForms();
    InitCardLists();
    // Must be the directory that TSandbox::Install filled. It is set before the help file and the
    // card database are looked up.
    HomePath = box.Path("home\\").toStdString();
    Application->Title = "Quorvel";
    Application->HelpFile = HomeFile("bin\\qvx20.hlp");
    MemCards = ReadCardDatabase(ReadFile(DatabaseFile()), ProcessMessages);

    Application->CreateForm(MainForm);
    Application->CreateForm(AddressDlg);
    CreateDialogs();
    MainForm->Show(deckFiles);
    ProcessMessages();
}

void Command(const QString& item)
{
    MainForm->findChild<QAction*>(item)->trigger();
}
