// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work in a link's fragment: read back as the file it was made of, and refused whole
// when the link is cut short or changed on the way, another program's, a later form's, or
// larger than any work file.

#include "core/document/worklink.h"

#include <QTest>
#include <QtEndian>

class TestWorkLink : public QObject {
    Q_OBJECT

private slots:
    void shouldReadBackTheWorkItWasMadeOf();
    void shouldRefuseEveryCutOfALink();
    void shouldRefuse_data();
    void shouldRefuse();
    void shouldRefuseALinkLargerThanAnyWorkUnpacked();
    void shouldRefuseALinkHoldingMoreThanItSays();
};

namespace {

workfile::Format formatOf(const QString &program)
{
    return {.program = program,
            .programs = {"areaplot", "crossplot"},
            .quantities = program == "areaplot" ? QStringList{"a", "b", "c", "x0", "xn"}
                                                : QStringList{"a", "b", "c", "k", "m"},
            .longestBoxText = 1000};
}

const workfile::Format areaplot = formatOf("areaplot");

workfile::Work twoGraphs()
{
    workfile::Work work{.boxes = {"1", "0", "-4", "-2", "2,5"}, .graphs = {}};
    const QList<QList<float>> values{{1, 0, -4, -2, 2}, {-0.5f, 7.038531e-26f, 3, -1, 4}};
    for (qsizetype g = 0; g < values.size(); ++g) {
        KeptGraph graph{.inputs = {}, .shaded = g == 0};
        for (qsizetype i = 0; i < areaplot.quantities.size(); ++i)
            graph.inputs.set(areaplot.quantities[i], values[g][i]);
        work.graphs.push_back(graph);
    }
    return work;
}

QString linkOf(const workfile::Work &work, const workfile::Format &format = areaplot)
{
    return worklink::fragment(workfile::data(format, work).data);
}

} // namespace

void TestWorkLink::shouldReadBackTheWorkItWasMadeOf()
{
    const QString fragment = linkOf(twoGraphs());
    QVERIFY(fragment.startsWith("w1."));
    // Only what a URL carries as it stands.
    for (const QChar c : fragment)
        QVERIFY2(c.isLetterOrNumber() || QStringView(u"-_.").contains(c), qPrintable(fragment));
    for (const QString &link : {fragment, "#" + fragment}) {
        const workfile::Reading reading = worklink::read(areaplot, link);
        QVERIFY2(reading.work, qPrintable(reading.refusal));
        QCOMPARE(*reading.work, twoGraphs());
    }
}

void TestWorkLink::shouldRefuseEveryCutOfALink()
{
    // A mail program that breaks a long link keeps only its beginning: no beginning of it
    // opens, nor draws any of its graphs.
    const QString fragment = linkOf(twoGraphs());
    for (qsizetype length = 0; length < fragment.size(); ++length) {
        const workfile::Reading reading = worklink::read(areaplot, fragment.first(length));
        QVERIFY2(!reading.work, qPrintable(QString::number(length)));
        QVERIFY(!reading.refusal.isEmpty());
        if (length > 3)
            QVERIFY2(reading.refusal.startsWith("ссылка оборвана"), qPrintable(reading.refusal));
    }
}

void TestWorkLink::shouldRefuse_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("reason");
    const QString whole = linkOf(twoGraphs());
    QString changed = whole;
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    QTest::newRow("no work") << ""
                             << "в ссылке нет работы программы areaplot";
    QTest::newRow("another fragment") << "section-2"
                                      << "в ссылке нет работы программы areaplot";
    QTest::newRow("a later form") << "w2." + whole.sliced(3)
                                  << "ссылка сделана более новой версией программы";
    QTest::newRow("a letter changed") << changed << "ссылка оборвана";
    QTest::newRow("escaped on the way")
        << whole.first(20) + "%20" + whole.sliced(20) << "ссылка оборвана";
    QTest::newRow("a line break inserted")
        << whole.first(20) + "\n" + whole.sliced(20) << "ссылка оборвана";
    QTest::newRow("crossplot's work")
        << linkOf({.boxes = {"1", "0", "0", "1", "0"}, .graphs = {}}, formatOf("crossplot"))
        << "это работа программы crossplot";
}

void TestWorkLink::shouldRefuse()
{
    QFETCH(QString, fragment);
    QFETCH(QString, reason);
    const workfile::Reading reading = worklink::read(areaplot, fragment);
    QVERIFY(!reading.work);
    QVERIFY2(reading.refusal.startsWith(reason), qPrintable(reading.refusal));
}

void TestWorkLink::shouldRefuseALinkLargerThanAnyWorkUnpacked()
{
    // A stream of zeros that says it unpacks to the largest length there is: four bytes of
    // length and a few hundred of stream would otherwise ask for 4 GB.
    QByteArray packed = qCompress(QByteArray(1 << 20, '\0'), 9);
    qToBigEndian<quint32>(0xFFFFFFFFu, packed.data());
    const QString fragment =
        "w1." + QString::fromLatin1(packed.toBase64(QByteArray::Base64UrlEncoding |
                                                    QByteArray::OmitTrailingEquals));
    const workfile::Reading reading = worklink::read(areaplot, fragment);
    QVERIFY(!reading.work);
    QCOMPARE(reading.refusal, "в ссылке больше, чем в самом большом файле работы");
}

void TestWorkLink::shouldRefuseALinkHoldingMoreThanItSays()
{
    // Ten megabytes of zeros pack into ten kilobytes: a link that says they unpack to a
    // thousand bytes is refused at the thousand and first.
    QByteArray packed = qCompress(QByteArray(10 << 20, '0'), 9);
    qToBigEndian<quint32>(1000u, packed.data());
    const QString fragment =
        "w1." + QString::fromLatin1(packed.toBase64(QByteArray::Base64UrlEncoding |
                                                    QByteArray::OmitTrailingEquals));
    const workfile::Reading reading = worklink::read(areaplot, fragment);
    QVERIFY(!reading.work);
    QVERIFY2(reading.refusal.startsWith("ссылка оборвана"), qPrintable(reading.refusal));
}

QTEST_GUILESS_MAIN(TestWorkLink)
#include "tst_worklink.moc"
