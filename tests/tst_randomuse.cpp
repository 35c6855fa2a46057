// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formdriver.h"
#include "messagecatcher.h"
#include "testsupport.h"

#include "areaplot/form1.h"
#include "core/fonts.h"
#include "core/numbertext.h"
#include "crossplot/form1.h"

#include <QRandomGenerator>
#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>

// Drives each window through thousands of random user actions and checks after every one
// that the window still runs, no message box is left open, nothing was erased from the
// canvas, and Text6 is empty or shows the area that independent arithmetic gives for the
// graph that was current when the area was last asked for. The seed is printed; set
// RANDOM_USE_SEED to repeat a run.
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
constexpr double largestSingle = std::numeric_limits<float>::max();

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

// What Text6 shows for an area, by the reference arithmetic: terms summed in long double,
// nothing when the result is beyond the single range. The shown text is compared as a
// number within the rounding that the program's double arithmetic may differ by.
struct ExpectedArea {
    long double value = 0;
    long double tolerance = 0;
    bool shown = true;
};

ExpectedArea integralOf(long double a, long double b, long double c, long double x0, long double x1)
{
    const long double q = a * (x1 * x1 * x1 - x0 * x0 * x0) / 3;
    const long double p = b * (x1 * x1 - x0 * x0) / 2;
    const long double r = c * (x1 - x0);
    ExpectedArea area{q + p + r, 1e-6L * (std::abs(q) + std::abs(p) + std::abs(r)) + 1e-37L};
    area.shown = std::abs(area.value) <= largestSingle * (1 + 1e-7L);
    return area;
}

bool nearLimit(const ExpectedArea &area)
{
    return std::abs(std::abs(area.value) - largestSingle) <= area.tolerance + largestSingle * 1e-6L;
}

// The integral window's stored values and its area.
struct AreaplotModel {
    using Window = areaplot::Form1;
    std::array<float, 5> v{}; // a, b, c, x0, xn

    void graph(const std::array<float, 5> &values) { v = values; }
    ExpectedArea area() const { return integralOf(v[0], v[1], v[2], v[3], v[4]); }
};

// The intersection window's stored values, meeting abscissas and area.
struct CrossplotModel {
    using Window = crossplot::Form1;
    std::array<float, 5> v{}; // a, b, c, k, m
    float x1 = 0;
    float x2 = 0;
    enum { Found, None, OutOfRange } kind = Found;

    void graph(const std::array<float, 5> &values)
    {
        v = values;
        const double a = v[0], bk = double(v[1]) - v[3], cm = double(v[2]) - v[4];
        const float d = float(bk * bk - cm * (a * 4));
        if (a == 0 || !(d >= 0)) {
            kind = None;
            return;
        }
        const float r1 = float((-bk - std::sqrt(double(d))) / (a + a));
        const float r2 = float((-bk + std::sqrt(double(d))) / (a + a));
        if (!std::isfinite(r1) || !std::isfinite(r2)) {
            kind = OutOfRange;
            return;
        }
        kind = Found;
        x1 = r1;
        x2 = r2;
    }
    ExpectedArea area() const
    {
        if (kind != Found)
            return {0, 0, false};
        // The integral of g − f: the line minus the parabola.
        return integralOf(-(long double)v[0], (long double)v[3] - v[1], (long double)v[4] - v[2],
                          x1, x2);
    }
};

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

template <typename Model> void drive(quint32 seed)
{
    QRandomGenerator random(seed);
    typename Model::Window form;
    FormDriver driver(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher catcher(0);

    Model model;
    std::optional<ExpectedArea> expected; // Text6 as of the last area command
    qsizetype drawn = 0;
    for (int step = 1; step <= steps; ++step) {
        const int action = random.bounded(100);
        QString done;
        if (action < 55) {
            const int box = 1 + random.bounded(5);
            const QString text = randomText(random);
            driver.box(qPrintable(QString("Text%1").arg(box)))->setText(text);
            done = QString("type \"%1\" into Text%2").arg(text.left(40)).arg(box);
        } else if (action < 80) {
            std::array<float, 5> values{};
            bool ok = true;
            for (int i = 0; i < 5 && ok; ++i) {
                const Conversion c =
                    TextToSingle(driver.box(qPrintable(QString("Text%1").arg(i + 1)))->text());
                ok = bool(c);
                values[i] = c.value;
            }
            if (ok)
                model.graph(values);
            const int before = catcher.texts.size();
            driver.graph();
            QVERIFY2(catcher.texts.size() == before + (ok ? 0 : 1),
                     qPrintable(QString("step %1: graph: message count").arg(step)));
            done = "graph";
        } else if (action < 95) {
            expected = model.area();
            driver.area();
            done = "area";
        } else if (action < 98) {
            form.resize(200 + random.bounded(1000), 150 + random.bounded(800));
            done = "resize";
        } else {
            form.hide();
            QCoreApplication::processEvents();
            form.show();
            done = "hide and show";
        }
        QCoreApplication::processEvents();

        const QString where = QString("seed %1, step %2 (%3)").arg(seed).arg(step).arg(done);
        QVERIFY2(form.isVisible(), qPrintable(where + ": the window is gone"));
        QVERIFY2(!QApplication::activeModalWidget(),
                 qPrintable(where + ": a message box is still open"));
        const qsizetype now = drawnPixels(driver.picture()->image());
        QVERIFY2(now >= drawn, qPrintable(where + ": drawn pixels were erased"));
        drawn = now;

        const QString result = driver.result();
        if (!expected) {
            QVERIFY2(result.isEmpty(), qPrintable(where + ": Text6 = " + result));
            continue;
        }
        if (nearLimit(*expected))
            continue; // either answer is right at the edge of the single range
        if (!expected->shown) {
            QVERIFY2(result.isEmpty(), qPrintable(where + ": Text6 = " + result));
            continue;
        }
        const std::string digits = result.trimmed().toStdString();
        float shown = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), shown);
        QVERIFY2(ec == std::errc() && ptr == digits.data() + digits.size(),
                 qPrintable(where + ": Text6 = " + result));
        // Seven significant digits and the single rounding add to the tolerance.
        const long double allowed =
            expected->tolerance + std::abs(expected->value) * 1e-6L + 1e-38L;
        QVERIFY2(std::abs(shown - expected->value) <= allowed,
                 qPrintable(where + QString(": Text6 = %1, expected %2")
                                        .arg(result)
                                        .arg(double(expected->value), 0, 'g', 9)));
    }
    qInfo("%s: %d actions, %d messages", Model::Window::staticMetaObject.className(), steps,
          int(catcher.texts.size()));
}

} // namespace

void TestRandomUse::initTestCase()
{
    installFontSubstitutes();
    QLocale::setDefault(QLocale::c());
}

void TestRandomUse::init()
{
    failOnUnexpectedWarnings();
}

void TestRandomUse::shouldSurviveRandomUse_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("areaplot") << "areaplot";
    QTest::newRow("crossplot") << "crossplot";
}

void TestRandomUse::shouldSurviveRandomUse()
{
    QFETCH(QString, program);

    bool fixed = false;
    const quint32 seed = qEnvironmentVariableIntValue("RANDOM_USE_SEED", &fixed);
    const quint32 used = fixed ? seed : QRandomGenerator::system()->generate();
    qInfo("%s: seed %u", qPrintable(program), used);
    if (program == "areaplot")
        drive<AreaplotModel>(used);
    else
        drive<CrossplotModel>(used);
}

QTEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
