#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <filesystem>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString WithHostSeparators(QString path)
{
    path.replace('\\', '/');
    if (path.compare("C:", Qt::CaseInsensitive) == 0 || path.startsWith("C:/", Qt::CaseInsensitive))
        path.replace(0, 2, '/');
    return path;
}

QString FindName(const QString& directory, const QString& name)
{
    if (QFileInfo::exists(directory + name))
        return name;
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System;
    for (const QString& entry : QDir(directory).entryList(everything, QDir::Name))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

QByteArray NativeName(const QString& path)
{
    return QFile::encodeName(HostPath(path));
}

// Returns when the bytes are on the disk; on a failure, errno tells why.
bool WriteThrough(int handle, std::string_view bytes)
{
    while (!bytes.empty()) {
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
    : std::runtime_error(("Cannot " + action + ' ' + HostPath(path) + ".\n" + reason).toStdString())
{
}

QString HostPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QString spelled = IsAbsolutePath(path) ? path : QDir::currentPath() + '/' + path;
    // A backslash may also be part of a real name.
    if (spelled.startsWith('/') && !spelled.contains("//") && QFileInfo::exists(spelled))
        return spelled;

    QString found;
    for (const QString& name : WithHostSeparators(spelled).split('/', Qt::SkipEmptyParts))
        found += '/' + FindName(found + '/', name);
    return found.isEmpty() ? "/" : found;
}

QString ExpandFileName(const QString& path)
{
    return QDir::cleanPath(HostPath(path));
}

bool IsAbsolutePath(const QString& path)
{
    return WithHostSeparators(path).startsWith('/');
}

QString ExtractFileName(const QString& path)
{
    return WithHostSeparators(path).section('/', -1);
}

QString WithTrailingBackslash(const QString& directory)
{
    return WithoutTrailingBackslash(directory) + '\\';
}

QString WithoutTrailingBackslash(const QString& directory)
{
    if (!directory.endsWith('\\') && !directory.endsWith('/'))
        return directory;
    return directory.size() == 1 ? "C:" : directory.chopped(1);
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
    return QFileInfo(HostPath(path)).isFile();
}

bool DirectoryExists(const QString& path)
{
    return QFileInfo(HostPath(path)).isDir();
}

std::int64_t DiskFree(const QString& directory)
{
    struct statvfs volume = {};
    if (statvfs(NativeName(directory).constData(), &volume) != 0)
        return -1;
    return static_cast<std::int64_t>(volume.f_bavail * volume.f_frsize);
}

TPartialRead ReadWhatIsReadable(const QString& path)
{
    QFile file(HostPath(path));
    // A pipe or a device might never end.
    if (file.exists() && !FileExists(path))
        return {.Bytes = {}, .Failure = "It is not a regular file."};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {.Bytes = {}, .Failure = file.errorString()};

    TPartialRead read;
    std::array<char, 0x10000> block{};
    qint64 count = 0;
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
    return std::move(read.Bytes);
}

std::int64_t FileSize(const QString& path)
{
    QFile file(HostPath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError("open", path, file.errorString());
    return file.size();
}

void ReplaceFile(const QString& path, std::string_view bytes, TFileKind kind)
{
    QSaveFile file(HostPath(path));
    const auto check = [&](bool done) {
        if (!done)
            throw EInOutError("write", path, file.errorString());
    };

    check(file.open(QIODevice::WriteOnly));
    // QSaveFile's own writing overlooks a failed flush or sync, and loses the reason for a short write.
    if (!WriteThrough(file.handle(), bytes))
        throw EInOutError("write", path, qt_error_string(errno));
    if (kind == TFileKind::Program)
        check(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    check(file.commit());
}

void DeleteFile(const QString& path)
{
    if (unlink(NativeName(path).constData()) != 0 && errno != ENOENT && errno != ENOTDIR)
        throw EInOutError("delete", path, qt_error_string(errno));
}

void ForceDirectories(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(NativeName(path).toStdString(), error);
    if (error)
        throw EInOutError("create the directory", path, qt_error_string(error.value()));
}
