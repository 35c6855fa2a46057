// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/formulawindow.h"

#include "core/window/captionlabel.h"
#include "core/drawing/graph.h"
#include "core/window/messages.h"
#include "core/numbers/numbertext.h"
#include "core/drawing/picture.h"
#include "core/drawing/picturesession.h"
#include "core/window/wrappingbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int twipsPerPixel = 15;

const char *const quantityProperty = "quantity";

Qt::Alignment alignmentOf(ControlSpec::Alignment alignment)
{
    return alignment == ControlSpec::Left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

QWidget *createControl(const ControlSpec &spec, QWidget *parent)
{
    const QString caption = QString::fromUtf8(spec.caption);
    QWidget *control = nullptr;
    switch (spec.kind) {
    case ControlSpec::Label: {
        // Centred across only: the text starts at the label's top edge, so a formula
        // reads level with the boxes laid over it. Captions break at blanks where they are
        // wider than their label.
        auto *label = new CaptionLabel(caption, parent);
        label->setAlignment((alignmentOf(spec.alignment) & Qt::AlignHorizontal_Mask) |
                            Qt::AlignTop);
        control = label;
        break;
    }
    case ControlSpec::TextBox: {
        auto *box = new QLineEdit(parent);
        box->setAlignment(alignmentOf(spec.alignment));
        box->setProperty(quantityProperty, caption);
        box->setAccessibleName(QString::fromUtf8(spec.accessibleName));
        box->setAccessibleDescription(QString::fromUtf8(spec.accessibleDescription));
        // A pasted text is taken whole and judged whole, however long: a cut-off number
        // would be another number.
        box->setMaxLength(std::numeric_limits<int>::max());
        control = box;
        break;
    }
    case ControlSpec::Button: {
        auto *button = new WrappingButton(caption, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        control = button;
        break;
    }
    case ControlSpec::Canvas:
        control = new Picture(parent);
        control->setAccessibleName(QStringLiteral("График"));
        control->setAccessibleDescription(emptyGraphDescription());
        break;
    }
    control->setObjectName(QString::fromLatin1(spec.name));
    if (spec.kind != ControlSpec::Canvas)
        control->setFont(makeFont(spec.font));
    control->setGeometry(twipsToPixels(spec.twips));
    return control;
}

} // namespace

QRect twipsToPixels(const QRect &twips)
{
    const auto px = [](int t) { return int(std::lround(double(t) / twipsPerPixel)); };
    return {px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height())};
}

FormulaWindow::FormulaWindow(std::span<const ControlSpec> layout, QSize clientTwips,
                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(twipsToPixels(QRect(QPoint(0, 0), clientTwips)).size());

    QWidget *previous = nullptr;
    for (const ControlSpec &spec : layout) {
        QWidget *control = createControl(spec, this);
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    // Text boxes are drawn above the labels they sit in.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->raise();

    m_picture = findChild<Picture *>(QStringLiteral("Picture1"));
    m_result = textBox("Text6");
    connect(findChild<QPushButton *>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { graphCommand(); });
    connect(findChild<QPushButton *>(QStringLiteral("Command4")), &QPushButton::clicked, this,
            [this] { areaCommand(); });
    connect(findChild<QPushButton *>(QStringLiteral("Command3")), &QPushButton::clicked, qApp,
            &QCoreApplication::quit);
}

void FormulaWindow::graphCommand()
{
    const std::optional<std::array<float, 5>> values = readInputBoxes();
    if (!values)
        return;
    const auto [a, b, c, fourth, fifth] = *values;
    m_parabola = {a, b, c};
    storeValues(fourth, fifth);

    PictureSession canvas(*m_picture);
    DrawGrid(canvas);
    TraceCurve(canvas, [p = m_parabola](float x) { return parabolaAt(p.a, p.b, p.c, x); });
    const QString rest = completeGraph(canvas);
    describeGraph(parabolaDescription(a, b, c) + QLatin1Char(' ') + rest);
}

void FormulaWindow::describeGraph(const QString &description)
{
    // A new description is announced by the widget itself. The same figure drawn again
    // is announced too, as a user who pressed the button expects to hear something.
    if (m_picture->accessibleDescription() != description) {
        m_picture->setAccessibleDescription(description);
        return;
    }
    QAccessibleEvent event(m_picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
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

void FormulaWindow::showArea(std::optional<float> area)
{
    if (area && std::isfinite(*area)) {
        m_result->setText(NumberToText(*area));
        return;
    }
    refuseArea(areaOverflowText());
}

void FormulaWindow::refuseArea(const QString &text)
{
    m_result->clear();
    showWarning(this, areaProblemTitle(), text);
}

QLineEdit *FormulaWindow::textBox(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}
