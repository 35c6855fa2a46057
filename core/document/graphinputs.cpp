// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/document/graphinputs.h"

#include <algorithm>

// Holds the values in a plain list searched from the front by exact name. set() overwrites a known
// name where it stands, so a name occurs once and keeps its first place; value() rests on find().
void GraphInputs::set(const QString &quantity, float value)
{
    const auto found = std::find_if(m_inputs.begin(), m_inputs.end(),
                                    [&](const Input &input) { return input.quantity == quantity; });
    if (found != m_inputs.end())
        found->value = value;
    else
        m_inputs.push_back({quantity, value});
}

std::optional<float> GraphInputs::find(QStringView quantity) const
{
    for (const Input &input : m_inputs) {
        if (input.quantity == quantity)
            return input.value;
    }
    return std::nullopt;
}

float GraphInputs::value(QStringView quantity) const
{
    const std::optional<float> found = find(quantity);
    // Stops a debug build; where assertions are compiled out, the missing quantity reads as 0.
    Q_ASSERT_X(found, "GraphInputs::value", "a quantity the program has no box for");
    return found.value_or(0.0f);
}
