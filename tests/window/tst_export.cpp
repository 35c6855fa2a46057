// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/drawnpixels.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include "core/window/picture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

// The graph taken out of the window: the PNG file and the clipboard's image are what the
// canvas shows, pixel for pixel; the SVG and PDF drawings, rendered by other programs, show
// the same within a pixel; a save that fails leaves the picture and any file as they were.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldTakeOutWhatTheCanvasShows_data();
    void shouldTakeOutWhatTheCanvasShows();
    void shouldDrawEachFigureOnce_data();
    void shouldDrawEachFigureOnce();
    void shouldLeaveOutLabelsTheAreaCutsOff_data();
    void shouldLeaveOutLabelsTheAreaCutsOff();
    void shouldShowHowFarTheDrawingOfManyGraphsIs_data();
    void shouldShowHowFarTheDrawingOfManyGraphsIs();
    void shouldGiveThePageTheAreaOfTheGraphItDescribes_data();
    void shouldGiveThePageTheAreaOfTheGraphItDescribes();
    void shouldOfferTheGraphsAsTheyWereWhenCopied();
    void shouldLeaveEverythingAsItWasWhenASaveFails_data();
    void shouldLeaveEverythingAsItWasWhenASaveFails();
    void shouldNameTheDrawingAfterItsProgram_data();
    void shouldNameTheDrawingAfterItsProgram();
    void shouldFollowTheChosenTypeAndExtension_data();
    void shouldFollowTheChosenTypeAndExtension();
    void shouldAskBeforeReplacingTheFileAnExtensionNames_data();
    void shouldAskBeforeReplacingTheFileAnExtensionNames();
    void shouldOfferTheCommandsOnTheCanvas_data();
    void shouldOfferTheCommandsOnTheCanvas();
    void shouldKeepCtrlCForTheTextBoxes_data();
    void shouldKeepCtrlCForTheTextBoxes();
    void shouldDoNothingWhenPrintingIsCancelled_data();
    void shouldDoNothingWhenPrintingIsCancelled();
    void shouldPrintIntoAFileAsASaveWritesIt_data();
    void shouldPrintIntoAFileAsASaveWritesIt();
};

namespace {

// Answers the dialogs a save opens, as a user would: the file dialog gets a typed name, the
// question whether to replace a file gets the answer given, and warnings are read and
// closed. A file dialog met again after a declined replacement is cancelled.
class DialogAnswers : public QObject {
public:
    explicit DialogAnswers(QString fileName, bool replace = true)
        : m_fileName(std::move(fileName)), m_replace(replace)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswers::answer);
        m_timer.start(5);
    }

    QString filter;         // the type chosen in the file dialog, if any
    QString printTo;        // the file the print dialog prints into; empty to cancel printing
    int copies = 1;         // the copies asked for in the print dialog
    bool grey = false;      // whether the print dialog is set to print in greys
    bool stopWork = false;  // whether to stop the drawing of many graphs when it shows
    bool workShown = false; // whether it showed
    QStringList questions;
    QStringList warnings;
    QStringList printDialogs;
    QString folderShown; // where the file dialog opened
    QString nameSuggested;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
            workShown = true;
            if (stopWork)
                progress->cancel();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->button(QMessageBox::No)) {
                questions << box->text();
                m_declined = !m_replace;
                box->button(m_replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                warnings << box->text();
                box->done(QMessageBox::Ok);
            }
            return;
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (m_declined) {
                dialog->reject();
                return;
            }
            if (m_typed)
                return; // the name is being taken
            m_typed = true;
            folderShown = dialog->directory().absolutePath();
            const QStringList files = dialog->selectedFiles();
            nameSuggested = files.isEmpty() ? QString() : QFileInfo(files.first()).fileName();
            if (!filter.isEmpty()) {
                dialog->selectNameFilter(filter);
                emit dialog->filterSelected(filter);
            }
            // selectFile leaves the name box as it is while the box has the focus, which
            // newer Qt gives it on opening, sooner or later: with the focus taken away the
            // name is set, and the list's selection follows it, whenever this runs.
            if (QWidget *focused = dialog->focusWidget())
                focused->clearFocus();
            dialog->selectFile(m_fileName);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return;
        }
        if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            if (m_typed)
                return; // the file is being taken
            printDialogs << dialog->objectName();
            if (printTo.isEmpty()) {
                dialog->reject();
                return;
            }
            // Qt's own choice of printing into a PDF file, the last of its printers.
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            if (!printers || !file) {
                qWarning("the print dialog has no choice of a file");
                dialog->reject();
                return;
            }
            m_typed = true;
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(printTo);
            if (auto *copiesBox = dialog->findChild<QSpinBox *>(QStringLiteral("copies")))
                copiesBox->setValue(copies);
            else
                qWarning("the print dialog has no choice of copies");
            if (auto *greys = dialog->findChild<QRadioButton *>(QStringLiteral("grayscale")))
                greys->setChecked(grey);
            else
                qWarning("the print dialog has no choice of greys");
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }

    QString m_fileName;
    bool m_replace;
    bool m_typed = false;
    bool m_declined = false;
    QTimer m_timer;
};

// Runs one of Debian's renderers, which write their results to files, and waits for it;
// false with a warning when it fails. posix_spawn rather than QProcess, whose way of starting
// a child an emulator of another processor (qemu-user) refuses.
bool run(const QString &program, const QStringList &arguments)
{
    std::vector<QByteArray> texts{program.toLocal8Bit()};
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        qWarning("cannot start %s", argv[0]);
        return false;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qWarning("%s failed", argv[0]);
        return false;
    }
    return true;
}

// The SVG file drawn by librsvg at the given size on white, or, with an empty size, at its
// own size as it is, transparent where it draws nothing.
QImage renderedSvg(const QString &path, QSize size)
{
    const QString png = path + QStringLiteral(".png");
    if (size.isEmpty()) {
        run(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), png, path});
        return QImage(png).convertToFormat(QImage::Format_ARGB32);
    }
    run(QStringLiteral("rsvg-convert"),
        {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
         QString::number(size.height()), QStringLiteral("-b"), QStringLiteral("white"),
         QStringLiteral("-o"), png, path});
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The column holding most pixels that are drawn but not red, and likewise the row: where
// the y and the x axes run.
QPoint axes(const QImage &image)
{
    QVector<int> columns(image.width()), rows(image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (isDrawn(p) && qRed(p) < 128) {
                ++columns[x];
                ++rows[y];
            }
        }
    return {int(std::max_element(columns.begin(), columns.end()) - columns.begin()),
            int(std::max_element(rows.begin(), rows.end()) - rows.begin())};
}

// The page of an A4 PDF with 15 mm margins drawn by poppler at the resolution that makes
// the graph, as wide as the page's 180 mm between margins, as large as on the canvas.
QImage renderedPdf(const QString &path, int width, double *dpi)
{
    *dpi = width * 25.4 / 180.0;
    const QString prefix = path + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(*dpi, 'f', 4), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), path, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel shows a shaded figure's tint over the white ground, either of the two, as
// near as a renderer's rounding leaves it: (188, 210, 255) and (255, 214, 165), the design's
// tints at an alpha of 90 of 255 over white.
bool isTinted(QRgb pixel)
{
    const auto near = [pixel](int r, int g, int b) {
        return std::abs(qRed(pixel) - r) <= 6 && std::abs(qGreen(pixel) - g) <= 6 &&
               std::abs(qBlue(pixel) - b) <= 6;
    };
    return near(188, 210, 255) || near(255, 214, 165);
}

int tintedPixelCount(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isTinted(image.pixel(x, y));
    return count;
}

// The tinted pixels of `tinted` with no tinted pixel of `other` within reach pixels across
// and down, as a count; empty when every one has one.
QString unmatchedTint(const QImage &tinted, const QImage &other, int reach)
{
    int unmatched = 0;
    for (int y = 0; y < tinted.height(); ++y)
        for (int x = 0; x < tinted.width(); ++x) {
            if (!isTinted(tinted.pixel(x, y)))
                continue;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = other.valid(x + dx, y + dy) && isTinted(other.pixel(x + dx, y + dy));
            unmatched += !found;
        }
    return unmatched == 0 ? QString() : QStringLiteral("%1 tinted pixels unmatched").arg(unmatched);
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Graphs of each program: steady curves, a steep one that leaves single points, marks at
// the edges and beyond.
QList<QStringList> graphs(const QString &program)
{
    if (program == QLatin1String("areaplot"))
        return {{"1", "0", "-4", "-1", "2"},
                {"-0.5", "2", "3", "-5", "4.5"},
                {"300", "-2", "-7", "0.25", "9"}};
    if (program == QLatin1String("crossplot"))
        return {
            {"1", "0", "-4", "1", "2"}, {"0", "1", "1", "2", "-1"}, {"-300", "0", "7", "40", "0"}};
    return {};
}

// Whether the program has graphs above, which the tests that export them need.
bool graphed(const QString &program)
{
    return !graphs(program).isEmpty();
}

} // namespace

void TestExport::initTestCase()
{
    // The file dialog keeps the folders it visited in the user's settings: these go into a
    // folder of the test's own.
    static QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    failOnUnexpectedWarnings();
    prepareProgramWindows();
}

void TestExport::init()
{
    QGuiApplication::clipboard()->clear();
}

void TestExport::shouldTakeOutWhatTheCanvasShows_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("graphCount");
    QTest::addColumn<bool>("shaded"); // the last graph's figure shaded by the area command
    for (const QString &program : programs)
        if (graphed(program)) {
            for (int count : {0, 1, 3})
                QTest::addRow("%s, %d graphs", qPrintable(program), count)
                    << program << count << false;
            QTest::addRow("%s, 1 graph, shaded", qPrintable(program)) << program << 1 << true;
        }
}

void TestExport::shouldTakeOutWhatTheCanvasShows()
{
    QFETCH(QString, program);
    QFETCH(int, graphCount);
    QFETCH(bool, shaded);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    const QList<QStringList> inputs = graphs(program);
    for (int i = 0; i < graphCount; ++i) {
        window.type(inputs[i]);
        window.graph();
    }
    command(window, "shadeFigure")->setChecked(shaded);
    if (graphCount > 0)
        window.area();
    command(window, "shadeFigure")->setChecked(false);
    QTemporaryDir dir;
    const QImage canvas = shown(window);
    QVERIFY(!canvas.isNull());
    if (graphCount > 0)
        QVERIFY(drawnPixelCount(canvas) > 1000);

    // The PNG file and the clipboard's image: pixel for pixel.
    {
        DialogAnswers answers(dir.filePath("graph.png"));
        command(window, "saveGraph")->trigger();
        QCOMPARE(answers.warnings, QStringList());
        const QImage png = QImage(dir.filePath("graph.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.size(), canvas.size());
        QVERIFY(png == canvas);
    }
    command(window, "copyGraph")->trigger();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasImage());
    QVERIFY(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32) ==
            canvas);

    // The SVG file, and the one on the clipboard, drawn at the canvas's size.
    {
        DialogAnswers answers(dir.filePath("graph.svg"));
        command(window, "saveGraph")->trigger();
        QCOMPARE(answers.warnings, QStringList());
    }
    QCOMPARE(copied->data("image/svg+xml"), contents(dir.filePath("graph.svg")));
    const QImage svg = renderedSvg(dir.filePath("graph.svg"), canvas.size());
    QCOMPARE(svg.size(), canvas.size());
    if (qEnvironmentVariableIsSet("EXPORT_DUMP") && graphCount == 3) {
        canvas.save("/tmp/dump-canvas.png");
        svg.save("/tmp/dump-svg.png");
    }
    // A pixel of the drawing area: at a scale factor of 2, two device pixels.
    const int reach = qRound(window.picture()->devicePixelRatioF());
    QCOMPARE(unmatchedPixels(canvas, svg, reach), QString());
    QCOMPARE(unmatchedPixels(svg, canvas, reach), QString());
    // The shaded figure's tint lies where the canvas shows it, and nowhere without shading.
    QCOMPARE(tintedPixelCount(canvas) > 1000, shaded);
    QCOMPARE(unmatchedTint(canvas, svg, reach), QString());
    QCOMPARE(unmatchedTint(svg, canvas, reach), QString());
    // The axes are one-pixel lines through the middles of pixels: drawn crisp, they lie on
    // the very column and row of the drawing area that the canvas sets, not merely within a
    // pixel of them.
    const auto areaPixel = [reach](QPoint device) {
        return QPoint(device.x() / reach, device.y() / reach);
    };
    if (graphCount > 0)
        QCOMPARE(areaPixel(axes(svg)), areaPixel(axes(canvas)));
    // Drawn at its own size: the drawing area's pixels, with no transparent edge.
    const QImage own = renderedSvg(dir.filePath("graph.svg"), QSize());
    QCOMPARE(own.size(), window.picture()->areaSize());
    QVERIFY2(
        std::all_of(reinterpret_cast<const QRgb *>(own.constBits()),
                    reinterpret_cast<const QRgb *>(own.constBits()) + own.width() * own.height(),
                    [](QRgb p) { return qAlpha(p) == 255; }),
        "no pixel is transparent");
    const QByteArray svgText = contents(dir.filePath("graph.svg"));
    QVERIFY2(graphCount == 0 || svgText.contains("<path"), "the curves are paths");
    QVERIFY2(graphCount == 0 || svgText.contains("<text"), "the tick labels are text");

    // The PDF page: the graph as wide as the page between its margins, centred, and the
    // description and the area under it: the area the program showed, not a text typed over
    // it since.
    const QString shownArea = window.result();
    window.box("Text6")->setText(QStringLiteral("typed over"));
    {
        DialogAnswers answers(dir.filePath("graph.pdf"));
        command(window, "saveGraph")->trigger();
        QCOMPARE(answers.warnings, QStringList());
    }
    double dpi = 0;
    const QImage page = renderedPdf(dir.filePath("graph.pdf"), canvas.width(), &dpi);
    QVERIFY(!page.isNull());
    if (graphCount > 0) {
        const QPoint offset = axes(page) - axes(canvas);
        const QImage graph = page.copy(QRect(offset, canvas.size()));
        if (qEnvironmentVariableIsSet("EXPORT_DUMP") && graphCount == 3)
            graph.save("/tmp/dump-pdf.png");
        // The page places the graph at a fraction of a pixel, and poppler draws the labels'
        // glyphs unhinted: edges may move by one pixel more than in the SVG.
        QCOMPARE(unmatchedPixels(canvas, graph, reach + 1), QString());
        QCOMPARE(unmatchedPixels(graph, canvas, reach + 1), QString());
        QCOMPARE(unmatchedTint(canvas, graph, reach + 1), QString());
        QCOMPARE(unmatchedTint(graph, canvas, reach + 1), QString());
        QVERIFY2(std::abs(offset.x() - (page.width() - canvas.width()) / 2.0) <= 1.5,
                 qPrintable(QStringLiteral("the graph starts at %1 on a page %2 wide")
                                .arg(offset.x())
                                .arg(page.width())));
        // Down the page, the graph and the caption under it are centred together between the
        // 15 mm margins: as much room above the graph as below the caption's last line, give
        // or take the white below that line's letters, less than a line of 12 points.
        int lastRow = page.height() - 1;
        const auto rowDrawn = [&page](int y) {
            for (int x = 0; x < page.width(); ++x)
                if (isDrawn(page.pixel(x, y)))
                    return true;
            return false;
        };
        while (lastRow > 0 && !rowDrawn(lastRow))
            --lastRow;
        const double margin = 15.0 / 25.4 * dpi;
        const double above = offset.y() - margin;
        const double below = page.height() - margin - (lastRow + 1);
        QVERIFY2(std::abs(above - below) <= 12.0 / 72.0 * dpi,
                 qPrintable(QStringLiteral("%1 px above the graph, %2 px below the caption")
                                .arg(above)
                                .arg(below)));
    }
    QVERIFY(
        run(QStringLiteral("pdftotext"), {dir.filePath("graph.pdf"), dir.filePath("graph.txt")}));
    const QString text = QString::fromUtf8(contents(dir.filePath("graph.txt")));
    QVERIFY2(withoutBlanks(text).contains(withoutBlanks(window.picture()->accessibleDescription())),
             qPrintable(text));
    if (graphCount > 0)
        QVERIFY2(withoutBlanks(text).contains(withoutBlanks("Площадь фигуры: " + shownArea)),
                 qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("typed over")), qPrintable(text));
}

namespace {

// The graph saved as SVG and as PDF, and the PDF's text.
struct Saved {
    QByteArray svg;
    QByteArray pdf;
    QString pdfText;
};

Saved saveBoth(const ProgramWindow &window)
{
    QTemporaryDir dir;
    for (const char *name : {"graph.svg", "graph.pdf"}) {
        DialogAnswers answers(dir.filePath(name));
        command(window, "saveGraph")->trigger();
    }
    // The text in the order the page draws it (the labels with the graph, then the caption),
    // not in pdftotext's reading order, which depends on where the lines fall.
    run(QStringLiteral("pdftotext"),
        {QStringLiteral("-raw"), dir.filePath("graph.pdf"), dir.filePath("graph.txt")});
    return {contents(dir.filePath("graph.svg")), contents(dir.filePath("graph.pdf")),
            QString::fromUtf8(contents(dir.filePath("graph.txt")))};
}

// The window with the graphs of the given inputs drawn one after another.
Saved savedAfter(const QString &program, const QList<QStringList> &inputs)
{
    ProgramWindow window(program);
    if (!window.show(ProgramWindow::Exposed))
        return {};
    for (const QStringList &graph : inputs) {
        window.type(graph);
        window.graph();
    }
    return saveBoth(window);
}

} // namespace

void TestExport::shouldDrawEachFigureOnce_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<int>>("drawn"); // the graphs drawn, by their number in graphs()
    QTest::addColumn<QList<int>>("shown"); // the graphs that show the same picture
    for (const QString &program : programs) {
        if (!graphed(program))
            continue;
        QTest::addRow("%s, one graph three times", qPrintable(program))
            << program << QList<int>{0, 0, 0} << QList<int>{0};
        // Drawn again over the second, the first covers the second where they meet.
        QTest::addRow("%s, a graph again after another", qPrintable(program))
            << program << QList<int>{0, 1, 0} << QList<int>{1, 0};
    }
}

void TestExport::shouldDrawEachFigureOnce()
{
    // A figure drawn again over itself changes no pixel of the canvas, so it adds nothing
    // to the vector files either: not a byte, nor a thicker stroke.
    QFETCH(QString, program);
    QFETCH(QList<int>, drawn);
    QFETCH(QList<int>, shown);
    const QList<QStringList> inputs = graphs(program);
    const auto picked = [&](const QList<int> &numbers) {
        QList<QStringList> picked;
        for (int number : numbers)
            picked << inputs[number];
        return picked;
    };
    const Saved repeated = savedAfter(program, picked(drawn));
    const Saved once = savedAfter(program, picked(shown));
    QVERIFY(repeated.svg.contains("<path"));
    QCOMPARE(repeated.svg, once.svg);
    QCOMPARE(repeated.pdf.size(), once.pdf.size());
    QCOMPARE(repeated.pdfText, once.pdfText);

    // Ten different graphs: a vector file grows by a few kilobytes for each curve, not by the
    // curve's 10,001 samples.
    QList<QStringList> ten;
    for (int i = 0; i < 10; ++i) {
        QStringList graph = inputs[0];
        graph[0] = QString::number(1 + i / 4.0);
        ten << graph;
    }
    const Saved one = savedAfter(program, ten.mid(0, 1));
    const Saved all = savedAfter(program, ten);
    QVERIFY2(all.svg.size() - one.svg.size() <= 9 * 15000,
             qPrintable(QString::number(all.svg.size())));
    QVERIFY2(all.pdf.size() - one.pdf.size() <= 9 * 10000,
             qPrintable(QString::number(all.pdf.size())));
}

void TestExport::shouldLeaveOutLabelsTheAreaCutsOff_data()
{
    addProgramRows(graphed);
}

void TestExport::shouldLeaveOutLabelsTheAreaCutsOff()
{
    // The labels of x = 5 and y = −8 start at the right and the bottom edge, outside the area:
    // the canvas shows none of them, and neither file holds them. The label 0 of both axes
    // stands at the same place, once. So the labels are −5 to 4 and −7 to 8, 0 once.
    QFETCH(QString, program);
    QStringList expected;
    for (int i = -5; i <= 4; ++i)
        expected << QString::number(i);
    for (int i = -7; i <= 8; ++i)
        if (i != 0)
            expected << QString::number(i);
    expected.sort();
    const Saved saved = savedAfter(program, {graphs(program).first()});

    QStringList inSvg;
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (const QRegularExpressionMatch &match : text.globalMatch(QString::fromUtf8(saved.svg)))
        inSvg << match.captured(1).trimmed();
    inSvg.sort();
    QCOMPARE(inSvg.join(u' '), expected.join(u' '));
    // The PDF's text: the labels, then the caption, which starts with a word.
    QStringList inPdf;
    for (const QString &word :
         saved.pdfText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!QRegularExpression(QStringLiteral("^-?\\d+$")).match(word).hasMatch())
            break;
        inPdf << word;
    }
    inPdf.sort();
    QCOMPARE(inPdf, expected);
}

void TestExport::shouldShowHowFarTheDrawingOfManyGraphsIs_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << "graph.svg";
    QTest::newRow("PDF") << "graph.pdf";
}

void TestExport::shouldShowHowFarTheDrawingOfManyGraphsIs()
{
    // Drawing thousands of graphs again for a file takes longer than half a second: a dialog
    // shows how far it is, and stopping it leaves no file.
    QFETCH(QString, name);
    ProgramWindow window(QStringLiteral("areaplot"));
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(graphs(QStringLiteral("areaplot")).first());
    for (int i = 0; i < 3000; ++i)
        window.graph();
    QTemporaryDir dir;
    DialogAnswers answers(dir.filePath(name));
    answers.stopWork = true;
    command(window, "saveGraph")->trigger();
    QVERIFY(answers.workShown);
    QCOMPARE(answers.warnings, QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestExport::shouldGiveThePageTheAreaOfTheGraphItDescribes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("first");  // drawn, and its area shown
    QTest::addColumn<QString>("firstArea");  // as Text6 shows it
    QTest::addColumn<QStringList>("second"); // drawn, its area not asked for
    QTest::addColumn<QString>("areaLine");   // what the page says of the second's area
    // ∫ from −1.5 to 2 of x² − 4 = 11.375/3 − 14; ∫ from 0 to 1 of 2 − x² = 5/3.
    QTest::newRow("areaplot, the second graph's area")
        << "areaplot" << QStringList{"1", "0", "-4", "-1.5", "2"} << "-10.20833"
        << QStringList{"-1", "0", "2", "0", "1"} << "Площадь фигуры: 1.666667";
    // 10³·10³⁸/3 is beyond the single range.
    QTest::newRow("areaplot, an area too large")
        << "areaplot" << QStringList{"1", "0", "-4", "-1.5", "2"} << "-10.20833"
        << QStringList{"1e38", "0", "0", "0", "10"}
        << "Площадь слишком велика по модулю и не может быть показана: допустимы числа от "
           "-3.4028235e+38 до 3.4028235e+38.";
    // x² and 4 meet at ±2 and enclose 32/3; x² and x meet at 0 and 1 and enclose 1/6.
    QTest::newRow("crossplot, the second graph's area")
        << "crossplot" << QStringList{"1", "0", "0", "0", "4"} << " 10.66667"
        << QStringList{"1", "0", "0", "1", "0"} << "Площадь фигуры: 0.1666667";
    // x² + 1 never meets the x axis.
    QTest::newRow("crossplot, curves that do not meet")
        << "crossplot" << QStringList{"1", "0", "0", "0", "4"} << " 10.66667"
        << QStringList{"1", "0", "1", "0", "0"}
        << "Прямая и парабола не ограничивают никакой фигуры: площадь между ними не "
           "определена.";
}

void TestExport::shouldGiveThePageTheAreaOfTheGraphItDescribes()
{
    QFETCH(QString, program);
    QFETCH(QStringList, first);
    QFETCH(QString, firstArea);
    QFETCH(QStringList, second);
    QFETCH(QString, areaLine);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(first);
    window.graph();
    window.area();
    QCOMPARE(window.result(), firstArea);
    window.type(second);
    window.graph();

    QTemporaryDir dir;
    for (const char *name : {"graph.svg", "graph.pdf"}) {
        DialogAnswers answers(dir.filePath(name));
        command(window, "saveGraph")->trigger();
        QCOMPARE(answers.warnings, QStringList());
    }
    QVERIFY(
        run(QStringLiteral("pdftotext"), {dir.filePath("graph.pdf"), dir.filePath("graph.txt")}));
    const QString page = QString::fromUtf8(contents(dir.filePath("graph.txt")));
    const QString svg = QString::fromUtf8(contents(dir.filePath("graph.svg")));
    const QString description = window.picture()->accessibleDescription();
    // The labels, the caption and the solution in the family the programs bring, whatever
    // the window's font: Liberation Sans, bold for the solution's heading, with TrueType
    // outlines.
    QCOMPARE(pdfFonts(contents(dir.filePath("graph.pdf"))).join(QStringLiteral(", ")),
             QStringLiteral("LiberationSans (TrueType), LiberationSans-Bold (TrueType)"));
    for (const QString &text : {page, svg}) {
        QVERIFY2(withoutBlanks(text).contains(withoutBlanks(description + areaLine)),
                 qPrintable(text.left(2000)));
        QVERIFY2(!text.contains(firstArea.trimmed()), qPrintable(text.left(2000)));
    }
    // Saving left the result box and the boxes typed into as they were.
    QCOMPARE(window.result(), firstArea);
    for (int i = 0; i < second.size(); ++i)
        QCOMPARE(window.box(qPrintable(QStringLiteral("Text%1").arg(i + 1)))->text(), second[i]);
    // The page, not the SVG, carries the second graph's solution under its caption, and it
    // ends as the page's area line does: the solution copied once the area command has run
    // for that graph (its warning, where it refuses one, answered).
    {
        DialogAnswers answers(QString{});
        window.area();
    }
    command(window, "copySolution")->trigger();
    const QString solution = QGuiApplication::clipboard()->text();
    QVERIFY2(withoutBlanks(page).contains(withoutBlanks(areaLine + "Решение" + solution)),
             qPrintable(page.left(3000)));
    QVERIFY2(!svg.contains(QStringLiteral("Решение")), qPrintable(svg.left(2000)));
    QVERIFY2(withoutBlanks(solution).endsWith(
                 withoutBlanks(areaLine.section(QStringLiteral(": "), -1))) ||
                 solution.endsWith(areaLine),
             qPrintable(solution));
}

void TestExport::shouldOfferTheGraphsAsTheyWereWhenCopied()
{
    // The clipboard's SVG is drawn only when a program pastes it: from the graphs as they
    // were at the copy, like the PNG beside it, even after more graphs or the window's end.
    auto window = std::make_unique<ProgramWindow>(QStringLiteral("areaplot"));
    QVERIFY(window->show(ProgramWindow::Exposed));
    const QList<QStringList> inputs = graphs(QStringLiteral("areaplot"));
    window->type(inputs[0]);
    window->graph();
    QTemporaryDir dir;
    const auto saved = [&](const char *name) {
        DialogAnswers answers(dir.filePath(name));
        command(*window, "saveGraph")->trigger();
        return contents(dir.filePath(name));
    };
    const QByteArray one = saved("one.svg");
    const QImage oneShown = shown(*window);
    command(*window, "copyGraph")->trigger();
    window->type(inputs[1]);
    window->graph();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QVERIFY(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32) ==
            oneShown);
    QCOMPARE(copied->data("image/svg+xml"), one);

    const QByteArray two = saved("two.svg");
    QVERIFY(two != one);
    command(*window, "copyGraph")->trigger();
    window.reset();
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml"), two);
}

void TestExport::shouldLeaveEverythingAsItWasWhenASaveFails_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("failure");
    for (const QString &program : programs)
        if (graphed(program))
            for (const char *failure : {"folder that cannot be written", "unknown extension",
                                        "replacement declined", "disk full", "name too long"})
                QTest::addRow("%s, %s", qPrintable(program), failure) << program << failure;
}

void TestExport::shouldLeaveEverythingAsItWasWhenASaveFails()
{
    QFETCH(QString, program);
    QFETCH(QString, failure);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(graphs(program).first());
    window.graph();
    const QImage before = shown(window);
    const std::size_t drawings = window.scene().drawings().size();

    QTemporaryDir dir;
    QString path = dir.filePath("graph.png");
    const QByteArray old = "a file the user keeps";
    bool replace = true;
    if (failure == "folder that cannot be written")
        path = QStringLiteral("/sys/graph.png"); // no one may create files there, not even root
    else if (failure == "unknown extension")
        path = dir.filePath("graph.bmp");
    else if (failure == "replacement declined")
        replace = false;
    // A name of 256 letters, one more than a folder holds, which Qt's dialog would ignore.
    if (failure == "name too long")
        path = dir.filePath(QString(252, QLatin1Char('a')) + ".png");
    const bool fileKept = !path.startsWith("/sys") && failure != "name too long";
    if (fileKept)
        writeContents(path, old);

    // A full disk: the file system takes no more than a few bytes of any file.
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    const rlimit before_limits = limits;
    if (failure == "disk full") {
        std::signal(SIGXFSZ, SIG_IGN);
        limits.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limits), 0);
    }
    DialogAnswers answers(path, replace);
    command(window, "saveGraph")->trigger();
    setrlimit(RLIMIT_FSIZE, &before_limits);

    if (failure == "replacement declined") {
        QCOMPARE(answers.questions.size(), 1);
        QCOMPARE(answers.warnings, QStringList());
    } else {
        QCOMPARE(answers.warnings.size(), 1);
        QVERIFY2(answers.warnings.first().contains("«" + path + "»"),
                 qPrintable(answers.warnings.first()));
    }
    if (failure == "unknown extension")
        QVERIFY2(answers.warnings.first().contains("«.bmp»"), qPrintable(answers.warnings.first()));
    if (failure == "name too long")
        QVERIFY2(answers.warnings.first().contains("имя файла слишком длинное"),
                 qPrintable(answers.warnings.first()));
    if (!fileKept)
        QVERIFY(!QFileInfo::exists(path));
    else
        QCOMPARE(contents(path), old);
    // Nothing half written is left beside the file.
    if (!path.startsWith("/sys"))
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 fileKept ? QStringList{QFileInfo(path).fileName()} : QStringList());
    QVERIFY(shown(window) == before);
    QCOMPARE(window.scene().drawings().size(), drawings);
}

void TestExport::shouldFollowTheChosenTypeAndExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("signature");
    QTest::newRow("no extension, PNG chosen") << "graph"
                                              << ""
                                              << "graph.png" << QByteArray("\x89PNG");
    QTest::newRow("no extension, SVG chosen") << "graph"
                                              << "Векторный рисунок SVG (*.svg)"
                                              << "graph.svg" << QByteArray("<?xml");
    QTest::newRow("no extension, PDF chosen") << "graph"
                                              << "Документ PDF (*.pdf)"
                                              << "graph.pdf" << QByteArray("%PDF");
    QTest::newRow("extension over the filter") << "graph.pdf"
                                               << "Рисунок PNG (*.png)"
                                               << "graph.pdf" << QByteArray("%PDF");
    QTest::newRow("capital extension") << "GRAPH.SVG"
                                       << ""
                                       << "GRAPH.SVG" << QByteArray("<?xml");
    // A period that starts no known extension is part of the name.
    QTest::newRow("period in the name, PNG chosen")
        << "парабола a=1.5"
        << ""
        << "парабола a=1.5.png" << QByteArray("\x89PNG");
    QTest::newRow("negative number in the name, SVG chosen")
        << "x0=-1.5"
        << "Векторный рисунок SVG (*.svg)"
        << "x0=-1.5.svg" << QByteArray("<?xml");
    QTest::newRow("final period, PDF chosen") << "g."
                                              << "Документ PDF (*.pdf)"
                                              << "g.pdf" << QByteArray("%PDF");
    QTest::newRow("another type's extension over the filter") << "graph.svg"
                                                              << "Рисунок PNG (*.png)"
                                                              << "graph.svg" << QByteArray("<?xml");
    QTest::newRow("SVG over the PDF filter") << "graph3.svg"
                                             << "Документ PDF (*.pdf)"
                                             << "graph3.svg" << QByteArray("<?xml");
}

void TestExport::shouldFollowTheChosenTypeAndExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, signature);
    ProgramWindow window(QStringLiteral("areaplot"));
    QVERIFY(window.show(ProgramWindow::Exposed));
    QTemporaryDir dir;
    DialogAnswers answers(dir.filePath(typed));
    answers.filter = filter;
    command(window, "saveGraph")->trigger();
    QCOMPARE(answers.warnings, QStringList());
    QCOMPARE(answers.nameSuggested, QStringLiteral("areaplot.png"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(contents(dir.filePath(written)).startsWith(signature));

    // The next save opens where this one went.
    DialogAnswers again(dir.filePath("second.png"));
    command(window, "saveGraph")->trigger();
    QCOMPARE(again.folderShown, QDir(dir.path()).absolutePath());
}

void TestExport::shouldNameTheDrawingAfterItsProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("title");
    QTest::newRow("areaplot") << "areaplot"
                              << "areaplot.png"
                              << "Площадь под параболой";
    QTest::newRow("crossplot") << "crossplot"
                               << "crossplot.png"
                               << "Площадь между параболой и прямой";
}

// The save dialog offers the program's own name, and a saved drawing carries the program's
// menu name as its title, whatever the application was named at start-up.
void TestExport::shouldNameTheDrawingAfterItsProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, suggested);
    QFETCH(QString, title);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.typeFilled({"1"}, "2");
    window.graph();
    QTemporaryDir dir;
    DialogAnswers answers(dir.filePath("graph.svg"));
    command(window, "saveGraph")->trigger();
    QCOMPARE(answers.warnings, QStringList());
    QCOMPARE(answers.nameSuggested, suggested);
    const QString svg = QString::fromUtf8(contents(dir.filePath("graph.svg")));
    QVERIFY2(svg.contains(QStringLiteral("<title>") + title + QStringLiteral("</title>")),
             qPrintable(svg.left(600)));
}

void TestExport::shouldAskBeforeReplacingTheFileAnExtensionNames_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced") << true;
    QTest::newRow("kept") << false;
}

void TestExport::shouldAskBeforeReplacingTheFileAnExtensionNames()
{
    QFETCH(bool, replace);
    ProgramWindow window(QStringLiteral("areaplot"));
    QVERIFY(window.show(ProgramWindow::Exposed));
    QTemporaryDir dir;
    const QByteArray old = "a file the user keeps";
    writeContents(dir.filePath("x0=-1.5.png"), old);
    DialogAnswers answers(dir.filePath("x0=-1.5"), replace);
    command(window, "saveGraph")->trigger();
    QCOMPARE(answers.questions.size(), 1);
    QVERIFY2(answers.questions.first().contains("«" + dir.filePath("x0=-1.5.png") + "»"),
             qPrintable(answers.questions.first()));
    QCOMPARE(answers.warnings, QStringList());
    QCOMPARE(contents(dir.filePath("x0=-1.5.png")).startsWith("\x89PNG"), replace);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x0=-1.5.png"});
}

void TestExport::shouldOfferTheCommandsOnTheCanvas_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const QString &program : programs) {
        QTest::addRow("%s, Shift+F10", qPrintable(program))
            << program << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::addRow("%s, Menu key", qPrintable(program))
            << program << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
}

void TestExport::shouldOfferTheCommandsOnTheCanvas()
{
    QFETCH(QString, program);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.picture()->setFocus(Qt::TabFocusReason);
    // The menu as the keyboard meets it: its items and keys, what a screen reader names
    // them, and the first item chosen with Down and Enter.
    QStringList shownItems;
    QStringList spokenItems;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *action : menu->actions())
            shownItems << action->text() + " | " + action->shortcut().toString();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; accessible && i < accessible->childCount(); ++i)
            spokenItems << accessible->child(i)->text(QAccessible::Name);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(window.picture(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(shownItems,
                 (QStringList{"Копировать график | Ctrl+C", "Копировать решение | ",
                              "Сохранить график… | Ctrl+S", "Сохранить работу… | Ctrl+Shift+S",
                              "Открыть работу… | Ctrl+O", "Печать… | Ctrl+P", " | ",
                              "Отменить последний график | Ctrl+Z", "Очистить график | ", " | ",
                              "Закрашивать фигуру | "}));
    QCOMPARE(spokenItems, (QStringList{"Копировать график", "Копировать решение",
                                       "Сохранить график…", "Сохранить работу…", "Открыть работу…",
                                       "Печать…", "", "Отменить последний график",
                                       "Очистить график", "", "Закрашивать фигуру"}));
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
}

void TestExport::shouldKeepCtrlCForTheTextBoxes_data()
{
    addProgramRows();
}

void TestExport::shouldKeepCtrlCForTheTextBoxes()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type({"1.25"});
    QLineEdit *box = window.box("Text1");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.25"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());

    // Nor does the graph go onto the clipboard while a button has the focus: only the
    // focused canvas copies it.
    auto *graphButton = window.form()->findChild<QWidget *>(QStringLiteral("Command1"));
    QVERIFY(graphButton);
    graphButton->setFocus(Qt::TabFocusReason);
    QVERIFY(graphButton->hasFocus());
    QTest::keyClick(graphButton, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.25"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());

    // A click gives the canvas the focus, as Tab does.
    QTest::mouseClick(window.picture(), Qt::LeftButton, {}, window.picture()->rect().center());
    QCOMPARE(QApplication::focusWidget(), window.picture());
    QTest::keyClick(window.picture(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());

    // Saving and printing answer their keys from a text box too.
    box->setFocus();
    {
        DialogAnswers answers(QString{});
        QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(answers.printDialogs, QStringList{"printGraphDialog"});
    }
    window.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form()));
    QTemporaryDir dir;
    DialogAnswers saving(dir.filePath("fromthebox.png"));
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(dir.filePath("fromthebox.png")));
}

void TestExport::shouldDoNothingWhenPrintingIsCancelled_data()
{
    addProgramRows(graphed);
}

void TestExport::shouldDoNothingWhenPrintingIsCancelled()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(graphs(program).first());
    window.graph();
    const QImage before = shown(window);
    DialogAnswers answers(QString{});
    command(window, "printGraph")->trigger();
    QCOMPARE(answers.printDialogs, QStringList{"printGraphDialog"});
    QCOMPARE(answers.warnings, QStringList());
    QVERIFY(shown(window) == before);
}

void TestExport::shouldPrintIntoAFileAsASaveWritesIt_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    for (const QString &program : programs) {
        if (!graphed(program))
            continue;
        QTest::addRow("%s, replacing a file", qPrintable(program)) << program << ""
                                                                   << "";
        QTest::addRow("%s, three copies", qPrintable(program)) << program << "three copies"
                                                               << "";
        QTest::addRow("%s, in greys", qPrintable(program)) << program << "in greys"
                                                           << "";
        QTest::addRow("%s, disk full", qPrintable(program)) << program << "disk full"
                                                            << "на диске нет места";
        QTest::addRow("%s, file size limit", qPrintable(program))
            << program << "file size limit"
            << "файл больше, чем разрешает ограничение на размер файлов";
    }
}

void TestExport::shouldPrintIntoAFileAsASaveWritesIt()
{
    QFETCH(QString, program);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(graphs(program).first());
    window.graph();
    window.area();
    const QString area = window.result();

    QTemporaryDir dir;
    QString path = dir.filePath("printed.pdf");
    const QByteArray old = "a file the user keeps";
    if (failure == "disk full") {
        // The device that takes no byte, as /dev/full; root makes one of its own, so that a
        // fault that replaced it would not replace the system's.
        path = dir.filePath("full");
        if (::geteuid() != 0)
            path = QStringLiteral("/dev/full");
        else
            QCOMPARE(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)),
                     0);
    } else {
        writeContents(path, old);
    }
    // A file size limit below the page's size, as on a disk that is nearly full.
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    const rlimit before = limits;
    if (failure == "file size limit") {
        std::signal(SIGXFSZ, SIG_IGN);
        limits.rlim_cur = 8192;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limits), 0);
    }
    DialogAnswers answers(QString{});
    answers.printTo = path;
    answers.copies = failure == "three copies" ? 3 : 1;
    answers.grey = failure == "in greys";
    command(window, "printGraph")->trigger();
    setrlimit(RLIMIT_FSIZE, &before);

    QCOMPARE(answers.printDialogs, QStringList{"printGraphDialog"});
    if (failure.isEmpty() || failure == "three copies" || failure == "in greys") {
        QCOMPARE(answers.warnings, QStringList());
        QVERIFY(contents(path).startsWith("%PDF"));
        // One page a copy, each the whole page.
        QCOMPARE(contents(path).count("/Type /Page\n"), answers.copies);
        // The red curves in colour, or no colour at all in greys, as poppler renders it.
        QVERIFY(run(QStringLiteral("pdftoppm"),
                    {"-r", "50", "-png", "-singlefile", path, dir.filePath("printed")}));
        const QImage rendered(dir.filePath("printed.png"));
        QVERIFY(!rendered.isNull());
        int saturation = 0;
        for (int y = 0; y < rendered.height(); ++y)
            for (int x = 0; x < rendered.width(); ++x)
                saturation = std::max(saturation, rendered.pixelColor(x, y).hsvSaturation());
        if (answers.grey)
            QCOMPARE(saturation, 0);
        else
            QVERIFY2(saturation > 128, qPrintable(QString::number(saturation)));
        QFile::remove(dir.filePath("printed.png"));
        QVERIFY(run(QStringLiteral("pdftotext"), {path, dir.filePath("printed.txt")}));
        const QString text = QString::fromUtf8(contents(dir.filePath("printed.txt")));
        QVERIFY2(withoutBlanks(text).contains(withoutBlanks(
                     window.picture()->accessibleDescription() + "Площадь фигуры: " + area)),
                 qPrintable(text));
        // The printed page is a worksheet: the solution under the caption, ending in the area.
        command(window, "copySolution")->trigger();
        const QString solution = QGuiApplication::clipboard()->text();
        QVERIFY2(solution.endsWith(" = " + area.trimmed()), qPrintable(solution));
        QVERIFY2(withoutBlanks(text).contains(
                     withoutBlanks("Площадь фигуры: " + area + "Решение" + solution)),
                 qPrintable(text));
    } else {
        QCOMPARE(answers.warnings.size(), 1);
        QVERIFY2(answers.warnings.first().contains("«" + path + "»: " + reason),
                 qPrintable(answers.warnings.first()));
        if (failure != "disk full")
            QCOMPARE(contents(path), old);
    }
    // Nothing half written is left beside the file (or, printed into /dev/full, in the
    // folder at all).
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.removeAll(QStringLiteral("printed.txt"));
    const QStringList expected = QFileInfo(path).absolutePath() == QDir(dir.path()).absolutePath()
                                     ? QStringList{QFileInfo(path).fileName()}
                                     : QStringList{};
    QCOMPARE(left, expected);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
