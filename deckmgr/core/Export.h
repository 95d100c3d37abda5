// A deck as an HTML page, as comma-separated or as tab-separated text.
#pragma once

#include "core/Deckcard.h"
#include "core/Numbers.h"

#include <array>
#include <bitset>
#include <optional>

// Numbered like the filters of the export's save dialog.
enum class TExportKind { Html = 1, CommaSeparated, TabSeparated };

struct TExportColumn
{
    std::string_view Title;
    bool Centered;                         // in HTML
    bool AlwaysQuoted;                     // in comma-separated text
    std::string (*Text)(const TDeckCard&); // null for the price, which depends on the locale
};

inline constexpr std::size_t ExportColumnCount = 9;
extern const std::array<TExportColumn, ExportColumnCount> ExportColumns;

// The kind that a file name's extension asks for, if it asks for one.
std::optional<TExportKind> ExportKindOf(std::string_view fileName);

// A file is Head, a Line for each record, and Tail.
struct TExportFormat
{
    TExportKind Kind;
    std::bitset<ExportColumnCount> Ticked; // bit i stands for ExportColumns[i]
    TRegional Regional;

    std::string Head() const;
    std::string Line(const TDeckCard& card) const;
    std::string Tail() const;
};
