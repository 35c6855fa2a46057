// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

/// The singles a graph command read from a window's input boxes, each under the name of the
/// quantity its box holds ("a", "x0", …), in the order they were read. A program takes them
/// by name, so the order of the boxes on the screen never decides which number is which.
class GraphInputs {
public:
    /// One quantity and its value.
    struct Input {
        QString quantity;
        float value = 0.0f;

        friend bool operator==(const Input &, const Input &) = default;
    };

    /// Sets quantity to value, adding it after the others when it is not there yet.
    void set(const QString &quantity, float value);

    /// The value of quantity; nullopt when there is none.
    std::optional<float> find(QStringView quantity) const;

    /// The value of quantity, which the inputs must hold (a program asks only for the
    /// quantities of its own boxes); 0 when they do not.
    float value(QStringView quantity) const;

    /// Every quantity with its value, in the order they were set.
    const std::vector<Input> &entries() const { return m_inputs; }

    friend bool operator==(const GraphInputs &, const GraphInputs &) = default;

private:
    std::vector<Input> m_inputs;
};
