// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/graphdocument.h"
#include "core/window/controltable.h"
#include "core/window/picture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <span>

/// Drives a window as a user does: finds controls by name, types and clicks. Its layout
/// table says which boxes are the inputs and which shows the result.
class FormDriver {
public:
    FormDriver(QWidget *form, std::span<const ControlSpec> layout) : m_form(form)
    {
        for (const ControlSpec &spec : layout) {
            if (spec.role == ControlSpec::Input)
                m_inputs << QString::fromLatin1(spec.name);
            else if (spec.role == ControlSpec::Result)
                m_result = QString::fromLatin1(spec.name);
        }
    }

    /// The window itself.
    QWidget *form() const { return m_form; }

    QLineEdit *box(const char *name) const
    {
        return m_form->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const
    {
        return m_form->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    Picture *picture() const { return m_form->findChild<Picture *>("Picture1"); }
    /// The picture the canvas shows: its kept graphs and the image they are drawn into.
    const Scene &scene() const { return picture()->document()->scene(); }

    /// Replaces the text of each input box in the layout's order, the first first, by
    /// typing it.
    void type(const QStringList &texts) const
    {
        for (int i = 0; i < texts.size(); ++i) {
            QLineEdit *edit = box(qPrintable(m_inputs.at(i)));
            edit->clear();
            QTest::keyClicks(edit, texts[i]);
        }
    }
    /// Types texts as type() does, and filler into every input box after them: for a test
    /// that needs some numbers in the first boxes and any number in the others.
    void typeFilled(const QStringList &texts, const QString &filler) const
    {
        QStringList all = texts;
        while (all.size() < m_inputs.size())
            all << filler;
        type(all);
    }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void graph() const { click("Command1"); }
    void area() const { click("Command4"); }
    QString result() const { return box(qPrintable(m_result))->text(); }

    /// Whether any device pixel of the logical pixel holding the world point, or of its
    /// neighbours within reach, is red.
    bool redNear(float x, float y, int reach = 1) const
    {
        const QImage &image = scene().image();
        const std::optional<QPoint> p = scene().worldMap().toPixel(x, y);
        const qreal ratio = image.devicePixelRatio();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint q = (*p + QPoint(dx, dy)) * ratio;
                if (image.valid(q) && image.pixel(q) == 0xffff0000)
                    return true;
            }
        return false;
    }

    /// How many pixels of the column at world x are red.
    int redInColumn(float x) const
    {
        const QImage &image = scene().image();
        const int column = scene().worldMap().toPixel(x, 0.0)->x();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += image.valid(column, y) && image.pixel(column, y) == 0xffff0000;
        return n;
    }

    /// The names of the controls that keyboard focus visits from the focused one on,
    /// pressing Tab between them.
    QStringList tabOrder(int steps) const
    {
        QStringList order;
        for (int i = 0; i < steps; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return order;
    }

    /// The caption a control shows: a label's or button's text, a text box's contents.
    QString caption(const QString &name) const
    {
        QWidget *control = m_form->findChild<QWidget *>(name);
        if (auto *label = qobject_cast<QLabel *>(control))
            return label->text();
        if (auto *button = qobject_cast<QPushButton *>(control))
            return button->text();
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            return edit->text();
        return {};
    }

    /// The accessible names of the input boxes and then the result box, with
    /// "(no description)" after any box that has no accessible description.
    QStringList accessibleNames() const
    {
        QStringList names;
        for (const QString &name : m_inputs + QStringList{m_result}) {
            const QLineEdit *edit = box(qPrintable(name));
            names << edit->accessibleName() +
                         (edit->accessibleDescription().isEmpty() ? " (no description)" : "");
        }
        return names;
    }

    /// The named controls whose font has no Cyrillic glyphs, with the family used.
    QStringList controlsWithoutCyrillic() const
    {
        QStringList missing;
        for (QWidget *control : m_form->findChildren<QWidget *>()) {
            const QString family = QFontInfo(control->font()).family();
            if (!control->objectName().isEmpty() &&
                !QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic))
                missing << control->objectName() + ": " + family;
        }
        return missing;
    }

private:
    QWidget *m_form;
    QStringList m_inputs;
    QString m_result;
};
