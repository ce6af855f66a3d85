// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The tests over Qt need an application object for fonts and printing, on the
// offscreen platform whatever the developer's desktop is.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>

#include "QtTestEnvironment.h"

int main(int argc, char** argv) {
    PinQtTestEnvironment();
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
