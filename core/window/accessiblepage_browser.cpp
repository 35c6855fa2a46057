// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/accessiblepage_browser.h"

#include "core/document/graphdocument.h"
#include "core/window/pageelements_browser.h"
#include "core/window/plotprogram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <emscripten/bind.h>

#include <string>
#include <utility>

using emscripten::val;
using namespace pageelements;

namespace {

// The window's page elements stand for; the page holds one window.
AccessiblePage *s_page = nullptr;

// Carries typing from the page to the window. Embind calls a plain function, so the object is
// reached through s_page, which is null once the page object is gone.
void onInput(val event)
{
    const int control = indexOf(event, "control");
    if (s_page && control >= 0)
        s_page->typed(control, QString::fromStdString(event["target"]["value"].as<std::string>()));
}

void onClick(val event)
{
    if (!s_page)
        return;
    // This handler serves the window's group and the dialog alike. Dialog buttons carry
    // data-button and the window's controls data-control, each numbered from 0, so the attribute
    // tells which list the index belongs to.
    if (const int button = indexOf(event, "button"); button >= 0)
        s_page->dialogButtonClicked(button);
    else if (const int control = indexOf(event, "control"); control >= 0)
        s_page->clicked(control);
}

void onFocus(val event)
{
    // A negative index means the event came from no numbered control, and it is ignored.
    const int control = indexOf(event, "control");
    if (s_page && control >= 0)
        s_page->focused(control);
}

} // namespace

EMSCRIPTEN_BINDINGS(calculusplots_accessible_page)
{
    // These names must match the strings given to val::module_property() in build() and
    // openDialog(), which look the handlers up at run time.
    emscripten::function("calculusplotsAccessibleInput", &onInput);
    emscripten::function("calculusplotsAccessibleClick", &onClick);
    emscripten::function("calculusplotsAccessibleFocus", &onFocus);
}

// The window is the QObject parent and deletes this object with itself. The page's elements wait
// for the window's first Show event.
AccessiblePage::AccessiblePage(QWidget *window, const PlotProgram &program, GraphDocument *document)
    : QObject(window), m_window(window), m_program(program), m_document(document)
{
    s_page = this;
    window->installEventFilter(this);
    // Message boxes are not known in advance, so their Show and Hide events are caught
    // application-wide. The window's own events thus reach eventFilter() twice, and m_built keeps
    // the second Show from building again.
    qApp->installEventFilter(this);
    connect(m_document, &GraphDocument::graphsChanged, this, [this] { announceLater(false); });
}

AccessiblePage::~AccessiblePage()
{
    // A page object created later may have taken over s_page; its pointer must stay.
    if (s_page == this)
        s_page = nullptr;
    // Empty text content removes the child elements too, so no controls of a closed window remain
    // on the page.
    if (!m_root.isUndefined())
        m_root.set("textContent", std::string());
}

bool AccessiblePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_built)
        build();
    // Comparing with m_dialog.box keeps a box shown again from being opened twice, and the hiding
    // of another box from closing the current dialog.
    if (auto *box = qobject_cast<QMessageBox *>(watched)) {
        if (event->type() == QEvent::Show && m_dialog.box != box)
            openDialog(box);
        else if (event->type() == QEvent::Hide && m_dialog.box == box)
            closeDialog();
    }
    // The filter just observes; returning true would keep the event from its receiver.
    return false;
}

void AccessiblePage::build()
{
    // Set before the lookup, so a page without the "access" element is not searched again at each
    // Show.
    m_built = true;
    val document = val::global("document");
    m_root = document.call<val>("getElementById", std::string("access"));
    if (m_root.isNull()) {
        // getElementById() gives null when nothing is found, but the other methods test for
        // undefined, so the one is turned into the other.
        m_root = val::undefined();
        return;
    }
    m_windowGroup = create("div");
    setAttribute(m_windowGroup, "role", QStringLiteral("group"));
    m_windowGroup.call<void>("setAttribute", std::string("aria-label"),
                             document["title"].as<std::string>());
    // One listener per kind on the group serves the controls inside it, as these events bubble.
    // That is why it is focusin, since focus does not bubble.
    for (const char *kind : {"input", "click", "focusin"}) {
        // The first letter picks the handler: 'i' for input, 'c' for click, the rest for focus. A
        // further kind needs its own case here.
        const char *handler = kind[0] == 'i'   ? "calculusplotsAccessibleInput"
                              : kind[0] == 'c' ? "calculusplotsAccessibleClick"
                                               : "calculusplotsAccessibleFocus";
        m_windowGroup.call<void>("addEventListener", std::string(kind),
                                 val::module_property(handler));
    }

    // The controls in the layout table's order, which is the keyboard's.
    QString areaCommand;
    for (const ControlSpec &spec : m_program.layout)
        if (spec.role == ControlSpec::AreaCommand)
            areaCommand = QString::fromLatin1(spec.name);
    for (const ControlSpec &spec : m_program.layout) {
        auto *widget = m_window->findChild<QWidget *>(QString::fromLatin1(spec.name),
                                                      Qt::FindDirectChildrenOnly);
        // Entries without a widget are skipped, so a control's number is its place in m_controls,
        // not in the layout.
        if (!widget)
            continue;
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            val element = create("input");
            element.set("type", std::string("text"));
            setAttribute(element, "aria-label", box->accessibleName());
            if (!box->accessibleDescription().isEmpty())
                setAttribute(element, "aria-description", box->accessibleDescription());
            element.set("value", utf8(box->text()));
            element.set("spellcheck", false);
            setAttribute(element, "autocomplete", QStringLiteral("off"));
            if (spec.role == ControlSpec::Result) {
                element.set("readOnly", true);
                m_result = box;
            }
            addControl(box, element);
            // Carries changes from the window to the page. When the user types in the page,
            // typed() sets the box and this slot finds the value already equal. Setting value from
            // script fires no input event, so nothing echoes back.
            connect(box, &QLineEdit::textChanged, this, [this, box](const QString &text) {
                val element = elementOf(box);
                if (!element.isUndefined() && element["value"].as<std::string>() != utf8(text))
                    element.set("value", utf8(text));
            });
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            val element = create("button");
            element.set("type", std::string("button"));
            element.set("textContent", utf8(readable(button->text())));
            addControl(button, element);
            if (widget->objectName() == areaCommand)
                connect(button, &QAbstractButton::clicked, this, [this] { announceLater(true); });
        } else if (auto *label = qobject_cast<QLabel *>(widget);
                   label && !label->text().isEmpty()) {
            val element = create("p");
            element.set("textContent", utf8(label->text()));
            addControl(label, element);
        } else if (spec.kind == ControlSpec::Canvas) {
            val element = create("div");
            setAttribute(element, "role", QStringLiteral("img"));
            m_canvas = widget;
            addControl(widget, element);
            // Must follow addControl(), as describeCanvas() finds the element through m_controls.
            describeCanvas();
        }
    }
    m_root.call<void>("appendChild", m_windowGroup);
    // The live region sits beside the group, not in it, because openDialog() makes the group inert
    // and hidden from assistive technology. It starts empty, as screen readers announce changes to
    // such a region.
    m_live = create("div");
    setAttribute(m_live, "role", QStringLiteral("status"));
    setAttribute(m_live, "aria-live", QStringLiteral("polite"));
    setAttribute(m_live, "aria-atomic", QStringLiteral("true"));
    m_root.call<void>("appendChild", m_live);
}

void AccessiblePage::addControl(QWidget *widget, val element)
{
    // Numbered before the push, so the size is the index the control is about to get: the first is
    // "0". typed(), clicked() and focused() receive this number back, so entries must not be
    // reordered or removed.
    element["dataset"].set("control", std::to_string(m_controls.size()));
    m_windowGroup.call<void>("appendChild", element);
    m_controls.push_back({widget, element});
}

val AccessiblePage::elementOf(const QWidget *widget) const
{
    for (const Control &control : m_controls)
        if (control.widget == widget)
            return control.element;
    // Callers must test for undefined before using the element.
    return val::undefined();
}

void AccessiblePage::describeCanvas()
{
    val element = elementOf(m_canvas);
    if (element.isUndefined())
        return;
    setAttribute(element, "aria-label", m_canvas->accessibleName());
    setAttribute(element, "aria-description", m_canvas->accessibleDescription());
}

// Said once the program has handled the command: the new graph's description, or the area
// the result box shows. A warning that opened instead speaks for itself.
void AccessiblePage::announceLater(bool area)
{
    (area ? m_areaPending : m_graphPending) = true;
    // A zero timer fires once control is back in the event loop. With this as context, the call is
    // dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Both flags are taken and cleared before any return, so an announcement withheld by a
        // dialog does not surface after a later command. If one command sets off several timers,
        // the first speaks for them and the others find both flags false.
        const bool graph = std::exchange(m_graphPending, false);
        const bool area = std::exchange(m_areaPending, false);
        if (!m_built)
            return;
        // The descriptions are refreshed even under a dialog; just the spoken part is withheld.
        describeCanvas();
        if (m_result) {
            val element = elementOf(m_result);
            if (!element.isUndefined())
                setAttribute(element, "aria-description", m_result->accessibleDescription());
        }
        if (m_dialog.box)
            return;
        // The area goes before the graph when both are pending. An empty result box lets a pending
        // graph be announced instead. trimmed() drops the blank the box shows before a positive
        // number.
        if (area && m_result && !m_result->text().isEmpty())
            announce(QStringLiteral("%1: %2").arg(m_result->accessibleName(),
                                                  m_result->text().trimmed()));
        else if (graph && m_canvas)
            announce(m_canvas->accessibleDescription());
    });
}

void AccessiblePage::announce(const QString &text)
{
    if (m_live.isUndefined())
        return;
    // The same words again are a change too, so that a command repeated is heard again.
    const QString said = text == m_lastAnnounced ? text + QChar(0x00a0) : text;
    // Stores the text with its added no-break space, so repeats alternate: "A", then "A" with the
    // space, then "A" again, each differing from the one before.
    m_lastAnnounced = said;
    m_live.set("textContent", utf8(said));
}
