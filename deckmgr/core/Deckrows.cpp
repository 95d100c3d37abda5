/*
 * Filters a deck's records into tab-separated row texts and collects the artists to filter by. A
 * record must pass all four filters, and the rows keep the deck's order.
 */
#include "core/Deckrows.h"

#include "core/Ansi.h"
#include "core/Cardutil.h"

#include <algorithm>
#include <set>

namespace {

bool SpellFilterAccepts(std::string_view text, std::string_view type)
{
    // Lets the "Summon" entry stand for longer types that begin with that word, by testing only
    // the first and sixth letters.
    const bool summons = type.size() >= 6 && type[0] == 'S' && type[5] == 'n';
    return text == AllEntry || text == type || (text == "Summon" && summons);
}

std::string DeckRow(const TDeckCard& card, const TRegional& regional)
{
    std::string fields{card.Color, '\t'};
    for (const std::string_view field : {card.Name.View(), card.Edition.View(), card.Rarity.View()})
        fields.append(field) += '\t';
    // Only the record's fields are converted; the price is appended afterwards because it is UTF-8
    // already.
    return AnsiToUtf8(fields) + std::to_string(card.Quantity) + '\t' + FormatCurrency(card.Price, regional);
}

} // namespace

std::vector<std::string> DeckRows(const TDeck& cards, const TDeckFilter& filter, const TRegional& regional)
{
    // "-ALL-" and unknown texts both give no code. An empty optional equals no edition, so an
    // unknown text lists nothing.
    const std::optional<std::string_view> edition = FindEditionCode(filter.Edition);
    std::vector<std::string> rows;
    for (const TDeckCard& card : cards)
        if ((filter.Edition == AllEntry || edition == card.Edition.View()) &&
            ColorFilterAccepts(filter.Color, card.Color) &&
            SpellFilterAccepts(filter.Spell, card.SpellType) &&
            (filter.Artist == AllEntry || card.Artist == filter.Artist))
            rows.push_back(DeckRow(card, regional));
    return rows;
}

std::vector<std::string_view> ArtistEntries(const TDeck& cards)
{
    // The entries are views into `cards`, so they last only as long as the deck stays unchanged.
    std::set<std::string_view> distinct{AllEntry};
    for (const TDeckCard& card : cards)
        distinct.insert(card.Artist.View());
    std::vector<std::string_view> entries(distinct.begin(), distinct.end());
    std::ranges::stable_sort(entries, AnsiLessText);
    return entries;
}
