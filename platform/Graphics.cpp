/*
 * Decodes picture files into pixmaps, and measures a font by its small letters.
 */
#include "platform/Graphics.h"

#include "platform/Files.h"

#include <QFileInfo>
#include <QFontMetricsF>

QPixmap LoadPicture(const QString& path)
{
    // The suffix picks the decoder, whatever its case: "A.BMP" is read as "bmp".
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QPixmap picture;
    if (!picture.loadFromData(QByteArray::fromStdString(ReadFile(path)), format.constData()))
        throw EInOutError("read", path, "It is not a valid picture.");
    return picture;
}

int AverageCharWidth(const QFont& font)
{
    // QFontMetrics::averageCharWidth takes in every script that the font covers, and comes out too wide.
    const QString letters = "abcdefghijklmnopqrstuvwxyz";
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const qreal width = QFontMetricsF(unhinted).horizontalAdvance(letters);
    // A width of 169 pixels over 26 letters is 6.5 and rounds to 7; a tiny font still gives 1.
    return std::max(1, qRound(width / static_cast<qreal>(letters.size())));
}
