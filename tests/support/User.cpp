/*
 * Acts as the user: sends mouse and key events to the forms, and answers modal windows from a
 * script. TUser's methods queue steps, and a timer calls Look every millisecond, also while a
 * modal window runs its own event loop. Look gives the front step to the window it matches, so
 * steps must be queued in the order in which the windows appear.
 */
#include "tests/support/User.h"

#include "platform/Application.h"

#include <QAbstractButton>
#include <QTextBrowser>

void Mouse(QTest::MouseAction action, QWidget* control, QPoint position, Qt::MouseButton button)
{
    QTest::mouseEvent(action, control->window()->windowHandle(),
                      action == QTest::MouseMove ? Qt::NoButton : button, {},
                      control->mapTo(control->window(), position));
}

void Click(QWidget* control)
{
    Mouse(QTest::MouseClick, control, control->rect().center());
}

void Click(const QWidget* form, const QString& name)
{
    Click(Find(form, name));
}

void Shortcut(QWidget* control, const QKeySequence& keys)
{
    control->activateWindow();
    control->setFocus(Qt::MouseFocusReason);
    // Keys go to the window, which passes them on properly only once it is active, and activation
    // may take a few rounds of events.
    Await([&] { return control->isActiveWindow(); });
    QTest::keySequence(control->window()->windowHandle(), keys);
}

void Keys(const QKeySequence& keys)
{
    Await([] { return QApplication::activeWindow() != nullptr; });
    QTest::keySequence(QApplication::activeWindow()->windowHandle(), keys);
    ProcessMessages();
}

void Type(QWidget* control, const QString& text)
{
    control->setFocus(Qt::MouseFocusReason);
    // End and then Shift+Home select the old text, so the first character typed replaces it.
    QTest::keyClick(control, Qt::Key_End);
    QTest::keyClick(control, Qt::Key_Home, Qt::ShiftModifier);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, c, {});
}

void Await(const std::function<bool()>& condition)
{
    while (!condition())
        QTest::qWait(1);
}

void ExpectLabelsFit(const QWidget& form)
{
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QSize needed = label->fontMetrics().boundingRect(label->rect(), flags, label->text()).size();
        if (!label->text().startsWith('/')) {
            // boundedTo takes the smaller of each dimension, so the result equals the needed size
            // only if both fit: 120 by 16 in a label of 100 by 20 gives 100 by 16 and fails.
            EXPECT_EQ(needed.boundedTo(label->size()), needed) << label->text().toStdString();
        }
    }
}

QString HelpText()
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "Helpview" && window->isVisible())
            return Find<QTextBrowser>(window, "TopicText")->toPlainText();
    return {};
}

TUser::TUser()
{
    QObject::connect(&Eye, &QTimer::timeout, &Eye, [this] { Look(); });
    Eye.start(1);
}

TUser::~TUser()
{
    EXPECT_EQ(Steps.size(), 0U) << "An expected dialog or message never came.";
}

TUser& TUser::InDialog(const QString& title, const std::function<void(QWidget*)>& act)
{
    Steps.push_back({title, act});
    return *this;
}

TUser& TUser::Answer(const QString& text, QMessageBox::StandardButton button)
{
    return InDialog({}, [=](QWidget* window) {
        auto* box = static_cast<QMessageBox*>(window);
        EXPECT_THAT(box->text().toStdString(), testing::HasSubstr(text.toStdString()));
        // Leaves the step before the click if the box lacks that button.
        ASSERT_NE(box->button(button), nullptr);
        Click(box->button(button));
    });
}

TUser& TUser::Enters(const QString& title, const QString& path)
{
    return InDialog(title, [=](QWidget* dialog) {
        Type(Find(dialog, "NameBox"), path);
        Click(dialog, "OKBtn");
    });
}

TUser& TUser::Presses(const QString& title, const QString& button)
{
    return InDialog(title, [=](QWidget* dialog) { Click(dialog, button); });
}

void TUser::Look()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window || Busy.contains(window))
        return;
    auto* box = qobject_cast<QMessageBox*>(window);
    // A message box matches an empty title, another dialog its own. An unexpected box is closed so
    // that the test can go on, while an unexpected dialog is left alone, since the step may be for
    // a window still to come.
    if (Steps.empty() || Steps.front().Title != (box ? QString() : window->windowTitle())) {
        if (box) {
            ADD_FAILURE() << "Unexpected message: " << box->text().toStdString();
            box->escapeButton()->click();
        }
        return;
    }
    // The step runs outside this timer's handler, since it may open the dialog of the next step.
    Busy << window;
    // The action is moved into the call because the step is popped before it runs. Until it is
    // done the window stays in Busy; otherwise the next tick could spend the following step on the
    // same box, as with two answers to "Error." in a row.
    QTimer::singleShot(0, &Eye, [this, window, act = std::move(Steps.front().Act)] {
        act(window);
        Busy.remove(window);
    });
    Steps.pop_front();
}
