/*
 * Writes a deck record by record in one of three text formats. Row walks ExportColumns, skips the
 * columns that aren't ticked and lets HeadCell or DataCell dress each value, so titles and data
 * line up. HTML goes through UTF-8 to numeric character references, while the two text formats
 * stay in Windows-1252. Tail closes the elements that Head opened, so the two must be changed
 * together.
 */
#include "core/Export.h"

#include "core/Ansi.h"
#include "core/Global.h"

#include <algorithm>

// The order here is the order of the columns in the file. Price has no Text function, so DataCell
// must test for null before calling it.
const std::array<TExportColumn, ExportColumnCount> ExportColumns{{
    {"Color", true, false, [](const TDeckCard& card) { return std::string(1, card.Color); }},
    {"Name", false, true, [](const TDeckCard& card) { return card.Name.Str(); }},
    {"Edition", true, false, [](const TDeckCard& card) { return card.Edition.Str(); }},
    {"Rarity", true, false, [](const TDeckCard& card) { return card.Rarity.Str(); }},
    {"Mana", true, false, [](const TDeckCard& card) { return card.Mana.Str(); }},
    {"Spell", false, false, [](const TDeckCard& card) { return card.SpellType.Str(); }},
    {"Artist", false, true, [](const TDeckCard& card) { return card.Artist.Str(); }},
    {"Quantity", true, false, [](const TDeckCard& card) { return std::to_string(card.Quantity); }},
    {"Price", true, false, nullptr},
}};

namespace {

constexpr std::string_view LineEnd = "\r\n";

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append(LineEnd);
    return text;
}

// The result is plain ASCII, so the page needs no character set.
std::string EscapeHtml(std::string_view utf8)
{
    std::string html;
    // Going through the text once, character by character, keeps the "&" of a finished reference
    // from being escaped again. A character beyond ASCII becomes its number: U+00E9 gives
    // "&#233;".
    for (const char32_t c : DecodeUtf8(utf8)) {
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else if (c > 0x7F)
            html += "&#" + std::to_string(c) + ';';
        else
            html += static_cast<char>(c);
    }
    return html;
}

std::string CommaCell(const std::string& text, bool alwaysQuoted)
{
    // A comma, a quote or a line break inside an unquoted cell would split it or end the row. The
    // comma that ends the cell is written after the last column too.
    if (!alwaysQuoted && text.find_first_of(",\"\r\n") == std::string::npos)
        return text + ',';
    std::string cell = "\"";
    // Quotes inside a quoted cell are doubled, so a"b becomes "a""b".
    for (const char c : text)
        cell.append(c == '"' ? 2 : 1, c);
    return cell + "\",";
}

std::string TabCell(std::string text)
{
    // This format has no quoting, so a tab or line break in the text has to become a space to keep
    // the columns and rows intact.
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text + '\t';
}

std::string HeadCell(const TExportFormat& format, const TExportColumn& column)
{
    const std::string title(column.Title);
    if (format.Kind == TExportKind::Html)
        return "<th>" + title + "</th>";
    return format.Kind == TExportKind::CommaSeparated ? CommaCell(title, false) : TabCell(title);
}

std::string DataCell(const TExportFormat& format, const TExportColumn& column, const TDeckCard& card)
{
    if (format.Kind == TExportKind::Html) {
        // EscapeHtml decodes UTF-8, so the Windows-1252 fields are converted first;
        // FormatCurrency's text goes in as it is.
        const std::string text =
            column.Text ? AnsiToUtf8(column.Text(card)) : FormatCurrency(card.Price, format.Regional);
        return (column.Centered ? "<td align=center>" : "<td>") + EscapeHtml(text) + "</td>";
    }
    // No conversion here: the file keeps the encoding of the records, and the price is asked for
    // in that encoding as well.
    const std::string text =
        column.Text ? column.Text(card) : FormatAnsiCurrency(card.Price, format.Regional);
    return format.Kind == TExportKind::CommaSeparated ? CommaCell(text, column.AlwaysQuoted) : TabCell(text);
}

template <typename TCell>
std::string Row(const TExportFormat& format, const TCell& cell)
{
    std::string row = format.Kind == TExportKind::Html ? "<tr>" : "";
    // Heading and data rows share this loop, which is what keeps them in the same columns. With
    // nothing ticked a text row is just a line end.
    for (std::size_t i = 0; i < ExportColumns.size(); ++i)
        if (format.Ticked[i])
            row += cell(ExportColumns[i]);
    return row.append(LineEnd);
}

std::string Link(const std::string& address, const std::string& text)
{
    return "<a href=\"" + address + "\">" + text + "</a>";
}

} // namespace

std::optional<TExportKind> ExportKindOf(std::string_view fileName)
{
    // Only all-lowercase and all-uppercase extensions count; "deck.Htm" gives no kind.
    if (fileName.ends_with(".htm") || fileName.ends_with(".HTM"))
        return TExportKind::Html;
    if (fileName.ends_with(".csv") || fileName.ends_with(".CSV"))
        return TExportKind::CommaSeparated;
    if (fileName.ends_with(".txt") || fileName.ends_with(".TXT"))
        return TExportKind::TabSeparated;
    return std::nullopt;
}

std::string TExportFormat::Head() const
{
    std::string head;
    if (Kind == TExportKind::Html)
        head = Lines({
            "<html>",
            "<head>",
            "<title>Index of Magic Cards</title>",
            "</head>",
            "<body bgcolor=800080 text=FFFF00>",
            "<center><H1>Index of Magic Cards</H1>",
            "<H3>File Created: " + EscapeHtml(Regional.Today) + "</H3>",
            "<p>",
            "<table border>",
        });
    // The text formats begin directly with the row of titles; for HTML that row is the first of
    // the table just opened.
    return head + Row(*this, [this](const TExportColumn& column) { return HeadCell(*this, column); });
}

std::string TExportFormat::Line(const TDeckCard& card) const
{
    return Row(*this, [&](const TExportColumn& column) { return DataCell(*this, column, card); });
}

std::string TExportFormat::Tail() const
{
    // The text formats end with their last record.
    if (Kind != TExportKind::Html)
        return {};
    return Lines({
        "</table>",
        "<p>",
        "<h5>Created using " + Link(AuthorHomePage, AppGlobal.Name),
        " by " + Link(std::string("mailto:") + AuthorMail, AuthorName) + ".</h5>",
        "</center>",
        "</body>",
        "</html>",
    });
}
