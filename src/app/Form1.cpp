/*
 * Builds the launcher window, a frameless panel with two numbered steps, a "?" button and a quit
 * button, and sends each click to another window or to the end of the program. The constructor
 * creates the controls, fits the window to the panel, connects the buttons and then centres the
 * result. The selection is only read here, to decide whether the second step may open. The other
 * windows are reached through global pointers, which must be set before a click needs them.
 */
#include "app/Form1.h"

#include <QCoreApplication>
#include <QPalette>

#include "app/Form4.h"
#include "app/LabelSetup.h"
#include "app/ProgramWindows.h"
#include "app/WindowDrag.h"
#include "extraction/SelectionModel.h"
#include "extraction/window/Fouverture.h"
#include "labels/window/Fmarges.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/WindowSetup.h"
#include "platform/widgets/XiButtonFactory.h"

TForm1* Form1 = nullptr;

namespace {

const QColor Navy(0x00, 0x00, 0x80);
const QColor Green(0x00, 0x80, 0x00);

// The look shared by the two numbered steps, so that they differ only in place and caption.
XiButtonDesign StepButton(const QRect& place, const QString& caption) {
    return {.Place = place,
            .Caption = caption,
            .Face = QStringLiteral("Arial"),
            .PixelHeight = 16,
            .CaptionColor = Navy,
            .TakesFocus = true};
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, const SelectionModel& selection, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), selection_(selection) {
    setWindowTitle(QCoreApplication::applicationName());
    resize(325, 184);
    BuildControls();
    // FormCreate reads the size of the panel, so the controls must exist by now. Centring comes
    // last because it depends on the final size of the window.
    RunGuarded(dialogs_, this, [this] { FormCreate(); });
    ConnectHandlers();
    CentreOnScreen(*this);
}

void TForm1::BuildControls() {
    // The panel belongs to the window and the labels to the panel, so Qt deletes them with their
    // parents and nothing here has to. Places given below are relative to the panel: the quit
    // button ends at 280 + 25 = 305, inside its width of 313.
    P = new TXiPanel(this);
    P->setGeometry(0, 0, 313, 161);
    P->SetColorScheme(XiColorScheme::csSky);
    P->SetColors(XiPanelColors{Qt::white, QColor(0xC1, 0xE0, 0xFF), QColor(0x4D, 0x96, 0xF0),
                               QColor(0x00, 0x59, 0xB3)});
    new WindowDrag(*P);

    const QFont title = PixelFont(QStringLiteral("Arial"), 27, true);
    Label4 = new QLabel(P);
    SetUpLabel(*Label4, QRect(8, 8, 217, 33), QStringLiteral("Pastillon"), title);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColor(*Label4, Navy);
    Label6 = new QLabel(P);
    SetUpLabel(*Label6, QRect(16, 56, 25, 33), QStringLiteral("1"), title);
    SetTextColor(*Label6, Green);
    Label8 = new QLabel(P);
    SetUpLabel(*Label8, QRect(16, 104, 25, 33), QStringLiteral("2"), title);
    SetTextColor(*Label8, Green);

    XiButton1 =
        MakeXiButton(P, StepButton({40, 56, 249, 33}, Utf8("Ouvrez le fichier Base-Elèves")));
    XiButton2 = MakeXiButton(P, StepButton({40, 104, 249, 33}, QStringLiteral("Imprimez")));

    const QColor windowText = palette().color(QPalette::WindowText);
    XiButton4 = MakeXiButton(P, {.Place = {248, 8, 25, 25},
                                 .Caption = QStringLiteral("?"),
                                 .Scheme = XiColorScheme::csSky,
                                 .Gradient = false,
                                 .Face = QStringLiteral("MS Sans Serif"),
                                 .PixelHeight = 21,
                                 .CaptionColor = windowText,
                                 .TakesFocus = true});
    XiButton5 = MakeXiButton(P, {.Place = {280, 8, 25, 25},
                                 .Caption = QStringLiteral("X"),
                                 .Scheme = XiColorScheme::csNeoRose,
                                 .Face = QStringLiteral("MS Sans Serif"),
                                 .PixelHeight = 19,
                                 .CaptionColor = windowText,
                                 .TakesFocus = true});
    // What a screen reader says of the two buttons whose caption is a sign.
    XiButton4->setAccessibleName(Utf8("À propos de Pastillon"));
    XiButton5->setAccessibleName(QStringLiteral("Quitter"));
    TabOrderByPlace({XiButton1, XiButton2, XiButton4, XiButton5});
    // The keyboard starts on the first step, not on "?".
    XiButton1->setFocus();
}

void TForm1::ConnectHandlers() {
    ConnectGuarded(XiButton1, &TXiButton::clicked, this, dialogs_, [this] { XiButton1Click(); });
    ConnectGuarded(XiButton2, &TXiButton::clicked, this, dialogs_, [this] { XiButton2Click(); });
    ConnectGuarded(XiButton4, &TXiButton::clicked, this, dialogs_, [this] { XiButton4Click(); });
    ConnectGuarded(XiButton5, &TXiButton::clicked, this, dialogs_, [this] { XiButton5Click(); });
}

void TForm1::FormCreate() {
    // The flags set after this call replace the whole set, so they must follow it and must name
    // the frameless hint again. Qt hides a visible window when its flags change, which does no
    // harm here because the constructor has not shown it yet.
    SetUpBorderless(*this, P->width(), P->height());
    // The launcher is the program's main window, not a dialog: it is the one
    // with the task bar entry.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void TForm1::XiButton1Click() {
    Fouverture->ShowModal();
}

void TForm1::XiButton2Click() {
    // The count is asked for at each click rather than remembered, so the second step opens as
    // soon as the selection holds someone. With nobody in it, the user is told to open a file and
    // the margins window stays closed.
    if (selection_.PersonCount() == 0) {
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
    // The call returns at once and the loops end when control gets back to them, so this handler
    // still runs to its end. Zero is the status the main loop hands back.
    QCoreApplication::exit(0);
}
