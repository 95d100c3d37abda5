// What a deck window lists: the records that pass the four filters, as row texts.
#pragma once

#include "core/Deckcard.h"
#include "core/Numbers.h"

#include <string>
#include <vector>

// The texts of the four filter boxes, in Windows-1252.
struct TDeckFilter
{
    std::string Color{AllEntry};
    std::string Edition{AllEntry};
    std::string Spell{AllEntry};
    std::string Artist{AllEntry};
};

// The rows are UTF-8, since a currency symbol need not fit the records' encoding.
std::vector<std::string> DeckRows(const TDeck& cards, const TDeckFilter& filter, const TRegional& regional);

// The entries of the artist filter: "-ALL-" and each artist of the deck once, sorted.
std::vector<std::string_view> ArtistEntries(const TDeck& cards);
