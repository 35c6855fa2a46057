// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/formulawindow.h"

#include "core/drawing/picture.h"
#include "core/export/graphexport.h"
#include "core/numbers/numbertext.h"
#include "core/window/messages.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#ifdef Q_OS_WASM
#include <QInputDialog>
#endif
#include <QLineEdit>
#include <QMimeData>
#ifdef GRAPH_PRINTING
#include <QPrintDialog>
#include <QPrinter>
#endif
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

FormulaWindow::FormulaWindow(std::span<const ControlSpec> layout, QSize clientTwips,
                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(twipsToPixels(clientTwips));
#ifdef Q_OS_WASM
    // In a browser the page is the window: it stands at the page's top left corner,
    // without a frame of Qt's own, and the page's title names it.
    setWindowFlag(Qt::FramelessWindowHint);
    move(0, 0);
#endif
    // A formula reads left to right whatever direction the application lays out in, and
    // the boxes stand where the formula leaves room for them.
    setLayoutDirection(Qt::LeftToRight);

    QWidget *previous = nullptr;
    for (const ControlSpec &spec : layout) {
        QWidget *control = createControl(spec, this);
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->raise();

    m_picture = findChild<Picture *>(QStringLiteral("Picture1"));
    m_result = textBox("Text6");

    // The canvas's commands, in its context menu with their keys. Ctrl+C belongs to the
    // canvas, so that in a text box it still copies the text; saving and printing work from
    // anywhere in the window.
    const auto command = [this](const char *name, const QString &text, QKeySequence keys,
                                Qt::ShortcutContext context, void (FormulaWindow::*slot)()) {
        auto *action = new QAction(text, m_picture);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(context);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, slot);
        m_picture->addAction(action);
    };
    command("copyGraph", copyGraphCommand(), QKeySequence::Copy, Qt::WidgetShortcut,
            &FormulaWindow::copyGraph);
    command("saveGraph", saveGraphCommand(), QKeySequence::Save, Qt::WindowShortcut,
            &FormulaWindow::saveGraph);
#ifdef GRAPH_PRINTING
    command("printGraph", printGraphCommand(), QKeySequence::Print, Qt::WindowShortcut,
            &FormulaWindow::printGraph);
#endif
    m_picture->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QPushButton *FormulaWindow::button(const char *name) const
{
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

std::optional<std::array<float, 5>> FormulaWindow::readInputBoxes()
{
    std::array<float, 5> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        QLineEdit *box = textBox(("Text" + std::to_string(i + 1)).c_str());
        const Conversion conversion = TextToSingle(box->text());
        if (!conversion) {
            showWarning(this, inputProblemTitle(),
                        inputProblemText(box->property(quantityProperty).toString(), box->text(),
                                         conversion.error));
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return std::nullopt;
        }
        values[i] = conversion.value;
    }
    return values;
}

void FormulaWindow::describeGraph(const QString &description)
{
    // A new description is announced by the widget itself.
    if (m_picture->accessibleDescription() != description) {
        m_picture->setAccessibleDescription(description);
        return;
    }
    QAccessibleEvent event(m_picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

namespace {

// The area, when there is one within the single range.
std::optional<float> shownArea(const AreaResult &result)
{
    if (result.area && std::isfinite(*result.area))
        return result.area;
    return std::nullopt;
}

QString refusalOf(const AreaResult &result)
{
    return result.refusal.isEmpty() ? areaOverflowText() : result.refusal;
}

} // namespace

void FormulaWindow::showArea(const AreaResult &result)
{
    if (const std::optional<float> area = shownArea(result)) {
        m_result->setText(NumberToText(*area));
        return;
    }
    m_result->clear();
    showWarning(this, areaProblemTitle(), refusalOf(result));
}

void FormulaWindow::describePageArea(const AreaResult &result)
{
    const std::optional<float> area = shownArea(result);
    m_pageArea = area ? pageAreaText(NumberToText(*area)) : refusalOf(result);
}

QLineEdit *FormulaWindow::textBox(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

void FormulaWindow::copyGraph()
{
    QGuiApplication::clipboard()->setMimeData(
        graphexport::clipboardData(*m_picture, drawingTitle(), caption()));
}

namespace {

// The types a graph is saved in, as the save dialog offers them, in this order.
constexpr graphexport::Format savedFormats[] = {graphexport::Format::Png, graphexport::Format::Svg,
                                                graphexport::Format::Pdf};

QStringList saveFilters()
{
    return {pngFilter(), svgFilter(), pdfFilter()};
}

// The save dialog. Qt's own ignores «Сохранить» without a word for a name longer than a
// folder can hold; this one closes, and the save says why the name cannot be used.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // The longest name, in UTF-16 code units, that Qt's dialog takes (NAME_MAX on Linux).
        constexpr qsizetype longestName = 255;
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo::exists(files.first()) &&
            QFileInfo(files.first()).fileName().size() > longestName) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

// While the graphs are drawn for a file or a printer: the busy cursor at once, and, when that
// takes more than half a second, a dialog that shows how far it is and, where stopping
// leaves nothing behind, can stop it.
class GraphWork {
public:
    GraphWork(QWidget *window, std::size_t graphs, bool stoppable)
        : m_dialog(drawingProgressText(), stoppable ? stopText() : QString(), 0,
                   int(std::min<std::size_t>(graphs, INT_MAX)), window)
    {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        // What the closed file or print dialog covered is painted again first.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_dialog.setObjectName(QStringLiteral("graphProgressDialog"));
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoReset(false);
        if (!stoppable)
            m_dialog.setCancelButton(nullptr);
        m_dialog.setValue(0);
    }
    ~GraphWork() { QGuiApplication::restoreOverrideCursor(); }
    GraphWork(const GraphWork &) = delete;
    GraphWork &operator=(const GraphWork &) = delete;

    graphexport::Progress progress()
    {
        return [this](std::size_t done, std::size_t) {
            m_dialog.setValue(int(std::min<std::size_t>(done, INT_MAX)));
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

// The name a saved graph is offered under: the program's own, the last part of its menu
// entry's id.
QString suggestedName()
{
    const QString name = QGuiApplication::desktopFileName().section(QLatin1Char('.'), -1);
    return name.isEmpty() ? QStringLiteral("graph") : name;
}

} // namespace

void FormulaWindow::saveGraph()
{
    using graphexport::Format;
    const QStringList filters = saveFilters();
#ifdef Q_OS_WASM
    // A browser saves by downloading: the type is chosen here, the place by the browser.
    bool chosen = false;
    const QString type = QInputDialog::getItem(this, saveDialogTitle(), saveTypeQuestion(), filters,
                                               0, false, &chosen);
    if (!chosen)
        return;
    const Format format = savedFormats[std::max<qsizetype>(filters.indexOf(type), 0)];
    QFileDialog::saveFileContent(graphData(format), suggestedName() + QLatin1Char('.') +
                                                        graphexport::suffixOf(format));
    return;
#endif
    // The dialog opens where the last file went, else in the user's pictures folder.
    QString folder = m_saveFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    SaveDialog dialog(this, saveDialogTitle(), folder);
    dialog.setObjectName(QStringLiteral("saveGraphDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(graphexport::suffixOf(savedFormats[0]));
    dialog.selectFile(suggestedName() + QLatin1Char('.') + graphexport::suffixOf(savedFormats[0]));
    // A name typed without an extension takes the chosen type's; the suggested name follows
    // the chosen type.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const qsizetype i = filters.indexOf(filter);
        if (i < 0)
            return;
        const QString suffix = graphexport::suffixOf(savedFormats[i]);
        dialog.setDefaultSuffix(suffix);
        const QStringList chosen = dialog.selectedFiles();
        const QFileInfo typed(chosen.isEmpty() ? QString() : chosen.first());
        if (graphexport::formatOf(typed.fileName()))
            dialog.selectFile(typed.completeBaseName() + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString typed = dialog.selectedFiles().first();
    const Format chosenType =
        savedFormats[std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0)];
    const QString path = graphexport::savedFileName(typed, chosenType);
    m_saveFolder = QFileInfo(path).absolutePath();
    // The dialog asked about replacing the name typed, not about the name with the type's
    // extension added.
    if (path != typed && QFileInfo::exists(path) &&
        !askQuestion(this, replaceFileTitle(), replaceFileQuestion(path)))
        return;
    saveGraphAs(path);
}

void FormulaWindow::saveGraphAs(const QString &path)
{
    using graphexport::Format;
    const std::optional<Format> format = graphexport::formatOf(path);
    if (!format) {
        showWarning(this, saveProblemTitle(),
                    saveProblemText(path, unknownExtensionReason(QFileInfo(path).suffix())));
        return;
    }
    const QByteArray data = graphData(*format);
    if (data.isEmpty())
        return; // stopped by the user: no file
    if (const std::optional<QString> problem = graphexport::writeFile(path, data))
        showWarning(this, saveProblemTitle(), saveProblemText(path, *problem));
}

#ifdef GRAPH_PRINTING
void FormulaWindow::printGraph()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(drawingTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printGraphDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing into a file: the page is made whole first and written as a save writes, so
    // that a failure is told and leaves the old file as it was.
    const QString path = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !path.isEmpty()) {
        QByteArray page;
        {
            GraphWork work(this, m_picture->drawings().size(), true);
            page = graphexport::pdfData(*m_picture, drawingTitle(), caption(), printer.pageLayout(),
                                        printer.resolution(), work.progress());
        }
        if (page.isEmpty())
            return; // stopped by the user: no file
        if (const std::optional<QString> problem = graphexport::writeFile(path, page))
            showWarning(this, printProblemTitle(), printToFileProblemText(path, *problem));
        return;
    }
    // A printer's page cannot be taken back once begun: the work shows how far it is, and
    // cannot be stopped.
    GraphWork work(this, m_picture->drawings().size(), false);
    if (!graphexport::paintPage(printer, *m_picture, caption(), work.progress()) ||
        printer.printerState() == QPrinter::Error)
        showWarning(this, printProblemTitle(), printProblemText());
}
#endif

QByteArray FormulaWindow::graphData(graphexport::Format format)
{
    GraphWork work(this, m_picture->drawings().size(), true);
    switch (format) {
    case graphexport::Format::Png:
        return graphexport::pngData(*m_picture);
    case graphexport::Format::Svg:
        return graphexport::svgData(*m_picture, drawingTitle(), caption(), work.progress());
    case graphexport::Format::Pdf:
        return graphexport::pdfData(*m_picture, drawingTitle(), caption(), work.progress());
    }
    return {};
}

QString FormulaWindow::caption() const
{
    // The area of the graph described, as the area command finds it, not whatever the box
    // shows or may have been typed into it since.
    return pageCaption(m_picture->accessibleDescription(), m_pageArea);
}

QString FormulaWindow::drawingTitle() const
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? saveDialogTitle() : name;
}
