/*
 * Runs Qt's print dialog on a QPrinter that is kept between calls, and prints with one painter
 * either on that printer or into a PDF in memory. A job begins painting in its constructor, goes
 * on through Canvas and NewPage, and is completed by Finish, which ends the painter and then
 * writes the PDF file or asks CUPS for the outcome. If Finish is not reached, the destructor
 * aborts a printer's job, while a PDF vanishes with its buffer.
 */
#include "platform/Printer.h"

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Regional.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>

#include <cups/cups.h>

namespace {

// Qt asks about replacing a relative name's file in the current directory, but prints to the one in the home
// directory. A button is pressed, also by a key, before it is clicked.
void ExpandFileNameOnPrint(const QPrintDialog& dialog, const QDialogButtonBox& buttons)
{
    auto* name = dialog.findChild<QLineEdit*>("filename");
    QObject::connect(buttons.button(QDialogButtonBox::Ok), &QPushButton::pressed, name,
                     [name] { name->setText(ExpandTypedName(name->text(), QDir::homePath())); });
}

// With CUPS, Qt offers page ranges whatever the options say.
void HidePageRanges(const QPrintDialog& dialog)
{
    if (const auto* ranges = dialog.findChild<QWidget*>("gbPrintRange"))
        for (QWidget* control : ranges->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->objectName() != "printAll" && control->objectName() != "printSelection")
                control->hide();
}

// Gives the sheet with the smallest margins that the printer allows. It works on a copy, so the
// printer keeps its own mode and margins.
QPageLayout LayoutOf(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    return layout;
}

} // namespace

bool TPrintDialog::Execute()
{
    // The dialog writes the choice into the kept printer, which is how it outlives the dialog.
    QPrintDialog dialog(&Printer());
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintSelection |
                      QPrintDialog::PrintShowPageSize);
    // The search stops at direct children, so that a button box nested deeper is not taken for the
    // dialog's own.
    auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly);
    BindHelp(buttons->addButton(QDialogButtonBox::Help), HelpContext);
    ExpandFileNameOnPrint(dialog, *buttons);
    HidePageRanges(dialog);
    return RunModal(dialog) == QDialog::Accepted;
}

QPrinter& TPrintDialog::Printer()
{
    // Later calls return the same object, so a reference to it holds as long as this TPrintDialog
    // lives.
    if (!Chosen) {
        Chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A real printer knows its paper; for a file, Qt would take A4 everywhere.
        if (Chosen->outputFormat() == QPrinter::PdfFormat &&
            PaperLocale().measurementSystem() == QLocale::ImperialUSSystem)
            Chosen->setPageSize(QPageSize(QPageSize::Letter));
    }
    return *Chosen;
}

TPrintJob::TPrintJob(QPrinter& printer, const QString& title) : Printer(printer), Device(&printer)
{
    // An output file name is set when the user prints to a file, and it alone decides between the
    // two devices.
    if (printer.outputFileName().isEmpty()) {
        printer.setDocName(title);
        printer.setResolution(PixelsPerInch);
        // Full page puts the origin at the corner of the sheet, just as the empty margins do for
        // the PDF below. The translation at the end can then move it to the printable area in the
        // same way for both.
        printer.setFullPage(true);
    } else {
        Pdf.open(QIODevice::WriteOnly);
        PdfWriter = std::make_unique<QPdfWriter>(&Pdf);
        PdfWriter->setTitle(title);
        PdfWriter->setCreator(Application->Title);
        PdfWriter->setResolution(PixelsPerInch);
        const QPageLayout layout = printer.pageLayout();
        PdfWriter->setPageLayout(QPageLayout(layout.pageSize(), layout.orientation(), {}));
        Device = PdfWriter.get();
    }
    // The first page starts here, so resolution and layout have to be set before.
    Check(Painter.begin(Device));
    const QMargins edges = UnprintableEdges(printer);
    Painter.translate(edges.left(), edges.top());
}

TPrintJob::~TPrintJob()
{
    // A painter that is still active was not ended by Finish. The members are destroyed after this
    // body in reverse order, so the painter goes before the device it paints on.
    if (Painter.isActive() && !PdfWriter)
        Printer.abort();
}

QSize TPrintJob::SheetSize(const QPrinter& printer)
{
    // An upright Letter sheet of 8.5 by 11 inches gives 2550 by 3300 pixels.
    return LayoutOf(printer).fullRectPixels(PixelsPerInch).size();
}

QMargins TPrintJob::UnprintableEdges(const QPrinter& printer)
{
    return LayoutOf(printer).marginsPixels(PixelsPerInch);
}

void TPrintJob::NewPage()
{
    Check(Device->newPage());
}

void TPrintJob::Finish()
{
    // Ending the painter has to come first: it completes the PDF data in the buffer, or hands the
    // job over, and only then is there something to write or an outcome to ask for.
    Check(Painter.end());
    if (PdfWriter)
        ReplaceFile(Printer.outputFileName(), Pdf.data().toStdString());
    // Qt hands the job to CUPS without asking whether it was taken.
    else if (cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST)
        throw std::runtime_error(std::string("The printer did not take the job.\n") + cupsLastErrorString());
}

void TPrintJob::Check(bool done)
{
    if (!done)
        throw std::runtime_error("The printer reports an error.");
}
