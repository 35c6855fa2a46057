// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save command's writing, on every platform: the picture in the chosen format, into
// the file or the download.

#include "core/window/formulawindow.h"

#include "core/drawing/picture.h"
#include "core/export/exporttexts.h"
#include "core/window/graphwork.h"
#include "core/window/messagebox.h"

#include <QFileInfo>

void FormulaWindow::saveGraphAs(const QString &path)
{
    using graphexport::Format;
    const std::optional<Format> format = graphexport::formatOf(path);
    if (!format) {
        showWarning(
            this, saveProblemTitle(),
            saveProblemText(path, graphexport::unknownExtensionReason(QFileInfo(path).suffix())));
        return;
    }
    const QByteArray data = graphData(*format);
    if (data.isEmpty())
        return; // stopped by the user: no file
    if (const std::optional<QString> problem = graphexport::writeFile(path, data))
        showWarning(this, saveProblemTitle(), saveProblemText(path, *problem));
}
QByteArray FormulaWindow::graphData(graphexport::Format format)
{
    GraphWork work(this, m_picture->scene().drawings().size(), true);
    return graphexport::fileType(format).data(
        {m_picture->scene(), drawingTitle(), caption(), window()->font(), solutionText()},
        work.progress());
}
