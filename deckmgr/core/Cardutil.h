// What the whole deck manager shares: the card database and its look-ups, the card text file, and the
// readers of a list row's fields. Card texts are Windows-1252, paths UTF-8.
#pragma once

#include "core/Deckcard.h"
#include "core/Textfile.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// One line of the card database.
struct TCardData
{
    TShortString<40> Name{};
    char Color = 0;
    TShortString<20> Edition{};
    TShortString<10> Mana{};
    TShortString<10> Rarity{};
    TShortString<40> Artist{};
    TShortString<40> SpellType{};
};

// One record of the card text file.
struct TCardText
{
    static constexpr std::size_t MaxLines = 7;
    static constexpr std::size_t MaxLineLength = 255;
    using TLines = std::array<std::string, MaxLines>;

    std::string Power;
    std::string Defense;
    TLines Text;
    TLines Flavor;
};

// The installation's directory as the settings hold it, with a trailing backslash.
inline std::string HomePath;

// The card database, in file order.
inline std::vector<TCardData> MemCards;

// The deck files that the open and save dialogs offer.
inline std::vector<std::string> FileHistory;

// "Type1", "Type15" or "Type2": the rules of the next legality check.
inline std::string TournamentType;

void InitCardLists();
void AddToFileHistory(const std::string& name);

// Takes the next field off a line of the card database and drops its double quotes.
std::string ReadTabField(std::string_view& line);

// Reads one line of the card database; a blank one holds no card.
std::optional<TCardData> ReadCardDataLine(TTextFile& file);

std::vector<TCardData> ReadCardDatabase(std::string_view bytes, const TMessagePass& beforeLine);

// The database has no Alpha or Beta cards of its own: its Revised and Unlimited cards serve for those
// editions and for Unlimited.
bool IsInEdition(const TCardData& card, std::string_view edition);

// A record from MemCards for that name and edition, without a quantity or a price.
std::optional<TDeckCard> FindCardData(std::string_view name, std::string_view edition);

// Whether the name in a card text header is "name" or "name (edition)".
bool SameCardName(std::string_view headerName, std::string_view name, std::string_view edition);

// The first record of the card text file that is this card's.
std::optional<TCardText> ReadCardText(std::string_view bytes, std::string_view name, std::string_view edition,
                                      const TMessagePass& afterRecord);

// Whether a name in a price list means this card.
bool PriceNameMatches(std::string_view listName, std::string_view cardName, std::string_view edition);

// A row is a colour letter, a name and further fields, with tabs between them.
char GetRowColor(std::string_view row);
std::string_view GetRowName(std::string_view row);
std::string_view GetRowEdition(std::string_view row);
int GetRowQuantity(std::string_view row);

// "AL" for "Alpha (AL)".
std::string_view GetEditionCode(std::string_view entry);

// The same for a text that may be anything; only the fourteen edition entries have a code.
std::optional<std::string_view> FindEditionCode(std::string_view text);
