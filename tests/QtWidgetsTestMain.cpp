// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests need a widgets application, on the offscreen platform
// whatever the developer's desktop is, with a pinned locale.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "QtTestEnvironment.h"

int main(int argc, char** argv) {
    PinQtTestEnvironment();
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
