/*
 * Does the slow part of the start-up from a timer, so that the splash window can appear first. The
 * constructor loads only the title picture; the first tick settles the home directory, reads the
 * file history and loads the cards. The second tick handles messages once more and leaves the
 * timer stopped.
 */
#include "forms/Splash.h"

#include "HelpContexts.h"
#include "core/Cardutil.h"
#include "forms/Formutil.h"
#include "forms/Settings.h"
#include "platform/Application.h"
#include "platform/Filedlg.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"

namespace {

// The two intervals must differ, because FirstTickDone tells the state from the timer's interval.
constexpr int FirstInterval = 500;
constexpr int LaterInterval = 100;

void ReadHomePath(const TIniFile& ini)
{
    HomePath = ini.ReadString(ProductSection, "HomePath", "c:\\").toStdString();
}

void ReadFileHistory(const TIniFile& ini)
{
    // Entries count from zero: a number of 2 reads File 0 and File 1. Without the key nothing is
    // read.
    const int count = ini.ReadShort("Files", "NumberOfFiles", 0);
    for (int i = 0; i < count; ++i)
        AddToFileHistory(ini.ReadString("Files", "File " + QString::number(i), {}).toStdString());
}

void AskForHomeWhileDatabaseIsMissing()
{
    if (FileExists(DatabaseFile()))
        return;
    do {
        MessageDlg(HomeFile("bin\\QVX20.DAT") + " file not found.\nSelect Directory dialog coming up.",
                   mtWarning);
        const auto chosen = SelectDirectory(HomeDirectory(), TDirectoryChoice::ExistingOnly, 0);
        // Cancelling skips the write below, so a wrong directory chosen earlier in the loop stays
        // in HomePath but is not stored.
        if (!chosen)
            return;
        HomePath = StoredDirectory(*chosen).toStdString();
    } while (!FileExists(DatabaseFile()));

    // Now and not at the exit, by when setup may have stored a newer home.
    WriteSettings(
        [](TIniFile& ini) { ini.WriteString(ProductSection, "HomePath", QString::fromStdString(HomePath)); });
}

void FirstTick()
{
    const TIniFile ini = ReadSettings();
    ReadHomePath(ini);
    ReadFileHistory(ini);
    AskForHomeWhileDatabaseIsMissing();
    // Has to wait until the home directory is final, as the path is built from it.
    Application->HelpFile = HomeFile("bin\\qvx20.hlp");

    if (FileExists(DatabaseFile())) {
        MemCards = ReadCardDatabase(ReadFile(DatabaseFile()), ProcessMessages);
    } else {
        MessageDlg("Data file not found.\nReinstall QVX.", mtError, QMessageBox::Ok, hcErrors);
        Application->Terminate();
    }
}

} // namespace

TSplashdlg::TSplashdlg() : TForm(NoBorderIcons)
{
    ui.setupUi(this);
    Timer1.setObjectName("Timer1");
    Timer1.setInterval(FirstInterval);
    Bind(&Timer1, &QTimer::timeout, this, &TSplashdlg::Timer1Timer);
    Guard([this] { FormCreate(); });
}

bool TSplashdlg::FirstTickDone() const
{
    return Timer1.interval() != FirstInterval;
}

void TSplashdlg::FormCreate()
{
    ReadHomePath(ReadSettings());
    ui.Image1->setPixmap(LoadPicture(HomeFile("bin\\TITLE.BMP")));
    ui.Image1->adjustSize();
}

void TSplashdlg::Timer1Timer()
{
    // The timer stays stopped during the first tick, which handles messages itself and could
    // otherwise be entered a second time.
    Timer1.stop();
    ProcessMessages();
    if (FirstTickDone())
        return;
    Guard(FirstTick);
    // Setting the new interval is what marks the first tick as done, so it comes last.
    Timer1.start(LaterInterval);
}
