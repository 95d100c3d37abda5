/*
 * Turns decks into the bytes of a deck file and back, and counts and finds their records. One
 * field list, TransferFields, drives both the writer and the reader, so the two directions can't
 * drift apart.
 */
#include "core/Deckcard.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "deck files hold their numbers little-endian");

// The fields in the order of the file, for reading and writing alike.
template <typename TCard, typename TStream>
void TransferFields(TCard& card, TStream& stream)
{
    // Reordering these lines changes the file format. The sizes are 41 + 1 + 5 + 11 + 2 + 3 + 41 +
    // 41 + 4 = 149, which must stay equal to DeckRecordSize.
    stream.Field(card.Name);
    stream.Field(card.Color);
    stream.Field(card.Edition);
    stream.Field(card.Mana);
    stream.Field(card.Quantity);
    stream.Field(card.Rarity);
    stream.Field(card.Artist);
    stream.Field(card.SpellType);
    stream.Field(card.Price);
}

struct TRecordWriter
{
    std::string Bytes;

    // A text takes Capacity + 1 bytes whatever its length: a length byte, the characters, then
    // zeros.
    template <std::uint8_t Capacity>
    void Field(const TShortString<Capacity>& text)
    {
        Bytes += static_cast<char>(text.View().size());
        Bytes += text.View();
        Bytes.append(Capacity - text.View().size(), '\0');
    }

    template <typename T>
    void Field(const T& number)
    {
        Bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
};

struct TRecordReader
{
    std::string_view Bytes;

    template <std::uint8_t Capacity>
    void Field(TShortString<Capacity>& text)
    {
        // The cast keeps a length byte above 127 from turning negative where char is signed.
        text = Bytes.substr(1, static_cast<unsigned char>(Bytes.front()));
        Bytes.remove_prefix(1 + Capacity);
    }

    template <typename T>
    void Field(T& number)
    {
        // Copied bytewise because a number in the file need not be aligned.
        std::memcpy(&number, Bytes.data(), sizeof number);
        Bytes.remove_prefix(sizeof number);
    }
};

// A card whose colour letter has no category is left out here, though CountCopies includes it, so
// the sums can differ.
TColorCounts SumByColor(const TDeck& cards, int (*weight)(const TDeckCard&))
{
    TColorCounts counts{};
    for (const TDeckCard& card : cards)
        if (const auto category = CategoryIndex(card.Color))
            counts[*category] += weight(card);
    return counts;
}

} // namespace

std::string EncodeDeck(const TDeck& cards)
{
    TRecordWriter writer;
    writer.Bytes.reserve(cards.size() * DeckRecordSize);
    for (const TDeckCard& card : cards)
        TransferFields(card, writer);
    // A member of a local isn't moved on return by itself; without the move the whole text would
    // be copied.
    return std::move(writer.Bytes);
}

TDeck DecodeDeck(std::string_view bytes)
{
    // The division drops an incomplete record at the end: 300 bytes give 2 records.
    TDeck cards(bytes.size() / DeckRecordSize);
    TRecordReader reader{bytes};
    for (TDeckCard& card : cards)
        TransferFields(card, reader);
    return cards;
}

const TDeckCard* FindDeckCard(const TDeck& cards, std::string_view name, std::string_view edition)
{
    const auto found = std::ranges::find_if(
        cards, [&](const TDeckCard& card) { return card.Name == name && card.Edition == edition; });
    return found == cards.end() ? nullptr : &*found;
}

TColorCounts CountRecordsByColor(const TDeck& cards)
{
    return SumByColor(cards, [](const TDeckCard&) { return 1; });
}

TColorCounts CountCopiesByColor(const TDeck& cards)
{
    return SumByColor(cards, [](const TDeckCard& card) -> int { return card.Quantity; });
}

std::int64_t CountCopies(const TDeck& cards)
{
    std::int64_t copies = 0;
    for (const TDeckCard& card : cards)
        copies += card.Quantity;
    return copies;
}
