/*
 * Fills in the version, memory and resource figures whenever the box is shown, and swaps two of
 * its controls between two faces. Clicks on the picture and the version label arrive through the
 * event filter, which passes them to Image1Click and RzLabel4Click. No flag records which face is
 * showing: the handlers read it from the label's text and the picture's width.
 */
#include "forms/Aboutfrm.h"

#include "core/Global.h"
#include "forms/Formutil.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Sysinfo.h"

#include <QKeyEvent>

namespace {

constexpr const char* TitlePicture = "bin\\TITLE.BMP";
constexpr QPoint TitlePlace(15, 120);
constexpr QPoint AuthorPlace(55, 150);
// The title picture is wider than this, the author's is not.
constexpr int WidestAuthorPicture = 300;

QString VersionLine()
{
    return QString("Version ") + AppGlobal.Version;
}

bool IsClick(const QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Space;
}

} // namespace

TAboutForm::TAboutForm()
{
    ui.setupUi(this);
    ui.RzLabel4->installEventFilter(this);
    ui.Image1->installEventFilter(this);
    Bind(ui.OKButton, &QPushButton::clicked, this, &TAboutForm::OKButtonClick);
}

void TAboutForm::FormShow()
{
    ui.RzLabel3->setText(AppGlobal.Name);
    ui.RzLabel4->setText(VersionLine());
    Guard([this] { ShowPicture(TitlePicture, TitlePlace); });

    // 1048576 is 1024 * 1024, so 1572864 free bytes are shown as 1.5000 MB.
    const double megabytes = static_cast<double>(GetFreeSpace()) / 1048576.0;
    ui.FreeMem->setText(
        QString::fromStdString(FormatFixed(megabytes, 4, RegionalSettings().DecimalSeparator) + " MB"));
    ui.FreeResources->setText(QString::number(GetFreeSystemResources()) + '%');
    ui.OKButton->setFocus();
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool clickable = watched == ui.Image1 || watched == ui.RzLabel4;
    if (!clickable || !IsClick(event))
        return TForm::eventFilter(watched, event);
    // Returning true afterwards ends the event here; everything that is not a click on these two
    // goes on to TForm.
    Guard([&] { watched == ui.Image1 ? Image1Click() : RzLabel4Click(); });
    return true;
}

void TAboutForm::RzLabel4Click()
{
    const QString buildLine = QString("Build Version: ") + AppGlobal.Build;
    ui.RzLabel4->setText(ui.RzLabel4->text() == buildLine ? VersionLine() : buildLine);
}

void TAboutForm::Image1Click()
{
    // ShowPicture gives Image1 the size of its picture, so a width over 300 means that the title
    // is showing and the author comes next.
    const bool toAuthor = ui.Image1->width() > WidestAuthorPicture;
    ShowPicture(toAuthor ? "bin\\AUTHOR.BMP" : TitlePicture, toAuthor ? AuthorPlace : TitlePlace);
    ui.RzLabel7->setVisible(toAuthor);
}

void TAboutForm::ShowPicture(const QString& file, QPoint place)
{
    // Loading comes first, so an exception from it leaves the old picture, its size and thus the
    // toggle as they were.
    const QPixmap picture = LoadPicture(HomeFile(file));
    ui.Image1->setPixmap(picture);
    ui.Image1->setGeometry({place, picture.size()});
}
