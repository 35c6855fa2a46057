// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The print command on a desktop: the page of a saved PDF, onto a printer or into a file,
// through Qt Print Support.

#include "core/window/canvascommands.h"

#include "core/document/graphdocument.h"
#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"
#include "core/export/filewriting.h"
#include "core/export/graphexport.h"
#include "core/window/graphwork.h"
#include "core/window/messagebox.h"
#include "core/window/printers.h"
#include "core/window/programinfo.h"

#include <QtPrintSupport/qtprintsupportglobal.h>

// A Qt built without the print dialog offers no printing.
#if QT_CONFIG(printdialog)

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>

bool CanvasCommands::printingOffered()
{
    return true;
}

void CanvasCommands::printGraph()
{
    // Where the dialog would open nothing, the user learns why and what to do instead.
    if (!printDialogHasTarget()) {
        showWarning(m_window, printProblemTitle(), noPrinterText());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(m_program.name));
    QPrintDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("printGraphDialog"));
    // The picture is one page: a range can only be that page.
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const graphexport::Page page = this->page();
    const std::size_t graphs = m_document->records().size();
    // Printing into a file. Qt's own dialog sets the printer to write PDF into the file it
    // names; Windows' dialog, with «Печать в файл» ticked, leaves the printer's own format
    // and names the printer's port ("FILE:", "CUPS:…") instead, so the file is asked for
    // here. Either way the pages, as many as the dialog's copies and in its colours, are
    // made whole first as PDF and written as a save writes, so that a failure is told and
    // leaves the old file as it was.
    QString path = printer.outputFileName();
    if (!path.isEmpty() && printer.outputFormat() != QPrinter::PdfFormat) {
        path = printFileName();
        if (path.isEmpty())
            return;
    }
    if (!path.isEmpty()) {
        const int copies = std::max(printer.copyCount(), 1);
        QByteArray pages;
        {
            GraphWork work(m_window, graphs * copies, true);
            pages = graphexport::pdfData(page,
                                         {.layout = printer.pageLayout(),
                                          .dotsPerInch = printer.resolution(),
                                          .copies = copies,
                                          .grey = printer.colorMode() == QPrinter::GrayScale},
                                         work.progress());
        }
        if (pages.isEmpty())
            return; // stopped by the user: no file
        if (const std::optional<QString> problem = graphexport::writeFile(path, pages))
            showWarning(m_window, printProblemTitle(), printToFileProblemText(path, *problem));
        return;
    }
    // A printer's page cannot be taken back once begun: the work shows how far it is, and
    // cannot be stopped.
    GraphWork work(m_window, graphs, false);
    if (!graphexport::paintPage(printer, page, work.progress()) ||
        printer.printerState() == QPrinter::Error)
        showWarning(m_window, printProblemTitle(), printProblemText());
}

QString CanvasCommands::printFileName()
{
    using graphexport::Format;
    QString folder = m_saveFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(
        graphexport::suggestedName(QString::fromLatin1(m_program.command), Format::Pdf));
    const QString typed =
        QFileDialog::getSaveFileName(m_window, printToFileTitle(), suggested,
                                     QString::fromUtf8(graphexport::fileType(Format::Pdf).filter));
    return typed.isEmpty() ? QString() : graphexport::savedFileName(typed, Format::Pdf);
}

#else

bool CanvasCommands::printingOffered()
{
    return false;
}

void CanvasCommands::printGraph() {}

#endif
