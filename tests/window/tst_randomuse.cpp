// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// Drives each window through thousands of random user actions and checks after every one
// that the window still runs, no message box is left open, nothing was erased from the
// canvas and Text6 changed only on an area command. At the end the exact reference
// (tests/reference/reference.py) follows the same actions on its own: every graph command
// must have been refused with a message exactly where it says, and every area command must
// have left exactly its text in Text6. The seed is printed; set RANDOM_USE_SEED to repeat
// a run.
class TestRandomUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldSurviveRandomUse_data();
    void shouldSurviveRandomUse();
};

namespace {

constexpr int steps = 10'000;

// Texts a user might type or paste, the hostile ones among them.
const QStringList hostileTexts{"",
                               " ",
                               "0",
                               "-0",
                               "1",
                               "-1",
                               "2",
                               "4",
                               "0.5",
                               "-2.5",
                               " 7 ",
                               "+.5",
                               "5.",
                               "1,5",
                               "1,000",
                               "1.000",
                               "abc",
                               "1e",
                               "--1",
                               "inf",
                               "-inf",
                               "nan",
                               "NaN",
                               "1e39",
                               "-1e39",
                               "3.4028235e38",
                               "3.4028236e38",
                               "-3.4e38",
                               "1e38",
                               "1e-45",
                               "1e-46",
                               "1e-400",
                               "1e400",
                               "0x10",
                               "1/3",
                               "<b>1</b>",
                               "Х0",
                               "\u0663",
                               "\u00a01\u00a0",
                               "1\u00a0000",
                               "1e+2",
                               "9999999.5",
                               QString(300, '9'),
                               QString("0.") + QString(200, '1'),
                               "\t-3\n",
                               "１"};

QString randomText(QRandomGenerator &random)
{
    if (random.bounded(6) == 0)
        return hostileTexts[random.bounded(int(hostileTexts.size()))];
    // Mostly modest numbers, now and then huge or tiny ones.
    const int exponent = random.bounded(10) == 0 ? random.bounded(-45, 39) : random.bounded(-2, 2);
    const double value = (random.generateDouble() * 2 - 1) * std::pow(10.0, exponent);
    return QString::number(value, 'g', 1 + random.bounded(9));
}

qsizetype drawnPixels(const QImage &image)
{
    qsizetype n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += line[x] != 0xffffffff;
    }
    return n;
}

// What the window showed after a graph or an area command, to compare with the reference.
struct Observed {
    int step = 0;
    QString action;
    bool message = false; // a warning was shown
    QString text;         // Text6 after an area command
};

// The reference's account of the same actions: "stored" or "refused" for each graph
// command, the quoted Text6 for each area command.
QStringList replayWithTheReference(const QString &program, const QStringList &actions)
{
    QProcess reference;
    reference.start(QStringLiteral(PYTHON3),
                    {QStringLiteral(REFERENCE_SCRIPT), QStringLiteral("--replay"), program});
    if (!reference.waitForStarted())
        return {QStringLiteral("cannot start " PYTHON3)};
    reference.write(actions.join(QLatin1Char('\n')).toUtf8() + '\n');
    reference.closeWriteChannel();
    reference.waitForFinished(120'000);
    if (reference.exitStatus() != QProcess::NormalExit || reference.exitCode() != 0)
        return {QString::fromUtf8(reference.readAllStandardError())};
    return QString::fromUtf8(reference.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void drive(const QString &program, quint32 seed)
{
    QRandomGenerator random(seed);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    QWidget *form = window.form();
    MessageCatcher catcher(0);

    QStringList actions;      // for the reference, one line each
    QList<Observed> observed; // one for each graph and area command
    QString shown;            // Text6 as the last area command left it
    qsizetype drawn = 0;
    for (int step = 1; step <= steps; ++step) {
        const int action = random.bounded(100);
        const int messagesBefore = catcher.texts.size();
        QString done;
        if (action < 55) {
            const int box = 1 + random.bounded(5);
            const QString text = randomText(random);
            window.box(qPrintable(QString("Text%1").arg(box)))->setText(text);
            actions
                << QString("type %1 %2").arg(box).arg(QString::fromLatin1(text.toUtf8().toHex()));
            done = QString("type \"%1\" into Text%2").arg(text.left(40)).arg(box);
        } else if (action < 80) {
            window.graph();
            actions << "graph";
            done = "graph";
        } else if (action < 95) {
            window.area();
            actions << "area";
            done = "area";
            shown = window.result();
        } else if (action < 98) {
            form->resize(200 + random.bounded(1000), 150 + random.bounded(800));
            done = "resize";
        } else {
            form->hide();
            QCoreApplication::processEvents();
            form->show();
            done = "hide and show";
        }
        QCoreApplication::processEvents();

        const QString where = QString("seed %1, step %2 (%3)").arg(seed).arg(step).arg(done);
        if (done == "graph" || done == "area")
            observed.append({step, done, catcher.texts.size() > messagesBefore, shown});
        else
            QVERIFY2(catcher.texts.size() == messagesBefore, qPrintable(where + ": a message"));
        QVERIFY2(catcher.texts.size() <= messagesBefore + 1,
                 qPrintable(where + ": more than one message"));
        QVERIFY2(form->isVisible(), qPrintable(where + ": the window is gone"));
        QVERIFY2(!QApplication::activeModalWidget(),
                 qPrintable(where + ": a message box is still open"));
        const qsizetype now = drawnPixels(window.picture()->image());
        QVERIFY2(now >= drawn, qPrintable(where + ": drawn pixels were erased"));
        drawn = now;
        QVERIFY2(window.result() == shown,
                 qPrintable(where + ": Text6 = \"" + window.result() + "\", not \"" + shown + '"'));
    }

    const QStringList expected = replayWithTheReference(program, actions);
    QVERIFY2(expected.size() == observed.size(),
             qPrintable("the reference answered: " + expected.join('\n').left(2000)));
    int areas = 0;
    for (qsizetype i = 0; i < observed.size(); ++i) {
        const Observed &o = observed[i];
        const QString where = QString("seed %1, step %2 (%3)").arg(seed).arg(o.step).arg(o.action);
        if (o.action == "graph") {
            QVERIFY2(o.message == (expected[i] == "refused"),
                     qPrintable(where + ": the reference says " + expected[i]));
            continue;
        }
        const QString text = expected[i].mid(1, expected[i].size() - 2);
        QVERIFY2(o.text == text, qPrintable(where + ": Text6 = \"" + o.text +
                                            "\", the reference says \"" + text + '"'));
        QVERIFY2(o.message == text.isEmpty(), qPrintable(where + ": message or not"));
        areas += !text.isEmpty();
    }
    qInfo("%s: %d actions, %d messages, %d areas shown and matched exactly", qPrintable(program),
          steps, int(catcher.texts.size()), areas);
}

} // namespace

void TestRandomUse::initTestCase()
{
    prepareProgramWindows();
}

void TestRandomUse::init()
{
    failOnUnexpectedWarnings();
}

void TestRandomUse::shouldSurviveRandomUse_data()
{
    addProgramRows();
}

void TestRandomUse::shouldSurviveRandomUse()
{
    QFETCH(QString, program);

    bool fixed = false;
    const quint32 seed = qEnvironmentVariableIntValue("RANDOM_USE_SEED", &fixed);
    const quint32 used = fixed ? seed : QRandomGenerator::system()->generate();
    qInfo("%s: seed %u", qPrintable(program), used);
    drive(program, used);
}

QTEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
