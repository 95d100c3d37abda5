// The core's print device on a real printer or PDF file.
#pragma once

#include "core/Printdev.h"
#include "platform/Printer.h"

#include <memory>

// Carries the core's drawing calls to a print job on a borrowed printer. BeginDoc creates the job;
// apart from Geometry, the other calls go through it and must come later.
class TPrinterCanvas : public TPrintDevice
{
public:
    TPrinterCanvas(QPrinter& printer, QString title) : Printer(printer), Title(std::move(title)) {}

    void BeginDoc() override { Job = std::make_unique<TPrintJob>(Printer, Title); }
    void NewPage() override { Job->NewPage(); }
    void EndDoc() override { Job->Finish(); }
    TPageGeometry Geometry() const override;

    void SetFont(const TPrintFont& font) override;
    TTextMetric TextMetrics() const override;
    int TextWidth(const std::string& text) const override;
    void TextOut(int x, int y, const std::string& text) override;
    void Rectangle(int left, int top, int right, int bottom, int penWidth, std::uint8_t grey) override;

private:
    // Held by reference, so the printer must outlive this object.
    QPrinter& Printer;
    QString Title;
    // Null until BeginDoc.
    std::unique_ptr<TPrintJob> Job;
};
