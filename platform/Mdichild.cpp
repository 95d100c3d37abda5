#include "platform/Mdichild.h"

#include <QFocusEvent>
#include <QMenu>

TMdiChild::TMdiChild()
{
    for (QAction* item : systemMenu()->actions()) {
        // The main menu has Ctrl+F4; with two takers, a shortcut fires neither.
        item->setShortcuts(QList<QKeySequence>());
        // Only "Stay on Top" has a check.
        if (item->isCheckable())
            systemMenu()->removeAction(item);
    }
}

void TMdiChild::SetClient(QWidget* client)
{
    setWidget(client);
    for (QWidget* control : client->findChildren<QWidget*>())
        control->installEventFilter(this);
}

void TMdiChild::SetActiveControl(QWidget* control)
{
    ActiveControl = control;
    control->setFocus();
}

bool TMdiChild::eventFilter(QObject* watched, QEvent* event)
{
    const auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !widget() || !widget()->isAncestorOf(control) || control == widget())
        return QMdiSubWindow::eventFilter(watched, event);

    // A click can come before the frame is active; it has then moved the focus without an event.
    if (event->type() == QEvent::MouseButtonPress)
        ActiveControl = widget()->focusWidget();
    if (event->type() != QEvent::FocusIn || control == ActiveControl)
        return false;

    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool picked =
        reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    SetActiveControl(picked || !ActiveControl ? widget()->focusWidget() : ActiveControl);
    return control != ActiveControl;
}

// Qt would note a Tab as the reason, and from then on tab to the first control at each activation.
void TMdiChild::focusInEvent(QFocusEvent* /*event*/) {}

bool TMdiChild::focusNextPrevChild(bool next)
{
    return !isVisible() || QMdiSubWindow::focusNextPrevChild(next);
}
