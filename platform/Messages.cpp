/*
 * Both MessageDlg and the plainer boxes go through one helper, which builds the box, picks its
 * default and escape buttons, runs it modally and returns the standard button that closed it. The
 * functions around it only choose caption, icon and text. Guard turns an exception from its work
 * into such a box and a false result, and handlers connected with Bind run inside it.
 */
#include "platform/Messages.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <QPushButton>

#include <array>

namespace {

struct TBoxKind
{
    const char* Caption;
    QMessageBox::Icon Icon;
};

// In the order of TMsgDlgType.
constexpr std::array<TBoxKind, 4> BoxKinds{{
    {"Warning", QMessageBox::Warning},
    {"Error", QMessageBox::Critical},
    {"Information", QMessageBox::Information},
    {"Confirm", QMessageBox::Question},
}};

QMessageBox::StandardButton RunBox(const QString& caption, QMessageBox::Icon icon, const QString& text,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   int helpContext = 0)
{
    QMessageBox box(icon, caption, text, buttons);
    // Otherwise Qt guesses the format, and a text with something like a tag in it could be shown
    // as rich text.
    box.setTextFormat(Qt::PlainText);
    // Qt finds neither of the two by itself once there is a Help button. A later one wins.
    for (const auto button : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Abort})
        if (buttons.testFlag(button))
            box.setDefaultButton(button);
    // With Yes, No and Cancel, Yes becomes the default and Cancel the escape button; without
    // Cancel, No would be the escape button.
    for (const auto button : {QMessageBox::Ok, QMessageBox::Abort, QMessageBox::No, QMessageBox::Cancel})
        if (buttons.testFlag(button))
            box.setEscapeButton(button);
    if (helpContext != 0)
        BindHelp(box.addButton(QMessageBox::Help), helpContext);

    RunModal(box);
    return box.standardButton(box.clickedButton());
}

} // namespace

QMessageBox::StandardButton MessageDlg(const QString& text, TMsgDlgType type,
                                       QMessageBox::StandardButtons buttons, int helpContext)
{
    // The enumerator is used as an unchecked index, so a new type needs its entry at the same
    // position.
    return RunBox(BoxKinds[type].Caption, BoxKinds[type].Icon, text, buttons, helpContext);
}

void ShowMessage(const QString& text)
{
    RunBox(Application->Title, QMessageBox::NoIcon, text);
}

void ShowException(const std::exception& error)
{
    RunBox(Application->Title, QMessageBox::Critical, QString::fromUtf8(error.what()));
}

bool Guard(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}
