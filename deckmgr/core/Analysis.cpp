/*
 * Works out price statistics, a land recommendation and a random hand from a deck, counting each
 * row by its quantity. The functions keep no state between calls; DrawEight changes just its own
 * copy of the deck and the generator passed to it.
 */
#include "core/Analysis.h"

namespace {

constexpr int CardsPerLand = 3;

// Worked out in extended precision, but kept as a 32-bit float after every row.
float AddValue(float sum, const TDeckCard& card)
{
    return static_cast<float>(sum + card.Quantity * static_cast<long double>(card.Price));
}

void AddRow(TCategoryStatistics& category, const TDeckCard& card)
{
    category.CardCount += card.Quantity;
    category.CardValue = AddValue(category.CardValue, card);
    if (card.Price == 0)
        category.NoPriceRows.push_back(card.Name.Str());
    // Zero stands for "none yet", so the first row is taken whatever its price. Prices of 0, 2, 1
    // make the high 0, 2, 2 and the low 0, 2, 1.
    if (card.Price > category.HighPrice || category.HighPrice == 0) {
        category.HighPrice = card.Price;
        category.HighName = card.Name;
    }
    if ((card.Price > 0 && card.Price < category.LowPrice) || category.LowPrice == 0) {
        category.LowPrice = card.Price;
        category.LowName = card.Name;
    }
}

} // namespace

TOverview ComputeOverview(const TDeck& cards)
{
    TOverview overview;
    for (const TDeckCard& card : cards) {
        overview.DeckCount += card.Quantity;
        overview.DeckValue = AddValue(overview.DeckValue, card);
        // A card without a category still counts in the totals of the deck.
        if (const auto category = CategoryIndex(card.Color))
            AddRow(overview.ByCategory[*category], card);
    }
    for (TCategoryStatistics& category : overview.ByCategory)
        if (category.CardCount > 0)
            category.AveragePrice =
                static_cast<float>(category.CardValue / static_cast<long double>(category.CardCount));
    return overview;
}

TManaRecommendation RecommendMana(const TDeck& cards)
{
    const TColorCounts copies = CountCopiesByColor(cards);
    TManaRecommendation advice{.TotalCards = CountCopies(cards)};
    // Of 60 cards, 24 of them under 'L', the other 36 call for 12 lands; remainders are dropped.
    advice.Lands = (advice.TotalCards - copies[*CategoryIndex('L')]) / CardsPerLand;
    for (std::size_t i = 0; i < Categories.size(); ++i)
        if (!Categories[i].BasicLand.empty())
            advice.BasicLands[i] = copies[i] / CardsPerLand;
    return advice;
}

THand DrawEight(TDeck cards, std::mt19937_64& generator)
{
    THand hand;
    std::int64_t copiesLeft = CountCopies(cards);
    for (std::string& pick : hand) {
        if (copiesLeft == 0)
            break;
        std::int64_t target = std::uniform_int_distribution<std::int64_t>(1, copiesLeft)(generator);
        auto row = cards.begin();
        // With quantities 4, 1, 3 and a target of 5, the first row leaves 1, which falls in the
        // second row. Used-up rows are passed over, and a target of at most copiesLeft stops the
        // loop before the end.
        for (; target > row->Quantity; ++row)
            target -= row->Quantity;
        pick = row->Name.Str();
        --row->Quantity;
        --copiesLeft;
    }
    return hand;
}
