// Paths and files. A path is the host's, and is taken as it stands: letter case counts, and "\" is a letter
// like any other. The programs' own names and the settings' way of writing paths become paths here, through
// TOwnName and the functions with "Stored" in their names.
#pragma once

#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A failed file operation, with a message for the user.
class EInOutError : public std::runtime_error
{
public:
    // "Cannot <action> <path>." and the reason on a line of its own.
    EInOutError(const QString& action, const QString& path, const QString& reason);
};

QString JoinPath(const QString& directory, const QString& name);
QString ExtractFileName(const QString& path);

// The absolute path of the same file, without "." and a trailing "/". A relative path starts from the given
// directory, or else from the current one.
QString ExpandFileName(const QString& path, const QString& directory = {});

// The same for what was typed into a dialog, where "~" is the user's home directory.
QString ExpandTypedName(const QString& typed, const QString& directory);

// The same for a parameter of the command line. Throws EInOutError for one that is not UTF-8.
QString ExpandParameter(const QString& parameter);

// What the programs call a file of their own, from one of their directories on: "bin\qvx20.dat".
class TOwnName
{
public:
    explicit TOwnName(const QString& name) : Parts(name.split('\\', Qt::SkipEmptyParts)) {}

    // Its path in just this spelling: the one to write or delete.
    QString SpelledIn(const QString& directory) const;

    // Its path in whichever letter case the whole of it exists, capitals first: the one to read.
    QString FoundIn(const QString& directory) const;

private:
    QStringList Parts;
};

// The settings hold a path as it is, or as an own name after "C:", the root. A directory ends in a backslash.
QString PathOfStored(const QString& stored);
QString DirectoryOfStored(const QString& stored);
QString StoredDirectory(const QString& directory);

// Where settings files live: $XDG_CONFIG_HOME/quorvel.
QString WindowsDirectory();

// Whether anything at all has this name, readable or not.
bool PathExists(const QString& path);
bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);

// The free bytes of the file system that holds the directory, or -1.
std::int64_t DiskFree(const QString& directory);

struct TPartialRead
{
    std::string Bytes;
    QString Failure; // why the reading stopped early; empty when it did not
};

TPartialRead ReadWhatIsReadable(const QString& path);

// Tells whether it could; only an empty directory can be removed.
bool RemoveDirectory(const QString& path);

// The rest throw EInOutError.

std::string ReadFile(const QString& path);
std::int64_t FileSize(const QString& path);

enum class TFileKind { Data, Program };

// The one way in which files are written: whole or not at all, even if the program is killed meanwhile.
void ReplaceFile(const QString& path, std::string_view bytes, TFileKind kind = TFileKind::Data);

// A file that is not there counts as deleted.
void DeleteFile(const QString& path);

// Creates the directory and any missing parents.
void ForceDirectories(const QString& path);
