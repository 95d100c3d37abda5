#include "core/Listing.h"

#include "core/Ansi.h"
#include "core/Global.h"
#include "core/Prlayout.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int ColumnCount = 5;
constexpr std::array<float, ColumnCount> ColumnLefts{0.25F, 1.25F, 4.0F, 4.75F, 5.5F};
constexpr float ColumnRight = 8.5F;
constexpr float BodyTop = 0.75F;
constexpr float BodyBottom = 9.4F;
constexpr int RecordsPerPage = 55;
constexpr float FooterTop = 10.15F;
constexpr float PageNumberTop = 10.3F;
constexpr float PageEnd = 10.45F;
// Kept clear also in a PDF, which has no unprintable edge until it is put on paper.
constexpr float BottomEdge = 0.25F;
// Room for the last column, and for a few records.
constexpr float SmallestWidth = 6.25F;
constexpr float SmallestHeight = 2.5F;

// How far the foot of the page has to move up on a sheet that is too short for it.
float FooterLift(const TPageGeometry& sheet)
{
    const auto inches = [](int pixels, int perInch) {
        return static_cast<float>(pixels) / static_cast<float>(perInch);
    };
    const float right = inches(sheet.PhysicalWidth - sheet.RightGutter, sheet.PixelsPerInchX);
    const float bottom = inches(sheet.PhysicalHeight, sheet.PixelsPerInchY) -
                         std::max(inches(sheet.BottomGutter, sheet.PixelsPerInchY), BottomEdge);
    if (right < SmallestWidth || bottom < SmallestHeight)
        throw std::runtime_error(
            "The paper is too small for the listing.\nChoose a larger size, such as Letter or A4.");
    return std::max(0.0F, PageEnd - bottom);
}

void SetLayout(TPrintObject& page, const std::string& deckName, float lift)
{
    page.SetMargins(0.5F, 0.5F, 0.5F, 0.5F);
    page.SetBodyArea(BodyTop, BodyBottom);
    page.SelectFont({"Arial", 10, fsRegular});
    page.SetHeaderBox(
        {.Left = 0.25F, .Top = 0.25F, .Right = 8.25F, .Bottom = 0.5F, .Enabled = true, .Shade = 225});
    page.SetHeaderLine(1, {0.55F, deckName, TAlignment::Centered, {"Arial", 14, fsBold}});
    page.SetFooterLine(1, {FooterTop - lift, AppGlobal.Name, TAlignment::Centered, {"Arial", 8, fsRegular}});
    page.SetPageNumberFormat({PageNumberTop - lift, "Page: %d", TAlignment::Centered, {"Arial", 9, fsBold}});
    page.ResetY();
    for (int i = 0; i < ColumnCount; ++i)
        page.SetColumn(i + 1, ColumnLefts[i], ColumnRight);
}

void WriteLine(TPrintObject& page, const std::array<std::string, ColumnCount>& cells)
{
    for (int i = 0; i < ColumnCount; ++i)
        page.WriteInColumn(i + 1, OnCurrentLine, cells[i]);
    page.NextLine();
}

void WriteHeadings(TPrintObject& page)
{
    WriteLine(page, {"Color", "Name of Card", "Edition", "Quantity", "Price"});
}

void WriteRecord(TPrintObject& page, const TDeckCard& card, const TRegional& regional)
{
    const auto category = CategoryIndex(card.Color);
    WriteLine(page,
              {std::string(category ? Categories[*category].PrintWord : ""), AnsiToUtf8(card.Name),
               AnsiToUtf8(card.Edition), std::to_string(card.Quantity), FormatPrice(card.Price, regional)});
}

} // namespace

void PrintListing(TPrintDevice& printer, const std::string& deckName, const TDeck& cards,
                  const TRegional& regional, const TListingProgress& goOn)
{
    const float lift = FooterLift(printer.Geometry());
    TPrintObject page(printer);
    page.StartDocument();
    SetLayout(page, deckName, lift);
    page.NextLine();
    WriteHeadings(page);

    // The first page has an empty line, the headings, and one record more than the others.
    const auto lines = static_cast<int>((FooterTop - lift - BodyTop) / page.LineHeightInches());
    const std::size_t perPage = std::clamp(lines - 3, 1, RecordsPerPage);
    bool wanted = true;
    for (std::size_t i = 0; wanted && i < cards.size(); ++i) {
        // A page is begun only for a record that will stand on it.
        if (i > 1 && (i - 1) % perPage == 0) {
            page.FinishPage();
            page.SetCurrentY(BodyTop);
            WriteHeadings(page);
        }
        wanted = goOn(cards[i]);
        WriteRecord(page, cards[i], regional);
    }
    page.EndDocument();
}
