// Renders an SVG drawing, at the given height, in the format that the target's extension names.
#include "platform/Files.h"
#include "tools/Tool.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

void Render(const QStringList& arguments)
{
    const QString& target = arguments[2];
    const QByteArray format = QFileInfo(target).suffix().toLower().toLatin1();
    QSvgRenderer drawing(QByteArray::fromStdString(ReadFile(arguments[0])));
    if (!drawing.isValid())
        throw EInOutError("read", arguments[0], "It is not a valid drawing.");

    const int height = arguments[1].toInt();
    const QSize size(drawing.defaultSize().width() * height / drawing.defaultSize().height(), height);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A bitmap has no transparency, so it gets the windows' grey behind it.
    picture.fill(format == "bmp" ? Qt::lightGray : Qt::transparent);
    {
        QPainter canvas(&picture);
        drawing.render(&canvas);
    }

    QBuffer file;
    if (!picture.save(&file, format.constData()))
        throw EInOutError("write", target, "The format is not known.");
    ReplaceFile(target, file.data().toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without one Qt warns at every picture, though it puts nothing there.
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QGuiApplication application(argc, argv);
    return RunTool("DRAWING HEIGHT PICTURE", Render);
}
