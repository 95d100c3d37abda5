/*
 * Takes both readings from the Linux kernel, by way of the /proc file system and sysconf.
 */
#include "platform/Sysinfo.h"

#include "platform/Files.h"

#include <QDir>
#include <QRegularExpression>

#include <unistd.h>

std::int64_t GetFreeSpace()
{
    const QString report = "/proc/meminfo";
    const auto match =
        QRegularExpression(R"(MemAvailable:\s*(\d+) kB)").match(QString::fromStdString(ReadFile(report)));
    if (!match.hasMatch())
        throw EInOutError("read", report, "It does not tell the free memory.");
    return match.captured(1).toLongLong() * 1024;
}

int GetFreeSystemResources()
{
    const std::int64_t limit = sysconf(_SC_OPEN_MAX);
    // Sockets and pipes show up here as links to no existing path, which QDir lists only with the
    // System filter.
    const std::int64_t used =
        QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    // With a limit of 1024 and 256 handles in use, this gives 768 * 100 / 1024 = 75.
    return static_cast<int>(std::max<std::int64_t>(0, limit - used) * 100 / limit);
}
