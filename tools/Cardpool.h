// A pool of cards, from MTGJSON's set files or from the starter pool, and the shipped files made from it.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

// One card in one edition.
struct TPoolCard
{
    QString Name;
    QString Color;
    QString Mana;
    QString Edition;
    QString Rarity;
    QString SpellType;
    QString Artist;
    QString PowerAndDefense;
    // Paragraphs, with line feeds between them.
    QString Rules;
    QString Flavor;
};

using TCardPool = std::vector<TPoolCard>;

// The source is a folder of set files or the starter pool's file. Throws, with the file's name and the
// reason, on anything that would make a wrong card.
TCardPool ReadPool(const QString& source);

// The lines of a text file of fields between "|", without its comments and blank lines.
std::vector<QStringList> ReadTable(const QString& file, int fieldCount);

// The files' bytes: Windows-1252, with CR LF.
std::string CardDatabaseOf(const TCardPool& pool);
std::string CardTextFileOf(const TCardPool& pool);
std::string PriceListOf(const TCardPool& pool, const QString& date);

// A made-up price that depends on rarity and edition and drifts a little from date to date.
int SamplePriceInCents(const TPoolCard& card, const QString& date);
