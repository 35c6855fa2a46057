// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/controltable.h"

#include "core/drawing/picture.h"
#include "core/window/captionlabel.h"
#include "core/window/messages.h"
#include "core/window/wrappingbutton.h"

#include <QLineEdit>

#include <cmath>
#include <limits>

namespace {

constexpr int twipsPerPixel = 15;

int pixels(int twips)
{
    return int(std::lround(double(twips) / twipsPerPixel));
}

Qt::Alignment alignmentOf(ControlSpec::Alignment alignment)
{
    return alignment == ControlSpec::Left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

} // namespace

QRect twipsToPixels(const Twips &twips)
{
    return {pixels(twips.left), pixels(twips.top), pixels(twips.width), pixels(twips.height)};
}

QSize twipsToPixels(QSize twips)
{
    return {pixels(twips.width()), pixels(twips.height())};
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
    control->setGeometry(twipsToPixels(spec.place));
    return control;
}
