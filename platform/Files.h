// Paths and files. Every function takes a path as the programs write it: "\" or "/" between the names, "C:"
// for the root, and letter case of no account unless the name exists as spelled.
#pragma once

#include <QString>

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

// The path as this host spells it: absolute, and fit to be shown to the user.
QString HostPath(const QString& path);

// The same without "." and ".." and without a trailing separator.
QString ExpandFileName(const QString& path);

bool IsAbsolutePath(const QString& path);
QString ExtractFileName(const QString& path);
QString WithTrailingBackslash(const QString& directory);
QString WithoutTrailingBackslash(const QString& directory);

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
