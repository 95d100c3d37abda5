#include "forms/Waitfrm.h"

#include "platform/Messages.h"

namespace {

// Lets the other windows repaint before the work starts and after it ends.
constexpr int Pause = 250;
// Items come far faster than the screen can show them, and painting each would take most of the time.
constexpr int FrameTime = 16;

} // namespace

TWaitDlg::TWaitDlg() : TForm(NoBorderIcons | Qt::WindowStaysOnTopHint)
{
    ui.setupUi(this);
    CancelButton = ui.CancelBtn;
    Bind(ui.CancelBtn, &QPushButton::clicked, this, &TWaitDlg::CancelBtnClick);
    NextFrame.setSingleShot(true);
    NextFrame.callOnTimeout([this] {
        ui.StatusLabel->setUpdatesEnabled(true);
        ui.StatusLabel->repaint();
    });
}

bool TWaitDlg::Step(const QString& item)
{
    SetStatus(item);
    ProcessMessages();
    if (!NextFrame.isActive()) {
        ui.StatusLabel->setUpdatesEnabled(false);
        NextFrame.start(FrameTime);
    }
    return !Cancelled;
}

void TWaitDlg::FormShow()
{
    Hourglass.emplace();
    Cancelled = false;
    Delay(Pause);
}

void TWaitDlg::FormClose()
{
    Hourglass.reset();
    Delay(Pause);
}

TWaitScope::TWaitScope(const QString& activity, const QString& status)
{
    WaitDlg->SetActivity(activity);
    WaitDlg->SetStatus(status);
    WaitDlg->Show();
}
