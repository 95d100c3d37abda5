// Prints the home directory that the deck manager will use, after setting it to the given one if the
// settings have none.
#include "platform/Files.h"
#include "platform/Inifile.h"
#include "tools/Tool.h"

namespace {

void SettleHome(const QStringList& arguments)
{
    QString home = TIniFile::Open(SettingsFileName).ReadString(ProductSection, "HomePath", {});
    if (home.isEmpty()) {
        home = WithTrailingBackslash(ExpandFileName(arguments[0]));
        TIniFile::Update(SettingsFileName,
                         [&](TIniFile& ini) { ini.WriteString(ProductSection, "HomePath", home); });
    }
    std::cout << HostPath(home).toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return RunTool("DEFAULT_HOME", SettleHome);
}
