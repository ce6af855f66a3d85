#include "app/Form1.h"

#include <QCoreApplication>
#include <QPalette>

#include "app/Form4.h"
#include "app/LabelSetup.h"
#include "app/WindowDrag.h"
#include "extraction/window/Fouverture.h"
#include "labels/window/Fmarges.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/WindowSetup.h"

TForm1* Form1 = nullptr;

namespace {

const QColor Navy(0x00, 0x00, 0x80);
const QColor Green(0x00, 0x80, 0x00);

void SetUpStepButton(TXiButton& button, const QRect& place, const QString& caption) {
    button.setGeometry(place);
    button.setText(caption);
    button.SetColorScheme(XiColorScheme::csNeoGrass);
    button.SetGradient(true);
    button.SetCaptionFont(QStringLiteral("Arial"), 16, true);
    button.SetCaptionColor(Navy);
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), P(new TXiPanel(this)), Label4(new QLabel(P)),
      Label6(new QLabel(P)), Label8(new QLabel(P)), XiButton1(new TXiButton(P)),
      XiButton2(new TXiButton(P)), XiButton4(new TXiButton(P)), XiButton5(new TXiButton(P)),
      dialogs_(dialogs) {
    setWindowTitle(QCoreApplication::applicationName());
    resize(325, 184);

    P->setGeometry(0, 0, 313, 161);
    P->SetColorScheme(XiColorScheme::csSky);
    P->SetColors(XiPanelColors{Qt::white, QColor(0xC1, 0xE0, 0xFF), QColor(0x4D, 0x96, 0xF0),
                               QColor(0x00, 0x59, 0xB3)});
    new WindowDrag(*P);

    const QFont title = PixelFont(QStringLiteral("Arial"), 27, true);
    SetUpLabel(*Label4, QRect(8, 8, 217, 33), QStringLiteral("Pastillon"), title);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColor(*Label4, Navy);
    SetUpLabel(*Label6, QRect(16, 56, 25, 33), QStringLiteral("1"), title);
    SetTextColor(*Label6, Green);
    SetUpLabel(*Label8, QRect(16, 104, 25, 33), QStringLiteral("2"), title);
    SetTextColor(*Label8, Green);

    SetUpStepButton(*XiButton1, QRect(40, 56, 249, 33), Utf8("Ouvrez le fichier Base-Elèves"));
    SetUpStepButton(*XiButton2, QRect(40, 104, 249, 33), QStringLiteral("Imprimez"));

    const QColor windowText = palette().color(QPalette::WindowText);
    XiButton4->setGeometry(248, 8, 25, 25);
    XiButton4->setText(QStringLiteral("?"));
    XiButton4->SetColorScheme(XiColorScheme::csSky);
    XiButton4->SetGradient(false);
    XiButton4->SetCaptionFont(QStringLiteral("MS Sans Serif"), 21, true);
    XiButton4->SetCaptionColor(windowText);

    XiButton5->setGeometry(280, 8, 25, 25);
    XiButton5->setText(QStringLiteral("X"));
    XiButton5->SetColorScheme(XiColorScheme::csNeoRose);
    XiButton5->SetGradient(true);
    XiButton5->SetCaptionFont(QStringLiteral("MS Sans Serif"), 19, true);
    XiButton5->SetCaptionColor(windowText);

    ConnectGuarded(XiButton1, &TXiButton::clicked, this, dialogs_, [this] { XiButton1Click(); });
    ConnectGuarded(XiButton2, &TXiButton::clicked, this, dialogs_, [this] { XiButton2Click(); });
    ConnectGuarded(XiButton4, &TXiButton::clicked, this, dialogs_, [this] { XiButton4Click(); });
    ConnectGuarded(XiButton5, &TXiButton::clicked, this, dialogs_, [this] { XiButton5Click(); });

    FormCreate();
    CentreOnScreen(*this);
}

void TForm1::FormCreate() {
    SetUpBorderless(*this, P->width(), P->height());
    // The launcher is the program's main window, not a dialog: it is the one
    // with the task bar entry.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void TForm1::XiButton1Click() {
    Fouverture->ShowModal();
}

void TForm1::XiButton2Click() {
    if (Fouverture->Liste->Count() == 0) {
        dialogs_.ShowMessage(this, "Ouvrez d'abord un fichier Base-Elèves...");
        return;
    }
    Fmarges->ShowModal();
}

void TForm1::XiButton4Click() {
    Form4->ShowModal();
}

// Ends every event loop at once, the modal ones included: nothing is asked
// and nothing is saved, and no window may refuse to close.
void TForm1::XiButton5Click() {
    QCoreApplication::exit(0);
}
