// Writes the card files and the price lists of an installed tree, and the example deck. The pool is a folder
// of set files or the starter pool's file.
#include "core/Ansi.h"
#include "core/Cardutil.h"
#include "core/Pricelist.h"
#include "platform/Files.h"
#include "setup/Filetab.h"
#include "tools/Cardpool.h"
#include "tools/Tool.h"

namespace {

// Built as a user would: cards from the database, then prices from a list.
TDeck BuildDeck(const QString& recipe, const std::string& priceList)
{
    TDeck deck;
    for (const QStringList& row : ReadTable(recipe, 3)) {
        std::optional<TDeckCard> card = FindCardData(Utf8ToAnsi(row[1].toStdString()), row[2].toStdString());
        if (!card)
            throw EInOutError("use", recipe, "The pool lacks " + row[1] + " (" + row[2] + ").");
        card->Quantity = row[0].toUShort();
        deck.push_back(*card);
    }
    TTextFile list(priceList);
    ReadPriceListHeader(list);
    while (!list.Eof())
        ApplyPriceLine(list.ReadLine(), deck);
    return deck;
}

void MakeCardFiles(const QStringList& arguments)
{
    const QString home = arguments[1] + '/';
    const TCardPool pool = ReadPool(arguments[0]);
    const std::string database = CardDatabaseOf(pool);
    ReplaceFile(home + "BIN/QVX20.DAT", database);
    ReplaceFile(home + "BIN/QVX202.DAT", CardTextFileOf(pool));

    std::string priceList;
    for (const TInstallFile& file : FileTable) {
        // A list's name holds its date: CL020796.TX_.
        if (const QString name = file.Src; name.startsWith("CL")) {
            priceList = PriceListOf(pool, name.mid(2, 2) + '/' + name.mid(4, 2) + '/' + name.mid(6, 2));
            ReplaceFile(TOwnName(file.Dst).SpelledIn(home), priceList);
        }
    }

    MemCards = ReadCardDatabase(database, [] {});
    ReplaceFile(arguments[3], EncodeDeck(BuildDeck(arguments[2], priceList)));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return RunTool("POOL HOME DECK_RECIPE DECK_FILE", MakeCardFiles);
}
