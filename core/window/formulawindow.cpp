// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/formulawindow.h"

#include "core/drawing/picture.h"
#include "core/numbers/numbertext.h"
#include "core/window/messages.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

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
