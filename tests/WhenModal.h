// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For tests of code that shows a modal dialog or window and waits on it: act
// runs on the modal widget once its event loop runs. A modal dialog still
// open after a few seconds fails the test and is closed, so that a test never
// hangs.

#include <functional>
#include <gtest/gtest.h>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget&)> act) {
        QTimer::singleShot(0, [act = std::move(act)] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << "no modal widget is shown";
            act(*modal);
        });
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a modal dialog was left open";
                dialog->reject();
            }
        });
        watchdog_.start(5000);
    }

private:
    QTimer watchdog_;
};
