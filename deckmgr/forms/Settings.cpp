/*
 * Reads and updates one settings file, and lets nested commands share a single error report.
 */
#include "forms/Settings.h"

#include "platform/Files.h"
#include "platform/Messages.h"

namespace {

int CommandDepth = 0;
bool Reported = false;

} // namespace

TIniFile ReadSettings()
{
    return TIniFile::Open(SettingsFileName);
}

void WriteSettings(const std::function<void(TIniFile&)>& change)
{
    // Covers a lone write too: the depth goes from 0 to 1 and back, which clears Reported. Inside
    // a command it only returns to 1.
    const TSettingsCommand command;
    try {
        TIniFile::Update(SettingsFileName, change);
    } catch (const EInOutError& error) {
        if (!std::exchange(Reported, true))
            ShowException(error);
    }
}

TSettingsCommand::TSettingsCommand()
{
    ++CommandDepth;
}

TSettingsCommand::~TSettingsCommand()
{
    if (--CommandDepth == 0)
        Reported = false;
}
