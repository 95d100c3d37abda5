/*
 * Resolves paths against the real directories, and reads, replaces and deletes files.
 * ExpandFileName is the base for typed names, command line parameters and link targets, while own
 * names and stored paths go through FindSpelling, which ignores letter case. ReplaceFile finds the
 * file behind any links, writes and syncs a temporary file, and then commits it in one step. Some
 * functions report failure in their result, as DiskFree does with -1; others throw EInOutError.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <filesystem>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// As many as the kernel follows.
constexpr int MostLinks = 40;

QByteArray NativeName(const QString& path)
{
    return QFile::encodeName(path);
}

// Qt puts a stand-in where it can't decode a name's bytes, which makes it the name of another file.
QString Decodable(const QString& action, const QString& path)
{
    if (path.contains(QChar::ReplacementCharacter))
        throw EInOutError(action, path, "The name is not valid UTF-8. Rename the file or its directory.");
    return path;
}

// If no spelling exists whole, the result is one that begins in an existing directory.
QString FindSpelling(const QString& directory, const QStringList& parts)
{
    if (parts.isEmpty())
        return directory;
    QString nearest;
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System;
    for (const QString& entry : QDir(directory).entryList(everything, QDir::Name)) {
        if (entry.compare(parts.first(), Qt::CaseInsensitive) != 0)
            continue;
        // Follows each matching entry to the end, since the first may be a dead end. For
        // BIN\A.DAT, with an empty "Bin" beside "bin/a.dat", the first try gives "Bin/A.DAT",
        // which does not exist, and the second finds "bin/a.dat".
        QString path = FindSpelling(JoinPath(directory, entry), parts.mid(1));
        if (QFileInfo::exists(path))
            return path;
        // Kept in case no spelling exists whole; the first match wins.
        if (nearest.isEmpty())
            nearest = path;
    }
    return nearest.isEmpty() ? JoinPath(directory, parts.join('/')) : nearest;
}

// Where ".." leads from here. After a link, that is not the directory that holds the link.
QString ParentOf(const QString& directory)
{
    const QFileInfo info(directory);
    // Keeps the ".." after something that is missing or no directory, so that the path fails when
    // used instead of quietly naming another place.
    if (!info.isDir())
        return JoinPath(directory, "..");
    // If /a/link leads to /x/y, the parent of /a/link is /x, not /a.
    return info.isSymLink() ? QFileInfo(info.canonicalFilePath()).path() : info.path();
}

// QSaveFile follows links too, but works out the ".." in them from the text alone.
QString LinkTarget(const QString& path)
{
    QString target = ExpandFileName(path);
    for (int links = 0; links < MostLinks; ++links) {
        std::error_code noLink;
        // Fails on a file that is no link or does not exist, which is the normal way out of the
        // loop.
        const auto next = std::filesystem::read_symlink(NativeName(target).toStdString(), noLink);
        if (noLink)
            break;
        // A relative link starts from the directory that holds it, not from the current one.
        target =
            Decodable("write", ExpandFileName(QFile::decodeName(next.c_str()), QFileInfo(target).path()));
    }
    return target;
}

// Returns when the bytes are on the disk; on a failure, errno tells why.
bool WriteThrough(int handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may take just part of the bytes, so the loop goes on with the rest. An interrupted
        // call is repeated.
        const ssize_t written = write(handle, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    // Some file systems have no way to sync.
    return fsync(handle) == 0 || errno == EINVAL;
}

} // namespace

EInOutError::EInOutError(const QString& action, const QString& path, const QString& reason)
    : std::runtime_error(("Cannot " + action + ' ' + path + ".\n" + reason).toStdString())
{
}

QString JoinPath(const QString& directory, const QString& name)
{
    // An empty directory leaves the name relative; adding "/" would move it to the root.
    return directory.isEmpty() || directory.endsWith('/') ? directory + name : directory + '/' + name;
}

QString ExtractFileName(const QString& path)
{
    // Empty for a path that ends in "/".
    return path.section('/', -1);
}

QString ExpandFileName(const QString& path, const QString& directory)
{
    // From /x, "a//./b/" becomes /x/a/b. Each ".." is looked up on the disk as it comes, so the
    // result depends on the links there.
    QString expanded = path.startsWith('/') ? "/" : directory.isEmpty() ? QDir::currentPath() : directory;
    for (const QString& name : path.split('/', Qt::SkipEmptyParts))
        if (name != ".")
            expanded = name == ".." ? ParentOf(expanded) : JoinPath(expanded, name);
    return expanded;
}

QString ExpandTypedName(const QString& typed, const QString& directory)
{
    // "~name" is not a home directory here, but an ordinary file name.
    const bool inHome = typed == "~" || typed.startsWith("~/");
    return ExpandFileName(inHome ? QDir::homePath() + typed.sliced(1) : typed, directory);
}

QString ExpandParameter(const QString& parameter)
{
    // Checked after expanding, so that the name of the current directory is covered too.
    return Decodable("open", ExpandFileName(parameter));
}

QString TOwnName::SpelledIn(const QString& directory) const
{
    return JoinPath(directory, Parts.join('/'));
}

QString TOwnName::FoundIn(const QString& directory) const
{
    return FindSpelling(directory, Parts);
}

QString PathOfStored(const QString& stored)
{
    static const QRegularExpression Root(R"(\A[Cc]:([\\/]|\z))");
    // "C:\bin\a.dat" is looked up as bin/a.dat under "/", in any letter case. "C:" alone gives
    // "/", and whatever has no such start is returned unchanged. Slashes are turned round because
    // TOwnName splits at backslashes.
    return stored.contains(Root) ? TOwnName(stored.sliced(2).replace('/', '\\')).FoundIn("/") : stored;
}

QString DirectoryOfStored(const QString& stored)
{
    // Taking the separator off these would leave an empty path.
    if (stored == "\\" || stored == "/")
        return "/";
    return PathOfStored(stored.endsWith('\\') || stored.endsWith('/') ? stored.chopped(1) : stored);
}

QString StoredDirectory(const QString& directory)
{
    // The root becomes "C:\", which DirectoryOfStored turns back into "/"; /home/u becomes
    // "/home/u\".
    return (directory == "/" ? "C:" : directory) + '\\';
}

QString WindowsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quorvel";
}

bool PathExists(const QString& path)
{
    // What lies in a directory that we may not enter has to count as there.
    return access(NativeName(path).constData(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool DirectoryExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

std::int64_t DiskFree(const QString& directory)
{
    struct statvfs volume = {};
    if (statvfs(NativeName(directory).constData(), &volume) != 0)
        return -1;
    // f_bavail leaves out the blocks reserved for the superuser. It counts in units of f_frsize:
    // 1000 blocks of 4096 bytes give 4096000.
    return static_cast<std::int64_t>(volume.f_bavail * volume.f_frsize);
}

TPartialRead ReadWhatIsReadable(const QString& path)
{
    QFile file(path);
    // A pipe or a device might never end.
    if (file.exists() && !FileExists(path))
        return {.Bytes = {}, .Failure = "It is not a regular file."};
    // A missing file passes the check above and gets its message here.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {.Bytes = {}, .Failure = file.errorString()};

    TPartialRead read;
    std::array<char, 0x10000> block{};
    qint64 count = 0;
    // read gives 0 at the end and -1 on an error. What came before an error stays in Bytes.
    while ((count = file.read(block.data(), block.size())) > 0)
        read.Bytes.append(block.data(), count);
    if (count < 0)
        read.Failure = file.errorString();
    return read;
}

bool RemoveDirectory(const QString& path)
{
    return rmdir(NativeName(path).constData()) == 0;
}

std::string ReadFile(const QString& path)
{
    TPartialRead read = ReadWhatIsReadable(path);
    if (!read.Failure.isEmpty())
        throw EInOutError("read", path, read.Failure);
    // A member is not moved by a plain return, so this saves copying the whole file.
    return std::move(read.Bytes);
}

std::int64_t FileSize(const QString& path)
{
    QFile file(path);
    // Opening first means that a file we may not read throws instead of giving a size.
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError("open", path, file.errorString());
    return file.size();
}

void ReplaceFile(const QString& path, std::string_view bytes, TFileKind kind)
{
    // Writing to the link's target keeps the link itself in place. If anything below throws, the
    // file is not committed and the old contents remain.
    QSaveFile file(LinkTarget(path));
    const auto check = [&](bool done) {
        if (!done)
            throw EInOutError("write", path, file.errorString());
    };

    check(file.open(QIODevice::WriteOnly));
    // QSaveFile's own writing overlooks a failed flush or sync, and loses the reason for a short write.
    if (!WriteThrough(file.handle(), bytes))
        throw EInOutError("write", path, qt_error_string(errno));
    // Done before the commit, so that a new program does not appear under its name without being
    // executable.
    if (kind == TFileKind::Program)
        check(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    check(file.commit());
}

void DeleteFile(const QString& path)
{
    // unlink removes a link itself, not the file it leads to.
    if (unlink(NativeName(path).constData()) != 0 && errno != ENOENT && errno != ENOTDIR)
        throw EInOutError("delete", path, qt_error_string(errno));
}

void ForceDirectories(const QString& path)
{
    // With an error code the library does not throw its own exception for a failed call, so
    // callers get EInOutError. A directory that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(NativeName(path).toStdString(), error);
    if (error)
        throw EInOutError("create the directory", path, qt_error_string(error.value()));
}
