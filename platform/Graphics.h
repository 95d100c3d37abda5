// Picture files, and the measure of a font that column layouts count in.
#pragma once

#include <QFont>
#include <QPixmap>

// A bitmap or an icon. Throws EInOutError.
QPixmap LoadPicture(const QString& path);

// The mean width of the small letters, in pixels.
int AverageCharWidth(const QFont& font);
