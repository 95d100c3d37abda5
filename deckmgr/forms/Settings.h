// The deck manager's way to its settings file. A refused write is reported and stops nothing.
#pragma once

#include "platform/Inifile.h"

TIniFile ReadSettings();
void WriteSettings(const std::function<void(TIniFile&)>& change);

// While one of these lives, only the first refused write is reported: an exit writes once for every window.
class TSettingsCommand
{
public:
    TSettingsCommand();
    ~TSettingsCommand();
    Q_DISABLE_COPY_MOVE(TSettingsCommand)
};
