// The deck manager's start-up.
#include "core/Cardutil.h"
#include "core/Global.h"
#include "forms/Addrfrm.h"
#include "forms/Mainfrm.h"
#include "forms/Splash.h"
#include "forms/Startup.h"
#include "platform/Application.h"

// Starts the program in a fixed order: application object, single-instance claim, main form,
// splash, dialogs. The splash timer fires only while messages are handled, so the loop with Delay
// drives the loading. If that ended in Terminate, the main window is never shown.
int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    InitCardLists();
    application.Title = AppGlobal.Name;
    if (!TApplication::ClaimSingleInstance())
        return 0;

    application.CreateForm(MainForm);
    {
        TSplashdlg Splashdlg;
        application.CreateForm(AddressDlg);
        Splashdlg.Timer1.start();
        Splashdlg.Show();
        Splashdlg.repaint();

        CreateDialogs();

        while (!Splashdlg.FirstTickDone())
            Delay(10);
        if (application.Terminated())
            return 0;
    }

    MainForm->Show(QApplication::arguments().mid(1));
    application.Run();
    return 0;
}
