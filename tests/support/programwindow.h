// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/formdriver.h"

#include "areaplot/form1.h"
#include "crossplot/form1.h"

#include <QTest>

#include <memory>

/// Opens the window of the program named "areaplot" or "crossplot" into form, shown and,
/// unless asked otherwise, active, with a driver for its controls in driver. False when the
/// window does not come up.
inline bool openProgramWindow(const QString &program, std::unique_ptr<QWidget> &form,
                              std::unique_ptr<FormDriver> &driver, bool active = true)
{
    if (program == QLatin1String("areaplot"))
        form = std::make_unique<areaplot::Form1>();
    else
        form = std::make_unique<crossplot::Form1>();
    driver = std::make_unique<FormDriver>(form.get());
    form->show();
    if (!active)
        return QTest::qWaitForWindowExposed(form.get());
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}
