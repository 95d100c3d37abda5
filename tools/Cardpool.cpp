/*
 * Reads cards from a folder of set files or from the starter table into one pool, and turns a pool
 * into the bytes of the card database, the card texts and a sample price list. Both ways of
 * reading pass their cards to CheckCard, whose EBadData BlameFile turns into an error that names
 * the file. The writers do not check again: they share DatabaseLine, TextLines and AnsiFile with
 * CheckCard and count on the limits it has enforced.
 */
#include "tools/Cardpool.h"

#include "core/Ansi.h"
#include "core/Cardutil.h"
#include "platform/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

// What is wrong with a file's contents; its reader adds the file's name.
class EBadData : public std::runtime_error
{
public:
    explicit EBadData(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

struct TCardSet
{
    const char* File;
    const char* Edition;
};

// Revised comes before Unlimited, which only adds the cards that Revised lacks.
constexpr std::array<TCardSet, 12> CardSets{{
    {"3ED.json", "RV"},
    {"2ED.json", "UL"},
    {"4ED.json", "4th"},
    {"ARN.json", "AN"},
    {"ATQ.json", "AQ"},
    {"LEG.json", "LG"},
    {"DRK.json", "DK"},
    {"FEM.json", "FE"},
    {"ICE.json", "IA"},
    {"CHR.json", "CH"},
    {"HML.json", "HO"},
    {"pMEI.json", "PR"},
}};

// Dates are compared as text, which works for year-month-day: "1996-02-28" sorts before this
// bound, and "1996-03-01" after it, because a longer text follows its own beginning.
constexpr const char* PromotionsBefore = "1996-03";

// The last line gets its CR LF too. Characters outside the code page have to be kept out before
// this point, which CheckCard does.
std::string AnsiFile(const QStringList& lines)
{
    return Utf8ToAnsi((lines.join("\r\n") + "\r\n").toStdString());
}

// CheckCard puts the fields it has read back together in this same order, so a change here needs
// one there.
QString DatabaseLine(const TPoolCard& card)
{
    return QStringList{card.Color,  card.Name,      card.Mana,  card.Edition,
                       card.Rarity, card.SpellType, card.Artist}
        .join('\t');
}

// Breaks paragraphs that are too long for a line at a blank.
QStringList Wrap(const QStringList& paragraphs, qsizetype width)
{
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        // This turns line feeds into blanks as well, which is how TextLines runs all paragraphs
        // together by passing the whole text as one.
        QString rest = paragraph.simplified();
        while (rest.size() > width) {
            // The search starts at index width, so a blank right behind a full line counts. With a
            // width of 10, "aaaa bbbbb cc" gives "aaaa bbbbb" and "cc". A word longer than the
            // width has no such blank and is cut at the width.
            const qsizetype blank = rest.lastIndexOf(' ', width);
            lines << rest.left(blank > 0 ? blank : width);
            rest = rest.sliced(lines.last().size()).trimmed();
        }
        // Empty paragraphs leave no line, so a line feed at the end of a text costs nothing.
        if (!rest.isEmpty())
            lines << rest;
    }
    return lines;
}

// A paragraph a line if there are lines enough, else all run together. One column is left for an indent.
QStringList TextLines(const QString& text)
{
    constexpr qsizetype Width = TCardText::MaxLineLength - 1;
    const QStringList lines = Wrap(text.split('\n'), Width);
    // Even the text run together may need too many lines; it is returned all the same, and
    // CheckCard turns the card down.
    return lines.size() <= qsizetype{TCardText::MaxLines} ? lines : Wrap({text}, Width);
}

// The program's own reader is the judge of whether a card's fields fit.
void CheckCard(const TPoolCard& card)
{
    const QString line = DatabaseLine(card);
    const std::string bytes = AnsiFile({line});
    TTextFile file(bytes);
    // A line that the reader refuses becomes an empty record, which cannot pass the checks below.
    const TCardData read = ReadCardDataLine(file).value_or(TCardData());
    std::string readBack(1, read.Color);
    for (const std::string_view field : {read.Name.View(), read.Mana.View(), read.Edition.View(),
                                         read.Rarity.View(), read.SpellType.View(), read.Artist.View()})
        readBack.append("\t").append(field);

    // Looks at the card as it came, before the comparisons, so that a gap gets its own message. A
    // rarity that CardOf does not know arrives here as an empty one.
    if (card.Name.isEmpty() || card.SpellType.isEmpty() || card.Artist.isEmpty() || card.Rarity.isEmpty())
        throw EBadData("The card \"" + card.Name + "\" lacks its name, type, artist or rarity.");
    if (!CategoryIndex(read.Color) || std::ranges::none_of(EditionEntries, [&](auto entry) {
            return read.Edition == GetEditionCode(entry);
        }))
        throw EBadData("The card \"" + card.Name + "\" has an unknown colour or edition.");
    // A field that the reader cut short or a character that was lost shows up as a difference from
    // the line. Rules and flavor are not in that line, so their characters and line counts are
    // checked separately.
    if (AnsiToUtf8(readBack) != line.toStdString() || !FitsAnsi((card.Rules + card.Flavor).toStdString()) ||
        std::max(TextLines(card.Rules).size(), TextLines(card.Flavor).size()) >
            qsizetype{TCardText::MaxLines})
        throw EBadData("The card \"" + card.Name + "\" does not fit the card files.");
}

// The order decides: a coloured artifact is "A", and a land is "L" whatever else it is. Only then
// do the colours count, with "M" for more than one and "?" for a card that matches no category.
QString ColorOf(const QJsonObject& card)
{
    const QJsonArray types = card["types"].toArray();
    const QJsonArray colors = card["colors"].toArray();
    if (types.contains("Land"))
        return "L";
    if (types.contains("Artifact"))
        return "A";
    if (colors.size() > 1)
        return "M";
    for (const TCardCategory& category : Categories)
        if (colors.contains(QLatin1String(category.Name.data(), std::ssize(category.Name))))
            return QChar(category.Letter);
    return "?";
}

// "Creature — Elf" becomes "Summon Elf", while "Artifact Creature — Golem" does not start with the
// word and becomes "Artifact Creature Golem".
QString SpellTypeOf(const QJsonObject& card)
{
    const bool creature = card["types"].toArray().contains("Creature");
    // The legality check knows legends by this type alone.
    if (creature && card["supertypes"].toArray().contains("Legendary"))
        return "Summon Legend";
    // Promotional cards come with today's type only.
    QString type = card["originalType"].toString(card["type"].toString());
    if (type.startsWith("Creature"))
        type.replace("Creature", "Summon");
    return type.replace(" — ", " ");
}

TPoolCard CardOf(const QJsonObject& card, const QString& edition)
{
    static const QMap<QString, QString> Rarities{
        {"Common", "C"}, {"Uncommon", "U"}, {"Rare", "R"}, {"Basic Land", "C"}};
    // Promotional cards get the rarity "P" whatever the set file says, and their rules come from
    // "text" instead of "originalText". For mana, only the braces go: "{2}{R}{R}" becomes "2RR".
    const bool promotional = edition == "PR";
    return {.Name = card["name"].toString(),
            .Color = ColorOf(card),
            .Mana = card["manaCost"].toString().remove('{').remove('}'),
            .Edition = edition,
            .Rarity = promotional ? "P" : Rarities.value(card["rarity"].toString()),
            .SpellType = SpellTypeOf(card),
            .Artist = card["artist"].toString(),
            .PowerAndDefense =
                card.contains("power") ? card["power"].toString() + '/' + card["toughness"].toString() : "",
            .Rules = card[promotional ? "text" : "originalText"].toString(),
            .Flavor = card["flavor"].toString()};
}

void AddCardSet(TCardPool& pool, const std::string& json, const QString& edition)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (document.isNull())
        throw EBadData(
            QString("It is not valid JSON: %1 at byte %2.").arg(error.errorString()).arg(error.offset));
    // A missing "cards" or one that is not an array also gives an empty array, and so the error
    // below.
    const QJsonArray printings = document["cards"].toArray();
    if (printings.isEmpty())
        throw EBadData("It holds no cards.");

    // Names to pass over. For Unlimited it starts with the Revised cards already in the pool,
    // which is why that set must be read first; for the other sets it starts empty.
    QSet<QString> known;
    for (const TPoolCard& card : pool)
        if (edition == "UL" && card.Edition == "RV")
            known << card.Name;
    for (const auto& printing : printings) {
        const QJsonObject fields = printing.toObject();
        // A promotional card without a date gets the bound itself as its date and is left out.
        const bool tooLate =
            edition == "PR" && fields["releaseDate"].toString(PromotionsBefore) >= PromotionsBefore;
        if (tooLate || known.contains(fields["name"].toString()))
            continue;
        CheckCard(pool.emplace_back(CardOf(fields, edition)));
        // Of several printings of one name in a set, only the first is kept.
        known << pool.back().Name;
    }
}

// Makes one card for each printing in the seventh field: "RV R, UL R" gives two cards that differ
// only in edition. The fields are taken by position, so the caller must have made sure that there
// are eight.
void AddStarterCard(TCardPool& pool, const QStringList& fields)
{
    for (const QString& printing : fields[6].split(", "))
        CheckCard(pool.emplace_back(TPoolCard{.Name = fields[0],
                                              .Color = fields[1],
                                              .Mana = fields[2],
                                              .Edition = printing.section(' ', 0, 0),
                                              .Rarity = printing.section(' ', 1),
                                              .SpellType = fields[3],
                                              .Artist = fields[5],
                                              .PowerAndDefense = fields[4],
                                              .Rules = fields[7],
                                              .Flavor = {}}));
}

// Only EBadData is caught; errors that already name their file, such as those of ReadFile, pass
// through unchanged.
void BlameFile(const QString& file, const std::function<void()>& read)
{
    try {
        read();
    } catch (const EBadData& error) {
        throw EInOutError("use", file, QString::fromUtf8(error.what()));
    }
}

// The same number from 0 to 99 for the same text, on every machine.
int Scatter(const QString& text)
{
    // The checksum depends on the UTF-8 bytes alone, without a seed.
    return qChecksum(text.toUtf8()) % 100;
}

// The cents are padded to two digits: 405 gives "4.05".
QString PriceLine(const QString& name, int cents)
{
    return QString("%1, %2.%3").arg(name).arg(cents / 100).arg(cents % 100, 2, 10, QChar('0'));
}

TCardPool ReadCardSets(const QString& folder)
{
    TCardPool pool;
    for (const TCardSet& set : CardSets) {
        const QString file = JoinPath(folder, set.File);
        BlameFile(file, [&] { AddCardSet(pool, ReadFile(file), set.Edition); });
    }
    return pool;
}

TCardPool ReadStarterPool(const QString& file)
{
    TCardPool pool;
    for (const QStringList& fields : ReadTable(file, 8))
        BlameFile(file, [&] { AddStarterCard(pool, fields); });
    return pool;
}

} // namespace

TCardPool ReadPool(const QString& source)
{
    return DirectoryExists(source) ? ReadCardSets(source) : ReadStarterPool(source);
}

// The number of fields must match exactly, so a "|" inside a text counts as a separator and fails
// the line. A "#" starts a comment only in the first column. Trimming the fields also removes the
// CR of a file with CR LF.
std::vector<QStringList> ReadTable(const QString& file, int fieldCount)
{
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromStdString(ReadFile(file)).split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        QStringList& fields = rows.emplace_back(line.split('|'));
        if (fields.size() != fieldCount)
            throw EInOutError("use", file,
                              QString("This line does not have %1 fields: ").arg(fieldCount) + line);
        for (QString& field : fields)
            field = field.trimmed();
    }
    return rows;
}

std::string CardDatabaseOf(const TCardPool& pool)
{
    QStringList lines;
    for (const TPoolCard& card : pool)
        lines << DatabaseLine(card);
    return AnsiFile(lines);
}

// One record for each name, without an edition, serves all the editions of that card.
std::string CardTextFileOf(const TCardPool& pool)
{
    QStringList lines;
    QSet<QString> written;
    // The first printing in the pool supplies the text for all later ones of that name.
    for (const TPoolCard& card : pool) {
        if (written.contains(card.Name))
            continue;
        written << card.Name;
        const QStringList rules = TextLines(card.Rules);
        // The line after the header counts as rules text even if there is none.
        lines << card.Name + "  " + card.PowerAndDefense << (rules.isEmpty() ? QStringList("") : rules);
        // The blank in front sets flavor apart from rules and takes up the column that TextLines
        // left free.
        for (const QString& line : TextLines(card.Flavor))
            lines << ' ' + line;
        lines << "";
    }
    return AnsiFile(lines);
}

// A card's first line has no edition code and so prices them all; lines for its other editions follow it.
std::string PriceListOf(const TCardPool& pool, const QString& date)
{
    // The map sorts the list by name, while the editions of one card stay in the pool's order.
    QMap<QString, QStringList> linesByName;
    for (const TPoolCard& card : pool) {
        QStringList& lines = linesByName[card.Name];
        lines << PriceLine(lines.isEmpty() ? card.Name : card.Name + " (" + card.Edition + ')',
                           SamplePriceInCents(card, date));
    }
    QStringList list{"Sample list of " + date + ": made-up prices for trying the import, not market prices",
                     "card, price", "-----------"};
    for (const QStringList& lines : linesByName)
        list << lines;
    return AnsiFile(list);
}

// Rarity and edition set the usual price, the name moves it to between 50 and 149 percent, and
// name and date together to between 95 and 104 percent of that. A common card with a factor of 1
// whose name scatters to 25, and name with date to 37, costs 20 * 75 * 98 / 10000 = 14 cents,
// rounded down to 10. Dividing only at the end keeps the fractions until then.
int SamplePriceInCents(const TPoolCard& card, const QString& date)
{
    static const QMap<QString, int> CentsByRarity{{"C", 20}, {"U", 90}, {"R", 400}, {"P", 500}};
    static const QMap<QString, int> FactorByEdition{{"UL", 12}, {"AN", 8}, {"LG", 5}, {"AQ", 4}, {"DK", 2}};
    // A rarity that is not in the table counts as 100 cents, and an edition that is not there
    // leaves the price as it is.
    const int usual = CentsByRarity.value(card.Rarity, 100) * FactorByEdition.value(card.Edition, 1);
    const int cents = usual * (50 + Scatter(card.Name)) * (95 + Scatter(card.Name + date) / 10) / 10000;
    return std::max(5, cents / 5 * 5);
}
