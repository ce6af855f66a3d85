// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The about window: what the program does, where the extraction comes from,
// and a link that opens a new mail to the author. It keeps no state; the
// mail itself is left to the desktop through the mail link it is given.

#include <QDialog>
#include <QLabel>

#include "app/ClickLabel.h"
#include "platform/widgets/TXiButton.h"
#include "platform/widgets/TXiPanel.h"

class Dialogs;
class MailLink;

class TForm4 : public QDialog {
public:
    // Builds the window as designed; shows nothing.
    TForm4(Dialogs& dialogs, MailLink& mailLink, QWidget* parent = nullptr);

    // Shows the window centred and waits until it is closed.
    int ShowModal();

    TXiPanel* XiPanel1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    ClickLabel* Label3 = nullptr;
    TXiButton* XiButton5 = nullptr;

    void Label3Click();
    void XiButton5Click();

private:
    void BuildControls();
    void ConnectHandlers();

    Dialogs& dialogs_;
    MailLink& mailLink_;
};

extern TForm4* Form4;
