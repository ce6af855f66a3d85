// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Form4.h"

#include "app/ContactMail.h"
#include "app/LabelSetup.h"
#include "app/MailLink.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/WindowSetup.h"
#include "platform/widgets/XiButtonFactory.h"

// Lays out a dialog in code at fixed pixel places and turns its two clickable controls into
// actions. The constructor sets up the 376 by 212 borderless window, then the controls, then the
// connections, which need those controls to exist. A click on the link hands a mail URI to the
// mail link, and OK ends the modal loop that ShowModal entered. ProgramWindows fills the global
// pointer once the dialog is built and clears it after the dialog is destroyed.
TForm4* Form4 = nullptr;

namespace {

// Left edge, width, height and font are shared, so top alone places a sentence. The tops 48, 88
// and 128 are 40 apart for a height of 41, so neighbouring boxes overlap by one pixel row.
QLabel* MakeSentence(QWidget* parent, int top, const char* text) {
    auto* label = new QLabel(parent);
    SetUpLabel(*label, QRect(16, top, 345, 41), Utf8(text),
               PixelFont(QStringLiteral("Arial"), 16, true));
    // The width is fixed, so a sentence longer than 345 pixels would be cut off without wrapping.
    label->setWordWrap(true);
    return label;
}

} // namespace

TForm4::TForm4(Dialogs& dialogs, MailLink& mailLink, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), mailLink_(mailLink) {
    SetUpBorderless(*this, 376, 212);
    BuildControls();
    ConnectHandlers();
}

void TForm4::BuildControls() {
    XiPanel1 = new TXiPanel(this);
    XiPanel1->SetColorScheme(XiColorScheme::csDesert);
    XiPanel1->SetColors(XiPanelColors{Qt::white, QColor(0xFF, 0xE1, 0xA4), QColor(0xD5, 0x8F, 0x00),
                                      QColor(0x9B, 0x69, 0x00)});
    XiPanel1->SetFillParent(true);

    Label4 = new QLabel(XiPanel1);
    SetUpLabel(*Label4, QRect(16, 10, 289, 33), QStringLiteral("Pastillon"),
               PixelFont(QStringLiteral("Arial"), 27, true));
    SetTextColor(*Label4, QColor(0x80, 0x00, 0x80));
    Label1 = MakeSentence(XiPanel1, 48,
                          "Création simplifiée d'étiquettes à partir d'une extraction de données "
                          "Base-Elèves.");
    Label2 = MakeSentence(XiPanel1, 88,
                          "Ce fichier est obtenu dans Base-Elèves par le menu \"Gestion courante\" "
                          "=> \"Extraction\".");
    Label5 = MakeSentence(XiPanel1, 128,
                          "Choisissez Elèves ou Responsables selon le type d'étiquettes désiré.");

    Label3 = new ClickLabel(XiPanel1);
    SetUpLabel(*Label3, QRect(16, 184, 105, 17), Utf8("Ecrire à l'auteur"),
               PixelFont(QStringLiteral("Arial"), 13, true));
    Label3->setWordWrap(true);
    SetTextColor(*Label3, QColor(0x00, 0x00, 0xFF));
    Label3->setCursor(Qt::PointingHandCursor);

    XiButton5 = MakeXiButton(XiPanel1, {.Place = {304, 168, 57, 33},
                                        .Caption = QStringLiteral("OK"),
                                        .Scheme = XiColorScheme::csNeoSky,
                                        .TakesFocus = true});
    // A QLabel takes no keyboard focus by default; this lets Tab reach the link as well as the
    // button.
    Label3->setFocusPolicy(Qt::StrongFocus);
    TabOrderByPlace({Label3, XiButton5});
}

void TForm4::ConnectHandlers() {
    ConnectGuarded(Label3, &ClickLabel::Clicked, this, dialogs_, [this] { Label3Click(); });
    ConnectGuarded(XiButton5, &TXiButton::clicked, this, dialogs_, [this] { XiButton5Click(); });
}

int TForm4::ShowModal() {
    // Done at each showing rather than in the constructor, since one dialog object serves the
    // whole run.
    CentreOnScreen(*this);
    // Returns Accepted after OK and Rejected when Escape closes the dialog.
    return exec();
}

void TForm4::Label3Click() {
    mailLink_.Open(ContactMailUri(ContactAddress));
}

void TForm4::XiButton5Click() {
    accept();
}
