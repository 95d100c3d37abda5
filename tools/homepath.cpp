// Prints the home directory that the deck manager will use, after setting it to the given one if the
// settings have none, or one that is gone.
#include "platform/Files.h"
#include "platform/Inifile.h"
#include "tools/Tool.h"

namespace {

void SettleHome(const QStringList& arguments)
{
    QString home =
        DirectoryOfStored(TIniFile::Open(SettingsFileName).ReadString(ProductSection, "HomePath", {}));
    if (!DirectoryExists(home)) {
        if (!home.isEmpty())
            std::cerr << "Quorvel's former home, " << home.toStdString() << ", is gone.\n";
        home = ExpandFileName(arguments[0]);
        TIniFile::Update(SettingsFileName, [&](TIniFile& ini) {
            ini.WriteString(ProductSection, "HomePath", StoredDirectory(home));
        });
    }
    std::cout << home.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return RunTool("DEFAULT_HOME", SettleHome);
}
