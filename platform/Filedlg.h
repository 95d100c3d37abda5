// The dialogs that ask for a file or a directory. Unlike Qt's, they have a Help button and a history list.
#pragma once

#include <QStringList>

#include <optional>

// Kept by its owner from one use to the next, with the last file name and filter.
struct TFileDialog
{
    enum TMode { Open, Save };

    TMode Mode = Open;
    QString Title{};
    // Pairs of a description and a pattern: "Text (*.txt)|*.txt".
    QString Filter{};
    // Added to a name that does not end in a dot and letters.
    QString DefaultExt{};
    int HelpContext = 0;
    // Save only: ask before a new file is created, as always before one is replaced.
    bool CreatePrompt = false;

    QString InitialDir{};
    QStringList HistoryList{};
    int FilterIndex = 1;
    QString FileName{};

    // True when the user chose a file; FileName is then its full path.
    bool Execute();
};

enum class TDirectoryChoice { ExistingOnly, MayCreate };

// A help context of 0 hides the Help button.
std::optional<QString> SelectDirectory(const QString& start, TDirectoryChoice choice, int helpContext);
