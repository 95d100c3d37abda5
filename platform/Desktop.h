// The desktop shell: its application menu, which takes Program Manager commands, and its file associations.
#pragma once

#include <QStringList>

// A conversation with Program Manager. Its items become launchers in $XDG_DATA_HOME/applications.
class TDdeClientConv
{
public:
    // Carries out one "[Command(arguments)]" and tells whether it could.
    bool ExecuteMacro(const QString& command);

private:
    void AddItem(const QString& program, const QString& name) const;

    QString Group;
};

// The text as one argument of a command, in quotes if it needs them.
QString MacroArgument(const QString& text);

// Sets the extension's key in win.ini to "program ^.extension", and has the desktop open such files with
// that program. A program that is not an installed file withdraws the association. Throws EInOutError.
void WriteAssociation(const QString& extension, const QString& command);
