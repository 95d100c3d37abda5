// A home, settings and an installed tree of a test's own.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <sys/resource.h>

class TSandbox
{
public:
    TSandbox();

    QString Path(const QString& name = {}) const { return Root.path() + '/' + name; }

    // Lays the built tree out in "home" and points the settings at it. The cards are those of the pool, a
    // folder of set files or the starter pool's file.
    void Install(const QString& pool = STARTER_POOL) const;

    // Writes a file, and its directories, and returns its path.
    QString Put(const QString& name, std::string_view bytes) const;
    std::string Get(const QString& name) const;

private:
    QTemporaryDir Root;
};

// While one of these lives, no file can grow beyond that size.
class TFullDisk
{
public:
    explicit TFullDisk(rlim_t bytes = 10);
    ~TFullDisk();
    Q_DISABLE_COPY_MOVE(TFullDisk)

private:
    rlimit Before{};
};

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
