// The setup program's start-up.
#include "platform/Application.h"
#include "setup/Progress.h"
#include "setup/Setupfrm.h"

// Sets the source directory before the windows are created, since the intro window's constructor
// already looks for the distribution there.
int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    InitFileTable();
    application.Title = "Quorvel Setup";
    application.CreateForm(IntroDlg);
    application.CreateForm(ProgressDlg);
    IntroDlg->Show();
    application.Run();
    return 0;
}
