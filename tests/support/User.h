// The person in front of the windows: keys, clicks, and a script of what to do in the dialogs to come.
#pragma once

#include "tests/support/Sandbox.h"

#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <gmock/gmock.h>

template <typename T = QWidget>
T* Find(const QObject* form, const QString& name)
{
    T* found = form->findChild<T*>(name);
    if (!found)
        throw std::logic_error("There is no control named " + name.toStdString());
    return found;
}

inline QString TextOf(const QObject* form, const QString& name)
{
    const QObject* control = Find<QObject>(form, name);
    const QVariant text = control->property("text");
    return (text.isValid() ? text : control->property("plainText")).toString();
}

// The mouse and the shortcuts go through the window, so that they don't reach one that is blocked.
void Mouse(QTest::MouseAction action, QWidget* control, QPoint position,
           Qt::MouseButton button = Qt::LeftButton);
void Click(QWidget* control);
void Click(const QWidget* form, const QString& name);
void Shortcut(QWidget* control, const QKeySequence& keys);

// Presses the keys, "Alt+W, F", in the open menu or else wherever the focus is.
void Keys(const QKeySequence& keys);

// Replaces the text of an edit or an editable combo box, key by key.
void Type(QWidget* control, const QString& text);

// Handles messages until the condition holds; the test's time limit is the only other way out.
void Await(const std::function<bool()>& condition);

// Fails for a label that is too small for its text. A path is allowed to be shortened.
void ExpectLabelsFit(const QWidget& form);

// The text in the help window, or nothing if none is shown.
QString HelpText();

// Each step waits for the next modal window. A message box that the script does not expect fails the test, as
// does a step that is left over.
class TUser
{
public:
    TUser();
    ~TUser();

    TUser& InDialog(const QString& title, const std::function<void(QWidget*)>& act);
    // The box must hold the text.
    TUser& Answer(const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok);
    TUser& Enters(const QString& title, const QString& path);
    TUser& Presses(const QString& title, const QString& button);

    bool Done() const { return Steps.empty(); }

private:
    struct TStep
    {
        QString Title; // empty for a message box
        std::function<void(QWidget*)> Act;
    };

    void Look();

    std::deque<TStep> Steps;
    QSet<QWidget*> Busy;
    QTimer Eye;
};
