/*
 * Checks what is worked out from a deck: price statistics, land advice, sample hands and
 * tournament legality. The decks are built in place and go straight into the functions, so the
 * tests share no state. Quantities near or above 65535 appear on purpose, because totals must go
 * beyond what 16 bits hold. The random draws take their generator as an argument, which lets a
 * test fix the seed.
 */
#include "core/Analysis.h"
#include "core/Legality.h"
#include "tests/support/Cards.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(Overview, FindsEachCategorysPrices)
{
    // The '?' row counts toward the deck as well: 1 + 3 + 1 + 1 + 65535 = 65541 copies, and 3 * 2
    // + 65535 * 1 = 65541 in value.
    const TOverview overview =
        ComputeOverview({Card("free first", 'B', 1, 0), Card("high", 'B', 3, 2), Card("high too", 'B', 0, 2),
                         Card("low", 'B', 0, 1), Card("free last", 'B', 0, 0), Card("u1", 'U'),
                         Card("u2", 'U'), Card("odd", '?', 65535, 1)});
    EXPECT_EQ(overview.DeckCount, 65541);
    EXPECT_EQ(overview.DeckValue, 65541);

    // The average is per copy, the free one included: 6 / 4 = 1.5. Rows without copies still count
    // for the low price and the list of unpriced rows. A price of 0 is not a low price, and of two
    // equal high prices the first gives the name.
    const TCategoryStatistics& black = overview.ByCategory[*CategoryIndex('B')];
    EXPECT_EQ(std::tie(black.CardCount, black.CardValue, black.HighPrice, black.AveragePrice, black.LowPrice),
              std::tuple(4, 6.0F, 2.0F, 1.5F, 1.0F));
    EXPECT_EQ(black.HighName.View(), "high");
    EXPECT_EQ(black.LowName.View(), "low");
    EXPECT_THAT(black.NoPriceRows, ElementsAre("free first", "free last"));

    // Where no row has a price, the last row gives both names.
    const TCategoryStatistics& blue = overview.ByCategory[*CategoryIndex('U')];
    EXPECT_EQ(blue.HighName.View(), "u2");
    EXPECT_EQ(blue.LowName.View(), "u2");
    // No red cards at all: the average must be 0, not the result of 0 / 0.
    EXPECT_EQ(overview.ByCategory[*CategoryIndex('R')].AveragePrice, 0);
}

// From 16777216 on, a float can't hold odd whole numbers, so each added 1 is rounded away. A sum
// kept in double would end at 16777218.
TEST(Overview, KeepsItsSumsAsFloatsAfterEveryRow)
{
    EXPECT_EQ(
        ComputeOverview({Card("a", 'B', 1, 16777216), Card("b", 'B', 1, 1), Card("c", 'B', 1, 1)}).DeckValue,
        16777216);
}

TEST(Mana, IsALandForEveryThreeCards)
{
    const TManaRecommendation advice =
        RecommendMana({Card("b", 'B', 20), Card("u", 'U', 10), Card("l", 'L', 8), Card("a", 'A', 4),
                       Card("w", 'W', 60000)});
    // The 8 lands count in the total but ask for no further land: (60042 - 8) / 3 = 20011.
    EXPECT_EQ(advice.TotalCards, 60042);
    EXPECT_EQ(advice.Lands, 20011);
    // A third of each color, rounded down: 20 black cards give 6, 10 blue 3, 60000 white 20000.
    // These add up to less than Lands because artifacts get no basic land and fractions are
    // dropped.
    EXPECT_THAT(advice.BasicLands, ElementsAre(0, 0, 0, 6, 3, 0, 0, 20000));
}

TEST(DrawEight, DoesNotPutCardsBack)
{
    std::mt19937_64 generator(1);
    const THand hand = DrawEight({Card("none", 'B', 0), Card("a", 'B', 2), Card("b", 'B', 3)}, generator);
    // Five copies can't fill eight places. They come first, in any order, and the rest of the hand
    // stays empty.
    EXPECT_THAT(std::vector(hand.begin(), hand.begin() + 5),
                testing::UnorderedElementsAre("a", "a", "b", "b", "b"));
    EXPECT_THAT(std::vector(hand.begin() + 5, hand.end()), testing::Each(""));
}

TEST(DrawEight, GivesEveryCopyTheSameChance)
{
    constexpr int Hands = 20000;
    // Scaling the quantities leaves the odds alone, so both rounds expect the same averages; the
    // second one draws from 60000 copies.
    for (const int scale : {1, 1000}) {
        const TDeck cards{Card("a", 'B', scale), Card("b", 'B', 57 * scale), Card("c", 'B', 2 * scale)};
        std::mt19937_64 generator(7);
        std::map<std::string, double> picks;
        for (int i = 0; i < Hands; ++i)
            for (const std::string& name : DrawEight(cards, generator))
                picks[name] += 1.0 / Hands;
        // picks holds the average number per hand: eight draws from 60 copies, of which "a" is 1
        // and "c" is 2.
        EXPECT_NEAR(picks["a"], 8 * 1 / 60.0, 0.015);
        EXPECT_NEAR(picks["c"], 8 * 2 / 60.0, 0.015);
    }
}

TEST(Legality, ListsACardByTournamentType)
{
    // For Type 1, 1.5 and 2: R restricted, B banned, - neither.
    const std::vector<std::tuple<const char*, const char*, std::string>> cases{
        {"Black Lotus", "", "RBB"},
        {"black lotus", "", "---"},
        {"Balance", "Summon Legend", "RRR"},
        {"Mind Twist", "", "RBR"},
        {"Jedit", "Summon Legend", "R--"},
        {"Karakas", "Legendary Land", "R--"},
        {"Timetwister", "", "RBB"},
        {"Time Twister", "", "R--"},
        {"Braingeyser", "", "RRB"},
        {"Brain Geyser", "", "RR-"},
        {"Sword of the Ages", "", "RR-"},
        {"Shahrazad", "", "BB-"},
        {"Sharazhad", "", "BB-"},
        {"Vesuvan Doppelganger", "", "--B"},
        {"", "", "---"},
    };
    for (const auto& [name, spellType, expected] : cases) {
        // Four copies are just within the copy limit, so only the card's name and spell type
        // decide.
        TDeckCard card = Card(name, 'B', 4);
        card.SpellType = spellType;
        std::string verdicts;
        for (const char* type : {"Type1", "Type15", "Type2"}) {
            const TLegality found = CheckLegality({card}, type);
            // A card that was both restricted and banned, or listed twice, would add two letters
            // here and fail the comparison.
            const std::string verdict =
                std::string(found.Restricted.size(), 'R') + std::string(found.Banned.size(), 'B');
            verdicts += verdict.empty() ? "-" : verdict;
        }
        EXPECT_EQ(verdicts, expected) << name;
    }
}

TEST(Legality, TestsTheCopyLimitRowByRow)
{
    const TLegality found =
        CheckLegality({Card("Balance", 'W', 5), Card("Swamp", 'L', 4), Card("Swamp", 'L', 4)}, "Type2");
    // The fifth Balance adds an entry of its own in front of the restriction. The two Swamp rows
    // add none, though together they make 8.
    EXPECT_THAT(found.Restricted, ElementsAre("Balance - More than 4", "Balance"));
}

} // namespace
