// What the page layout needs of a printer. Lengths are device pixels, texts UTF-8.
#pragma once

#include <cstdint>
#include <string>

enum TFontStyle : std::uint8_t { fsRegular = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TPrintFont
{
    std::string Name;
    int Size = 0;                   // points
    std::uint8_t Style = fsRegular; // TFontStyle flags
};

struct TPageGeometry
{
    int PixelsPerInchX = 0;
    int PixelsPerInchY = 0;
    int PhysicalWidth = 0;
    int PhysicalHeight = 0;
    // The edges of the sheet that the printer can't reach.
    int LeftOffset = 0;
    int TopOffset = 0;
    int RightGutter = 0;
    int BottomGutter = 0;
};

struct TTextMetric
{
    int Height = 0;
    int ExternalLeading = 0;
};

// Positions count from the corner of the printable area. A failure is an exception.
class TPrintDevice
{
public:
    virtual ~TPrintDevice() = default;

    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Known before the job begins.
    virtual TPageGeometry Geometry() const = 0;

    virtual void SetFont(const TPrintFont& font) = 0;
    virtual TTextMetric TextMetrics() const = 0;
    virtual int TextWidth(const std::string& text) const = 0;

    // The point is the text's top-left corner. Text has no background of its own.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void Rectangle(int left, int top, int right, int bottom, int penWidth, std::uint8_t grey) = 0;
};
