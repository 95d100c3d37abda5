// The desktop shell: its application menu, which takes Program Manager commands, and its file associations.
#pragma once

#include <QStringList>

// A conversation with Program Manager. Its items, which name their programs by host paths, become launchers
// in $XDG_DATA_HOME/applications.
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

// Sets the extension's key in win.ini to the command, and has the desktop open such files with the program at
// that path. Without a program, the desktop's association is withdrawn. Throws EInOutError.
void WriteAssociation(const QString& extension, const QString& command, const QString& program = {});
