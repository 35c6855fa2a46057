// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// Drives each window through thousands of random user actions and checks after every one
// that the window still runs, no message box is left open, nothing was erased from the
// canvas and Text6 changed only on an area command. What it did and what each graph and
// area command showed is written to randomuse-PROGRAM.txt in the working folder, and the
// test tst_randomuse_reference then lets the exact reference (tests/reference/reference.py)
// follow the same actions on its own (tests/window/randomuse_reference.py): every graph
// command must have been refused with a message exactly where it says, and every area
// command must have left exactly its text in Text6. The test starts no process of its own,
// so it runs the same under an emulator of another processor and under wine. The seed is
// printed and recorded; set RANDOM_USE_SEED to repeat a run.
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

// The record's name for a program, in the working folder.
QString recordName(const QString &program)
{
    return QStringLiteral("randomuse-%1.txt").arg(program);
}

void drive(const QString &program, quint32 seed)
{
    QRandomGenerator random(seed);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    QWidget *form = window.form();
    MessageCatcher catcher(0);

    // A record that a failed run leaves is never compared: the old one goes first.
    QFile::remove(recordName(program));
    // One line for each action, in the reference's words, and for each graph and area
    // command what the window showed.
    QStringList record{QString("%1 seed %2").arg(program).arg(seed)};
    QString shown; // Text6 as the last area command left it
    qsizetype drawn = 0;
    for (int step = 1; step <= steps; ++step) {
        const int action = random.bounded(100);
        const int messagesBefore = catcher.texts.size();
        QString done;
        if (action < 55) {
            const int box = 1 + random.bounded(5);
            const QString text = randomText(random);
            window.box(qPrintable(QString("Text%1").arg(box)))->setText(text);
            record << QString("%1 type %2 %3")
                          .arg(step)
                          .arg(box)
                          .arg(QString::fromLatin1(text.toUtf8().toHex()));
            done = QString("type \"%1\" into Text%2").arg(text.left(40)).arg(box);
        } else if (action < 80) {
            window.graph();
            done = "graph";
        } else if (action < 95) {
            window.area();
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
        const bool message = catcher.texts.size() > messagesBefore;
        if (done == "graph")
            record << QString("%1 graph %2").arg(step).arg(message ? "refused" : "stored");
        else if (done == "area")
            record << QString("%1 area %2\"%3\"")
                          .arg(step)
                          .arg(message ? QStringLiteral("message ") : QString(), shown);
        else
            QVERIFY2(catcher.texts.size() == messagesBefore, qPrintable(where + ": a message"));
        QVERIFY2(catcher.texts.size() <= messagesBefore + 1,
                 qPrintable(where + ": more than one message"));
        QVERIFY2(form->isVisible(), qPrintable(where + ": the window is gone"));
        QVERIFY2(!QApplication::activeModalWidget(),
                 qPrintable(where + ": a message box is still open"));
        const qsizetype now = drawnPixels(window.scene().image());
        QVERIFY2(now >= drawn, qPrintable(where + ": drawn pixels were erased"));
        drawn = now;
        QVERIFY2(window.result() == shown,
                 qPrintable(where + ": Text6 = \"" + window.result() + "\", not \"" + shown + '"'));
    }

    record << QString("end %1 actions, %2 messages").arg(steps).arg(catcher.texts.size());

    QFile file(recordName(program));
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate),
             qPrintable(file.fileName() + ": " + file.errorString()));
    const QByteArray text = record.join('\n').toUtf8() + '\n';
    QVERIFY2(file.write(text) == text.size() && file.flush(),
             qPrintable(file.fileName() + ": " + file.errorString()));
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
