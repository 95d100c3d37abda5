/*
 * Turns the core's print calls into painting on the canvas of the current print job. The font
 * chosen last governs both measuring and text output, so it must be set before either.
 */
#include "forms/Printcnv.h"

TPageGeometry TPrinterCanvas::Geometry() const
{
    // Asks the printer and not the job, so the page can be measured before BeginDoc.
    const QMargins edges = TPrintJob::UnprintableEdges(Printer);
    const QSize sheet = TPrintJob::SheetSize(Printer);
    return {.PixelsPerInchX = TPrintJob::PixelsPerInch,
            .PixelsPerInchY = TPrintJob::PixelsPerInch,
            .PhysicalWidth = sheet.width(),
            .PhysicalHeight = sheet.height(),
            .LeftOffset = edges.left(),
            .TopOffset = edges.top(),
            .RightGutter = edges.right(),
            .BottomGutter = edges.bottom()};
}

void TPrinterCanvas::SetFont(const TPrintFont& font)
{
    QFont chosen(QString::fromStdString(font.Name), font.Size);
    chosen.setBold(font.Style & fsBold);
    chosen.setItalic(font.Style & fsItalic);
    chosen.setUnderline(font.Style & fsUnderline);
    chosen.setStrikeOut(font.Style & fsStrikeOut);
    Job->Canvas().setFont(chosen);
}

TTextMetric TPrinterCanvas::TextMetrics() const
{
    const QFontMetrics metrics = Job->Canvas().fontMetrics();
    return {.Height = metrics.height(), .ExternalLeading = metrics.leading()};
}

int TPrinterCanvas::TextWidth(const std::string& text) const
{
    return Job->Canvas().fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

void TPrinterCanvas::TextOut(int x, int y, const std::string& text)
{
    // The caller gives the top of the text, but drawText wants the baseline: with y 100 and an
    // ascent of 12 it draws at 112.
    Job->Canvas().drawText(x, y + Job->Canvas().fontMetrics().ascent(), QString::fromStdString(text));
}

void TPrinterCanvas::Rectangle(int left, int top, int right, int bottom, int penWidth, std::uint8_t grey)
{
    QPainter& canvas = Job->Canvas();
    // Qt takes width 0 for a cosmetic pen, so the width is raised to at least 1.
    canvas.setPen(QPen(Qt::black, std::max(penWidth, 1)));
    canvas.setBrush(QColor(grey, grey, grey));
    // Qt wants a size, not a far corner: left 10 and right 110 give a width of 100.
    canvas.drawRect(left, top, right - left, bottom - top);
}
