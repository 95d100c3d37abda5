// The libFuzzer harness for everything that reads outside bytes. FUZZ_READER names the reader; each also puts
// what it has read to the uses that the programs have for it.
#include "core/Analysis.h"
#include "core/Ansi.h"
#include "core/Cardutil.h"
#include "core/Deckrows.h"
#include "core/Export.h"
#include "core/Inventory.h"
#include "core/Legality.h"
#include "core/Pricelist.h"
#include "platform/Helpfile.h"
#include "platform/Inifile.h"
#include "platform/Lzexpand.h"
#include "tests/support/Cards.h"

#include <cstdlib>
#include <iostream>
#include <map>

namespace {

// Aborting makes libFuzzer report the input, and unlike assert it also works in a build with
// NDEBUG.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

void Deck(std::string_view bytes)
{
    const TDeck cards = DecodeDeck(bytes);
    const std::string saved = EncodeDeck(cards);
    // Compares two encodings, not the input, because decoding may already have changed odd bytes.
    Require(EncodeDeck(DecodeDeck(saved)) == saved);
    // The editor loses no card, however odd.
    Require(CountCopies(TInventory(cards).BuildDeck([] {})) == CountCopies(cards));

    // Takes each displayed row back to a card lookup, with its name converted from UTF-8 to ANSI
    // first.
    for (const std::string& row : DeckRows(cards, {}, Dollars()))
        FindDeckCard(cards, GetRowName(Utf8ToAnsi(row)), GetRowEdition(row));
    FormatPrice(ComputeOverview(cards).DeckValue, Dollars());
    CheckLegality(cards, "Type1");
    // Seeding with the input's length makes the draw repeat when the same input is run again.
    std::mt19937_64 generator(bytes.size());
    DrawEight(cards, generator);
    for (const TExportKind kind : {TExportKind::Html, TExportKind::CommaSeparated, TExportKind::TabSeparated})
        for (const TDeckCard& card : cards)
            TExportFormat{kind, ~0ULL, Dollars()}.Line(card);
}

void Database(std::string_view bytes)
{
    // A global that every input replaces, so one input's cards do not reach the next.
    MemCards = ReadCardDatabase(bytes, [] {});
    TInventory editor;
    editor.ListRelease("Alpha (AL)", AllEntry);
    for (TInventoryRow& row : editor.Src.Rows)
        row.Marked = true;
    editor.IncludeMarked();
    // The callback aborts: a selection made purely from the database must give no cause to call
    // it, whereas Deck above allows the call.
    editor.BuildDeck([] { Require(false); });
}

void CardText(std::string_view bytes)
{
    ReadCardText(bytes, "Bear", "RV", [] {});
}

void Prices(std::string_view bytes)
{
    // The names are awkward on purpose: one contains the comma that separates the price, one ends
    // in brackets like an edition, and one is empty.
    TDeck cards{Card("Swamp"), Card("Abyss, The"), Card("Swamp (b)"), Card("")};
    TTextFile list(bytes);
    ReadPriceListHeader(list);
    try {
        while (!list.Eof())
            ApplyPriceLine(list.ReadLine(), cards);
    } catch (const EConvertError&) {
        // A malformed number is an expected way for a list to end. Any other exception escapes and
        // counts as a failure.
        return;
    }
    // NaN fails this comparison too, so it is caught along with negative prices.
    Require(std::ranges::all_of(cards, [](const TDeckCard& card) { return card.Price >= 0; }));
}

void Settings(std::string_view bytes)
{
    TIniFile ini(bytes);
    ini.ReadShort("Main Window", "Top", 0);
    const QString text = ini.ReadString("Quorvel", "HomePath", {});
    ini.EraseSection("Files");
    // Text from the input serves as both section name and value, so it must survive being written
    // and parsed again. The default "lost" would reveal a missing entry.
    ini.WriteString(text, "Deck Name", text);
    Require(TIniFile(ini.Contents()).ReadString(text, "Deck Name", "lost") == text);
}

void Help(std::string_view bytes)
{
    const THelpFile file(bytes);
    file.Find(100);
    file.Search("a deck");
}

void Compressed(std::string_view bytes)
{
    LZExpand(bytes);
}

using TReader = void (*)(std::string_view);

TReader ChosenReader()
{
    const std::map<QString, TReader> readers{
        {"deck", Deck},         {"database", Database}, {"cardtext", CardText},    {"prices", Prices},
        {"settings", Settings}, {"help", Help},         {"compressed", Compressed}};
    const auto found = readers.find(qEnvironmentVariable("FUZZ_READER"));
    if (found == readers.end()) {
        std::cerr << "Set FUZZ_READER to the name of a folder in tests/fuzz/corpus.\n";
        std::exit(1);
    }
    return found->second;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    // Static, so the environment is looked up once, at the first input.
    static const TReader Reader = ChosenReader();
    Reader({data, size});
    return 0;
}
