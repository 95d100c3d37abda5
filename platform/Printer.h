// The host's print dialog, and a print job on what was chosen there: a printer or a PDF file.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <memory>

class TPrintDialog
{
public:
    explicit TPrintDialog(int helpContext) : HelpContext(helpContext) {}

    // True when the user chose a printer. The choice lasts until the next one.
    bool Execute();
    QPrinter& Printer();

private:
    int HelpContext;
    // Made at the first use, since finding the printers takes time.
    std::unique_ptr<QPrinter> Chosen;
};

// Starts with its first page. Every failure throws; a job that is not finished prints nothing.
class TPrintJob
{
public:
    // Keeps the pixel values of any ordinary sheet within 16 bits.
    static constexpr int PixelsPerInch = 300;

    static QSize SheetSize(const QPrinter& printer);
    static QMargins UnprintableEdges(const QPrinter& printer);

    TPrintJob(QPrinter& printer, const QString& title);
    ~TPrintJob();
    Q_DISABLE_COPY_MOVE(TPrintJob)

    // Its origin is the corner of the printable area.
    QPainter& Canvas() { return Painter; }

    void NewPage();
    void Finish();

private:
    static void Check(bool done);

    QPrinter& Printer;
    // QPrinter neither replaces a file safely nor notices a full disk, so a PDF is made in memory.
    QBuffer Pdf;
    std::unique_ptr<QPdfWriter> PdfWriter;
    QPagedPaintDevice* Device;
    QPainter Painter;
};
