// Lays pages out in inches from the sheet's top-left corner, and gives every finished page its header and
// footer lines, its header box and its number. One object serves one print job.
#pragma once

#include "core/Printdev.h"

#include <array>
#include <string>

// An X below zero means the left margin. In place of a Y there are two codes.
inline constexpr float AtLeftMargin = -1.0F;
inline constexpr float OnNextLine = -1.0F;
inline constexpr float OnCurrentLine = -2.0F;

enum class TAlignment { Left, Centered, Right };

struct TPrintLine
{
    float Y = 0;
    std::string Text;
    TAlignment Alignment = TAlignment::Left;
    TPrintFont Font;
};

struct TPrintColumn
{
    float Left = 0;
    float Right = 0;
};

struct TPrintBox
{
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    bool Enabled = false;
    int PenWidth = 0;
    std::uint16_t Shade = 0; // a grey level; 0 means white
};

class TPrintObject
{
public:
    explicit TPrintObject(TPrintDevice& printer) : Printer(printer) {}

    void StartDocument();
    void FinishPage();
    void EndDocument();

    // No margin ends up inside the printer's unprintable edge.
    void SetMargins(float top, float bottom, float left, float right);
    void SetBodyArea(float top, float bottom);
    void SetIndent(float value) { Indent = value; }
    // Columns count from 1 to 20.
    void SetColumn(int column, float left, float right);
    void SelectFont(const TPrintFont& font);

    // Lines count from 1 to 5; any other is ignored.
    void SetHeaderLine(int line, const TPrintLine& value);
    void SetFooterLine(int line, const TPrintLine& value);
    // "%d" in the text stands for the page number.
    void SetPageNumberFormat(const TPrintLine& value);
    void SetHeaderBox(const TPrintBox& box) { HeaderBox = box; }

    float LineHeightInches() const { return PixelsToInchesY(LineHeightPixels()); }
    void SetCurrentY(float value) { CurrentY = value; }
    void ResetY() { CurrentY = DetailTop; }
    // Unlike a write OnNextLine, this never finishes the page.
    void NextLine() { CurrentY += LineHeightInches(); }

    void WriteTextAt(float x, float y, const std::string& text);
    void WriteInColumn(int column, float y, const std::string& text);
    void WriteRightAligned(float y, const std::string& text);
    void WriteCentered(float y, const std::string& text);

    // In pixels from the sheet's edges. Only the left one takes part in placing text.
    int TopMargin = 0;
    int BottomMargin = 0;
    int LeftMargin = 0;
    int RightMargin = 0;

private:
    using TPrintLines = std::array<TPrintLine, 5>;

    int InchesToPixelsX(float inches) const;
    int InchesToPixelsY(float inches) const;
    float PixelsToInchesX(int pixels) const;
    float PixelsToInchesY(int pixels) const;
    int FontHeightPixels() const { return Metrics.Height + Metrics.ExternalLeading; }
    int LineHeightPixels() const { return FontHeightPixels(); }

    void UpdateMetrics();
    void SaveFont() { SavedFont = Font; }
    void RestoreFont() { SelectFont(SavedFont); }
    int MoveToLine(float y);
    void WriteUnindented(int x, float y, const std::string& text);

    void PrintFurniture();
    void PrintHeaderLines() { PrintLines(Header, HeaderBox); }
    void PrintFooterLines() { PrintLines(Footer, FooterBox); }
    void PrintPageNumber();
    void PrintLines(const TPrintLines& lines, const TPrintBox& box);
    void PrintLine(const TPrintLine& line);
    void DrawBox(const TPrintBox& box);
    void DrawShadedBox(const TPrintBox& box, std::uint8_t grey);

    TPrintDevice& Printer;
    TPageGeometry Page;
    int CurrentPage = 0;
    float DetailTop = 0;
    float DetailBottom = 0;
    float CurrentY = 0;
    bool AutoPaging = false;
    float Indent = 0;
    TPrintFont Font;
    TPrintFont SavedFont;
    TTextMetric Metrics;
    TPrintLines Header;
    TPrintLines Footer;
    std::array<TPrintColumn, 20> Columns;
    TPrintLine PageNumber;
    TPrintBox HeaderBox;
    TPrintBox FooterBox;
};
