// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What is done through the page's elements: typing into the boxes, clicking the buttons and
// moving the keyboard; and the warnings and questions of the window, as alert dialogs.

#include "core/window/accessiblepage_browser.h"

#include "core/window/pageelements_browser.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using emscripten::val;
using namespace pageelements;

bool AccessiblePage::hasPageFocus() const
{
    if (m_root.isUndefined())
        return false;
    val active = val::global("document")["activeElement"];
    return !active.isNull() && m_root.call<bool>("contains", active);
}

void AccessiblePage::openDialog(QMessageBox *box)
{
    if (m_root.isUndefined())
        return;
    if (m_dialog.box)
        closeDialog();
    const bool focusInPage = hasPageFocus();
    m_dialog.box = box;
    m_dialog.buttons.clear();
    val dialog = create("div");
    setAttribute(dialog, "role", QStringLiteral("alertdialog"));
    setAttribute(dialog, "aria-modal", QStringLiteral("true"));
    setAttribute(dialog, "aria-labelledby", QStringLiteral("accessDialogTitle"));
    setAttribute(dialog, "aria-describedby", QStringLiteral("accessDialogText"));
    val title = create("h2");
    title.set("id", std::string("accessDialogTitle"));
    title.set("textContent", utf8(box->windowTitle()));
    dialog.call<void>("appendChild", title);
    val text = create("p");
    text.set("id", std::string("accessDialogText"));
    text.set("textContent", utf8(box->informativeText().isEmpty()
                                     ? box->text()
                                     : box->text() + QLatin1Char('\n') + box->informativeText()));
    dialog.call<void>("appendChild", text);
    val focus = val::undefined();
    for (QAbstractButton *button : box->buttons()) {
        val element = create("button");
        element.set("type", std::string("button"));
        element.set("textContent", utf8(readable(button->text())));
        element["dataset"].set("button", std::to_string(m_dialog.buttons.size()));
        m_dialog.buttons.push_back(button);
        dialog.call<void>("appendChild", element);
        if (focus.isUndefined() || button == box->defaultButton())
            focus = element;
    }
    dialog.call<void>("addEventListener", std::string("click"),
                      val::module_property("calculusplotsAccessibleClick"));
    m_dialog.element = dialog;
    // The window is out of reach under the dialog, as on the desktop.
    m_windowGroup.set("inert", true);
    setAttribute(m_windowGroup, "aria-hidden", QStringLiteral("true"));
    m_root.call<void>("appendChild", dialog);
    // A user of the page's elements is taken to the dialog; one of the canvas keeps the
    // keyboard where it is, in the dialog Qt shows.
    if (focusInPage && !focus.isUndefined())
        focus.call<void>("focus");
}

void AccessiblePage::closeDialog()
{
    if (m_dialog.element.isUndefined())
        return;
    const bool focusInPage = hasPageFocus();
    m_dialog.element.call<void>("remove");
    m_dialog = {};
    m_windowGroup.set("inert", false);
    m_windowGroup.call<void>("removeAttribute", std::string("aria-hidden"));
    if (!focusInPage)
        return;
    // Back to the control the window gives the keyboard to, as a warning about a box leaves
    // that box's text selected to be typed over.
    QWidget *next = m_window->focusWidget();
    val element = elementOf(next);
    if (element.isUndefined())
        return;
    element.call<void>("focus");
    if (auto *box = qobject_cast<QLineEdit *>(next); box && box->hasSelectedText())
        element.call<void>("select");
}

void AccessiblePage::dialogButtonClicked(int button)
{
    if (button >= int(m_dialog.buttons.size()))
        return;
    if (QAbstractButton *chosen = m_dialog.buttons[button])
        chosen->click();
}

void AccessiblePage::typed(int control, const QString &text)
{
    // Nothing reaches the window's boxes while a warning stands over them.
    if (control >= int(m_controls.size()) || m_dialog.box)
        return;
    if (auto *box = qobject_cast<QLineEdit *>(m_controls[control].widget.data());
        box && !box->isReadOnly() && box->text() != text)
        box->setText(text);
}

void AccessiblePage::clicked(int control)
{
    if (control >= int(m_controls.size()) || m_dialog.box)
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(m_controls[control].widget.data()))
        button->click();
}

void AccessiblePage::focused(int control)
{
    if (control >= int(m_controls.size()) || m_dialog.box)
        return;
    QWidget *widget = m_controls[control].widget;
    if (widget && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus(Qt::OtherFocusReason);
}
