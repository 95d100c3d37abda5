// The restricted and banned lists of the three tournament types, and the check of a deck against them.
#pragma once

#include "core/Deckcard.h"

#include <string>
#include <vector>

// Lines for the user, in the order of the deck's rows.
struct TLegality
{
    std::vector<std::string> Restricted; // also the rows of more than four copies
    std::vector<std::string> Banned;
};

// The type is "Type1" or "Type15"; anything else is Type 2.
TLegality CheckLegality(const TDeck& cards, std::string_view tournamentType);
