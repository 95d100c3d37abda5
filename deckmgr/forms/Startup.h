// The dialogs that are created once, behind the splash window, and reused for the whole run.
#pragma once

void CreateDialogs();
