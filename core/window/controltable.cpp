// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/controltable.h"

#include "core/drawing/graphdescription.h"
#include "core/window/captionlabel.h"
#include "core/window/inputwarnings.h"
#include "core/window/messagebox.h"
#include "core/window/picture.h"
#include "core/window/wrappingbutton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <cmath>
#include <limits>

namespace {

constexpr int twipsPerPixel = 15;

int pixels(int twips)
{
    return int(std::lround(double(twips) / twipsPerPixel));
}

// Characters as a reader counts them: a surrogate pair is one.
qsizetype characterCount(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    return text.size() - pairs;
}

// Refuses every edit by the user that would leave its box longer than longestBoxText
// characters, and then warns. The line control asks its validator about each edit by the
// user (a key, a paste by keyboard, context menu or middle click, a drop, an input method)
// before it lays the new text out, and puts the old text back when the edit is refused, so
// an overlong paste is never shaped or painted: shaping millions of characters freezes the
// window for minutes. Texts the program sets itself are not edits and are never undone.
class LengthLimit : public QValidator {
public:
    explicit LengthLimit(QLineEdit *box) : QValidator(box), m_box(box)
    {
        box->installEventFilter(this);
        // The warning waits until the edit is undone and the box shows its old text.
        connect(
            box, &QLineEdit::inputRejected, this,
            [this] {
                // A text the program set is kept, however long, and needs no word.
                if (m_box->text().size() <= longestBoxText)
                    warn();
            },
            Qt::QueuedConnection);
    }

    State validate(QString &text, int &) const override
    {
        if (text.size() <= longestBoxText)
            return Acceptable;
        m_refusedLength = characterCount(text);
        return m_refusedLength <= longestBoxText ? Acceptable : Invalid;
    }

    // A paste from the keyboard that alone is too long is refused before the box takes it:
    // the line control would first keep an undo record for each of its characters, half a
    // second for ten million. Other edits are left to the validator.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_box->isReadOnly())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Shift+Insert pastes the selection under X11; the validator sees to it.
        if (!key->matches(QKeySequence::Paste) ||
            (key->key() == Qt::Key_Insert && key->modifiers().testFlag(Qt::ControlModifier)))
            return false;
        const QString pasted = QGuiApplication::clipboard()->text();
        if (pasted.size() <= longestBoxText || characterCount(pasted) <= longestBoxText)
            return false;
        // The box would hold what it holds outside its selection, and the paste.
        m_refusedLength = characterCount(m_box->text()) - characterCount(m_box->selectedText()) +
                          characterCount(pasted);
        QMetaObject::invokeMethod(
            this, [this] { warn(); }, Qt::QueuedConnection);
        return true;
    }

private:
    void warn() const
    {
        showWarning(m_box->window(), inputProblemTitle(),
                    inputTooLongText(m_box->property(quantityProperty).toString(), m_refusedLength,
                                     longestBoxText));
    }

    QLineEdit *m_box;
    mutable qsizetype m_refusedLength = 0;
};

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
        box->setProperty(quantityProperty, QString::fromUtf8(spec.quantity));
        box->setAccessibleName(QString::fromUtf8(spec.accessibleName));
        box->setAccessibleDescription(QString::fromUtf8(spec.accessibleDescription));
        // A pasted text is taken whole and judged whole: a cut-off number would be another
        // number. One too long to be any number is refused whole, with a warning.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setValidator(new LengthLimit(box));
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
