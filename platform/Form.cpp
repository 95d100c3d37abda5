#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

constexpr int FocusAttempts = 5;
constexpr int FocusPatience = 100; // milliseconds

QWidget* FrontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* main = Application->MainWindow(); main && main->isVisible())
        return main;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && dynamic_cast<TForm*>(window))
            return window;
    return nullptr;
}

// A window that belongs to the front one is not blocked by it, and is kept above it.
QWindow& AttachToFront(QWidget& window)
{
    const QWidget* front = FrontWindow();
    window.winId();
    window.windowHandle()->setTransientParent(front && front != &window ? front->windowHandle() : nullptr);
    return *window.windowHandle();
}

// When two dialogs go at once, a window manager may hand the focus from the one to the other and so drop it.
// Asking for it back works only after it has done so.
void ReclaimFocus(int attempts)
{
    QTimer::singleShot(FocusPatience, Application, [attempts] {
        const QWidget* active = QApplication::activeWindow();
        QWidget* front = FrontWindow();
        if ((active && active->isVisible()) || !front)
            return;
        front->activateWindow();
        if (attempts > 1)
            ReclaimFocus(attempts - 1);
    });
}

// When a blocked window gets the focus, Qt passes it on to the dialog's owner, which takes no keys either.
void TakeFocusFromOwner(QDialog& dialog, const QWindow* focused)
{
    if (focused && focused->isAncestorOf(dialog.windowHandle()) &&
        QApplication::activeModalWidget() == &dialog)
        dialog.activateWindow();
}

} // namespace

void TForm::Show()
{
    if (!isVisible()) {
        PrepareShow();
        AttachToFront(*this);
        show();
    }
    raise();
    activateWindow();
}

void TForm::ShowModal()
{
    PrepareShow();
    RunModal(*this);
}

void TForm::PrepareShow()
{
    FormShow();
    if (std::exchange(CenterWhenShown, false))
        move(screen()->availableGeometry().center() - rect().center());
}

void TForm::Close()
{
    if (Closing)
        return;
    const QScopedValueRollback closing(Closing, true);
    Guard([this] { FormClose(); });
    hide();
}

void TForm::reject()
{
    if (FormCloseQuery())
        Close();
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (CancelButton && event->matches(QKeySequence::Cancel))
        CancelButton->click();
    else
        QDialog::keyPressEvent(event);
}

int RunModal(QDialog& dialog)
{
    // Application modality would block the help window too.
    dialog.setWindowModality(Qt::WindowModal);
    // A blocked window that stays on top could otherwise cover the dialog for good.
    const bool onTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint) || AnyDialogOnTop();
    AttachToFront(dialog).setFlag(Qt::WindowStaysOnTopHint, onTop);

    std::optional<TScreenCursor> arrow;
    if (QApplication::overrideCursor())
        arrow.emplace(DefaultCursor);

    const auto watch = QObject::connect(Application, &QGuiApplication::focusWindowChanged, &dialog,
                                        [&](const QWindow* focused) { TakeFocusFromOwner(dialog, focused); });
    const int result = dialog.exec();
    QObject::disconnect(watch);
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        ReclaimFocus(FocusAttempts);
    return result;
}

bool AnyDialogOnTop()
{
    return std::ranges::any_of(QGuiApplication::topLevelWindows(), [](const QWindow* window) {
        return window->isVisible() && window->type() == Qt::Dialog &&
               window->flags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

void BindHelp(QAbstractButton* button, int context)
{
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(button, &QAbstractButton::clicked, [context] { Application->HelpContext(context); });
}

void SetPlainTitle(QWidget& window, QString title)
{
    // To Qt, "[*]" is the place of a modified mark unless it is doubled.
    window.setWindowTitle(title.replace("[*]", "[*][*]"));
}
