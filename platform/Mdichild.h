// A document window that keeps its focused control. Qt hides the window at every change of state, tabs the
// focus away as it does so, and later brings back a control that may have had it long ago.
#pragma once

#include <QMdiSubWindow>

class TMdiChild : public QMdiSubWindow
{
public:
    // Gives the control the focus, now and whenever the window has it, until the user picks another.
    void SetActiveControl(QWidget* control);

protected:
    TMdiChild();

    // Takes the widget that holds the controls, which must all be there.
    void SetClient(QWidget* client);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* ActiveControl = nullptr;
};
