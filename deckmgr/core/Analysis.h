// Three things that can be worked out from a deck: its price statistics, the lands that it calls for, and a
// sample hand.
#pragma once

#include "core/Deckcard.h"

#include <array>
#include <random>
#include <string>
#include <vector>

struct TCategoryStatistics
{
    std::int64_t CardCount = 0;
    float CardValue = 0;
    float HighPrice = 0;
    float AveragePrice = 0; // over all copies, priced or not
    float LowPrice = 0;     // the lowest above zero
    TShortString<40> HighName;
    TShortString<40> LowName;
    std::vector<std::string> NoPriceRows;
};

struct TOverview
{
    TPerCategory<TCategoryStatistics> ByCategory;
    std::int64_t DeckCount = 0;
    float DeckValue = 0;
};

TOverview ComputeOverview(const TDeck& cards);

// One land for every three other cards; one basic land for every three cards of its colour.
struct TManaRecommendation
{
    std::int64_t TotalCards = 0;
    std::int64_t Lands = 0;
    TColorCounts BasicLands{};
};

TManaRecommendation RecommendMana(const TDeck& cards);

// Card names in drawing order. A deck of fewer than eight copies leaves the last ones empty.
using THand = std::array<std::string, 8>;

// Draws without putting back; every copy has the same chance.
THand DrawEight(TDeck cards, std::mt19937_64& generator);
