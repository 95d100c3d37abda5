// The progress window of import, export and printing. Its Cancel button only raises a flag.
#pragma once

#include "platform/Application.h"
#include "platform/Form.h"
#include "ui_Waitfrm.h"

#include <QTimer>

#include <optional>

class TWaitDlg : public TForm
{
public:
    TWaitDlg();

    void SetActivity(const QString& activity) { ui.WaitLabel->setText(activity); }
    void SetStatus(const QString& status) { ui.StatusLabel->setText(status); }

    // Shows the item and makes one message pass. False once the user has cancelled.
    bool Step(const QString& item);

    // Cleared by every showing.
    bool Cancelled = false;

private:
    void FormShow() override;
    void FormClose() override;
    bool FormCloseQuery() override { return false; }
    void CancelBtnClick() { Cancelled = true; }

    Ui::WaitDlg ui;
    QTimer NextFrame;
    std::optional<THourglass> Hourglass;
};

inline TWaitDlg* WaitDlg = nullptr;

// Shows WaitDlg for as long as it lives; the user has no way to close it.
class TWaitScope
{
public:
    TWaitScope(const QString& activity, const QString& status);
    ~TWaitScope() { WaitDlg->Close(); }
    Q_DISABLE_COPY_MOVE(TWaitScope)
};
