#pragma once

// The main window: a small borderless launcher with the product title, the
// two numbered steps (open an extraction, set up and print) and the buttons
// "?" and "X". It holds no data of its own: it shows the selection, print
// configuration and about windows modally and leaves everything else to them.

#include <QLabel>
#include <QWidget>

#include "platform/widgets/TXiButton.h"
#include "platform/widgets/TXiPanel.h"

class Dialogs;

class TForm1 : public QWidget {
public:
    // Builds the window as designed and runs FormCreate; shows nothing.
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);

    TXiPanel* P;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label8;
    TXiButton* XiButton1;
    TXiButton* XiButton2;
    TXiButton* XiButton4;
    TXiButton* XiButton5;

    void FormCreate();
    void XiButton1Click();
    void XiButton2Click();
    void XiButton4Click();
    void XiButton5Click();

private:
    Dialogs& dialogs_;
};

extern TForm1* Form1;
