// What our dialogs share: the moments of showing and closing, centring, and modality that spares the help
// window.
#pragma once

#include <QDialog>

class QAbstractButton;

inline constexpr Qt::WindowFlags NoBorderIcons = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
inline constexpr Qt::WindowFlags SystemMenu =
    NoBorderIcons | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

class TForm : public QDialog
{
public:
    // Both run FormShow first. If that throws, the form stays hidden and the caller gets the exception.
    void Show();
    void ShowModal();

    // Runs FormClose, then hides the form.
    void Close();

protected:
    explicit TForm(Qt::WindowFlags flags = SystemMenu) : QDialog(nullptr, Qt::Dialog | flags) {}

    virtual void FormShow() {}
    virtual void FormClose() {}
    // Whether the user may close the form through its frame or with Escape.
    virtual bool FormCloseQuery() { return true; }

    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

    // The button that Escape presses, if any.
    QAbstractButton* CancelButton = nullptr;
    // Whether the next showing centres the form on the screen. Later ones leave it where it was.
    bool CenterWhenShown = true;

private:
    void PrepareShow();

    bool Closing = false;
};

// Runs a dialog that blocks all our windows but the help window.
int RunModal(QDialog& dialog);

// Whether a dialog is showing that stays on top, and so covers every window that does not.
bool AnyDialogOnTop();

// Makes a button open the help file at that context, and do nothing else.
void BindHelp(QAbstractButton* button, int context);

// Sets a title that is shown just as it is written.
void SetPlainTitle(QWidget& window, QString title);
