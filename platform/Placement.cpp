/*
 * Keeps the last normal bounds of a window by watching its move and resize events, each of which
 * restarts a timer. Once the timer runs out, the current bounds are taken over if the window is
 * visible and in the normal state. Save writes these bounds whatever the state, and Restore
 * applies them before the state, so a maximized window still has its former size to return to.
 */
#include "platform/Placement.h"

#include "platform/Inifile.h"

#include <QEvent>
#include <QWidget>

namespace {

// A window manager may report the new size before the new state, so a size counts only once it has lasted.
constexpr int SettlingTime = 150;

} // namespace

TPlacement::TPlacement(QWidget& window, TStates stored) : Window(window), Stored(stored)
{
    Settled.setSingleShot(true);
    Settled.setInterval(SettlingTime);
    // In any other state NormalBounds returns LastNormal itself, and the assignment changes
    // nothing.
    connect(&Settled, &QTimer::timeout, this, [this] { LastNormal = NormalBounds(); });
    Window.installEventFilter(this);
}

void TPlacement::Restore(const TIniFile& ini, const QString& section, const QRect& defaults)
{
    // This has to come before the state is set, since SetNormal takes the window out of a
    // maximized or minimized state.
    SetNormal({ini.ReadShort(section, "Left", defaults.left()), ini.ReadShort(section, "Top", defaults.top()),
               ini.ReadShort(section, "Width", defaults.width()),
               ini.ReadShort(section, "Height", defaults.height())});
    if (Stored == MaximizedAndMinimized && ini.ReadBool(section, "Minimized", false))
        Window.setWindowState(Qt::WindowMinimized);
    else if (ini.ReadBool(section, "Maximized", false))
        Window.setWindowState(Qt::WindowMaximized);
}

void TPlacement::Save(TIniFile& ini, const QString& section) const
{
    // A window can be maximized and minimized at once. It then counts as minimized, so the two
    // keys are not both written as true.
    ini.WriteBool(section, "Maximized", Window.isMaximized() && !Window.isMinimized());
    if (Stored == MaximizedAndMinimized)
        ini.WriteBool(section, "Minimized", Window.isMinimized());
    const QRect bounds = NormalBounds();
    ini.WriteInteger(section, "Left", bounds.left());
    ini.WriteInteger(section, "Top", bounds.top());
    ini.WriteInteger(section, "Height", bounds.height());
    ini.WriteInteger(section, "Width", bounds.width());
}

void TPlacement::SetNormal(const QRect& bounds)
{
    if (Window.isMaximized() || Window.isMinimized())
        Window.setWindowState(Qt::WindowNoState);
    Window.resize(bounds.size());
    Window.move(bounds.topLeft());
    // Stored at once and not after the settling time, because NormalBounds relies on it as long as
    // the window is hidden.
    LastNormal = bounds;
}

QRect TPlacement::NormalBounds() const
{
    // Being active says nothing about the size, so that flag is masked out; any other, full screen
    // included, makes the state not normal.
    const bool normal = !(Window.windowState() & ~Qt::WindowActive);
    return normal && Window.isVisible() ? QRect(Window.pos(), Window.size()) : LastNormal;
}

bool TPlacement::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        Settled.start();
    // False lets the window handle the event itself as well.
    return false;
}
