// Message boxes, and the edge of every event handler, where a failure becomes one.
#pragma once

#include <QMessageBox>

#include <functional>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

// The text is plain text. A help context other than 0 adds a Help button, which leaves the box open.
QMessageBox::StandardButton MessageDlg(const QString& text, TMsgDlgType type,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       int helpContext = 0);

// A plain box: the application's title, no icon, OK.
void ShowMessage(const QString& text);

// The standard error box.
void ShowException(const std::exception& error);

// Runs the work and shows the standard error box if it throws. Tells whether it ran to its end.
bool Guard(const std::function<void()>& work);

// Connects a signal to a guarded handler, so that no exception crosses Qt's event loop.
template <typename TSender, typename TSignal, typename TReceiver, typename TClass, typename... TArgs>
void Bind(TSender* sender, TSignal signal, TReceiver* receiver, void (TClass::*handler)(TArgs...),
          Qt::ConnectionType type = Qt::DirectConnection)
{
    QObject::connect(
        sender, signal, receiver, [=](TArgs... args) { Guard([&] { (receiver->*handler)(args...); }); },
        type);
}
