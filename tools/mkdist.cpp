// Lays out the distribution files of the setup program's file table from an installed tree.
#include "platform/Files.h"
#include "setup/Filetab.h"
#include "tools/Tool.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

std::string Compress(const std::string& bytes)
{
    // mscompress writes its result beside its input.
    const QTemporaryDir scratch;
    const QString plain = scratch.filePath("file");
    ReplaceFile(plain, bytes);
    if (QProcess::execute("mscompress", {plain}) != 0)
        throw EInOutError("compress", plain, "mscompress failed.");
    return ReadFile(plain + '_');
}

void LayOut(const QStringList& arguments)
{
    ForceDirectories(arguments[1]);
    for (const TInstallFile& file : FileTable) {
        const QString name = file.Src;
        const std::string bytes = ReadFile(TOwnName(file.Dst).SpelledIn(arguments[0]));
        ReplaceFile(JoinPath(arguments[1], name), name.endsWith('_') ? Compress(bytes) : bytes,
                    name.endsWith(".EXE") ? TFileKind::Program : TFileKind::Data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return RunTool("HOME DIST", LayOut);
}
