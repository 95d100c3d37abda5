/*
 * Feeds small texts to the readers of the card database, the card texts and the price list, and
 * pins down how they treat odd input. Each text is a literal that packs several special cases
 * together, so a changed line can affect more than one expectation. The database reader returns
 * its cards, and lookups then search the global MemCards, which a test has to fill first. Price
 * lines work the other way round: they change the cards handed to them.
 */
#include "core/Cardutil.h"
#include "core/Pricelist.h"
#include "tests/support/Cards.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

std::vector<std::string> DatabaseFields(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (const TCardData& card : ReadCardDatabase(bytes, [] {}))
        lines.push_back(card.Color + ('|' + card.Name.Str()) + '|' + card.Mana.Str() + '|' +
                        card.Edition.Str() + '|' + card.Rarity.Str() + '|' + card.SpellType.Str() + '|' +
                        card.Artist.Str());
    return lines;
}

TEST(CardDatabase, NoLineDamagesTheNext)
{
    // Quotes are dropped, and so is an eighth field. Missing fields stay empty, and an empty one
    // keeps its place. The character after the color is skipped whatever it is, so "WxCut" is Cut,
    // whose mana is cut to 10 characters. Empty lines give no card, and \x1A ends the input.
    EXPECT_THAT(DatabaseFields("R\t\"Atog\"\t1R\tAQ\tC\tSummon Atog\tJ. \"M\"\textra\r\n"
                               "G\tShort\tG\r\n"
                               "\r\n"
                               "L\tNo Artist\t\tRV\tC\tLand\t\n"
                               "WxCut\t123456789012\n"
                               "B\r\n"
                               "\x1AU\tAfter the end\r\n"),
                ElementsAre("R|Atog|1R|AQ|C|Summon Atog|J. M", "G|Short|G||||", "L|No Artist||RV|C|Land|",
                            "W|Cut|1234567890||||", "B||||||"));
    EXPECT_THAT(DatabaseFields(""), ElementsAre());
}

TEST(CardDatabase, RevisedAndUnlimitedCardsServeTheEarlyEditionsOnly)
{
    // MemCards is global and keeps its cards after the test, so a test that looks cards up must
    // set it itself.
    MemCards = ReadCardDatabase(
        "A\tMox\t0\tUL\tRare\tMono Artifact\tDan\nW\tBalance\t1W\tRV\tR\tSorcery\tMark", [] {});
    // The result carries the edition that was asked for, AL, not the UL of the database. Rarity
    // holds two characters, hence "Ra".
    EXPECT_EQ(FindCardData("Mox", "AL"),
              (TDeckCard{"Mox", 'A', "AL", "0", 0, "Ra", "Dan", "Mono Artifact", 0}));
    EXPECT_TRUE(FindCardData("Balance", "UL"));
    // The substitution doesn't work in the other direction: an Unlimited card is not offered as
    // Revised. Nor does Revised stand in for the Fourth Edition.
    EXPECT_FALSE(FindCardData("Mox", "RV"));
    EXPECT_FALSE(FindCardData("Balance", "4th"));
    EXPECT_FALSE(FindCardData("balance", "RV"));
}

std::string TextOf(const std::string& file, std::string_view name, std::string_view edition = "4th")
{
    const auto text = ReadCardText(file, name, edition, [] {});
    if (!text)
        return "not found";
    std::string all = text->Power + '/' + text->Defense;
    // Text lines are marked by a bar and flavor lines by a tilde, so the expected strings show
    // where one passes into the other. Empty lines leave no mark.
    for (const auto& [mark, lines] : {std::pair('|', text->Text), std::pair('~', text->Flavor)})
        for (const std::string& line : lines)
            all += line.empty() ? "" : mark + line;
    return all;
}

TEST(CardText, FollowsTheRecordGrammar)
{
    // Two spaces set the name apart from power and defense. A line that begins with a space starts
    // the flavor text, and an empty line right after the name doesn't end the record.
    const std::string file = "Bear (RV)   2/2 ignored\r\nold\r\n\r\n"
                             "Bear  3/4\r\none\r\ntwo\r\n flavour\r\nmore\r\n  end\r\n"
                             "Bear (IA)  9/9\r\nnever reached\r\n \r\n"
                             "Vanilla\n\n only flavour\n\n"
                             "Wordy  *\n1\n2\n3\n4\n5\n6\n7\n8\n9\n f\n\n"
                             "Long  \n" +
                             std::string(300, 'x');
    EXPECT_EQ(TextOf(file, "Bear", "RV"), "2/2|old");
    // The record without an edition serves any edition, and it comes before the one for IA, so the
    // search stops there.
    EXPECT_EQ(TextOf(file, "Bear", "IA"), "3/4|one|two~ flavour~more");
    EXPECT_EQ(TextOf(file, "Vanilla"), "/~ only flavour");
    // Only seven of the nine text lines are kept, but the reader still goes on to the flavor
    // behind them.
    EXPECT_EQ(TextOf(file, "Wordy"), "*/|1|2|3|4|5|6|7~ f");
    EXPECT_EQ(TextOf(file, "Long"), "/|" + std::string(255, 'x'));
    // Names must match in full and in case; "one" is a line of text, not the start of a record.
    for (const char* name : {"bear", "Bea", "one"})
        EXPECT_EQ(TextOf(file, name), "not found") << name;
}

TEST(PriceList, NeedsItsThreeHeaderLines)
{
    // The title may be anything, even empty. The second line must begin with "card" in lower case,
    // the third with at least four dashes.
    for (const auto& [text, valid] : {std::pair("t\r\ncard x\r\n-----\r\n", true),
                                      {"\ncard\n----", true},
                                      {"t\nCard\n----\n", false},
                                      {"t\ncard\n---\n", false},
                                      {"", false}}) {
        TTextFile list(text);
        EXPECT_EQ(ReadPriceListHeader(list), valid) << text;
    }
}

TEST(PriceList, LinePricesTheCardsThatItNames)
{
    struct TCase
    {
        const char* Line;
        const char* Name;
        const char* Edition;
        float Price;
    };
    // No line below sets this price, so a card that still has it was not matched.
    constexpr float Untouched = 99;
    // A line without an edition prices the card in any edition. The price follows the name's
    // comma, so "1,250.00" is read as 1, while "Reveka, Wizard Savant" keeps the comma that
    // belongs to the name. Without a comma, or without the space before the parenthesis, nothing
    // is priced.
    for (const TCase& c : std::initializer_list<TCase>{
             {"Shivan Dragon, 4.25, 5.00", "Shivan Dragon", "RV", 4.25F},
             {"Shivan Dragon (RV), $4.25", "Shivan Dragon", "RV", 4.25F},
             {"Shivan Dragon (RV), 4.25", "Shivan Dragon", "4th", Untouched},
             {"Shivan Dragon (4th), 4.25", "Shivan Dragon", "4th", 4.25F},
             {"Shivan Dragon (4th), 4.25", "Shivan Dragon", "RV", Untouched},
             {"Shivan Dragon (RVx), 4.25", "Shivan Dragon", "RV", 4.25F},
             {"Shivan Dragon(RV), 4.25", "Shivan Dragon", "RV", Untouched},
             {"shivan dragon, 4.25", "Shivan Dragon", "RV", Untouched},
             {"Swamp, $.50", "Swamp", "RV", 0.5F},
             {"Swamp, 1,250.00", "Swamp", "RV", 1},
             {"Swamp, 2e1 ", "Swamp", "RV", 20},
             {"Swamp 3", "Swamp", "RV", Untouched},
             {"Swamp, 3", "Swamp (night)", "RV", 3},
             {"The Abyss, 30", "Abyss, The", "LG", 30},
             {"Reveka, Wizard Savant, 2", "Reveka, Wizard Savant", "HO", 2},
             {" \t", "", "RV", Untouched},
         }) {
        // Two equal rows, because a line must price every row that matches and not just the first.
        TDeck cards(2, Card(c.Name, 'B', 1, Untouched, c.Edition));
        ApplyPriceLine(c.Line, cards);
        EXPECT_EQ(cards, TDeck(2, Card(c.Name, 'B', 1, c.Price, c.Edition))) << c.Line;
    }
}

TEST(PriceList, BadPriceIsAConversionError)
{
    // The message quotes only what was taken for the price, such as the "e" of "none". 1e39 is
    // well formed but too large for a float.
    for (const auto& [line, text] : {std::pair("Swamp, none", "e"),
                                     {"Swamp, 4.2x, 5", "4.2x"},
                                     {"Swamp, 1e39", "1e39"},
                                     {"Swamp (4th)", ")"}}) {
        TDeck cards{Card("Swamp")};
        const auto apply = [&, line = line] { ApplyPriceLine(line, cards); };
        EXPECT_THAT(apply, testing::ThrowsMessage<EConvertError>(testing::StrEq(
                               '\'' + std::string(text) + "' is not a valid floating point value")));
        EXPECT_EQ(cards[0].Price, 0);
    }
}

} // namespace
