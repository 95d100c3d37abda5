/*
 * Turns positions in inches into device pixels and keeps track of the current line, page and font.
 * Each write first settles its line, which may finish the page, and then draws relative to the
 * printable corner. Finishing a page or the document prints the stored header, footer and page
 * number through the same writing methods, so those move the current line too. StartDocument has
 * to come before the layout calls, because it reads the sheet's geometry and clears the lines,
 * boxes and margins set so far.
 */
#include "core/Prlayout.h"

#include "core/Ansi.h"
#include "core/Numbers.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

constexpr std::size_t MaxLineLength = 240;
constexpr long double LowestPosition = -0.01L;
constexpr std::uint8_t White = 255;

// The product has to be a 32-bit float: in double precision 9.4 inches at 300 dpi would truncate to 2819.
int ToPixels(float inches, int pixelsPerInch)
{
    return static_cast<int>(inches * static_cast<float>(pixelsPerInch));
}

float ToInches(int pixels, int pixelsPerInch)
{
    return static_cast<float>(pixels) / static_cast<float>(pixelsPerInch);
}

// The length is counted after decoding rather than in bytes, so accented letters don't shorten the
// limit.
TPrintLine CutToLength(TPrintLine line)
{
    line.Text = EncodeUtf8(DecodeUtf8(line.Text).substr(0, MaxLineLength));
    return line;
}

void StoreLine(std::span<TPrintLine> lines, int number, const TPrintLine& value)
{
    if (number >= 1 && number <= std::ssize(lines))
        lines[number - 1] = CutToLength(value);
}

// Accepts "%d" at most once and "%%" for a percent sign; anything else after a percent sign
// throws. A "%" at the very end reads the string's terminating null and throws as well. "Page: %d"
// on page 3 gives "Page: 3".
std::string FormatPageNumber(const std::string& format, int page)
{
    std::string text;
    bool numbered = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || format[++i] == '%')
            text += format[i];
        else if (format[i] == 'd' && !std::exchange(numbered, true))
            text += std::to_string(page);
        else
            throw EConvertError("Format '" + format + "' does not fit a page number");
    }
    return text;
}

} // namespace

void TPrintObject::StartDocument()
{
    Printer.BeginDoc();
    CurrentPage = 1;
    AutoPaging = true;
    // Has to precede SetMargins, which converts and limits its values by Page.
    UpdateMetrics();
    SetMargins(0, 0, 0, 0);
    PageNumber.Text.clear();
    Header = Footer = {};
    HeaderBox = FooterBox = {};
    Indent = 0;
    CurrentY = 0;
}

void TPrintObject::FinishPage()
{
    // Comes before NewPage and the increment, so that the header, footer and number land on the
    // page being finished and carry its number.
    PrintFurniture();
    // One line above the body, so that the next write OnNextLine lands exactly on DetailTop. It is
    // set after the furniture, whose lines change CurrentY.
    CurrentY = DetailTop - LineHeightInches();
    Printer.NewPage();
    ++CurrentPage;
}

void TPrintObject::EndDocument()
{
    // The last page gets its furniture here and not through FinishPage, which would begin another
    // page.
    PrintFurniture();
    Printer.EndDoc();
}

void TPrintObject::SetMargins(float top, float bottom, float left, float right)
{
    // Margins that leave no room fall back to the edges.
    if (left + right >= PixelsToInchesX(Page.PhysicalWidth))
        left = right = 0;
    if (top + bottom >= PixelsToInchesY(Page.PhysicalHeight))
        top = bottom = 0;
    TopMargin = std::max(InchesToPixelsY(top), Page.TopOffset);
    BottomMargin = std::max(InchesToPixelsY(bottom), Page.BottomGutter);
    LeftMargin = std::max(InchesToPixelsX(left), Page.LeftOffset);
    RightMargin = std::max(InchesToPixelsX(right), Page.RightGutter);
}

void TPrintObject::SetBodyArea(float top, float bottom)
{
    DetailTop = top;
    DetailBottom = bottom;
    // Uses the line height of the font selected now; a later font of another height shifts the
    // first OnNextLine write off the top.
    CurrentY = top - LineHeightInches();
}

void TPrintObject::SetColumn(int column, float left, float right)
{
    // A column outside 1 to 20 makes at() throw std::out_of_range.
    Columns.at(column - 1) = {left, right};
}

void TPrintObject::SelectFont(const TPrintFont& font)
{
    Font = font;
    Printer.SetFont(Font);
    // Line height follows the font, so the metrics are read again after every change.
    UpdateMetrics();
}

void TPrintObject::SetHeaderLine(int line, const TPrintLine& value)
{
    StoreLine(Header, line, value);
}

void TPrintObject::SetFooterLine(int line, const TPrintLine& value)
{
    StoreLine(Footer, line, value);
}

void TPrintObject::SetPageNumberFormat(const TPrintLine& value)
{
    PageNumber = CutToLength(value);
}

void TPrintObject::WriteTextAt(float x, float y, const std::string& text)
{
    int left = std::max(x >= 0 ? InchesToPixelsX(x) : LeftMargin, Page.LeftOffset);
    if (Indent > 0)
        left += InchesToPixelsX(Indent);
    const int top = MoveToLine(y);
    // The device counts from the printable corner, while left and top count from the sheet's, so
    // the offsets come off here.
    Printer.TextOut(left - Page.LeftOffset, top - Page.TopOffset, text);
}

void TPrintObject::WriteInColumn(int column, float y, const std::string& text)
{
    WriteTextAt(Columns.at(column - 1).Left, y, text);
}

void TPrintObject::WriteRightAligned(float y, const std::string& text)
{
    const int printableWidth = Page.PhysicalWidth - Page.LeftOffset - Page.RightGutter;
    WriteUnindented(printableWidth - Printer.TextWidth(text), y, text);
}

void TPrintObject::WriteCentered(float y, const std::string& text)
{
    // The middle of the printable area, measured from the sheet's edge. With a width of 2550 and
    // 75 unreachable pixels on each side it is 1275, and a text 300 wide starts at 1125.
    const int middle = (Page.PhysicalWidth - Page.RightGutter + Page.LeftOffset) / 2;
    WriteUnindented(middle - Printer.TextWidth(text) / 2, y, text);
}

int TPrintObject::InchesToPixelsX(float inches) const
{
    return ToPixels(inches, Page.PixelsPerInchX);
}

int TPrintObject::InchesToPixelsY(float inches) const
{
    return ToPixels(inches, Page.PixelsPerInchY);
}

float TPrintObject::PixelsToInchesX(int pixels) const
{
    return ToInches(pixels, Page.PixelsPerInchX);
}

float TPrintObject::PixelsToInchesY(int pixels) const
{
    return ToInches(pixels, Page.PixelsPerInchY);
}

void TPrintObject::UpdateMetrics()
{
    Metrics = Printer.TextMetrics();
    Page = Printer.Geometry();
    // Margins only grow here: a wider unprintable edge pushes them in, and a narrower one leaves
    // them as they are.
    TopMargin = std::max(TopMargin, Page.TopOffset);
    BottomMargin = std::max(BottomMargin, Page.BottomGutter);
    LeftMargin = std::max(LeftMargin, Page.LeftOffset);
    RightMargin = std::max(RightMargin, Page.RightGutter);
}

// Makes a position or a Y code the current line and returns its pixel row on the sheet.
int TPrintObject::MoveToLine(float y)
{
    // The limit lies just below zero, so a tiny negative rounding error still counts as a
    // position, while the codes -1 and -2 do not.
    if (y > LowestPosition) {
        CurrentY = y;
        const int row = std::max(InchesToPixelsY(y), Page.TopOffset);
        // A row beyond the sheet is pulled back to the end of the printable area, though CurrentY
        // keeps the value asked for.
        return row > Page.PhysicalHeight ? Page.PhysicalHeight - Page.BottomGutter : row;
    }
    if (y == OnNextLine) {
        // Tests where the new line would start. With a bottom of 9.4, a current line at 9.3 and a
        // height of 0.2, 9.5 is too low, so the page is finished and NextLine then reaches
        // DetailTop.
        if (AutoPaging && CurrentY + LineHeightInches() > DetailBottom)
            FinishPage();
        NextLine();
    }
    return InchesToPixelsY(CurrentY);
}

void TPrintObject::WriteUnindented(int x, float y, const std::string& text)
{
    // The caller has already worked out the final x, which an indent would shift. A negative x,
    // from a text too wide for the sheet, is taken as the left margin.
    const float indent = std::exchange(Indent, 0.0F);
    WriteTextAt(PixelsToInchesX(x), y, text);
    Indent = indent;
}

void TPrintObject::PrintFurniture()
{
    // With paging on, a furniture line placed OnNextLine could call FinishPage, which would print
    // the furniture again from within itself.
    const bool autoPaging = std::exchange(AutoPaging, false);
    PrintHeaderLines();
    PrintFooterLines();
    PrintPageNumber();
    AutoPaging = autoPaging;
}

void TPrintObject::PrintPageNumber()
{
    // Works on a copy, so the "%d" stays in PageNumber for the following pages.
    TPrintLine line = PageNumber;
    line.Text = FormatPageNumber(PageNumber.Text, CurrentPage);
    PrintLine(line);
}

void TPrintObject::PrintLines(const TPrintLines& lines, const TPrintBox& box)
{
    for (const TPrintLine& line : lines)
        PrintLine(line);
    if (!box.Enabled)
        return;
    if (box.Shade != 0)
        DrawShadedBox(box, static_cast<std::uint8_t>(box.Shade));
    else
        DrawBox(box);
}

void TPrintObject::PrintLine(const TPrintLine& line)
{
    if (line.Text.empty())
        return;
    // There is a single slot for the saved font, so calls of PrintLine must not nest. The line's
    // font is selected before the switch because aligned text is measured in the current font.
    SaveFont();
    SelectFont(line.Font);
    switch (line.Alignment) {
    case TAlignment::Left:
        WriteTextAt(AtLeftMargin, line.Y, line.Text);
        break;
    case TAlignment::Centered:
        WriteCentered(line.Y, line.Text);
        break;
    case TAlignment::Right:
        WriteRightAligned(line.Y, line.Text);
        break;
    }
    RestoreFont();
}

void TPrintObject::DrawBox(const TPrintBox& box)
{
    DrawShadedBox(box, White);
}

void TPrintObject::DrawShadedBox(const TPrintBox& box, std::uint8_t grey)
{
    // Box edges are inches from the sheet's corner like text positions, and are moved to the
    // printable corner in the same way.
    Printer.Rectangle(InchesToPixelsX(box.Left) - Page.LeftOffset, InchesToPixelsY(box.Top) - Page.TopOffset,
                      InchesToPixelsX(box.Right) - Page.LeftOffset,
                      InchesToPixelsY(box.Bottom) - Page.TopOffset, box.PenWidth, grey);
}
