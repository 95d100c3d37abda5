#include "core/Listing.h"

#include "core/Ansi.h"
#include "core/Global.h"
#include "core/Prlayout.h"

namespace {

constexpr int ColumnCount = 5;
constexpr std::array<float, ColumnCount> ColumnLefts{0.25F, 1.25F, 4.0F, 4.75F, 5.5F};
constexpr float ColumnRight = 8.5F;
constexpr float BodyTop = 0.75F;
constexpr float BodyBottom = 9.4F;
constexpr std::size_t RecordsPerPage = 55;

void SetLayout(TPrintObject& page, const std::string& deckName)
{
    page.SetMargins(0.5F, 0.5F, 0.5F, 0.5F);
    page.SetBodyArea(BodyTop, BodyBottom);
    page.SelectFont({"Arial", 10, fsRegular});
    page.SetHeaderBox(
        {.Left = 0.25F, .Top = 0.25F, .Right = 8.25F, .Bottom = 0.5F, .Enabled = true, .Shade = 225});
    page.SetHeaderLine(1, {0.55F, deckName, TAlignment::Centered, {"Arial", 14, fsBold}});
    page.SetFooterLine(1, {10.15F, AppGlobal.Name, TAlignment::Centered, {"Arial", 8, fsRegular}});
    page.SetPageNumberFormat({10.3F, "Page: %d", TAlignment::Centered, {"Arial", 9, fsBold}});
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
    TPrintObject page(printer);
    page.StartDocument();
    SetLayout(page, deckName);
    page.NextLine();
    WriteHeadings(page);

    bool wanted = true;
    for (std::size_t i = 0; wanted && i < cards.size(); ++i) {
        // A page is begun only for a record that will stand on it. The first page takes one record more.
        if (i > 1 && i % RecordsPerPage == 1) {
            page.FinishPage();
            page.SetCurrentY(BodyTop);
            WriteHeadings(page);
        }
        wanted = goOn(cards[i]);
        WriteRecord(page, cards[i], regional);
    }
    page.EndDocument();
}
