/*
 * Keeps two sorted lists of row texts: Src with the cards of one release and Dst with the deck
 * being edited. ListRelease fills Src, ChangeQuantity sets amounts and marks rows, IncludeMarked
 * adds the marked amounts to Dst, and BuildDeck turns Dst back into records. The quantity lives
 * only in the row text and is parsed from it whenever it is needed. Loaded is never altered here,
 * since the Origin of a row is an index into it.
 */
#include "core/Inventory.h"

#include "core/Ansi.h"
#include "core/Cardutil.h"

#include <algorithm>

namespace {

// The quantity goes last, where GetRowQuantity looks for it: "B", "Swamp", "RV" and 4 are joined
// by tabs in that order.
std::string RowText(char color, std::initializer_list<std::string_view> fields, int quantity)
{
    std::string text{color, '\t'};
    for (const std::string_view field : fields)
        text.append(field) += '\t';
    return text + std::to_string(quantity);
}

bool RowLess(const TInventoryRow& left, const TInventoryRow& right)
{
    return AnsiLessText(left.Text, right.Text);
}

// A row that came with more than MaxQuantity may keep it and go down from there.
bool MayChange(int quantity, int delta)
{
    return quantity + delta >= 0 && (delta <= 0 || quantity + delta <= MaxQuantity);
}

} // namespace

void TInventoryList::ChangeQuantity(int delta)
{
    if (Current < 0 || delta == 0)
        return;
    const int quantity = GetRowQuantity(Rows[Current].Text);
    if (!MayChange(quantity, delta))
        return;

    // The quantity is part of the text that the list is sorted by, so the row is taken out and
    // added anew instead of being changed in place.
    TInventoryRow row = Take(Current);
    row.Text.replace(row.Text.rfind('\t') + 1, std::string::npos, std::to_string(quantity + delta));
    row.Marked = true;
    Current = Add(std::move(row));
}

int TInventoryList::Add(TInventoryRow row)
{
    // Rows must be sorted already. A row equal to others goes behind them.
    const auto index = static_cast<int>(std::ranges::upper_bound(Rows, row, RowLess) - Rows.begin());
    Rows.insert(Rows.begin() + index, std::move(row));
    // Current is an index, so it moves along to stay on the same row.
    if (index <= Current)
        ++Current;
    return index;
}

TInventoryRow TInventoryList::Take(int index)
{
    TInventoryRow row = std::move(Rows[index]);
    Rows.erase(Rows.begin() + index);
    // If the current row was the last one, the row before it becomes current, or -1 if the list is
    // now empty. Taken from the middle, it is succeeded by the row that follows.
    if (index < Current || Current == std::ssize(Rows))
        --Current;
    return row;
}

TInventory::TInventory(TDeck deck) : Loaded(std::move(deck))
{
    for (std::size_t i = 0; i < Loaded.size(); ++i) {
        const TDeckCard& card = Loaded[i];
        Dst.Rows.push_back(
            {.Text = RowText(card.Color, {card.Name, card.Edition}, card.Quantity), .Origin = i});
    }
    std::ranges::stable_sort(Dst.Rows, RowLess);
}

void TInventory::ListRelease(std::string_view editionText, std::string_view colorText)
{
    // Cleared before the check, so a text without an edition code, "-ALL-" included, leaves the
    // list empty.
    Src = {};
    const std::optional<std::string_view> edition = FindEditionCode(editionText);
    if (!edition)
        return;

    // The rows of Src hold no edition, so Include takes it from here.
    ListedEdition = *edition;
    for (const TCardData& card : MemCards)
        if (IsInEdition(card, *edition) && ColorFilterAccepts(colorText, card.Color))
            Src.Rows.push_back({.Text = RowText(card.Color, {card.Name}, 0)});
    std::ranges::stable_sort(Src.Rows, RowLess);
}

void TInventory::IncludeMarked()
{
    // A row that Include refuses keeps its mark.
    for (TInventoryRow& row : Src.Rows)
        if (row.Marked && Include(row.Text))
            row.Marked = false;
}

bool TInventory::Include(std::string_view releaseRow)
{
    const std::string_view name = GetRowName(releaseRow);
    const int added = GetRowQuantity(releaseRow);
    const auto found = std::ranges::find_if(Dst.Rows, [&](const TInventoryRow& row) {
        return GetRowName(row.Text) == name && GetRowEdition(row.Text) == ListedEdition;
    });
    const int held = found == Dst.Rows.end() ? 0 : GetRowQuantity(found->Text);
    if (!MayChange(held, added))
        return false;

    TInventoryRow row{.Text = RowText(GetRowColor(releaseRow), {name, ListedEdition}, held + added)};
    // The index is worked out before Take, which erases from Rows and so invalidates `found`.
    const auto index = static_cast<int>(found - Dst.Rows.begin());
    const bool wasCurrent = index == Dst.Current;
    // Handing on Origin keeps the row tied to its loaded record, and thereby to its price.
    if (found != Dst.Rows.end())
        row.Origin = Dst.Take(index).Origin;
    const int place = Dst.Add(std::move(row));
    // Take has moved Current to a neighbour, so it is set back to the merged row.
    if (wasCurrent)
        Dst.Current = place;
    return true;
}

void TInventory::ExcludeMarked()
{
    // Backwards, because Take shifts the rows behind the one it removes.
    for (auto i = static_cast<int>(Dst.Rows.size()) - 1; i >= 0; --i)
        if (Dst.Rows[i].Marked)
            Dst.Take(i);
}

std::int64_t TInventory::Total() const
{
    std::int64_t total = 0;
    for (const TInventoryRow& row : Dst.Rows)
        total += GetRowQuantity(row.Text);
    return total;
}

// The row's own record is asked first, because the text of a row whose name holds a tab can't be read back.
TDeckCard TInventory::RecordOf(const TInventoryRow& row) const
{
    if (row.Origin)
        return Loaded[*row.Origin];
    const std::string_view name = GetRowName(row.Text);
    const std::string_view edition = GetRowEdition(row.Text);
    // A card that was excluded and then included again has no Origin, but its old record is still
    // in Loaded.
    if (const TDeckCard* removedEarlier = FindDeckCard(Loaded, name, edition))
        return *removedEarlier;
    return {.Name = name, .Color = GetRowColor(row.Text), .Edition = edition};
}

TDeck TInventory::BuildDeck(const std::function<void()>& notInDatabase) const
{
    TDeck deck;
    deck.reserve(Dst.Rows.size());
    for (const TInventoryRow& row : Dst.Rows) {
        const TDeckCard held = RecordOf(row);
        const std::optional<TDeckCard> fresh = FindCardData(held.Name, held.Edition);
        if (!fresh)
            notInDatabase();

        // The database's fields replace the record's own where it knows the card. Its result has
        // neither quantity nor price, so these come from the row and the held record.
        TDeckCard& card = deck.emplace_back(fresh.value_or(held));
        card.Quantity = static_cast<std::uint16_t>(GetRowQuantity(row.Text));
        card.Price = held.Price;
    }
    return deck;
}
