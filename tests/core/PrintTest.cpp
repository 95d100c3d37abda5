/*
 * Checks page layout and the card listing without a printer: a recording device keeps, page by
 * page, texts and boxes as strings that end in their numbers, and the tests compare those strings.
 * Some tests drive TPrintObject step by step, the others run PrintListing as a whole. Coordinates
 * reach the device in pixels from the corner of the printable area, so at 300 dpi a place one inch
 * from the sheet's corner is recorded as 300 - 75 = 225.
 */
#include "core/Listing.h"
#include "core/Prlayout.h"
#include "tests/support/Cards.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// Unless told otherwise, a Letter sheet at 300 dpi with edges of 75 pixels. Characters are 10 pixels wide.
class TRecorder : public TPrintDevice
{
public:
    TPageGeometry Sheet{300, 300, 2550, 3300, 75, 75, 75, 75};
    int LineHeight = 48; // that of Arial 10
    std::vector<std::vector<std::string>> Pages;
    int Lowest = 0;
    bool Ended = false;

    void BeginDoc() override { NewPage(); }
    void NewPage() override { Pages.emplace_back(); }
    void EndDoc() override { Ended = true; }
    TPageGeometry Geometry() const override { return Sheet; }
    void SetFont(const TPrintFont& font) override { Size = font.Size; }
    TTextMetric TextMetrics() const override { return {LineHeight - 1, 1}; }
    int TextWidth(const std::string& text) const override { return 10 * static_cast<int>(text.size()); }
    void TextOut(int x, int y, const std::string& text) override
    {
        // Size is 0 until the first SetFont, hence the last number of the texts in the placement
        // test.
        Record(text, {x, y, Size});
        Lowest = std::max(Lowest, y + Size * 300 / 72);
    }
    void Rectangle(int left, int top, int right, int bottom, int /*penWidth*/, std::uint8_t grey) override
    {
        Record("box", {left, top, right, bottom, grey});
    }

private:
    void Record(std::string what, std::initializer_list<int> numbers)
    {
        for (const int number : numbers)
            what += ' ' + std::to_string(number);
        // Needs a page, so BeginDoc or NewPage must have come first.
        Pages.back().push_back(what);
    }

    int Size = 0;
};

class PageLayout : public testing::Test
{
protected:
    PageLayout()
    {
        Printer.LineHeight = 75;
        Page.StartDocument();
    }

    TRecorder Printer;
    TPrintObject Page{Printer};
};

TEST_F(PageLayout, PlacesTextInInchesFromTheSheetsCorner)
{
    Page.SetMargins(0.5F, 0.5F, 0.5F, 0.5F);
    Page.WriteTextAt(1, 9.4F, "float");
    // -0.01 inch would be pixel -78 and 12 inches pixel 3525; they are held to the printable area,
    // at 0 and at 3300 - 150 = 3150.
    Page.WriteTextAt(0, -0.01F, "edges");
    Page.WriteTextAt(AtLeftMargin, 12, "below");
    Page.SetIndent(1);
    // 15 characters take 150 pixels: centered they start at (2400 - 150) / 2, right-aligned at
    // 2400 - 75 - 150. The indent moves neither, but shifts the left-aligned text from 225 to 525.
    Page.WriteCentered(1, std::string(15, 'c'));
    Page.WriteRightAligned(OnCurrentLine, std::string(15, 'r'));
    Page.WriteTextAt(1, OnCurrentLine, "indented");
    EXPECT_THAT(Printer.Pages[0], ElementsAre("float 225 2745 0", "edges 0 0 0", "below 75 3150 0",
                                              "ccccccccccccccc 1125 225 0", "rrrrrrrrrrrrrrr 2175 225 0",
                                              "indented 525 225 0"));
}

TEST_F(PageLayout, MarginsFallBackToTheEdges)
{
    const auto margins = [this] {
        return std::tuple(Page.TopMargin, Page.BottomMargin, Page.LeftMargin, Page.RightMargin);
    };
    // 0.1 inch is 30 pixels, less than the edge, so it becomes 75. Left and right together take up
    // all 8.5 inches, so both go back to the edge; below, 6 and 5 inches do the same to the height
    // of 11.
    Page.SetMargins(0.1F, 1, 4.25F, 4.25F);
    EXPECT_EQ(margins(), std::tuple(75, 300, 75, 75));
    Page.SetMargins(6, 5, -1, 2);
    EXPECT_EQ(margins(), std::tuple(75, 75, 75, 600));
}

TEST_F(PageLayout, NextLineWriteFinishesAFullPage)
{
    Page.SelectFont({"Arial", 10});
    // y runs from 225 to 300, room for two lines of 75. The write of c, due at 375, first finishes
    // the page with its footer and then starts at the top of the next, in the body's font again;
    // that page is still open and has no footer.
    Page.SetBodyArea(1, 1.25F);
    Page.SetFooterLine(1, {OnNextLine, "foot", TAlignment::Left, {"Arial", 8}});
    Page.SetHeaderLine(6, {0, "ignored", TAlignment::Left, {}});
    for (const char* text : {"a", "b", "c"})
        Page.WriteTextAt(1, OnNextLine, text);
    EXPECT_THAT(Printer.Pages, ElementsAre(ElementsAre("a 225 225 10", "b 225 300 10", "foot 0 375 8"),
                                           ElementsAre("c 225 225 10")));

    Page.SetPageNumberFormat({1, "%s", TAlignment::Left, {}});
    EXPECT_THROW(Page.EndDocument(), EConvertError);
}

TEST(Listing, HasColumnsAndFurnitureOnEveryPage)
{
    TDeck cards = NumberedCards(57);
    cards[0] = Card("Juz\xE1m", 'M', 65535, 1.5F, "AN");
    TRecorder printer;
    PrintListing(printer, std::string(250, 'n'), cards, Dollars(), [](const TDeckCard&) { return true; });
    ASSERT_EQ(printer.Pages.size(), 2U);
    EXPECT_THAT(printer.Pages[0], IsSupersetOf({"Color 0 198 10", "Gold 0 245 10", "Juzám 300 245 10",
                                                "AN 1125 245 10", "65535 1350 245 10", "1.50 1575 245 10"}));
    // Record 57 is Card 56, as the numbers start at 0. The title of 250 characters is cut to the
    // 240 that fill 2400 pixels.
    EXPECT_THAT(printer.Pages[1],
                IsSupersetOf<std::string>({"Name of Card 300 150 10", "Card 56 300 198 10",
                                           "box 0 0 2400 75 225", std::string(240, 'n') + " 0 90 14",
                                           "Quorvel 1165 2970 8", "Page: 2 1165 3015 9"}));
}

TEST(Listing, BreaksAfter56RecordsThenAfterEvery55OrEarlierOnAShortSheet)
{
    struct TCase
    {
        int Records;
        int CancelAt;
        std::vector<long> PerPage;
        int SheetHeight = 3300;
    };
    // CancelAt 0 matches no record, as the count starts at 1. The record at which the callback
    // returns false is still printed, and no page follows it: a cancel at 56 leaves one page. 111
    // = 56 + 55 ends without an empty third page.
    for (const TCase& c : std::initializer_list<TCase>{{56, 0, {56}},
                                                       {111, 0, {56, 55}},
                                                       {120, 0, {56, 55, 9}},
                                                       {120, 1, {1}},
                                                       {120, 56, {56}},
                                                       {120, 0, {56, 55, 9}, 3508},
                                                       {120, 0, {43, 42, 35}, 2550}}) {
        TRecorder printer;
        printer.Sheet.PhysicalHeight = c.SheetHeight;
        int printed = 0;
        PrintListing(printer, "Deck", NumberedCards(c.Records), Dollars(),
                     [&](const TDeckCard&) { return ++printed != c.CancelAt; });
        std::vector<long> perPage(printer.Pages.size());
        std::ranges::transform(printer.Pages, perPage.begin(), [](const auto& page) {
            return std::ranges::count_if(page,
                                         [](const std::string& text) { return text.starts_with("Card "); });
        });
        EXPECT_EQ(perPage, c.PerPage);
        EXPECT_LE(printer.Lowest, c.SheetHeight - 2 * 75);
        EXPECT_TRUE(printer.Ended);
    }
}

TEST(Listing, RefusesASheetTooNarrowForThePricesBeforeTheJobBegins)
{
    TRecorder printer;
    // Less the edges, 1598 pixels remain. On the Letter sheet the price column starts at 1575, and
    // 23 pixels hold two characters.
    printer.Sheet.PhysicalWidth = 1748;
    EXPECT_THROW(PrintListing(printer, "Deck", NumberedCards(1), Dollars(), {}), std::runtime_error);
    EXPECT_TRUE(printer.Pages.empty());
}

} // namespace
