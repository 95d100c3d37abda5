// The deck manager as its start-up leaves it, without the splash window's wait.
#pragma once

#include "tests/support/Sandbox.h"

#include <QStringList>

// Creates the forms on an installed sandbox and shows the main window.
void StartDeckManager(const TSandbox& box, const QStringList& deckFiles = {});

// Runs a menu command, if it is enabled.
void Command(const QString& item);
