/*
 * Compares exported text byte for byte in the three kinds: comma separated, tab separated and
 * HTML. An export is a head, a line per card and a tail, all made by one TExportFormat that holds
 * the kind, the columns and the regional settings. The tests cover the layout, the escaping that
 * each kind needs, currency symbols that ANSI lacks, and the choice of kind by file name.
 */
#include "core/Export.h"
#include "tests/support/Cards.h"

#include <gmock/gmock.h>

namespace {

// One bit per column, in the order of the heading: Color is 0x001, Name 0x002, Quantity 0x080,
// Price 0x100. So 0x082 selects Name and Quantity.
constexpr unsigned AllColumns = 0x1FF;
constexpr unsigned PriceColumn = 0x100;

std::string FileOf(TExportKind kind, const TDeckCard& card, unsigned columns = AllColumns,
                   const TRegional& regional = Dollars())
{
    const TExportFormat format{kind, columns, regional};
    return format.Head() + format.Line(card) + format.Tail();
}

TDeckCard Atog()
{
    return {"Atog", 'R', "AQ", "1R", 4, "C", "J. Myrfors", "Summon Atog", 1.5F};
}

TEST(Export, WritesAnOrdinaryDeckInAllThreeKinds)
{
    EXPECT_EQ(FileOf(TExportKind::CommaSeparated, Atog()),
              "Color,Name,Edition,Rarity,Mana,Spell,Artist,Quantity,Price,\r\n"
              "R,\"Atog\",AQ,C,1R,Summon Atog,\"J. Myrfors\",4,$1.50,\r\n");
    EXPECT_EQ(FileOf(TExportKind::TabSeparated, Atog(), 0x082), "Name\tQuantity\t\r\nAtog\t4\t\r\n");
    // Each cell brings its own separator, the last one too, so without columns only the line ends
    // remain.
    EXPECT_EQ(FileOf(TExportKind::CommaSeparated, Atog(), 0), "\r\n\r\n");
    EXPECT_EQ(FileOf(TExportKind::Html, Atog(), 0x103),
              "<html>\r\n<head>\r\n<title>Index of Magic Cards</title>\r\n</head>\r\n"
              "<body bgcolor=800080 text=FFFF00>\r\n<center><H1>Index of Magic Cards</H1>\r\n"
              "<H3>File Created: 2/7/96</H3>\r\n<p>\r\n<table border>\r\n"
              "<tr><th>Color</th><th>Name</th><th>Price</th>\r\n"
              "<tr><td align=center>R</td><td>Atog</td><td align=center>$1.50</td>\r\n"
              "</table>\r\n<p>\r\n<h5>Created using <a href=\"https://www.quorvel.example/\">Quorvel</a>\r\n"
              " by <a href=\"mailto:mail@quorvel.example\">the Quorvel project</a>.</h5>\r\n"
              "</center>\r\n</body>\r\n</html>\r\n");
}

TEST(Export, NoCellBreaksOutOfItsPlace)
{
    const TDeckCard card{.Name = "<b>\"\xE1\"&\x97", .SpellType = "a,b\tc\nd"};
    const auto line = [&](TExportKind kind) { return TExportFormat{kind, 0x022, Dollars()}.Line(card); };
    // Each kind guards against different characters. HTML escapes <, > and & and writes non-ASCII
    // characters as numbers; byte 0x97 is a dash in ANSI, hence 8212. Comma separated cells are
    // quoted, with inner quotes doubled. Tab separated ones have no quoting, so tabs and line ends
    // inside a cell become spaces.
    EXPECT_EQ(line(TExportKind::Html), "<tr><td>&lt;b&gt;\"&#225;\"&amp;&#8212;</td><td>a,b\tc\nd</td>\r\n");
    EXPECT_EQ(line(TExportKind::CommaSeparated), "\"<b>\"\"\xE1\"\"&\x97\",\"a,b\tc\nd\",\r\n");
    EXPECT_EQ(line(TExportKind::TabSeparated), "<b>\"\xE1\"&\x97\ta,b c d\t\r\n");
}

TEST(Export, CurrencySymbolThatDoesNotFitBecomesItsCode)
{
    TRegional regional = Dollars();
    regional.CurrencySymbol = "€";
    // The literal is split because \x80 would otherwise swallow the digit that follows.
    EXPECT_EQ(FileOf(TExportKind::TabSeparated, Atog(), PriceColumn, regional), "Price\t\r\n\x80"
                                                                                "1.50\t\r\n");
    regional.CurrencySymbol = "₹";
    regional.CurrencyCode = "INR";
    // ANSI has the euro at \x80 but no rupee sign, so the text kinds fall back to the code. HTML
    // can write the sign as a number and keeps it.
    EXPECT_EQ(FileOf(TExportKind::TabSeparated, Atog(), PriceColumn, regional), "Price\t\r\nINR1.50\t\r\n");
    EXPECT_THAT(FileOf(TExportKind::Html, Atog(), PriceColumn, regional),
                testing::HasSubstr(">&#8377;1.50<"));
}

TEST(Export, OnlyPlainExtensionsChooseTheKind)
{
    EXPECT_EQ(ExportKindOf("a.txt.CSV"), TExportKind::CommaSeparated);
    EXPECT_EQ(ExportKindOf("a.txt"), TExportKind::TabSeparated);
    // Mixed case isn't recognized, HTML isn't chosen by extension, and a dot in a directory's name
    // is no extension.
    for (const char* name : {"a.Csv", "a.html", "a.csv/b"})
        EXPECT_EQ(ExportKindOf(name), std::nullopt) << name;
}

} // namespace
