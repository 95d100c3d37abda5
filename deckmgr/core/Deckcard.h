// The deck record, and the deck file: records of 149 bytes, one after another, and nothing else.
#pragma once

#include "core/Catalog.h"
#include "core/Shortstr.h"

#include <cstdint>
#include <vector>

// One card in one edition.
struct TDeckCard
{
    TShortString<40> Name{};
    char Color = 0;
    TShortString<4> Edition{};
    TShortString<10> Mana{};
    std::uint16_t Quantity = 0;
    TShortString<2> Rarity{};
    TShortString<40> Artist{};
    TShortString<40> SpellType{};
    float Price = 0; // of one copy; 0 means not priced

    bool operator==(const TDeckCard&) const = default;
};

using TDeck = std::vector<TDeckCard>;

inline constexpr std::size_t DeckRecordSize = 149;

std::string EncodeDeck(const TDeck& cards);

// The whole records among the bytes. Any 149 bytes are a record.
TDeck DecodeDeck(std::string_view bytes);

// The first record of that name and edition, or null.
const TDeckCard* FindDeckCard(const TDeck& cards, std::string_view name, std::string_view edition);

using TColorCounts = TPerCategory<std::int64_t>;

TColorCounts CountRecordsByColor(const TDeck& cards);
TColorCounts CountCopiesByColor(const TDeck& cards);
std::int64_t CountCopies(const TDeck& cards);
