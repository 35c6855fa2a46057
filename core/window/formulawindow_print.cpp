// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The print command: the page of a saved PDF, onto a printer or into a file.

#include "core/window/formulawindow.h"

#include "core/drawing/picture.h"
#include "core/export/exporttexts.h"
#include "core/window/graphwork.h"
#include "core/window/messagebox.h"
#include "core/window/printers.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

void FormulaWindow::printGraph()
{
    // Where the dialog would open nothing, the user learns why and what to do instead.
    if (!printDialogHasTarget()) {
        showWarning(this, printProblemTitle(), noPrinterText());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(drawingTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printGraphDialog"));
    // The picture is one page: a range can only be that page.
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing into a file: the pages, as many as the dialog's copies and in its colours, are
    // made whole first and written as a save writes, so that a failure is told and leaves the
    // old file as it was.
    const QString path = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !path.isEmpty()) {
        const int copies = std::max(printer.copyCount(), 1);
        QByteArray page;
        {
            GraphWork work(this, m_picture->scene().drawings().size() * copies, true);
            page = graphexport::pdfData(m_picture->scene(), drawingTitle(), caption(),
                                        window()->font(), printer.pageLayout(),
                                        printer.resolution(), work.progress(), solutionText(),
                                        copies, printer.colorMode() == QPrinter::GrayScale);
        }
        if (page.isEmpty())
            return; // stopped by the user: no file
        if (const std::optional<QString> problem = graphexport::writeFile(path, page))
            showWarning(this, printProblemTitle(), printToFileProblemText(path, *problem));
        return;
    }
    // A printer's page cannot be taken back once begun: the work shows how far it is, and
    // cannot be stopped.
    GraphWork work(this, m_picture->scene().drawings().size(), false);
    if (!graphexport::paintPage(printer, m_picture->scene(), caption(), window()->font(),
                                work.progress(), solutionText()) ||
        printer.printerState() == QPrinter::Error)
        showWarning(this, printProblemTitle(), printProblemText());
}
