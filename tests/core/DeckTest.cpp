/*
 * Covers the deck from its bytes on disk to the rows on screen: the fixed record layout, the
 * counts by color, the filters, the fields read back from a row, and the number and character
 * conversions beneath them. Rows are plain text with tabs between the fields, so what DeckRows
 * writes must suit the GetRow functions. Texts in a deck are single-byte ANSI, which is why
 * accented letters appear as \x escapes except where UTF-8 is meant.
 */
#include "core/Ansi.h"
#include "core/Cardutil.h"
#include "core/Deckrows.h"
#include "tests/support/Cards.h"

#include <cmath>
#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// Builds a text field as it is stored: a length byte, the text, then zeros up to the capacity. The
// text must not be longer than the capacity, or the subtraction wraps around.
std::string Padded(const std::string& text, std::size_t capacity)
{
    return static_cast<char>(text.size()) + text + std::string(capacity - text.size(), '\0');
}

TEST(DeckFile, HasTheFixedLayoutWithZerosBehindEachText)
{
    const TDeckCard card{"Juz\xE1m Djinn", 'B',          "AN",           "2BB", 0x0102,
                         "Rare",           "Mark Tedin", "Summon Djinn", 1.5F};
    // Numbers are stored low byte first: 0x0102 as 02 01, and 1.5F, which is 0x3FC00000, as 00 00
    // C0 3F. The s suffix keeps the zeros that would end an ordinary string. "Rare" is cut to the
    // two characters of its field.
    const std::string record = Padded("Juz\xE1m Djinn", 40) + 'B' + Padded("AN", 4) + Padded("2BB", 10) +
                               "\x02\x01" + Padded("Ra", 2) + Padded("Mark Tedin", 40) +
                               Padded("Summon Djinn", 40) + "\0\0\xC0\x3F"s;
    ASSERT_EQ(record.size(), DeckRecordSize);
    EXPECT_EQ(EncodeDeck({card, card}), record + record);
    // An incomplete record at the end is dropped.
    EXPECT_THAT(DecodeDeck(record + record + "fragment"), ElementsAre(card, card));
}

TEST(DeckFile, TakesAnyBytes)
{
    const TDeck cards = DecodeDeck(std::string(DeckRecordSize, '\xFF'));
    ASSERT_EQ(cards.size(), 1U);
    // The length byte claims 255 characters, but the field holds 40, and reading must stop there.
    EXPECT_EQ(cards[0].Name.View(), std::string(40, '\xFF'));
    EXPECT_THAT(DeckRows(cards, {}, Dollars()), ElementsAre(testing::EndsWith("\t65535\tNAN")));
    EXPECT_EQ(CountRecordsByColor(cards), TColorCounts{});
}

TEST(DeckCounts, CountRecordsOrCopiesWithoutWrapping)
{
    const TDeck cards{Card("a", 'B', 65535), Card("b", 'B', 2), Card("c", 'L', 3), Card("d", '?', 4)};
    // The '?' card falls under no color. The black copies make 65535 + 2 = 65537, which would wrap
    // to 1 in 16 bits.
    EXPECT_THAT(CountRecordsByColor(cards), ElementsAre(0, 1, 0, 2, 0, 0, 0, 0));
    EXPECT_THAT(CountCopiesByColor(cards), ElementsAre(0, 3, 0, 65537, 0, 0, 0, 0));
}

TEST(DeckRows, PassOnlyWhatAllFourFiltersAccept)
{
    const TDeck cards{{"a", 'U', "4th", "", 1, "C", "Poole", "Summon Legend", 0},
                      {"b", 'U', "AL", "", 1, "C", "Rush", "Summon", 0},
                      {"c", 'M', "4th", "", 1, "C", "poole", "Sorcery", 0},
                      {"d", 'A', "", "", 1, "C", "Rush", "Artifact Creature", 0}};
    // A filter left at its default accepts every card. A color needs its whole list entry, not the
    // bare letter, and an empty edition doesn't even match the card that has none. "Summon" takes
    // in "Summon Legend", but "Artifact" doesn't take in "Artifact Creature".
    const std::vector<std::pair<TDeckFilter, std::string>> cases{
        {{}, "abcd"},
        {{.Color = "Blue (U)"}, "ab"},
        {{.Color = "U"}, ""},
        {{.Edition = "Fourth Edition (4th)"}, "ac"},
        {{.Edition = "alpha (AL)"}, ""},
        {{.Edition = ""}, ""},
        {{.Spell = "Summon"}, "ab"},
        {{.Spell = "Summon Legend"}, "a"},
        {{.Spell = "Artifact"}, ""},
        {{.Artist = "Poole"}, "a"},
        {{"Blue (U)", "Alpha (AL)", "Summon", "Rush"}, "b"},
    };
    for (const auto& [filter, expected] : cases) {
        std::string names;
        for (const std::string& row : DeckRows(cards, filter, Dollars()))
            names += GetRowName(row);
        EXPECT_EQ(names, expected) << filter.Color << filter.Edition << filter.Spell << filter.Artist;
    }
    // Sorted without regard to case, yet spellings that differ in case remain separate entries, as
    // the filter tells them apart.
    EXPECT_THAT(ArtistEntries(cards), ElementsAre("-ALL-", "Poole", "poole", "Rush"));
}

TEST(RowFields, AreReadBack)
{
    const std::string row = "B\tBad Moon\t4th\t40000";
    EXPECT_EQ(GetRowColor(row), 'B');
    EXPECT_EQ(GetRowName(row), "Bad Moon");
    EXPECT_EQ(GetRowEdition(row), "4th");
    EXPECT_EQ(GetRowQuantity(row), 40000);
    // A missing edition reads as empty, but a missing quantity throws, since no number could stand
    // for it.
    EXPECT_EQ(GetRowEdition("B\tBad Moon"), "");
    EXPECT_THROW(GetRowQuantity("B\tBad Moon"), EConvertError);
    EXPECT_EQ(GetEditionCode("Fourth Edition (4th)"), "4th");
    EXPECT_EQ(GetEditionCode("-ALL-"), "LL");
    EXPECT_EQ(GetEditionCode("x)"), "x");
}

TEST(Numbers, FixedPointRoundsOnceToDigitsAndDecimals)
{
    // The value is rounded to the given number of significant digits and shown with two decimals:
    // 123456.75 to 7 digits is 123456.8, shown as 123456,80. A value that rounds to zero loses its
    // minus sign.
    const std::vector<std::tuple<double, int, std::string>> cases{
        {0, 7, "0,00"},
        {1.5, 7, "1,50"},
        {0.125, 7, "0,13"},
        {-0.004, 7, "0,00"},
        {-0.05, 7, "-0,05"},
        {123456.75, 7, "123456,80"},
        {99999.996, 7, "100000,00"},
        {14.5, 4, "14,50"},
        {23456.7, 4, "23460,00"},
        {1e20, 7, "100000000000000000000,00"},
        {-INFINITY, 7, "-INF"},
    };
    for (const auto& [value, precision, text] : cases)
        EXPECT_EQ(FormatFixed(value, precision, ","), text);
    // Currency has only six significant digits, so the 7 cents are rounded into 70.
    EXPECT_EQ(FormatCurrency(12345.67F, Dollars()), "$12345.70");
}

TEST(Ansi, EveryByteSurvivesTheWayThroughUtf8)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(bytes)), bytes);
    EXPECT_EQ(AnsiToUtf8("Juz\xE1m \x80\x97\x9F"), "Juzám €—Ÿ");
    // One question mark for each character without an ANSI code, however many bytes it takes in
    // UTF-8.
    EXPECT_EQ(Utf8ToAnsi("₹😀"), "??");
}

} // namespace
