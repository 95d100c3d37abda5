/*
 * Gives each test a temporary home by pointing the environment at it, and can fill it with an
 * installed tree. The variables belong to the whole process and are not put back, so the sandbox
 * made last is the one in force.
 */
#include "tests/support/Sandbox.h"

#include "platform/Files.h"
#include "platform/Inifile.h"
#include "setup/Filetab.h"
#include "tools/Cardpool.h"

#include <QFileInfo>

TSandbox::TSandbox()
{
    qputenv("HOME", Root.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
    qputenv("XDG_DATA_HOME", Path("data").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    // With no print server there, nothing can go to the user's printer.
    qputenv("CUPS_SERVER", Path("no-printers").toUtf8());
}

void TSandbox::Install(const QString& pool) const
{
    // The programs are left out, as tests run the forms in their own process. The card files are
    // then written over from the pool.
    for (const TInstallFile& file : FileTable)
        if (const QString name = TOwnName(file.Dst).SpelledIn({}); !name.endsWith(".EXE"))
            Put("home/" + name, ReadFile(HOME_DIR "/" + name));
    const TCardPool cards = ReadPool(pool);
    Put("home/BIN/QVX20.DAT", CardDatabaseOf(cards));
    Put("home/BIN/QVX202.DAT", CardTextFileOf(cards));
    TIniFile::Update(SettingsFileName,
                     [this](TIniFile& ini) { ini.WriteString(ProductSection, "HomePath", Path("home\\")); });
}

QString TSandbox::Put(const QString& name, std::string_view bytes) const
{
    ForceDirectories(QFileInfo(Path(name)).path());
    ReplaceFile(Path(name), bytes);
    return Path(name);
}

std::string TSandbox::Get(const QString& name) const
{
    return ReadFile(Path(name));
}

TFullDisk::TFullDisk(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &Before);
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
    // limit again without special rights.
    const rlimit limit{bytes, Before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TFullDisk::~TFullDisk()
{
    setrlimit(RLIMIT_FSIZE, &Before);
}
