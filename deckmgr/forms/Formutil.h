// What the forms share on their way between Qt and the core: texts, regional settings and the home directory.
#pragma once

#include "core/Numbers.h"
#include "platform/Combobox.h"

#include <QString>

#include <vector>

class QPlainTextEdit;

QString FromAnsi(std::string_view text);
std::string ToAnsi(const QString& text);

TRegional RegionalSettings();

QString HomeDirectory();

// The path of an installed file, from its own name: HomeFile("bin\\TITLE.BMP").
QString HomeFile(const QString& name);
QString DatabaseFile();

// Replaces a memo's contents by the lines that are not empty, and shows the first.
void ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

template <typename TEntries>
void AddEntries(TComboBox* box, const TEntries& entries)
{
    QStringList items;
    for (const std::string_view entry : entries)
        items << FromAnsi(entry);
    box->addItems(items);
}

// The control whose object name is made of the two pieces: "Black" and "Cards" give BlackCards.
template <typename T>
T* FindControl(const QWidget& form, std::string_view prefix, const QString& suffix)
{
    return form.findChild<T*>(FromAnsi(prefix) + suffix);
}
