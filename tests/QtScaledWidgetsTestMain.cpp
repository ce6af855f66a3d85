// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The tests of a desktop scaled by 2: a widgets application as the other
// window tests have it, with the scale set before it starts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "QtTestEnvironment.h"

int main(int argc, char** argv) {
    PinQtTestEnvironment();
    qputenv("QT_SCALE_FACTOR", "2");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
