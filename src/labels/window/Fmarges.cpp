// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/Fmarges.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QShowEvent>

#include "labels/Households.h"
#include "labels/JobSummary.h"
#include "labels/LabelPlan.h"
#include "labels/LengthText.h"
#include "labels/LetterLabels.h"
#include "labels/PreviewGeometry.h"
#include "labels/PreviewPerson.h"
#include "labels/PrintSetupKept.h"
#include "labels/Profile.h"
#include "labels/SettingsRead.h"
#include "labels/SheetCaption.h"
#include "labels/SheetSearch.h"
#include "labels/window/AlignmentPictures.h"
#include "labels/window/ProfileFolder.h"
#include "platform/core/UserError.h"
#include "platform/qt/FontPresence.h"
#include "platform/qt/PainterSurface.h"
#include "platform/qt/PdfBufferPrinter.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ShippedSheets.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FrameMargins.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/TCheckBox.h"
#include "platform/widgets/TEdit.h"
#include "platform/widgets/TFindEdit.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TRadioButton.h"
#include "platform/widgets/TSpeedButton.h"
#include "platform/widgets/TUpDown.h"
#include "platform/widgets/TXiButton.h"
#include "platform/widgets/WindowSetup.h"
#include "platform/widgets/XiButtonFactory.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
const QColor kNavy(0, 0, 128);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr int32_t kSilver = 0xC0C0C0;
constexpr int32_t kBlack = 0;
// Frame width counted a side where the platform reports none.
constexpr int32_t kAssumedFrame = 3;
constexpr int kSampleSize = 14; // points
// The window's height with everything below the label preview: 665 pixels
// fit a 1366 x 768 screen less its panel and a frame. Each row below the
// label preview starts where the one above ends.
constexpr int kWindowHeight = 665;
// The sheet and label part keeps the designed width; the letters' column
// stands on its right, as high as the sheet's settings.
constexpr int kSheetPartWidth = 397;
constexpr int kLettersLeft = kSheetPartWidth;
constexpr int kLettersWidth = 185;
// 397 + 185 + 8 = 590 pixels.
constexpr int kWindowWidth = kLettersLeft + kLettersWidth + 8;
// The rows add up to the window's height: notes at 578 + 21 = 599, summary at 599 + 26 + 1 = 626,
// buttons at 626 + 15 = 641, and these are 24 high, so they end at 665. A row made higher has to
// be paid for by another or by kWindowHeight.
constexpr int kOptionsTop = 578;
constexpr int kNotesTop = kOptionsTop + 21;
constexpr int kNotesHeight = 26; // two lines of the window's small face
constexpr int kSummaryTop = kNotesTop + kNotesHeight + 1;
constexpr int kButtonsTop = kSummaryTop + 15;
// The counts, their longest sentence whole, leave the end of their line to
// the file's name, so that the sheet field has the end of the buttons' row.
constexpr int kSummaryWidth = 312;
constexpr int kSheetLeft = 278;

const char* const kProfileFilter = "FIchiers étiquettes Base-Elèves|*.pst";

// The caption is measured in the font passed in, as the label does not have it yet. For a place 73
// wide from 8, the last column is 80; a caption that needs 80 pixels moves the left edge to 80 + 1
// - 80 = 1 and keeps the right edge where it was.
QLabel* MakeLabel(QWidget* parent, const char* caption, QRect place, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(Utf8(caption), parent);
    // A right-aligned caption wider than its place grows to the left, so
    // that none of it is cut off where this system's faces run wider.
    const int needed = QFontMetrics(font).horizontalAdvance(label->text());
    if ((alignment & Qt::AlignRight) && needed > place.width()) {
        place.setLeft(place.right() + 1 - needed);
    }
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    SetTextColor(*label, colour);
    return label;
}

QFont CaptionFont() {
    return PixelFont(QStringLiteral("Arial"), 16);
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* caption, QRect place) {
    auto* box = new QGroupBox(Utf8(caption), parent);
    box->setGeometry(place);
    box->setFont(PixelFont(QStringLiteral("Arial"), 16));
    SetTextColor(*box, Qt::blue);
    return box;
}

TEdit* MakeEdit(QWidget* parent, QRect place) {
    auto* edit = new TEdit(parent);
    edit->setGeometry(place);
    edit->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    return edit;
}

TUpDown* MakeUpDown(QWidget* parent, QRect place, TEdit* edit, SpinRange range, int32_t position) {
    auto* upDown = new TUpDown(parent);
    upDown->setGeometry(place);
    upDown->SetAssociate(edit);
    upDown->SetRange(range.Min, range.Max);
    upDown->SetPosition(position);
    return upDown;
}

// The buttons have their place in the keyboard order.
TXiButton* MakeButton(QWidget* parent, const char* caption, QRect place, XiColorScheme scheme,
                      const char* hint) {
    return MakeXiButton(parent, {.Place = place,
                                 .Caption = Utf8(caption),
                                 .Scheme = scheme,
                                 .TakesFocus = true,
                                 .Hint = Utf8(hint)});
}

TImage* MakeImage(QWidget* parent, QRect place) {
    auto* image = new TImage(parent);
    image->setGeometry(place);
    image->SetPictureSize(place.width(), place.height());
    return image;
}

// The profile dialogs: their filter and folder, and the extension a save adds.
FileDialogRequest ProfileRequest(const std::string& folder, const char* defaultSuffix) {
    FileDialogRequest request;
    request.Filter = kProfileFilter;
    request.InitialFolder = folder;
    request.DefaultSuffix = defaultSuffix;
    return request;
}

// The load dialog also offers the profiles of common sheets that ship with
// the program, and opens on them as long as the user has saved none.
FileDialogRequest LoadProfileRequest(const std::string& folder) {
    // Starts from the plain profile request with no suffix to add. Where no shipped folder is
    // found, that request is returned as it is.
    FileDialogRequest request = ProfileRequest(folder, "");
    const std::string shipped = ShippedSheetsFolder();
    if (!shipped.empty()) {
        request.Shortcuts.push_back(shipped);
        if (!HoldsProfile(request.InitialFolder)) {
            request.InitialFolder = shipped;
        }
    }
    return request;
}

} // namespace

// The order is needed: FormCreate reads the controls that BuildControls makes, and the handlers
// are connected last, so that the values set while building do not run ELChange and its redrawing
// on a half-built window.
TFmarges::TFmarges(Dialogs& dialogs, const SelectionModel& selection, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), selection_(selection), session_(dialogs, *this) {
    // Below the label preview, the band of options, the notes, what the job
    // makes and two buttons: every other control and the label preview keep
    // their places.
    SetUpDialogFrame(*this, Utf8("Configuration de l'impression"), kWindowWidth, kWindowHeight);
    BuildControls();
    RunGuarded(dialogs_, this, [this] { FormCreate(); });
    ConnectHandlers();
}

TFmarges::~TFmarges() = default;

// Later steps use controls of earlier ones: the sheet choice sets the steps of the margin
// up-downs, the job summary places its notes by LFoyer from the guardians' options, and the names
// and the keyboard order need every control made.
void TFmarges::BuildControls() {
    BuildSheetPreview();
    BuildSheetSettings();
    BuildLineSettings();
    BuildButtons();
    BuildGuardiansOptions();
    BuildLetterOptions();
    BuildSheetChoice();
    BuildJobSummary();
    NameControlsForScreenReaders();
    SetKeyboardOrder();
}

void TFmarges::BuildSheetPreview() {
    Label10 = MakeLabel(this, "Etiquette de départ", {176, 16, 209, 17}, CaptionFont(), Qt::blue,
                        Qt::AlignHCenter | Qt::AlignTop);
    // One pixel stands for one millimetre of the sheet, so the cells are drawn, and a click's
    // point is handed on, without a conversion.
    IM = MakeImage(this, {176, 40, kSheetWidthMm, kSheetHeightMm});
    IM->setCursor(Qt::PointingHandCursor);
    IM->setToolTip(Utf8("Cliquez pour choisir l'étiquette de départ"));
    // The sheet preview takes the focus after the settings, by Tab alone (a
    // click chooses without taking the keyboard there): the arrows move the
    // label chosen, Return or Space makes it the start label.
    IM->setFocusPolicy(Qt::TabFocus);
    IM->setAccessibleDescription(
        Utf8("Les flèches choisissent une étiquette, Entrée ou Espace en fait l'étiquette de "
             "départ"));
}

void TFmarges::BuildSheetSettings() {
    const QFont labelFont = CaptionFont();
    // Places inside a group box count from the box's own corner, not from the window's.
    GroupBox1 = MakeGroupBox(this, "Marges (mm)", {8, 8, 161, 129});
    Label2 = MakeLabel(GroupBox1, "Gauche : ", {8, 26, 73, 25}, labelFont, kNavy, kRight);
    Label3 = MakeLabel(GroupBox1, "Droite : ", {8, 50, 73, 25}, labelFont, kNavy, kRight);
    Label4 = MakeLabel(GroupBox1, "Haut : ", {8, 74, 73, 25}, labelFont, kNavy, kRight);
    Label5 = MakeLabel(GroupBox1, "Bas : ", {8, 98, 73, 25}, labelFont, kNavy, kRight);
    MG = MakeEdit(GroupBox1, {80, 24, 49, 24});
    MD = MakeEdit(GroupBox1, {80, 48, 49, 24});
    MH = MakeEdit(GroupBox1, {80, 72, 49, 24});
    MB = MakeEdit(GroupBox1, {80, 96, 49, 24});
    // The margins have up-downs 3 to 6 and the label counts 1 and 2. RestoreSetUp and
    // LayoutOfControls depend on this pairing.
    UpDown3 = MakeUpDown(GroupBox1, {129, 24, 20, 24}, MG, kMarginRange, kInitialMargin);
    UpDown4 = MakeUpDown(GroupBox1, {129, 48, 20, 24}, MD, kMarginRange, kInitialMargin);
    UpDown5 = MakeUpDown(GroupBox1, {129, 72, 20, 24}, MH, kMarginRange, kInitialMargin);
    UpDown6 = MakeUpDown(GroupBox1, {129, 96, 20, 24}, MB, kMarginRange, kInitialMargin);

    GroupBox2 = MakeGroupBox(this, "Etiquettes", {8, 136, 161, 81});
    Label7 = MakeLabel(GroupBox2, "En largeur : ", {8, 26, 89, 25}, labelFont, kNavy, kRight);
    Label8 = MakeLabel(GroupBox2, "En hauteur : ", {8, 50, 89, 25}, labelFont, kNavy, kRight);
    EL = MakeEdit(GroupBox2, {96, 25, 33, 24});
    UpDown1 = MakeUpDown(GroupBox2, {129, 25, 20, 24}, EL, kColumnsRange, kInitialColumns);
    EH = MakeEdit(GroupBox2, {96, 49, 33, 24});
    UpDown2 = MakeUpDown(GroupBox2, {129, 49, 20, 24}, EH, kRowsRange, kInitialRows);
}

void TFmarges::BuildLineSettings() {
    GroupBox3 = MakeGroupBox(this, "Polices", {8, 216, 161, 121});
    const char* const fontHint = "Choix de la police d'impression";
    XiButton1 = MakeButton(GroupBox3, "1", {8, 24, 25, 19}, XiColorScheme::csNeoSky, fontHint);
    P2 = MakeButton(GroupBox3, "2", {8, 56, 25, 19}, XiColorScheme::csNeoSky, fontHint);
    P3 = MakeButton(GroupBox3, "3", {8, 88, 25, 19}, XiColorScheme::csNeoSky, fontHint);
    for (TXiButton* button : {XiButton1, P2, P3}) {
        button->SetCaptionColor(Qt::blue);
    }
    const QFont sampleFont = PixelFont(QStringLiteral("Arial"), 19);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    Label1 = MakeLabel(GroupBox3, "Ligne 1", {40, 24, 81, 25}, sampleFont, Qt::black, left);
    Label6 = MakeLabel(GroupBox3, "Ligne 2", {40, 56, 89, 25}, sampleFont, Qt::black, left);
    Label9 = MakeLabel(GroupBox3, "Ligne 3", {40, 88, 89, 25}, sampleFont, Qt::black, left);

    // These three are never seen: they lie over the sheet preview and are hidden below. They hold
    // the alignment pictures that ShowAlignment copies to the button's glyph.
    AG = MakeImage(this, {184, 64, 28, 26});
    AC = MakeImage(this, {216, 64, 28, 26});
    AD = MakeImage(this, {248, 64, 28, 26});
    AG->Picture() = AlignmentPicture(kAlignLeft);
    AC->Picture() = AlignmentPicture(kAlignCentre);
    AD->Picture() = AlignmentPicture(kAlignRight);
    for (TImage* picture : {AG, AC, AD}) {
        picture->hide();
    }

    Bal = new TSpeedButton(GroupBox3);
    Bal->setGeometry(120, 16, 33, 33);
    Bal->SetFlat(true);
    Bal->setCursor(Qt::PointingHandCursor);
    Bal->SetGlyph(AG->Picture());
    Bal->setFocusPolicy(Qt::StrongFocus);

    // The two line switches start checked because FormCreate reads the controls to get the first
    // set-up.
    AL2 = new QCheckBox(GroupBox3);
    AL2->setGeometry(136, 56, 17, 25);
    AL2->setChecked(true);
    AL3 = new QCheckBox(GroupBox3);
    AL3->setGeometry(136, 88, 17, 25);
    AL3->setChecked(true);
}

void TFmarges::BuildButtons() {
    XiButton2 = MakeButton(this, "Charger", {8, 344, 81, 25}, XiColorScheme::csNeoGrass,
                           "Charger un profil d'impression");
    XiButton3 = MakeButton(this, "Sauver", {96, 344, 81, 25}, XiColorScheme::csNeoGrass,
                           "Enregistrer le profil d'impression");
    Pimp = MakeButton(this, "IMPRIMER", {184, 344, 145, 25}, XiColorScheme::csNeoRose,
                      "Lancer l'impression des étiquettes");
    XiButton5 =
        MakeButton(this, "OK", {336, 344, 49, 25}, XiColorScheme::csNeoSky, "Fermer la fenêtre");

    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(8, 368, 377, 9);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    // This is the whole band; DrawLabelPreview gives the control the label's own place and size at
    // each redraw.
    MET = MakeImage(this, {7, kLabelBandTop, kLabelBandWidth, kLabelBandHeight});
}

void TFmarges::BuildGuardiansOptions() {
    // One row of check boxes, each as wide as its caption: an option more
    // takes the room left at the end of the row.
    Options = new QWidget(this);
    // The three boxes fill the row: 0 to 169, 172 to 249 and 252 to 381, with 3 pixels between
    // them. A longer caption has to take its room from a neighbour.
    Options->setGeometry(8, kOptionsTop, 381, 20);
    CFoyer = new TCheckBox(Utf8("&Une étiquette par foyer"), Options);
    CFoyer->setGeometry(0, 0, 169, 20);
    CCivilite = new TCheckBox(Utf8("&Civilité"), Options);
    CCivilite->setGeometry(172, 0, 77, 20);
    COrdre = new TCheckBox(Utf8("&Mme et M."), Options);
    COrdre->setGeometry(252, 0, 129, 20);
    for (QCheckBox* option : {CFoyer, CCivilite, COrdre}) {
        option->setFont(PixelFont(QStringLiteral("Arial"), 14));
        SetTextColor(*option, kNavy);
    }
    CFoyer->setToolTip(Utf8("Une seule étiquette pour les responsables qui ont la même adresse"));
    CCivilite->setToolTip(Utf8("La ligne 1 commence par la civilité (M., Mme)"));
    COrdre->setToolTip(Utf8("Un couple s'écrit « Mme et M. », et non « M. et Mme »"));
    // It gets its place from PlaceNotes, since its height depends on its text.
    LFoyer = new QLabel(this);
    // The window's own small face: two sentences fit the notes' two lines.
    LFoyer->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    LFoyer->setWordWrap(true);
    LFoyer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TFmarges::BuildLetterOptions() {
    // 185 - 16 = 169, which leaves 8 pixels on either side. The radio buttons are set in by 8 more
    // and are 8 narrower, so they end at the same column.
    constexpr int inner = kLettersWidth - 16;
    GroupBox5 = MakeGroupBox(this, "Courrier", {kLettersLeft, 8, kLettersWidth, 134});
    CNorme = new TCheckBox(Utf8("&Norme postale"), GroupBox5);
    CNorme->setGeometry(8, 22, inner, 21);
    CNomFamille = new TCheckBox(Utf8("Nom de &famille"), GroupBox5);
    CNomFamille->setGeometry(8, 44, inner, 21);
    LEtiquettes = MakeLabel(GroupBox5, "Étiquettes :", {8, 68, inner, 18},
                            PixelFont(QStringLiteral("Arial"), 14), kNavy,
                            Qt::AlignLeft | Qt::AlignTop);
    RNoms = new TRadioButton(Utf8("noms des élè&ves"), GroupBox5);
    RNoms->setGeometry(16, 86, inner - 8, 21);
    RAdresses = new TRadioButton(Utf8("adresses des famille&s"), GroupBox5);
    RAdresses->setGeometry(16, 108, inner - 8, 21);
    RNoms->setChecked(true);
    for (QAbstractButton* option :
         std::initializer_list<QAbstractButton*>{CNorme, CNomFamille, RNoms, RAdresses}) {
        option->setFont(PixelFont(QStringLiteral("Arial"), 14));
        SetTextColor(*option, kNavy);
    }
    CNorme->setToolTip(Utf8("L'adresse écrite et vérifiée comme La Poste la demande (Alt+N)"));
    CNomFamille->setToolTip(Utf8("Le nom de famille au lieu du nom d'usage (Alt+F)"));
    RNoms->setToolTip(Utf8("Élèves : une étiquette par élève, à son nom (Alt+V)"));
    RAdresses->setToolTip(
        Utf8("Élèves : une étiquette par adresse de la famille, « Aux parents de … » (Alt+S)"));
    LCourrier = new QLabel(this);
    // Ends at 148 + 189 = 337, level with the bottom of the fonts' box at 216 + 121.
    LCourrier->setGeometry(kLettersLeft + 8, 148, kLettersWidth - 8, 189);
    // The window's small face: the column holds several sentences.
    LCourrier->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    LCourrier->setWordWrap(true);
    LCourrier->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TFmarges::BuildSheetChoice() {
    // Beside the two buttons: the caption in the small face, the field to the
    // window's edge; the sheet's whole name is its tooltip.
    LPlanche = MakeLabel(this, "&Planche :", {kSheetLeft, kButtonsTop, 46, 24},
                         PixelFont(QStringLiteral("MS Sans Serif"), 11), kNavy,
                         Qt::AlignLeft | Qt::AlignVCenter);
    // The field starts at 278 + 46 = 324 and is 590 - 8 - 324 = 258 wide, so it ends 8 pixels
    // short of the window's edge.
    EPlanche = new TFindEdit(this);
    // Under the letters' column too: the sheet's whole name fits.
    EPlanche->setGeometry(kSheetLeft + 46, kButtonsTop, kWindowWidth - 8 - kSheetLeft - 46, 24);
    EPlanche->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    EPlanche->setPlaceholderText(Utf8("référence, nombre ou taille : 7160, 24, 63,5, 70 x 37"));
    // The buddy makes the caption's shortcut, Alt+P, put the keyboard in the field.
    LPlanche->setBuddy(EPlanche);
    // Margins typed to the tenth step by a millimetre and keep their tenths.
    for (TUpDown* upDown : {UpDown3, UpDown4, UpDown5, UpDown6}) {
        // The edit's text is stepped, not the up-down's whole number, which could not hold the
        // tenths. The limits are the range the up-downs were built with. Text that
        // SteppedMarginText cannot step is passed on as no value.
        upDown->SetTextStep([](const QString& text, int32_t delta) -> std::optional<QString> {
            const std::optional<std::string> stepped =
                SteppedMarginText(FromQString(text), delta, kMarginRange.Min, kMarginRange.Max);
            return stepped ? std::optional<QString>(ToQString(*stepped)) : std::nullopt;
        });
    }
}

void TFmarges::BuildJobSummary() {
    const QFont summaryFont = PixelFont(QStringLiteral("Arial"), 13, true);
    // The counts end at 8 + 312 = 320; the file's name takes 324 to 582 on the same line.
    Resume = MakeLabel(this, "", {8, kSummaryTop, kSummaryWidth, 15}, summaryFont, kNavy,
                       Qt::AlignLeft | Qt::AlignTop);
    Avis =
        MakeLabel(this, "", {8, kNotesTop, 381, 13}, PixelFont(QStringLiteral("MS Sans Serif"), 11),
                  QColor(0xA0, 0, 0), Qt::AlignLeft | Qt::AlignTop);
    Avis->setWordWrap(true);
    Apercu = MakeButton(this, "&Aperçu", {8, kButtonsTop, 81, 24}, XiColorScheme::csNeoGrass,
                        "Voir toutes les planches avant de les imprimer (Alt+A)");
    Reglage = MakeButton(this, "&Réglage de l'imprimante", {95, kButtonsTop, 177, 24},
                         XiColorScheme::csNeoGrass,
                         "Régler le décalage et l'échelle d'une imprimante (Alt+R)");
    // At the end of the counts' line, in the small face.
    Fichier = MakeLabel(this, "",
                        {8 + kSummaryWidth + 4, kSummaryTop, kWindowWidth - 16 - kSummaryWidth - 4, 15},
                        PixelFont(QStringLiteral("MS Sans Serif"), 11), kNavy,
                        Qt::AlignRight | Qt::AlignTop);
    // Needs both LFoyer and Avis to exist, so it stands at the end of the building.
    PlaceNotes();
}

// Shares the 26 pixels of notes between two labels. The options' effect comes first with the
// height its text needs, and the notice gets the rest: a text 13 high leaves the notice 13 pixels
// from 612 on, an empty one leaves it all 26, and one of 26 or more leaves it none. Call it after
// a change to LFoyer's text.
void TFmarges::PlaceNotes() {
    const int effect = LFoyer->text().isEmpty() ? 0 : LFoyer->heightForWidth(381);
    const int shown = std::min(effect, kNotesHeight);
    LFoyer->setGeometry(8, kNotesTop, 381, shown);
    Avis->setGeometry(8, kNotesTop + shown, 381, kNotesHeight - shown);
}

// The table copies the control pointers, so it must be filled after all of them are made. An edit
// and its up-down carry the same name because they set the same value. A new control whose caption
// does not explain it needs a row here.
void TFmarges::NameControlsForScreenReaders() {
    // The label beside each control, or what the control is for where its
    // caption does not say it.
    const struct {
        QWidget* control;
        const char* name;
    } names[] = {{MG, "Marge gauche"},
                 {MD, "Marge droite"},
                 {MH, "Marge haute"},
                 {MB, "Marge basse"},
                 {EPlanche, "Planche"},
                 {UpDown3, "Marge gauche"},
                 {UpDown4, "Marge droite"},
                 {UpDown5, "Marge haute"},
                 {UpDown6, "Marge basse"},
                 {EL, "Etiquettes en largeur"},
                 {UpDown1, "Etiquettes en largeur"},
                 {EH, "Etiquettes en hauteur"},
                 {UpDown2, "Etiquettes en hauteur"},
                 {XiButton1, "Police de la ligne 1"},
                 {P2, "Police de la ligne 2"},
                 {P3, "Police de la ligne 3"},
                 {AL2, "Imprimer la ligne 2"},
                 {AL3, "Imprimer la ligne 3"},
                 {Bal, "Alignement des lignes"},
                 {IM, "Etiquette de départ"},
                 {MET, "Aperçu de l'étiquette"},
                 {LFoyer, "Effet des options des responsables"},
                 {RNoms, "Étiquettes : noms des élèves"},
                 {RAdresses, "Étiquettes : adresses des familles"},
                 {LCourrier, "Effet des options du courrier"},
                 {Resume, "Ce que l'impression fera"},
                 {Fichier, "Fichier imprimé"}};
    for (const auto& [control, name] : names) {
        control->setAccessibleName(Utf8(name));
    }
}

void TFmarges::SetKeyboardOrder() {
    // The keyboard order: group boxes first, then the buttons; within the
    // boxes, the edits before their up-downs, and the alignment button after
    // the line switches, the sheet preview after the settings; the
    // guardians' options, the letters' options, and the two buttons below
    // everything.
    QWidget* order[] = {MG,        MD,        MH,       MB,          UpDown3, UpDown4,
                        UpDown5,   UpDown6,   EL,       UpDown1,     EH,      UpDown2,
                        EPlanche,  XiButton1, P2,       P3,          AL2,     AL3,
                        Bal,       IM,        XiButton2, XiButton3,  XiButton5, Pimp,
                        CFoyer,    CCivilite, COrdre,   CNorme,      CNomFamille, RNoms,
                        RAdresses, Apercu,    Reglage};
    // The pairs must be set from first to last, since each call puts its second control right
    // after the first in the chain made so far. A control added to the window gets its place by a
    // place in the array.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// The signals are chosen by who makes the change. textChanged also comes when the program writes a
// margin or a count, so RestoreSetUp runs ELChange too. textEdited and clicked come from the user
// alone, so ShowSheet can write the sheet field without starting a search, and setChecked on an
// option does not redraw.
void TFmarges::ConnectHandlers() {
    for (TEdit* edit : {MG, MD, MH, MB, EL, EH}) {
        ConnectGuarded(edit, &QLineEdit::textChanged, this, dialogs_, [this] { ELChange(); });
    }
    // The press comes before the click and leaves its point in SheetClickPoint, which IMClick then
    // reads.
    ConnectGuarded(IM, &TImage::MouseDown, this, dialogs_,
                   [this](QPoint point) { IMMouseDown(point); });
    ConnectGuarded(IM, &TImage::Clicked, this, dialogs_, [this] { IMClick(); });
    ConnectGuarded(IM, &TImage::KeyDown, this, dialogs_, [this](int key) { IMKeyDown(key); });
    ConnectGuarded(IM, &TImage::FocusChanged, this, dialogs_,
                   [this](bool focused) { IMFocusChange(focused); });
    ConnectGuarded(EPlanche, &QLineEdit::textEdited, this, dialogs_,
                   [this](const QString& text) { EPlancheChange(text); });
    ConnectGuarded(EPlanche, &TFindEdit::Chosen, this, dialogs_,
                   [this](int found) { EPlancheChoose(found); });
    ConnectGuarded(EPlanche, &QLineEdit::returnPressed, this, dialogs_,
                   [this] { EPlancheEnter(); });
    ConnectGuarded(EPlanche, &QLineEdit::editingFinished, this, dialogs_,
                   [this] { EPlancheExit(); });
    ConnectGuarded(Apercu, &QAbstractButton::clicked, this, dialogs_, [this] { ApercuClick(); });
    ConnectGuarded(Reglage, &QAbstractButton::clicked, this, dialogs_, [this] { ReglageClick(); });
    ConnectGuarded(XiButton1, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton1Click(); });
    ConnectGuarded(P2, &QAbstractButton::clicked, this, dialogs_, [this] { P2Click(); });
    ConnectGuarded(P3, &QAbstractButton::clicked, this, dialogs_, [this] { P3Click(); });
    // Both line switches share one handler: DrawPreview reads the two boxes itself, so it need not
    // know which one changed.
    ConnectGuarded(AL2, &QAbstractButton::clicked, this, dialogs_, [this] { AL2Click(); });
    ConnectGuarded(AL3, &QAbstractButton::clicked, this, dialogs_, [this] { AL2Click(); });
    ConnectGuarded(Bal, &QAbstractButton::clicked, this, dialogs_, [this] { BalClick(); });
    ConnectGuarded(XiButton5, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton5Click(); });
    ConnectGuarded(XiButton2, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton2Click(); });
    ConnectGuarded(XiButton3, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton3Click(); });
    ConnectGuarded(Pimp, &QAbstractButton::clicked, this, dialogs_, [this] { PimpClick(); });
    // Every option of the guardians and the letters redraws as the
    // household option does.
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             CFoyer, CCivilite, COrdre, CNorme, CNomFamille, RNoms, RAdresses}) {
        ConnectGuarded(option, &QAbstractButton::clicked, this, dialogs_,
                       [this] { CFoyerClick(); });
    }
}

int TFmarges::ShowModal() {
    CentreOnScreen(*this);
    return exec();
}

void TFmarges::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. They are not a new opening, and must not choose the preview person again.
    if (!event->spontaneous()) {
        RunGuarded(dialogs_, this, [this] { FormShow(); });
    }
}

void TFmarges::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Hiding is the common end of every way to close the window, so the set-up is kept here and
    // not in the buttons' handlers. A window merely minimised is passed over.
    if (!event->spontaneous()) {
        RunGuarded(dialogs_, this, [this] { KeepSetUp(); });
    }
}

// A missing catalogue is no failure: the message waits in Problems until the user first searches
// for a sheet, and the rest of the window works without it.
void TFmarges::FormCreate() {
    const std::string catalogue = SheetCatalogueFolder();
    if (catalogue.empty()) {
        catalogue_.Problems.push_back(
            "Le catalogue des planches n'a pas été trouvé (le dossier planches/catalogue installé "
            "avec Pastillon) : aucune planche ne peut être choisie par sa référence.");
    } else {
        catalogue_ = LoadSheetCatalogue(catalogue);
    }
    // No control holds the fonts, so they are set here; ReadControls then takes the rest of the
    // first set-up from the values the controls were built with.
    Setup.Lines.LineFont.fill(FontDescription{});
    ReadControls();
}

void TFmarges::FormShow() {
    const Extraction& extraction = selection_.CurrentExtraction();
    const Selection selection = selection_.Ticks();
    // Chosen again at each showing, because the extraction and its ticks may have changed since
    // the last one. It must come before DrawPreview, which draws the label of this person.
    PreviewPerson = ChoosePreviewPerson(extraction, selection);
    const std::string name = FileName();
    // A long name is cut in its middle, where two of a school's files
    // differ least; the whole of it is the tooltip.
    const QString shown =
        Fichier->fontMetrics().elidedText(Utf8(name), Qt::ElideMiddle, Fichier->width());
    Fichier->setText(shown);
    Fichier->setToolTip(Utf8(name));
    DrawPreview();
}

void TFmarges::CFoyerClick() {
    DrawPreview();
}

void TFmarges::ShowHouseholdEffect(const LabelPlan& labels) {
    const Extraction& extraction = selection_.CurrentExtraction();
    for (QWidget* choice : std::initializer_list<QWidget*>{LEtiquettes, RNoms, RAdresses}) {
        // The choice between pupils' names and family addresses has a meaning only where the
        // extraction gives the pupils' homes. It is greyed elsewhere, and its state is kept.
        choice->setEnabled(GivesPupilHomes(extraction));
    }
    const OptionsNotes notes = NotesOfOptions(extraction, labels, Setup.Households, Setup.Letters);
    const auto joined = [](const std::vector<std::string>& sentences) {
        std::string text;
        for (const std::string& sentence : sentences) {
            text += (text.empty() ? "" : "\n") + sentence;
        }
        return Utf8(text);
    };
    LFoyer->setText(joined(notes.Households));
    LCourrier->setText(joined(notes.Letters));
    // The new text of LFoyer may need another height, which moves the notice below it.
    PlaceNotes();
}

void TFmarges::ELChange() {
    // Setup still holds the layout from before the edit, so SheetEdited gets both the old and the
    // new one. Calling ReadControls first would overwrite the old layout and leave no difference
    // to act on.
    Apply(SheetEdited(Setup, LayoutOfControls()));
    DrawPreview();
}

void TFmarges::IMMouseDown(QPoint point) {
    SheetClickPoint = point;
}

void TFmarges::IMClick() {
    // The point is the one kept by IMMouseDown, in pixels of the preview, which are millimetres of
    // the sheet.
    Apply(StartLabelClicked(Setup, SheetClickPoint.x(), SheetClickPoint.y()));
    DrawPreview();
}

void TFmarges::IMKeyDown(int key) {
    SheetKey sheetKey = SheetKey::Choose; // Return, Enter, Space
    switch (key) {
    case Qt::Key_Left:
        sheetKey = SheetKey::Left;
        break;
    case Qt::Key_Right:
        sheetKey = SheetKey::Right;
        break;
    case Qt::Key_Up:
        sheetKey = SheetKey::Up;
        break;
    case Qt::Key_Down:
        sheetKey = SheetKey::Down;
        break;
    default:
        break;
    }
    // No result means the key changes nothing, and then neither the set-up nor the drawing is
    // touched.
    const std::optional<SheetKeyResult> result = SheetKeyPressed(Setup, SheetCursor, sheetKey);
    if (!result) {
        return;
    }
    Apply(result->Change);
    // Set after Apply, which puts the cursor back on the start label when the change carries a
    // note; the cursor that the key led to has to win.
    SheetCursor = result->Cursor;
    DrawPreview();
}

void TFmarges::EPlancheChange(const QString& text) {
    // While this is set, ShowSheet leaves the field's text alone, so a redraw does not overwrite
    // what the user is typing. Choosing a sheet or leaving the field clears it.
    typing_ = true;
    // A shipped file that cannot be read is told once, when the catalogue
    // is first searched.
    if (!catalogueToldOf_ && !catalogue_.Problems.empty()) {
        // Set before the message opens, so that nothing that happens while it is up can bring it a
        // second time.
        catalogueToldOf_ = true;
        std::string problems;
        for (const std::string& problem : catalogue_.Problems) {
            problems += (problems.empty() ? "" : "\n") + problem;
        }
        dialogs_.ShowMessage(this, problems);
    }
    // Holds indices into the catalogue's sheets. The entries shown are built in the same order, so
    // the row the user picks is directly an index into found_. A blank text finds nothing rather
    // than everything.
    found_ = text.trimmed().isEmpty() ? std::vector<std::size_t>{}
                                      : FindSheets(catalogue_.Sheets, text.toStdString());
    QStringList entries;
    for (std::size_t i : found_) {
        entries.push_back(Utf8(SheetLine(catalogue_.Sheets[i])));
    }
    EPlanche->ShowFound(entries);
}

void TFmarges::EPlancheChoose(int found) {
    // A row outside the current results is ignored; the test for a negative number comes first
    // because the cast would turn it into a huge one.
    if (found < 0 || static_cast<std::size_t>(found) >= found_.size()) {
        return;
    }
    // Cleared first, so that the redraw at the end writes the chosen sheet into the field in place
    // of the typed text.
    typing_ = false;
    // Brings Setup up to date with the controls, as the chosen sheet is applied on top of it.
    ReadControls();
    RestoreSetUp(
        CatalogueSheetChosen(Setup, catalogue_.Sheets[found_[static_cast<std::size_t>(found)]]));
    // The results are used up: a Return that comes after the choice finds none and does not choose
    // again. They must not be cleared earlier, as the line above reads them.
    found_.clear();
    DrawPreview();
}

void TFmarges::EPlancheEnter() {
    // Return on a text that finds one sheet chooses it.
    if (typing_ && found_.size() == 1) {
        EPlancheChoose(0);
    }
}

void TFmarges::EPlancheExit() {
    // Comes on Return as well as when the keyboard leaves. Text that led to no choice is replaced
    // by the sheet in use, so the field does not go on showing something that is not set.
    typing_ = false;
    ShowSheet();
}

void TFmarges::ShowSheet() {
    const std::string caption = SheetCaption(catalogue_.Sheets, Setup.SheetReference, Setup.Layout);
    EPlanche->setToolTip(Utf8(caption));
    EPlanche->setAccessibleDescription(Utf8(caption));
    // The tooltip and the description follow the set-up even during typing; the text itself waits.
    if (!typing_) {
        EPlanche->setText(
            Utf8(SheetFieldText(catalogue_.Sheets, Setup.SheetReference, Setup.Layout)));
        // Shows the beginning of a text longer than the field, where setText alone would leave its
        // end in view.
        EPlanche->setCursorPosition(0);
    }
}

void TFmarges::IMFocusChange(bool focused) {
    if (focused) {
        // The arrows start from the start label at each arrival, not from where they stopped last
        // time. The sheet is redrawn on leaving too, because the blue frame shows only while the
        // preview has the focus.
        SheetCursor = Setup.StartLabel;
    }
    DrawSheetPreview();
}

// line runs from 0 to 2. A cancelled dialog leaves the font, the sample and the previews as they
// were.
void TFmarges::ChooseLineFont(std::size_t line) {
    const std::optional<FontDescription> chosen =
        dialogs_.ChooseFont(this, Setup.Lines.LineFont[line]);
    if (!chosen) {
        return;
    }
    Setup.Lines.LineFont[line] = *chosen;
    ShowFontSample(line);
    DrawPreview();
}

void TFmarges::ShowFontSample(std::size_t line) {
    QLabel* const samples[3] = {Label1, Label6, Label9};
    const FontDescription& lineFont = Setup.Lines.LineFont[line];
    QFont font = ToQFont(lineFont);
    // The sample shows face, style and colour at a fixed 14 points, so that a large font still
    // fits the box. The size chosen stays in Setup and is used by the label preview.
    font.setPointSize(kSampleSize);
    samples[line]->setFont(font);
    SetTextColor(*samples[line], ToQColor(lineFont.color));
}

void TFmarges::ShowAlignment() {
    TImage* const pictures[3] = {AG, AC, AD};
    // The alignment is the index, so it must be 0, 1 or 2, in the order left, centred, right.
    Bal->SetGlyph(pictures[Setup.Lines.Alignment]->Picture());
}

void TFmarges::XiButton1Click() {
    ChooseLineFont(0);
}

void TFmarges::P2Click() {
    ChooseLineFont(1);
}

void TFmarges::P3Click() {
    ChooseLineFont(2);
}

void TFmarges::AL2Click() {
    DrawPreview();
}

void TFmarges::BalClick() {
    // Goes round: 0, 1, 2, then 0 again. No control holds the alignment, so it is changed in Setup
    // directly and the glyph is drawn from there.
    Setup.Lines.Alignment = (Setup.Lines.Alignment + 1) % 3;
    ShowAlignment();
    DrawPreview();
}

void TFmarges::XiButton5Click() {
    done(QDialog::Accepted);
}

void TFmarges::XiButton2Click() {
    const std::optional<std::string> path =
        dialogs_.OpenFile(this, LoadProfileRequest(ProfileFolderNow()));
    if (!path) {
        return;
    }
    // Kept before the file is read, so the next dialog opens in this folder even if the file turns
    // out to be no profile.
    KeepProfileFolder(*path, {kProfileFolderKey});
    const ProfileSettings settings = LoadProfile(*path, Setup.Lines.LineFont);
    // A slip of the mouse onto a file that is no profile must not lose the
    // set-up the user has made.
    if (!settings.Read) {
        dialogs_.ShowMessage(this, ProfileNotLoaded(*path));
        return;
    }
    // ProfileApplied starts from Setup, which must first hold what the controls show.
    ReadControls();
    RestoreSetUp(ProfileApplied(Setup, settings));
    DrawPreview();
    // The remarks of the reading, an unknown sheet reference and the missing fonts are gathered
    // into one list and told in one message. It comes after the redraw, so the user reads it with
    // the new set-up already in view; with nothing to tell, no message opens.
    std::vector<std::string> notes = settings.Notes;
    if (settings.Sheet && !settings.Sheet->Reference.empty() &&
        !SheetNamed(catalogue_.Sheets, settings.Sheet->Reference)) {
        notes.push_back(UnknownReferenceNote(settings.Sheet->Reference));
    }
    const std::vector<std::string> fonts = MissingFontNotes(settings.Fonts, FaceDrawnInstead);
    notes.insert(notes.end(), fonts.begin(), fonts.end());
    if (const std::optional<std::string> message = ProfileNotesMessage(*path, notes)) {
        dialogs_.ShowMessage(this, *message);
    }
}

void TFmarges::XiButton3Click() {
    const std::optional<std::string> path =
        dialogs_.SaveFile(this, ProfileRequest(SaveFolderNow(), "pst"));
    if (!path) {
        return;
    }
    // No question comes back when there is nothing to confirm, and the save then goes straight on.
    // Any answer but the replacing one leaves the file untouched.
    if (const std::optional<std::string> question = ProfileReplaceQuestion(*path)) {
        if (!dialogs_.Ask(this, *question, "Remplacer", "Annuler")) {
            return;
        }
    }
    SaveSetupProfile(*path, CurrentSetUp());
    // Reached only when the save has not thrown. A save moves both the folder for loading and the
    // one for saving, while a load moves the first alone.
    KeepProfileFolder(*path, {kProfileFolderKey, kSaveFolderKey});
    dialogs_.ShowMessage(this, "Profil d'impression sauvegardé");
}

// Printing and previewing both start here, so the preview shows the job that would be printed. An
// empty result means that the user has already been told why, and callers simply stop.
std::optional<LabelJob> TFmarges::PrepareJob() {
    const Selection selection = selection_.Ticks();
    if (const std::optional<std::string> message = NothingTickedMessage(selection)) {
        dialogs_.ShowMessage(this, *message);
        return std::nullopt;
    }
    // The margins must be read before their test, and the job is laid out from this same Setup.
    ReadControls();
    if (!LabelsHaveSize(Setup.Layout)) {
        dialogs_.ShowMessage(this, "Les marges ne laissent pas de place aux étiquettes.");
        return std::nullopt;
    }
    // Measured once, on a page of the printer last chosen.
    PdfBufferPrinter measuring(session_.Resolution(), QString());
    return PrepareLabelJob(selection_.CurrentExtraction(), selection, Setup, measuring);
}

void TFmarges::PimpClick() {
    if (const std::optional<LabelJob> job = PrepareJob()) {
        // The job is made once and handed over whole. What comes back, if anything, is the label
        // where the next job can start.
        TakeNextFreeLabel(session_.Print(*job, FileName()));
    }
}

void TFmarges::ApercuClick() {
    if (const std::optional<LabelJob> job = PrepareJob()) {
        TakeNextFreeLabel(session_.Preview(*job, FileName()));
    }
}

void TFmarges::ReglageClick() {
    // The calibration gets the layout as the controls show it now.
    ReadControls();
    session_.Calibrate(Setup.Layout);
}

// Without a next label, the start label the user chose stays.
void TFmarges::TakeNextFreeLabel(const std::optional<int32_t>& next) {
    if (next) {
        Apply(NextFreeLabelTaken(Setup, *next));
        DrawPreview();
    }
}

void TFmarges::KeepSetUpIn(KeptValues& kept) {
    // The window keeps a pointer and writes through it when it is hidden or when a folder is
    // remembered, so kept must outlive those uses.
    kept_ = &kept;
    RestoreSetUp({ReadKeptSetup(kept), ""});
}

// Returns the window's own Setup, which later edits change; a caller that needs it to stay as it
// is must copy it.
const PrintSetup& TFmarges::CurrentSetUp() {
    ReadControls();
    return Setup;
}

void TFmarges::RestoreSetUp(const SetupChange& change) {
    const PrintSetup& setup = change.Setup;
    // Each number goes through its up-down, as a step of it would, and a
    // margin to the tenth into its edit; the set-up's own start label is put
    // back afterwards.
    TUpDown* const upDowns[kSheetNumbers.size()] = {UpDown3, UpDown4, UpDown5,
                                                    UpDown6, UpDown1, UpDown2};
    // Left, right, top, bottom, in the same order as the first four up-downs above and as
    // marginEdits; the loop pairs them by index.
    const Length margins[4] = {setup.Layout.MarginLeft, setup.Layout.MarginRight,
                               setup.Layout.MarginTop, setup.Layout.MarginBottom};
    TEdit* const marginEdits[4] = {MG, MD, MH, MB};
    for (std::size_t i = 0; i < kSheetNumbers.size(); ++i) {
        // A margin of 1250 hundredths leaves 50 after the division by 100, so it is written as
        // text; 1200 goes to the up-down as a whole number. The test i < 4 must stand first, as
        // numbers 4 and 5 are the label counts and have no entry in margins.
        if (i < 4 && margins[i].Hundredths % 100 != 0) {
            marginEdits[i]->setText(Utf8(LengthText(margins[i], ',')));
        } else {
            upDowns[i]->SetPosition(kSheetNumbers[i].Whole(setup.Layout));
        }
    }
    AL2->setChecked(setup.Lines.ShowLine2);
    AL3->setChecked(setup.Lines.ShowLine3);
    CFoyer->setChecked(setup.Households.ByHousehold);
    CCivilite->setChecked(setup.Households.WithCivility);
    COrdre->setChecked(setup.Households.WomenFirst);
    CNorme->setChecked(setup.Letters.PostalNorm);
    CNomFamille->setChecked(setup.Letters.FamilyName);
    (setup.Letters.PupilHomes ? RAdresses : RNoms)->setChecked(true);
    // Setting the numbers above can run ELChange, which works on Setup with some controls new and
    // others still old. The whole set-up is therefore put in place after them.
    Setup = setup;
    // Read back from the controls, so that Setup agrees with what they show. This has to follow
    // the line above, because LayoutOfControls takes the gaps between labels from Setup.
    Setup.Layout = LayoutOfControls();
    for (std::size_t line = 0; line < 3; ++line) {
        ShowFontSample(line);
    }
    ShowAlignment();
    // Setup is handed back unchanged here; the call is made for the note.
    Apply({Setup, change.Note});
    // A window not shown yet draws its previews when it is.
    if (isVisible()) {
        DrawPreview();
    }
}

void TFmarges::KeepSetUp() {
    // Without kept values to write to, the window works as usual and its set-up lasts as long as
    // it does.
    if (kept_ == nullptr) {
        return;
    }
    kept_->Keep(KeptSetupEntries(CurrentSetUp()));
}

// A remembered folder counts only while it is still a folder: one since deleted, or on a drive no
// longer there, gives way to the default.
std::string TFmarges::ProfileFolderNow() const {
    if (kept_ != nullptr) {
        if (const std::optional<std::string> folder = kept_->Value(kProfileFolderKey);
            folder && !folder->empty() && QFileInfo(Utf8(*folder)).isDir()) {
            return *folder;
        }
    }
    return ProfileFolder();
}

std::string TFmarges::SaveFolderNow() const {
    return SaveFolder(kept_ != nullptr ? kept_->Value(kSaveFolderKey).value_or("") : "");
}

void TFmarges::KeepProfileFolder(const std::string& path, std::initializer_list<const char*> keys) {
    if (kept_ == nullptr) {
        return;
    }
    // The path holds the bytes of the file system's encoding, so it is decoded as a file name; the
    // folder is kept as UTF-8, which ProfileFolderNow reads back.
    const QString file = QFile::decodeName(QByteArray::fromStdString(path));
    const std::string folder = QFileInfo(file).absolutePath().toStdString();
    KeptEntries entries;
    for (const char* key : keys) {
        entries[key] = folder;
    }
    // Failing to remember a folder is told but does not stop the caller: in XiButton2Click the
    // profile is still loaded after it.
    try {
        kept_->Keep(entries);
    } catch (const UserError& error) {
        dialogs_.ShowMessage(this, error.what());
    }
}

std::string TFmarges::FileName() const {
    const std::string& path = selection_.CurrentExtraction().Path;
    if (path.empty()) {
        return {};
    }
    // The name without its folder, turned from the file system's encoding to UTF-8.
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName().toStdString();
}

// Counts the sheet part alone, 397 pixels, and not the full 590, so that the letters' column does
// not change the label preview. Where the frame is not known, the result is 397 + 2 * 3 = 403.
int32_t TFmarges::OuterWidth() const {
    const int client = kSheetPartWidth;
    if (const std::optional<QMargins> frame = KnownFrameMargins(*this)) {
        return client + frame->left() + frame->right();
    }
    return client + 2 * kAssumedFrame;
}

// The margins are taken from the text, which can hold tenths, and the label counts from the
// up-downs' whole positions. Setup must already hold the right gaps when this is called.
LabelLayoutRecord TFmarges::LayoutOfControls() {
    // The gaps between labels are the sheet's, as chosen: no control holds them.
    return ReadSettings({FromQString(MG->text()), FromQString(MD->text()), FromQString(MH->text()),
                         FromQString(MB->text())},
                        UpDown1->Position(), UpDown2->Position(), Setup.Layout.GapX,
                        Setup.Layout.GapY);
}

// Leaves the fonts, the alignment, the start label and the sheet reference alone: they live in
// Setup only, and the handlers that change them write there.
void TFmarges::ReadControls() {
    Setup.Layout = LayoutOfControls();
    Setup.Lines.ShowLine2 = AL2->isChecked();
    Setup.Lines.ShowLine3 = AL3->isChecked();
    // The values go in by position and are all of one type, so an order that differs from the
    // members' would mix up the options without an error from the compiler.
    Setup.Households = {CFoyer->isChecked(), CCivilite->isChecked(), COrdre->isChecked()};
    Setup.Letters = {CNorme->isChecked(), CNomFamille->isChecked(), RAdresses->isChecked()};
}

// A change without a note leaves the last notice in view and the keyboard's label where it is. A
// note moves that label back to the start label.
void TFmarges::Apply(const SetupChange& change) {
    Setup = change.Setup;
    if (change.Note) {
        SheetCursor = Setup.StartLabel;
        Avis->setText(Utf8(*change.Note));
        PlaceNotes();
    }
}

// The common end of the handlers that change the set-up. It reads the controls first, so a handler
// for a check box need do nothing but call it. The plan is made once and shared, so that the
// label, the counts and the notes cannot disagree.
void TFmarges::DrawPreview() {
    ReadControls();
    // What the ticks make with these settings, which the three below show.
    const LabelPlan labels =
        PlanLabels(selection_.CurrentExtraction(), selection_.SelectedRows(), Setup.Households,
                   Setup.Layout, Setup.StartLabel, Setup.Letters);
    ShowSheet();
    DrawSheetPreview();
    DrawLabelPreview(labels);
    ShowSummary(labels);
    ShowHouseholdEffect(labels);
}

void TFmarges::ShowSummary(const LabelPlan& labels) {
    // Tested before the count of persons: margins that leave no room must be put right whatever is
    // ticked.
    if (!LabelsHaveSize(Setup.Layout)) {
        Resume->setText(Utf8("Les marges ne laissent pas de place aux étiquettes."));
        return;
    }
    if (labels.Persons == 0) {
        // The ticks belong to the view shown, so the message names it; ticks made in the other
        // view would otherwise seem to be lost.
        const bool classes = selection_.ShownView() == SelectionView::Classes;
        Resume->setText(Utf8(std::string("Rien à imprimer : rien n'est coché (vue ") +
                             (classes ? "CLASSES" : "NOMS") + ")."));
        return;
    }
    Resume->setText(Utf8(JobSummaryText(labels.LabelCount(), labels.Sheets(), labels.StartLabel)));
}

void TFmarges::DrawSheetPreview() {
    {
        // The painter lives in a block of its own, so that it has finished with the picture before
        // the control is asked to repaint.
        QPainter painter(&IM->Picture());
        PainterSurface surface(painter);
        surface.SetBrushColor(kWhite);
        surface.FillRect(0, 0, kSheetWidthMm, kSheetHeightMm);
        surface.SetPenColor(kBlack);
        const std::vector<SheetCell> cells = SheetPreviewCells(Setup.Layout, Setup.StartLabel);
        for (const SheetCell& cell : cells) {
            surface.SetBrushColor(cell.Used ? kSilver : kWhite);
            surface.Rectangle(cell.X1, cell.Y1, cell.X2, cell.Y2);
        }
        // The label the arrow keys are on, while the keyboard is on the sheet.
        if (IM->hasFocus() && SheetCursor >= 0 &&
            SheetCursor < static_cast<int32_t>(cells.size())) {
            // SheetCursor can be left over from a sheet with more labels: 20 on a sheet of 12 is
            // out of range, and no frame is drawn.
            const SheetCell& cell = cells[static_cast<std::size_t>(SheetCursor)];
            QPen pen(Qt::blue);
            pen.setWidth(2);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // Drawn inside the cell to make room for the pen of two pixels. For a cell from 10 to
            // 40, the rectangle holds columns 11 to 37, and drawRect puts its right line at 11 +
            // 27 = 38, still within the cell.
            painter.drawRect(
                QRect(QPoint(cell.X1 + 1, cell.Y1 + 1), QPoint(cell.X2 - 3, cell.Y2 - 3)));
        }
    }
    IM->update();
}

void TFmarges::DrawLabelPreview(const LabelPlan& labels) {
    const LabelPreviewPlace place = PlaceLabelPreview(Setup.Layout, OuterWidth());
    // The control and its picture take the same size, so one pixel drawn is one pixel shown.
    MET->setGeometry(place.Left, place.Top, place.Width, place.Height);
    MET->SetPictureSize(place.Width, place.Height);
    // A picture without width or height cannot be painted on, which is the case to expect when the
    // margins leave the labels no room.
    if (place.Width > 0 && place.Height > 0) {
        QPainter painter(&MET->Picture());
        PainterSurface surface(painter);
        surface.SetBrushColor(kWhite);
        surface.FillRect(0, 0, place.Width, place.Height);
        const Extraction& extraction = selection_.CurrentExtraction();
        // An extraction with no persons, or a preview person beyond its end, gives a blank label
        // rather than a read past the list.
        const bool persons = PreviewPerson < extraction.PersonCount();
        if (persons && LabelPreviewHoldsText(place.Width, place.Height)) {
            // The label the person is printed on, with the guardians' options
            // that of its household, as the job composes it.
            const LabelLines texts =
                LabelNaming(extraction, labels, PreviewPerson, Setup.Households, Setup.Letters)
                    .Lines;
            // A copy, because whether the postal norm applies depends on this extraction and must
            // not find its way into the set-up that is kept.
            LineSettings lines = Setup.Lines;
            lines.PostalNorm = NormApplies(extraction, Setup.Letters);
            DrawLabel(surface, PreviewTextFrame(place.Width, place.Height), texts, lines);
        }
    }
    MET->update();
}
