// The About box. Its version line and its picture each have a second face, which a click brings out.
#pragma once

#include "platform/Form.h"
#include "ui_Aboutfrm.h"

class TAboutForm : public TForm
{
public:
    TAboutForm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow() override;
    void RzLabel4Click();
    void Image1Click();
    void OKButtonClick() { Close(); }

    void ShowPicture(const QString& file, QPoint place);

    Ui::AboutForm ui;
};
