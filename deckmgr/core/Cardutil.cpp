/*
 * Cuts card database lines and card text records into fields, matches card names across lists that
 * spell them differently, and takes list rows apart. The parsers work on views and cut each field
 * off the front of the line, so fields must be taken in file order. FindCardData searches
 * MemCards, which the caller must have filled from ReadCardDatabase. Filter texts become edition
 * codes in FindEditionCode, and IsInEdition compares those codes.
 */
#include "core/Cardutil.h"

#include "core/Numbers.h"

#include <algorithm>

namespace {

// The clamp is needed because substr throws when its start lies past the end; a count of npos
// gives an empty view.
std::string_view Skip(std::string_view text, std::size_t count)
{
    return text.substr(std::min(count, text.size()));
}

// Without the clamp the unsigned subtraction would wrap for a text shorter than `count`.
std::string_view DropLast(std::string_view text, std::size_t count)
{
    return text.substr(0, text.size() - std::min(count, text.size()));
}

std::string_view ReadCardTextLine(TTextFile& file)
{
    return file.ReadLine().substr(0, TCardText::MaxLineLength);
}

// Characters that a short line lacks count as spaces.
bool StartsWithSpaces(std::string_view line, std::size_t count)
{
    return line.substr(0, count).find_first_not_of(' ') == std::string_view::npos;
}

// Reads a run of lines that begins with `first`, keeping them if asked to, and returns the line that ends it.
std::string_view ReadRun(TTextFile& file, std::string_view first, std::size_t endingSpaces,
                         TCardText::TLines* kept)
{
    std::string_view line = first;
    std::size_t count = 0;
    // The first line belongs to the run untested. Lines past the seventh are read but not kept, so
    // the file still ends up behind the run.
    do {
        if (kept && count < kept->size())
            (*kept)[count++] = line;
        line = ReadCardTextLine(file);
    } while (!StartsWithSpaces(line, endingSpaces));
    return line;
}

// Reads what follows a header line, up to the end of the record.
void ReadRecordBody(TTextFile& file, TCardText* kept)
{
    // The text ends at a line that starts with a space. If a second space follows, or the line is
    // blank, the record is over; otherwise that line is the first of the flavor.
    const std::string_view next = ReadRun(file, ReadCardTextLine(file), 1, kept ? &kept->Text : nullptr);
    if (!StartsWithSpaces(next, 2))
        ReadRun(file, next, 2, kept ? &kept->Flavor : nullptr);
}

struct TSplitName
{
    std::string_view Name;
    std::string_view AfterParenthesis;
};

// "Swamp (RV)" gives "Swamp" and "RV)".
TSplitName SplitAtParenthesis(std::string_view text)
{
    constexpr std::size_t NameLength = 40;
    // Searching from index 2 keeps `open - 1` from wrapping. In "Swamp (RV)" the parenthesis is at
    // 6, so the name is the first 5 characters.
    const std::size_t open = text.find('(', 2);
    if (open == std::string_view::npos)
        return {text.substr(0, NameLength), {}};
    return {text.substr(0, std::min(open - 1, NameLength)), text.substr(open + 1)};
}

} // namespace

void InitCardLists()
{
    MemCards.clear();
    FileHistory.clear();
}

void AddToFileHistory(const std::string& name)
{
    if (std::ranges::find(FileHistory, name) == FileHistory.end())
        FileHistory.push_back(name);
}

std::string ReadTabField(std::string_view& line)
{
    std::string field(TakeUpTo(line, "\t"));
    std::erase(field, '"');
    return field;
}

std::optional<TCardData> ReadCardDataLine(TTextFile& file)
{
    std::string_view line = file.ReadLine();
    if (Trim(line).empty())
        return std::nullopt;

    TCardData card;
    card.Color = line.front();
    line = Skip(line, 2);
    card.Name = ReadTabField(line);
    card.Mana = ReadTabField(line);
    card.Edition = ReadTabField(line);
    card.Rarity = ReadTabField(line);
    card.SpellType = ReadTabField(line);
    card.Artist = ReadTabField(line);
    return card;
}

std::vector<TCardData> ReadCardDatabase(std::string_view bytes, const TMessagePass& beforeLine)
{
    std::vector<TCardData> cards;
    for (TTextFile file(bytes); !file.Eof();) {
        beforeLine();
        if (const auto card = ReadCardDataLine(file))
            cards.push_back(*card);
    }
    return cards;
}

bool IsInEdition(const TCardData& card, std::string_view edition)
{
    const bool early = edition == "AL" || edition == "BE" || edition == "UL";
    return card.Edition == edition || (early && (card.Edition == "RV" || card.Edition == "UL"));
}

std::optional<TDeckCard> FindCardData(std::string_view name, std::string_view edition)
{
    // The first match in file order wins. The result carries the edition asked for, so a Revised
    // record found for "AL" comes back as "AL".
    for (const TCardData& card : MemCards)
        if (card.Name == name && IsInEdition(card, edition))
            return TDeckCard{.Name = card.Name,
                             .Color = card.Color,
                             .Edition = edition,
                             .Mana = card.Mana,
                             .Rarity = card.Rarity,
                             .Artist = card.Artist,
                             .SpellType = card.SpellType};
    return std::nullopt;
}

bool SameCardName(std::string_view headerName, std::string_view name, std::string_view edition)
{
    if (!headerName.starts_with(name))
        return false;
    const std::string_view rest = headerName.substr(name.size());
    return rest.empty() || rest == " (" + std::string(edition) + ')';
}

std::optional<TCardText> ReadCardText(std::string_view bytes, std::string_view name, std::string_view edition,
                                      const TMessagePass& afterRecord)
{
    for (TTextFile file(bytes); !file.Eof(); afterRecord()) {
        std::string_view header = ReadCardTextLine(file);
        if (SameCardName(TakeUpTo(header, "  "), name, edition)) {
            TCardText text;
            header = Skip(header, header.find_first_not_of(' '));
            text.Power = TakeUpTo(header, "/");
            text.Defense = TakeUpTo(header, " ");
            ReadRecordBody(file, &text);
            return text;
        }
        // An unwanted body must still be read, or its lines would be taken for headers.
        ReadRecordBody(file, nullptr);
    }
    return std::nullopt;
}

bool PriceNameMatches(std::string_view listName, std::string_view cardName, std::string_view edition)
{
    if (listName == cardName)
        return true;
    if (listName.ends_with(')')) {
        // Two lengths are tried because "4th" has three characters and the other codes two: "RV)"
        // gives "RV" and "4th)" gives "4th".
        const auto [name, code] = SplitAtParenthesis(listName);
        return name == cardName && (code.substr(0, 2) == edition || code.substr(0, 3) == edition);
    }
    if (cardName.ends_with(')'))
        return SplitAtParenthesis(cardName).Name == listName;

    // "The Abyss" in a list is "Abyss, The" in a deck.
    constexpr std::string_view Leading = "The ";
    constexpr std::string_view Trailing = ", The";
    return listName.starts_with(Leading) &&
           Skip(listName, Leading.size()) == DropLast(cardName, Trailing.size());
}

char GetRowColor(std::string_view row)
{
    return row.empty() ? '\0' : row.front();
}

std::string_view GetRowName(std::string_view row)
{
    row = Skip(row, 2);
    return TakeUpTo(row, "\t");
}

std::string_view GetRowEdition(std::string_view row)
{
    row = Skip(row, 2);
    TakeUpTo(row, "\t");
    return TakeUpTo(row, "\t");
}

int GetRowQuantity(std::string_view row)
{
    // Without a tab, npos + 1 is 0 and the whole text is read. The quantity must be the last
    // field, unlike in the rows of DeckRows, which end in a price.
    return StrToInt(row.substr(row.rfind('\t') + 1));
}

std::string_view GetEditionCode(std::string_view entry)
{
    // The length is settled while the closing parenthesis is still there to compare. "Alpha (AL)"
    // then becomes "Alpha (AL", whose last 2 characters are the code.
    const std::size_t length = entry == FourthEdition ? 3 : 2;
    entry = DropLast(entry, 1);
    return entry.substr(DropLast(entry, length).size());
}

std::optional<std::string_view> FindEditionCode(std::string_view text)
{
    // The code returned is a view into EditionEntries, not into `text`, so it outlives the
    // caller's string.
    for (const std::string_view entry : EditionEntries)
        if (entry == text)
            return GetEditionCode(entry);
    return std::nullopt;
}
