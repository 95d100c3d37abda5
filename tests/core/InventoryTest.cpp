/*
 * Plays through the inventory editor, which has two lists: Src with the cards of a release and Dst
 * with the deck. ListRelease fills Src from the global MemCards, ChangeQuantity edits and marks
 * the current row, and IncludeMarked adds the marked rows of Src to Dst, while ExcludeMarked takes
 * marked rows out of Dst. BuildDeck finally turns Dst back into cards. The lists stay sorted, so
 * row numbers in the tests hold only for the moment at which they are used.
 */
#include "core/Inventory.h"
#include "core/Cardutil.h"
#include "tests/support/Cards.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The rows, with "*" in front of the marked ones.
std::vector<std::string> Rows(const TInventoryList& list)
{
    std::vector<std::string> rows;
    for (const TInventoryRow& row : list.Rows)
        rows.push_back((row.Marked ? "*" : "") + row.Text);
    return rows;
}

// ChangeQuantity works on the current row, so that has to be set first.
void Change(TInventoryList& list, int row, int delta)
{
    list.Current = row;
    list.ChangeQuantity(delta);
}

class Inventory : public testing::Test
{
    void SetUp() override
    {
        // Balance is there in three editions so that one release can list it twice.
        MemCards = ReadCardDatabase("W\tBalance\t1W\t4th\nW\tBalance\t1W\tRV\nW\tBalance\t1W\tUL\n"
                                    "B\tZombie\t2B\t4th\nB\tbat\tB\t4th\nA\tMox\t0\tUL\n",
                                    [] {});
    }
};

TEST_F(Inventory, ListsAReleaseSortedWithoutRegardToCase)
{
    TInventory editor;
    const auto list = [&](const char* edition, const char* color) {
        editor.ListRelease(edition, color);
        return Rows(editor.Src);
    };
    EXPECT_THAT(list("Fourth Edition (4th)", "-ALL-"),
                ElementsAre("B\tbat\t0", "B\tZombie\t0", "W\tBalance\t0"));
    // Alpha is served by both the Unlimited and the Revised cards, so Balance appears once for
    // each.
    EXPECT_THAT(list("Alpha (AL)", "-ALL-"), ElementsAre("A\tMox\t0", "W\tBalance\t0", "W\tBalance\t0"));
    EXPECT_THAT(list("Revised (RV)", "White (W)"), ElementsAre("W\tBalance\t0"));
    EXPECT_THAT(list("Revised (RV)", "x"), ElementsAre());
    // The release must be known by its whole entry; a valid code in parentheses is not enough.
    EXPECT_THAT(list("Mine (RV)", "-ALL-"), ElementsAre());
}

TEST_F(Inventory, QuantitiesStayWithinTheirLimits)
{
    TInventory editor(
        {Card("a", 'B', 3), Card("b", 'B', 32765), Card("c", 'B', 40000), Card("d", 'B', 40000)});
    // No row is current yet, so this changes nothing.
    editor.Dst.ChangeQuantity(+1);
    Change(editor.Dst, 0, -5);
    Change(editor.Dst, 1, +5);
    Change(editor.Dst, 2, +1);
    Change(editor.Dst, 3, -1);
    // A change that would leave the range from 0 to 32767 is refused as a whole, not clamped: 3 -
    // 5 stays 3, and 32765 + 5 stays 32765. A quantity already above the limit may still go down.
    EXPECT_THAT(Rows(editor.Dst),
                ElementsAre("B\ta\t4th\t3", "B\tb\t4th\t32765", "B\tc\t4th\t40000", "*B\td\t4th\t39999"));
    EXPECT_EQ(editor.Total(), 112767);
}

TEST_F(Inventory, ChangedRowStaysCurrentWhenItPassesItsTwin)
{
    TInventory editor;
    editor.ListRelease("Alpha (AL)", "White (W)");
    Change(editor.Src, 0, +1);
    // With 1 copy the row now sorts behind its twin with 0. Current must have moved along, or this
    // second step would change the twin.
    editor.Src.ChangeQuantity(+1);
    EXPECT_THAT(Rows(editor.Src), ElementsAre("W\tBalance\t0", "*W\tBalance\t2"));

    Change(editor.Src, 0, +5);
    editor.IncludeMarked();
    // Both twins are marked by now, and their 2 and 5 copies join in one row under the release
    // that was listed.
    EXPECT_THAT(Rows(editor.Dst), ElementsAre("W\tBalance\tAL\t7"));
}

TEST_F(Inventory, IncludeAddsToTheSameEditionAndRefusesOverflow)
{
    TInventory editor(
        {Card("Balance", 'W', 2), Card("Balance", 'W', 1, 0, "RV"), Card("Zombie", 'B', MaxQuantity)});
    editor.ListRelease("Fourth Edition (4th)", "-ALL-");
    editor.Src.Rows[0].Marked = true;
    Change(editor.Src, 1, +1);
    Change(editor.Src, 2, +3);
    editor.IncludeMarked();
    // Zombie would exceed the limit, so it stays marked with its quantity. The rows that went over
    // lose their marks.
    EXPECT_THAT(Rows(editor.Src), ElementsAre("B\tbat\t0", "*B\tZombie\t1", "W\tBalance\t3"));
    // The 3 copies join the 4th row, 2 + 3 = 5, and leave RV alone. The bat was marked without
    // copies and still gets a row.
    EXPECT_THAT(Rows(editor.Dst), ElementsAre("B\tbat\t4th\t0", "B\tZombie\t4th\t32767", "W\tBalance\t4th\t5",
                                              "W\tBalance\tRV\t1"));

    editor.Dst.Rows[1].Marked = editor.Dst.Rows[3].Marked = true;
    editor.ExcludeMarked();
    EXPECT_EQ(editor.Total(), 5);
}

TEST_F(Inventory, DeckKeepsItsPricesAndItsUnknownCards)
{
    // In neither the database nor the known colors, and with a tab in its name, which is also what
    // separates the fields of a row. The card must come through whole all the same.
    TDeckCard odd{"Tab\tName", 'X', "??", "9", 7, "R", "Someone", "Thing", 8};
    TInventory editor(
        {odd, Card("Zombie", 'B', 1, 2), Card("Zombie", 'B', 2, 3), Card("Balance", 'W', 1, 4)});
    // Balance leaves and comes back; the bat is new.
    editor.Dst.Rows[2].Marked = true;
    editor.ExcludeMarked();
    editor.ListRelease("Fourth Edition (4th)", "-ALL-");
    Change(editor.Src, 0, +1);
    Change(editor.Src, 2, +2);
    editor.IncludeMarked();
    // The bat has come in at the top and Balance is back, so row 4 is the odd card.
    Change(editor.Dst, 4, +1);

    int unknown = 0;
    const TDeck deck = editor.BuildDeck([&] { ++unknown; });
    const auto known = [](TDeckCard card, const char* mana) {
        card.Mana = mana;
        return card;
    };
    odd.Quantity = 8;
    // Mana comes from the database, prices from the deck as it was opened: Balance is back at 4,
    // and each Zombie row keeps its own. The bat had no price and gets 0.
    EXPECT_THAT(deck, ElementsAre(known(Card("bat", 'B', 1, 0), "B"), known(Card("Zombie", 'B', 1, 2), "2B"),
                                  known(Card("Zombie", 'B', 2, 3), "2B"),
                                  known(Card("Balance", 'W', 2, 4), "1W"), odd));
    EXPECT_EQ(unknown, 1);
}

} // namespace
