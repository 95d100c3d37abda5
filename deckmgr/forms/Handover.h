// The temporary file through which a deck window hands its records to a dialog. Failures throw.
#pragma once

#include "core/Deckcard.h"

void HandOverDeck(const TDeck& cards);
TDeck ReadHandedOverDeck();

// Reads the file and deletes it.
TDeck TakeHandedOverDeck();

// For the two dialogs that have their own message for a missing file: shows it and returns true.
bool ReportMissingHandOver();

// Never fails: a file that stays does no harm, since every command writes it anew.
void DeleteHandedOverDeck();
