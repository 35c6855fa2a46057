// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/filetypes.h"

#include <QTest>

#include <optional>

using graphexport::Format;
// Checks how file names and dialog filters map to the three graph formats, and how the names and
// messages built from them read. Each check passes literals to a graphexport function and compares
// the result, so the tests create no files and the paths need not exist. Apart from the first
// test, each one is driven by a table: Qt Test runs the function with the _data suffix, then calls
// the test once per row, and QFETCH reads the columns by name. Rows share no state.
Q_DECLARE_METATYPE(std::optional<Format>)

// The types a graph is saved in, as the save dialog offers them, as a file name asks for
// them, and as the warning about any other name lists them.
class TestFileTypes : public QObject {
    Q_OBJECT

private slots:
    void shouldOfferTheTypesInTheDialogsOrder();
    // Qt Test pairs a table with its test by name alone, so the two must be renamed together.
    void shouldKnowATypeByItsExtension_data();
    void shouldKnowATypeByItsExtension();
    void shouldGiveATypedNameItsExtension_data();
    void shouldGiveATypedNameItsExtension();
    void shouldTakeOffWhatASystemsDialogAdded_data();
    void shouldTakeOffWhatASystemsDialogAdded();
    void shouldListTheSavedTypesForAnUnknownExtension_data();
    void shouldListTheSavedTypesForAnUnknownExtension();
};

void TestFileTypes::shouldOfferTheTypesInTheDialogsOrder()
{
    // Order and wording both count: the whole list is compared, and the checks below pick filters
    // by index.
    const QStringList filters{"Рисунок PNG (*.png)", "Векторный рисунок SVG (*.svg)",
                              "Документ PDF (*.pdf)"};
    QCOMPARE(graphexport::saveFilters(), filters);
    QCOMPARE(graphexport::formatOfFilter(filters[0]), Format::Png);
    QCOMPARE(graphexport::formatOfFilter(filters[1]), Format::Svg);
    QCOMPARE(graphexport::formatOfFilter(filters[2]), Format::Pdf);
    // A filter the dialog did not offer stands for the first type.
    QCOMPARE(graphexport::formatOfFilter("Все файлы (*)"), Format::Png);
    QCOMPARE(graphexport::suffixOf(Format::Png), "png");
    QCOMPARE(graphexport::suffixOf(Format::Svg), "svg");
    QCOMPARE(graphexport::suffixOf(Format::Pdf), "pdf");
}

void TestFileTypes::shouldKnowATypeByItsExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<Format>>("format");
    // The value is wrapped because a row's data must have exactly the column's type,
    // std::optional<Format>.
    QTest::newRow("png") << "graph.png" << std::optional(Format::Png);
    QTest::newRow("svg in capitals") << "GRAPH.SVG" << std::optional(Format::Svg);
    QTest::newRow("pdf in mixed case") << "graph.Pdf" << std::optional(Format::Pdf);
    // An unknown extension gives an empty optional, unlike an unknown filter, which falls back to
    // PNG.
    QTest::newRow("another picture type") << "graph.jpg" << std::optional<Format>();
    QTest::newRow("no extension") << "graph" << std::optional<Format>();
    // Only the ending after the last period counts, here "txt".
    QTest::newRow("a type before the last period") << "graph.png.txt" << std::optional<Format>();
    QTest::newRow("a type in the folder's name") << "plots.pdf/graph" << std::optional<Format>();
}

void TestFileTypes::shouldKnowATypeByItsExtension()
{
    QFETCH(QString, name);
    QFETCH(std::optional<Format>, format);
    QCOMPARE(graphexport::formatOf(name), format);
}

void TestFileTypes::shouldGiveATypedNameItsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Format>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("bare name") << "graph" << Format::Png << "graph.png";
    // The "5" after the period is no known type, so ".svg" is appended and does not replace ".5".
    QTest::newRow("period inside") << "парабола a=1.5" << Format::Svg << "парабола a=1.5.svg";
    // The period already typed is used: "g.pdf", not "g..pdf".
    QTest::newRow("period at the end") << "g." << Format::Pdf << "g.pdf";
    // A typed extension wins over the chosen type and keeps its capitals.
    QTest::newRow("another saved type is kept") << "graph.PDF" << Format::Png << "graph.PDF";
    // No second extension is added here, though "txt" below gets one: picture types that are
    // refused are told apart from other endings.
    QTest::newRow("a refused type is kept") << "graph.jpeg" << Format::Svg << "graph.jpeg";
    QTest::newRow("any other ending") << "graph.txt" << Format::Png << "graph.txt.png";
}

void TestFileTypes::shouldGiveATypedNameItsExtension()
{
    QFETCH(QString, typed);
    QFETCH(Format, chosen);
    QFETCH(QString, saved);
    QCOMPARE(graphexport::savedFileName(typed, chosen), saved);
}

void TestFileTypes::shouldTakeOffWhatASystemsDialogAdded_data()
{
    // What Windows' save dialog returns for a name typed with the type chosen, and the name
    // typed.
    QTest::addColumn<QString>("returned");
    QTest::addColumn<Format>("chosen");
    QTest::addColumn<QString>("typed");
    // The last ending goes when it is the chosen type's and another picture type's stands before
    // it: "graph1.svg.png" with PNG becomes "graph1.svg".
    QTest::newRow("SVG typed, PNG chosen")
        << "C:/p/graph1.svg.png" << Format::Png << "C:/p/graph1.svg";
    QTest::newRow("SVG typed, PDF chosen")
        << "C:/p/graph3.svg.pdf" << Format::Pdf << "C:/p/graph3.svg";
    QTest::newRow("PDF in capitals typed, SVG chosen")
        << "graph.PDF.svg" << Format::Svg << "graph.PDF";
    QTest::newRow("extension added in capitals") << "graph.svg.PNG" << Format::Png << "graph.svg";
    QTest::newRow("a refused type typed") << "graph.jpg.png" << Format::Png << "graph.jpg";
    QTest::newRow("the chosen type's extension typed") << "graph.png" << Format::Png << "graph.png";
    // The inner ending is the chosen type's own, so it does not mark the last one as added.
    QTest::newRow("the chosen type's extension twice")
        << "graph.png.png" << Format::Png << "graph.png.png";
    QTest::newRow("bare name") << "graph.pdf" << Format::Pdf << "graph.pdf";
    QTest::newRow("period inside") << "парабола a=1.5.svg" << Format::Svg << "парабола a=1.5.svg";
    // "txt" is no picture type, so the name stays as savedFileName would build it from
    // "graph.txt".
    QTest::newRow("any other ending") << "graph.txt.png" << Format::Png << "graph.txt.png";
    // The last ending is not the chosen type's, so there is nothing to take off.
    QTest::newRow("another type's extension, nothing added")
        << "graph.svg" << Format::Png << "graph.svg";
    // The folder's ".svg" must not count as the inner ending; otherwise the file's whole name,
    // ".png", would be cut away.
    QTest::newRow("a type in the folder's name")
        << "plots.svg/.png" << Format::Png << "plots.svg/.png";
}

void TestFileTypes::shouldTakeOffWhatASystemsDialogAdded()
{
    QFETCH(QString, returned);
    QFETCH(Format, chosen);
    QFETCH(QString, typed);
    QCOMPARE(graphexport::withoutAddedSuffix(returned, chosen), typed);
}

void TestFileTypes::shouldListTheSavedTypesForAnUnknownExtension_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("reason");
    // An empty suffix selects a sentence of its own, with no extension quoted.
    QTest::newRow("no extension")
        << ""
        << "у имени файла нет расширения: график сохраняется в файлы .png, .svg и .pdf";
    // The suffix is passed without its period, and the message adds it: "jpg" is shown as «.jpg».
    QTest::newRow("another extension")
        << "jpg"
        << "расширение «.jpg» не знакомо: график сохраняется в файлы .png, .svg и .pdf";
}

void TestFileTypes::shouldListTheSavedTypesForAnUnknownExtension()
{
    QFETCH(QString, suffix);
    QFETCH(QString, reason);
    QCOMPARE(graphexport::unknownExtensionReason(suffix), reason);
}

QTEST_MAIN(TestFileTypes)
#include "tst_filetypes.moc"
