/*
 * Makes the card files from a pool and reads them back with the program's own readers, so that
 * writers and readers have to agree. CollectionOf loads a pool's database into the shared MemCards
 * and looks the cards up again; ExpectUsable then checks texts, prices, filters and legality on
 * the result. The other tests cover long texts, damaged set files and an example deck that must
 * have been built beforehand.
 */
#include "tools/Cardpool.h"
#include "core/Ansi.h"
#include "core/Cardutil.h"
#include "core/Deckrows.h"
#include "core/Inventory.h"
#include "core/Legality.h"
#include "core/Pricelist.h"
#include "forms/Formutil.h"
#include "platform/Files.h"
#include "tests/support/Cards.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace {

// Joins the lines with single blanks, so that it does not matter where the writer broke them.
QString WordsOf(const TCardText::TLines& lines)
{
    QString text;
    for (const std::string& line : lines)
        text += FromAnsi(line) + ' ';
    return text.simplified();
}

// One record for each card of the pool, through the program's own readers.
TDeck CollectionOf(const TCardPool& pool)
{
    MemCards = ReadCardDatabase(CardDatabaseOf(pool), [] {});
    // Stays in the pool's order, because ExpectAllPrices pairs cards and pool by index.
    TDeck cards;
    for (const TPoolCard& card : pool)
        cards.push_back(FindCardData(ToAnsi(card.Name), ToAnsi(card.Edition)).value());
    return cards;
}

void ExpectAllTexts(const TCardPool& pool)
{
    const std::string file = CardTextFileOf(pool);
    QSet<QString> seen;
    for (const TPoolCard& card : pool) {
        if (seen.contains(card.Name))
            continue;
        seen << card.Name;
        const TCardText text = ReadCardText(file, ToAnsi(card.Name), "AL", [] {}).value();
        EXPECT_EQ(WordsOf(text.Text), card.Rules.simplified());
        EXPECT_EQ(WordsOf(text.Flavor), card.Flavor.simplified());
        // Only the part before the slash is compared; a card without power has an empty one.
        EXPECT_EQ(FromAnsi(text.Power), card.PowerAndDefense.section('/', 0, 0));
    }
}

// Takes its own copy of the cards, since ApplyPriceLine writes the prices into them.
void ExpectAllPrices(const TCardPool& pool, TDeck cards)
{
    const std::string bytes = PriceListOf(pool, "02/07/96");
    TTextFile list(bytes);
    ASSERT_TRUE(ReadPriceListHeader(list));
    while (!list.Eof())
        ApplyPriceLine(list.ReadLine(), cards);
    for (std::size_t i = 0; i < pool.size(); ++i)
        EXPECT_EQ(std::lround(cards[i].Price * 100), SamplePriceInCents(pool[i], "02/07/96"))
            << cards[i].Name.View();
}

void ExpectUsable(const TCardPool& pool)
{
    const TDeck cards = CollectionOf(pool);
    ExpectAllTexts(pool);
    ExpectAllPrices(pool, cards);
    // An empty list here means that the pool lacks a kind of card that the program offers to
    // filter by.
    for (const std::string_view entry : SpellEntries)
        EXPECT_FALSE(DeckRows(cards, {.Spell = std::string(entry)}, Dollars()).empty()) << entry;
    for (const std::string_view entry : ColorEntries())
        EXPECT_FALSE(DeckRows(cards, {.Color = std::string(entry)}, Dollars()).empty()) << entry;
    for (const std::string_view entry : EditionEntries) {
        TInventory editor;
        editor.ListRelease(entry, AllEntry);
        EXPECT_FALSE(editor.Src.Rows.empty()) << entry;
    }
    EXPECT_THAT(CheckLegality(cards, "Type1").Restricted,
                testing::IsSupersetOf({"Nicol Bolas", "Timetwister"}));
}

TEST(CardPool, StarterPoolIsUsable)
{
    ExpectUsable(ReadPool(STARTER_POOL));
}

TEST(CardPool, FullPoolIsUsableAndBearsOutTheStarterPoolsFacts)
{
    if (!DirectoryExists(CARD_POOL))
        GTEST_SKIP() << "There are no set files; see tools/fetch-cards.";
    const TCardPool full = ReadPool(CARD_POOL);
    EXPECT_EQ(full.size(), 2005U);
    ExpectUsable(full);

    const TDeck starter = CollectionOf(ReadPool(STARTER_POOL));
    // Called only to refill MemCards: the call before left the starter pool there, and the lookups
    // below must find the full pool's records.
    CollectionOf(full);
    for (const TDeckCard& card : starter)
        EXPECT_EQ(FindCardData(card.Name, card.Edition), card);
}

TEST(CardPool, LongTextsLoseNothing)
{
    TPoolCard card;
    card.Name = "Wordy";
    card.Rules = QString("A short paragraph.\n").repeated(12);
    card.Flavor = QString("word ").repeated(200);
    ExpectAllTexts({card});
}

TEST(CardPool, DamagedSetFileIsNamedWithTheReason)
{
    const TSandbox box;
    // The cases fail one stage after the other: parsing, the list of cards, the required fields,
    // and last the fit. The fourth card is complete, so only its name, which Windows-1252 cannot
    // hold, is left to object to.
    for (
        const auto& [json, reason] :
        {std::pair(R"({"cards": [{"na)", "not valid JSON"),
         {R"({"cards": []})", "holds no cards"},
         {R"({"cards": [{"name": "Bare"}]})", "\"Bare\" lacks"},
         {R"({"cards": [{"name": "火", "types": ["Land"], "type": "Land", "artist": "A", "rarity": "Rare"}]})",
          "does not fit"}}) {
        // This is the first file of CardSets, so reading stops here before the other sets are
        // asked for.
        const std::string file = box.Put("3ED.json", json).toStdString();
        EXPECT_THAT([&] { ReadPool(box.Path()); },
                    testing::ThrowsMessage<EInOutError>(
                        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(reason))));
    }
}

TEST(CardPool, ExampleDeckHasSixtyPricedCards)
{
    const TDeck cards = DecodeDeck(ReadFile(HOME_DIR "/../example.qvx"));
    EXPECT_EQ(CountCopies(cards), 60);
    EXPECT_THAT(cards, testing::Each(testing::Field(&TDeckCard::Price, testing::Gt(0))));
}

} // namespace
