/*
 * Turns Program Manager commands into desktop launchers and ties file extensions to programs.
 * ExecuteMacro splits a command into a verb and arguments; creategroup sets Group, which additem
 * needs and which lasts from one call to the next. Both additem and WriteAssociation write their
 * launchers through WriteLauncher. WriteAssociation also keeps win.ini and a MIME package in step,
 * then has the desktop's caches rebuilt. ExecuteMacro turns an EInOutError into false, while
 * WriteAssociation lets it through.
 */
#include "platform/Desktop.h"

#include "platform/Files.h"
#include "platform/Inifile.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

namespace {

QString DataDirectory(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + name;
}

// Arguments stand between commas. One that is in quotes may hold anything, with its own quotes doubled.
std::optional<QStringList> ParseArguments(const QString& text)
{
    // \G ties each match to the current position, so a stray character fails the whole list
    // instead of being skipped. Each match takes its comma along: "a ""b""",c gives a "b" and then
    // c.
    static const QRegularExpression Argument(R"re(\G(?:"((?:[^"]|"")*)"|([^",()\[\]]*)),)re");
    // The added comma ends the last argument like the others. Empty text thus gives one empty
    // argument, not an empty list.
    const QString list = text + ',';
    QStringList arguments;
    for (qsizetype position = 0; position < list.size();) {
        const auto match = Argument.match(list, position);
        if (!match.hasMatch())
            return std::nullopt;
        arguments << match.captured(1).replace("\"\"", "\"") + match.captured(2);
        position = match.capturedEnd();
    }
    return arguments;
}

QString EntryValue(QString text)
{
    // Backslashes go first; later they would double the ones that the other replacements put in.
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
}

QString ExecArgument(QString text)
{
    static const QRegularExpression Escapable(R"re((["`$\\]))re");
    // In the replacement, only \1 is a reference; the backslash before it is the one put in. So
    // a$5% becomes "a\$5%%", since a single % would start a field code.
    return '"' + text.replace(Escapable, R"(\\1)").replace('%', "%%") + '"';
}

// The plain form is the only one that the generic xdg-open can read. For the other: desktops don't accept "%"
// or "=" in the path of the program itself, so it is an argument to a shell that does nothing but start it.
QString ExecLine(const QString& program)
{
    static const QRegularExpression NeedsQuoting(R"re([\s\p{Cc}"'\\<>~|&;$*?#()`%=])re");
    if (!program.contains(NeedsQuoting))
        return program + " %F";
    // The shell gets the program as $0 and the files as "$@", so it does not parse either as shell
    // text.
    return "/bin/sh -c " + ExecArgument(R"(exec "$0" "$@")") + ' ' + ExecArgument(program) + " %F";
}

QString LauncherPath(const QString& name)
{
    // Each run of other characters becomes one dash: "Tools My App 2.0" gives
    // tools-my-app-2-0.desktop. Equal names give equal paths, so a repeated item replaces its
    // launcher, and WriteAssociation finds the one to delete.
    static const QRegularExpression Other("[^a-z0-9]+");
    return DataDirectory("applications/") + name.toLower().replace(Other, "-") + ".desktop";
}

void WriteDataFile(const QString& path, const QStringList& lines)
{
    ForceDirectories(QFileInfo(path).path());
    ReplaceFile(path, (lines.join('\n') + '\n').toStdString());
}

void WriteLauncher(const QString& path, const QString& name, const QString& program, const QString& lastLines)
{
    const QFileInfo file(program);
    // Exec is escaped twice, by ExecLine for the command line and by EntryValue for the file
    // format: the backslash in \$ is written as two.
    QStringList lines{"[Desktop Entry]", "Type=Application", "Name=" + EntryValue(name),
                      "Exec=" + EntryValue(ExecLine(program)),
                      // Hides the launcher once the program is gone.
                      "TryExec=" + EntryValue(program)};
    const QString icon = TOwnName(file.completeBaseName() + ".ico").FoundIn(file.path());
    lines << "Icon=" + (FileExists(icon) ? EntryValue(icon) : "system-software-install");
    WriteDataFile(path, lines << lastLines);
}

// A desktop without such a tool has no such cache either.
void RefreshCache(const QString& tool, const QString& directory)
{
    if (!DirectoryExists(directory) || QStandardPaths::findExecutable(tool).isEmpty())
        return;
    QProcess process;
    process.start(tool, {directory});
    // waitForFinished gives up after Qt's default 30 seconds, and also fails if the tool could not
    // start.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw EInOutError("update", directory,
                          QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
}

} // namespace

bool TDdeClientConv::ExecuteMacro(const QString& command)
{
    // The arguments run up to the last ")]", so quoted ones may hold brackets and line breaks.
    // Without a match the verb is empty, which no branch accepts.
    static const QRegularExpression Macro(R"(\A\[(\w+)\((.*)\)\]\s*\z)",
                                          QRegularExpression::DotMatchesEverythingOption);
    const auto match = Macro.match(command);
    const QString verb = match.captured(1).toLower();
    // Malformed arguments become an empty list, which fails the counts that creategroup and
    // additem ask for.
    const QStringList arguments = ParseArguments(match.captured(2)).value_or(QStringList());

    try {
        if (verb == "creategroup" && arguments.size() == 1) {
            ForceDirectories(DataDirectory("applications"));
            Group = arguments[0];
        } else if (verb == "additem" && arguments.size() == 2 && !Group.isEmpty()) {
            AddItem(arguments[0], arguments[1]);
        } else {
            // The menu notices new launchers by itself, and has no group windows to show.
            return verb == "reload" || (verb == "showgroup" && arguments.value(0) == Group);
        }
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}

void TDdeClientConv::AddItem(const QString& program, const QString& name) const
{
    WriteLauncher(LauncherPath(Group + ' ' + name), name, program,
                  "Categories=Utility;\nKeywords=" + EntryValue(Group) + ';');
}

QString MacroArgument(const QString& text)
{
    static const QRegularExpression Special(R"([\s",()\[\]])");
    // The reverse of ParseArguments: a"b becomes "a""b".
    return text.contains(Special) ? '"' + QString(text).replace('"', "\"\"") + '"' : text;
}

void WriteAssociation(const QString& extension, const QString& command, const QString& program)
{
    TIniFile::Update("win.ini", [&](TIniFile& ini) { ini.WriteString("Extensions", extension, command); });

    const QString type = "application/x-" + extension;
    const QString package = DataDirectory("mime/packages/application-x-" + extension + ".xml");
    const QString handler = LauncherPath("open " + extension);
    if (!program.isEmpty()) {
        WriteDataFile(package,
                      {R"(<?xml version="1.0" encoding="UTF-8"?>)",
                       R"(<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">)",
                       "  <mime-type type=\"" + type + "\">",
                       "    <comment>" + extension.toUpper() + " file</comment>",
                       "    <glob pattern=\"*." + extension + "\"/>", "  </mime-type>", "</mime-info>"});
        WriteLauncher(handler, ProductSection, program, "NoDisplay=true\nMimeType=" + type + ';');
    } else if (PathExists(package) || PathExists(handler)) {
        DeleteFile(package);
        DeleteFile(handler);
    } else {
        // Nothing was registered with the desktop, so its caches need no rebuilding.
        return;
    }
    RefreshCache("update-mime-database", DataDirectory("mime"));
    RefreshCache("update-desktop-database", DataDirectory("applications"));
}
