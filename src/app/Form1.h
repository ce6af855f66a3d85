#pragma once

// The main window: a small borderless launcher with the product title, the
// two numbered steps (open an extraction, set up and print) and the buttons
// "?" and "X". It holds no data of its own: it shows the selection, print
// configuration and about windows modally and leaves everything else to them;
// it reads the selection only to know whether an extraction has been opened.

#include <QLabel>
#include <QWidget>

#include "platform/widgets/TXiButton.h"
#include "platform/widgets/TXiPanel.h"

class Dialogs;
class SelectionModel;

class TForm1 : public QWidget {
public:
    // Builds the window as designed and runs FormCreate; shows nothing.
    TForm1(Dialogs& dialogs, const SelectionModel& selection, QWidget* parent = nullptr);

    TXiPanel* P = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    TXiButton* XiButton1 = nullptr;
    TXiButton* XiButton2 = nullptr;
    TXiButton* XiButton4 = nullptr;
    TXiButton* XiButton5 = nullptr;

    void FormCreate();
    void XiButton1Click();
    void XiButton2Click();
    void XiButton4Click();
    void XiButton5Click();

private:
    void BuildControls();
    void ConnectHandlers();

    Dialogs& dialogs_;
    const SelectionModel& selection_;
};

extern TForm1* Form1;
