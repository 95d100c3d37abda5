// The rules of the inventory editor: two sorted lists of rows, and the ways in which cards and quantities
// move between them.
#pragma once

#include "core/Deckcard.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr int MaxQuantity = 32767;

struct TInventoryRow
{
    // Colour, name, edition (in the deck list only) and quantity, with tabs between them.
    std::string Text;
    bool Marked = false;
    // Which record of the loaded deck the row came from, if any.
    std::optional<std::size_t> Origin{};
};

struct TInventoryList
{
    std::vector<TInventoryRow> Rows;
    int Current = -1;

    // Changes the current row's quantity and marks the row, which stays current. Refuses to go below 0 or
    // above MaxQuantity.
    void ChangeQuantity(int delta);

    // Adds a row at its sorted place and returns that place.
    int Add(TInventoryRow row);
    TInventoryRow Take(int index);
};

class TInventory
{
public:
    TInventoryList Src; // the cards of one release
    TInventoryList Dst; // the deck

    explicit TInventory(TDeck deck = {});

    // Fills Src from MemCards for the texts of the two filter boxes.
    void ListRelease(std::string_view editionText, std::string_view colorText);

    // Adds the marked rows of Src to Dst. One that would take a row above MaxQuantity stays marked.
    void IncludeMarked();
    void ExcludeMarked();

    std::int64_t Total() const;

    // The deck as Dst has it now. A row that the card database lacks keeps its old record, after a call of
    // notInDatabase.
    TDeck BuildDeck(const std::function<void()>& notInDatabase) const;

private:
    bool Include(std::string_view releaseRow);
    TDeckCard RecordOf(const TInventoryRow& row) const;

    TDeck Loaded;
    // The edition for which Src was listed; the filter box may have moved on since.
    std::string ListedEdition;
};
