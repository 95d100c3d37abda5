#include "platform/Application.h"

#include "platform/Files.h"
#include "platform/Helpview.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QStatusTipEvent>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QToolTip>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>

namespace {

// What has to be settled before Qt starts.
int& PrepareHost(int& argc)
{
    // Our windows place themselves, which Wayland does not allow.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith("wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // A file-size limit should fail the write, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication::setDesktopSettingsAware(false);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The layouts are in pixels, so the size of a point must not vary.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    return argc;
}

// The yellow and white labels need this grey, whatever the desktop's theme is.
QPalette ClassicPalette()
{
    const QColor face(192, 192, 192);
    const QColor shadow(128, 128, 128);
    QPalette palette(Qt::black, face, Qt::white, shadow, shadow, Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Highlight, Qt::darkBlue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::darkGreen);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, shadow);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

// A memo shows its selection only while it has the focus.
QPalette MemoPalette()
{
    QPalette palette = ClassicPalette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, palette.base());
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, palette.text());
    return palette;
}

void SetClassicLook()
{
    for (const char* family : {"System", "MS Sans Serif", "Arial"})
        QFont::insertSubstitution(family, "Liberation Sans");
    for (const char* family : {"MS Serif", "Times New Roman"})
        QFont::insertSubstitution(family, "Liberation Serif");

    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setPalette(ClassicPalette());
    QApplication::setPalette(MemoPalette(), "QPlainTextEdit");
    QApplication::setFont(QFont("System", 10, QFont::Bold));
    QToolTip::setFont(QFont("MS Sans Serif", 8, QFont::Normal));
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(PrepareHost(argc), argv)
{
    Application = this;
    setQuitOnLastWindowClosed(false);
    SetClassicLook();
    setWindowIcon(QIcon(":/glyphs/icon.png"));
}

TApplication::~TApplication()
{
    DestroyForms();
    Application = nullptr;
}

bool TApplication::ClaimSingleInstance()
{
    // The folder itself is locked, through a handle that stays open for the life of the process.
    QDir().mkpath(WindowsDirectory());
    const int folder = open(QFile::encodeName(WindowsDirectory()).constData(), O_RDONLY | O_CLOEXEC);
    return folder < 0 || flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void TApplication::DestroyForms()
{
    HelpQuit();
    while (!Forms.empty())
        Forms.pop_back();
    IsTerminated = false;
}

void TApplication::Run()
{
    if (!IsTerminated)
        exec();
}

void TApplication::Terminate()
{
    IsTerminated = true;
    // Outside a loop, exit would make every later dialog return at once.
    if (thread()->loopLevel() > 0)
        exit(0);
}

void TApplication::HelpContents()
{
    Guard([this] { OpenHelp().ShowContents(); });
}

void TApplication::HelpContext(int context)
{
    Guard([this, context] { OpenHelp().ShowContext(context); });
}

void TApplication::HelpSearch()
{
    Guard([this] { OpenHelp().ShowSearch(); });
}

void TApplication::HelpQuit()
{
    HelpViewer.reset();
}

THelpViewer& TApplication::OpenHelp()
{
    THelpFile file(ReadFile(HelpFile));
    if (file.Topics.empty())
        throw EInOutError("read", HelpFile, "It is not a help file.");
    if (!HelpViewer)
        HelpViewer = std::make_unique<THelpViewer>();
    HelpViewer->Load(std::move(file));
    return *HelpViewer;
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !ShowHint)
        return true;
    if (event->type() == QEvent::StatusTip) {
        emit Hint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QApplication::notify(receiver, event);
}

void ProcessMessages()
{
    QCoreApplication::processEvents();
}

void Delay(int msecs)
{
    // The alarm repeats: a dialog's loop within this one might take its first tick.
    bool over = msecs <= 0;
    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([&over] { over = true; });
    if (!over)
        alarm.start(msecs);

    ProcessMessages();
    while (!over)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
