// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/Fmarges.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "PdfText.h"
#include "RealPrintDialog.h"
#include "ScriptedDialogs.h"
#include "WhenModal.h"
#include "extraction/LoadExtraction.h"
#include "extraction/SelectionModel.h"
#include "labels/JobSummary.h"
#include "labels/LabelLayout.h"
#include "labels/PageGeometry.h"
#include "labels/PreviewGeometry.h"
#include "labels/Profile.h"
#include "labels/window/CalibrationStore.h"
#include "labels/window/Fapercu.h"
#include "labels/window/ProfileFolder.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/QtDialogs.h"
#include "platform/widgets/TCheckBox.h"
#include "platform/widgets/TCheckListBox.h"
#include "platform/widgets/TEdit.h"
#include "platform/widgets/TFindEdit.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TRadioButton.h"
#include "platform/widgets/TSpeedButton.h"
#include "platform/widgets/TUpDown.h"
#include "platform/widgets/TXiButton.h"

namespace {

// Reference colours of the drawn sheet: silver fills the labels already used, black is the
// outline, white is the paper and the free labels. The tests compare them by equality, so a shade
// even slightly different counts as a mismatch.
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);
const QColor kBlack(0, 0, 0);

// The initial sheet, as the sheet preview rounds it.
constexpr int32_t kX1[] = {10, 58, 105, 152};
// The right edges lie one past the last column drawn, and the numbers agree with rounding the left
// edge plus the width, halves to even, then adding one: 58 + 47.5 = 105.5 gives 106, so 107, and
// 105 + 47.5 = 152.5 gives 152, so 153. Neighbours therefore overlap by one or two columns, and
// the order of drawing shows in the pixels.
constexpr int32_t kX2[] = {59, 107, 153, 201};
// The top edges agree with rounding 10 + row x 27.7: row 1 is 37.7, hence 38, and row 2 is 65.4,
// hence 65. Row 5 falls on 148.5, but the height held as a float is a little above 27.7, so it
// rounds up to 149.
constexpr int32_t kY1[] = {10, 38, 65, 93, 121, 149, 176, 204, 232, 259};
// The bottom edges start again from the rounded top edge: 38 + 27.7 = 65.7 gives 66, so 67 with
// the one added. A bottom computed from the unrounded top would differ by a pixel in some rows,
// for example row 5: 149 + 27.7 = 176.7 gives 178, while 148.5 + 27.7 = 176.2 would give 177.
constexpr int32_t kY2[] = {39, 67, 94, 122, 150, 178, 205, 233, 261, 288};

// The coordinates must lie inside the image: outside it Qt warns and returns an invalid colour,
// which equals none of the reference colours, so a test with a wrong position fails rather than
// passing by chance.
QColor Pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// The cells of the initial grid, from the rounded edges above.
std::vector<SheetCell> InitialCells(int32_t startLabel) {
    // The start label is a zero-based index and also the number of labels used before it: with 5,
    // the cells 0 to 4 are marked used and cell 5 is the first free one; with 0 none is used, with
    // 40 the whole sheet is.
    std::vector<SheetCell> cells;
    for (int32_t i = 0; i < 40; ++i) {
        // Labels are numbered row by row, so the remainder by 4 is the column and the quotient is
        // the row: label 6 takes column 2 and row 1, that is X 105 to 153 and Y 38 to 67.
        cells.push_back({kX1[i % 4], kY1[i / 4], kX2[i % 4], kY2[i / 4], i < startLabel});
    }
    return cells;
}

// The sheet as the toolkit's rectangles draw it: each cell's outline on
// columns X1 and X2 - 1 and rows Y1 and Y2 - 1, its inside silver or white,
// later cells over earlier ones, all clipped to the 210 x 297 image.
QImage ModelSheet(const std::vector<SheetCell>& cells) {
    QImage sheet(210, 297, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined contents, so the white must be laid down
    // before the cells; the margins around the grid keep it and take part in the comparison.
    sheet.fill(kWhite);
    for (const SheetCell& cell : cells) {
        // The bounds are clipped here rather than in the cells, because some settings give cells
        // far beyond the sheet, such as a left margin of -500. The outline test below still uses
        // the unclipped edges, so a cell that runs off the paper shows no false border along the
        // image's edge.
        for (int y = std::max(cell.Y1, 0); y < std::min(cell.Y2, 297); ++y) {
            for (int x = std::max(cell.X1, 0); x < std::min(cell.X2, 210); ++x) {
                const bool outline =
                    x == cell.X1 || x == cell.X2 - 1 || y == cell.Y1 || y == cell.Y2 - 1;
                // The outline wins over the fill, and a later cell overwrites the pixels it shares
                // with an earlier one. For cells 0 and 1 column 58 is both the last of the first
                // and the first of the second; black meets black there, but where two columns
                // overlap the later inside can replace an earlier outline.
                sheet.setPixelColor(x, y, outline ? kBlack : cell.Used ? kSilver : kWhite);
            }
        }
    }
    return sheet;
}

// Where two images first differ, for the failure message.
std::string FirstDifference(const QImage& shown, const QImage& expected) {
    // The sizes are compared first because the loops take their bounds from the shown image and
    // would read outside a smaller expected one.
    if (shown.size() != expected.size()) {
        return "sizes differ";
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The scan goes row by row from the top, so the reported point is the topmost
            // difference and the leftmost in its row. The comparison takes the whole pixel value,
            // alpha included; the callers convert the shown image to the format of the model
            // beforehand.
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                return "first at " + std::to_string(x) + ", " + std::to_string(y);
            }
        }
    }
    return "none";
}

// How far a label preview may stray from its picture, in a colour channel of
// any pixel. The antialiasing of the glyphs' edges differs between Qt
// versions (6.4 and 6.8: at most 39 of 255), while a label drawn one pixel
// off moves some pixels by far more (shifting these pictures by one pixel:
// 195 to 255, in over a hundred pixels each), and so do a pixel of ink
// missing or too many, a wrong colour or another font size.
constexpr int kGlyphEdgeTolerance = 48;

// The largest difference of a colour channel between two images, and the
// first pixel where it is; -1 when their sizes differ.
struct ImageDifference {
    // Starting at -1 keeps "not comparable" apart from "identical", which is 0. A caller that
    // tests only for an upper limit would accept -1, so the lower limit has to be tested as well.
    int largest = -1;
    QPoint at;
};
// Both images are walked pixel by pixel and the worst single channel is kept, not a sum or a mean:
// one badly wrong pixel is enough to fail, while many faint differences at the edges of letters
// are not.
ImageDifference LargestDifference(const QImage& shown, const QImage& expected) {
    ImageDifference difference;
    if (shown.size() != expected.size()) {
        return difference;
    }
    difference.largest = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            // The three colour channels are taken separately and the largest gap counts: (200, 10,
            // 0) against (170, 20, 0) gives 30. Alpha plays no part.
            const int channel =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())});
            // The strict comparison keeps the first pixel in reading order among those that share
            // the largest difference, which makes the position in a failure message repeatable.
            if (channel > difference.largest) {
                difference = {channel, QPoint(x, y)};
            }
        }
    }
    return difference;
}

// A label preview as the window showed it once, with the Liberation fonts
// the build installs, and as it was checked by eye (tests/data/apercu). A
// deliberate change to the label drawing makes these pictures again, and
// they are looked at again.
QImage ExpectedLabel(const char* name) {
    // A picture that is not there gives a null image, and converting it leaves it null, so the
    // caller can tell a missing reference from a wrong drawing. The fixed format makes the pixels
    // comparable with those of the window whatever the PNG file's own depth.
    return QImage(QStringLiteral(PASTILLON_TEST_DATA "/apercu/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_RGB32);
}

// The text comes out as UTF-8, the encoding the accented French literals of these tests are
// compared in.
std::string TextOf(const QLabel* label) {
    return label->text().toStdString();
}

// Two QImages of different pixel formats are unequal even when they look the same, so pictures
// taken from the window pass through here before being compared with a model or a reference in the
// same format.
QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// What a failure calls a control: its name for a screen reader, or its caption.
std::string NameOf(const QWidget* control) {
    // The accessible name comes first for a button too; its caption is used only where no such
    // name was set, and may then still hold the "&" of its shortcut. Any other control without an
    // accessible name yields an empty string.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control);
        button != nullptr && control->accessibleName().isEmpty()) {
        return button->text().toStdString();
    }
    return control->accessibleName().toStdString();
}

// The common ground of the tests: one shown window working on the guardians' example file, with
// scripted answers in place of real dialogs. A test scripts its answers before the click that will
// ask for them, because the click does not return until the window has dealt with them. Changes
// made directly in the selection are followed by Reopen() where the window has to take them up.
class Window : public testing::Test {
protected:
    void SetUp() override {
        // The extraction is loaded before the window is made, so the first showing already has a
        // person to preview.
        Open(PASTILLON_EXAMPLES "/responsables.csv");
        window = std::make_unique<TFmarges>(dialogs, selection);
        window->show();
        // The wait lets the windowing system map the window first; the tests that read the frame
        // or grab pictures depend on it having really been shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override {
        // The window goes away before the script is checked, so a dialog asked for while it is
        // being destroyed would still be counted. The check in TearDown makes an answer left
        // unused fail the test, without each test having to look.
        window.reset();
        EXPECT_TRUE(dialogs.ScriptDone());
    }

    // The extraction at path, as the selection window opens it.
    void Open(const std::string& path) { selection.Load(LoadExtraction(path)); }

    // Opens the window again, as the main window does, and leaves it shown.
    void Reopen() {
        // Going through the button rather than hide() runs the window's own closing, then show()
        // runs its opening again; the tests use the pair to have ticks and newly loaded
        // extractions taken into account.
        window->XiButton5->click();
        // An ASSERT inside a helper leaves only the helper: the test that called it goes on, with
        // the failure recorded.
        ASSERT_TRUE(window->isHidden());
        window->show();
    }

    // The picture of the sheet has one pixel for each millimetre of the 210 x 297 paper, so the
    // coordinates can be read as millimetres. With the initial grid, (60, 40) is column (60 - 10)
    // / 47.5 = 1 and row (40 - 10) / 27.7 = 1, that is label 1 x 4 + 1 = 5.
    void ClickSheet(int x, int y) { QTest::mouseClick(window->IM, Qt::LeftButton, {}, {x, y}); }

    // The reference shows whatever the sheet is at the moment of use. A test that compares before
    // and after must take a QImage copy first, or it would compare the new picture with itself.
    const QImage& Sheet() { return window->IM->Picture(); }

    // The colour inside label i of the initial grid.
    QColor Inside(int32_t i) { return Pixel(Sheet(), kX1[i % 4] + 3, kY1[i / 4] + 3); }

    void ExpectLabelPreview(const char* name) {
        const QImage expected = ExpectedLabel(name);
        // A missing reference stops here with its name; going on would only report that the sizes
        // differ.
        ASSERT_FALSE(expected.isNull()) << name;
        const ImageDifference difference = LargestDifference(Rgb(window->MET->Picture()), expected);
        // When the sizes differ the difference is -1, which the upper limit alone would let
        // through; hence the two checks together.
        EXPECT_GE(difference.largest, 0) << name << ": sizes differ";
        EXPECT_LE(difference.largest, kGlyphEdgeTolerance)
            << name << ": " << difference.largest << " at " << difference.at.x() << ", "
            << difference.at.y();
    }

    // The dialogs and the selection are declared before the window that is built on them. Members
    // are destroyed in reverse order, so the window can never outlive what it refers to, even when
    // a test replaces it by a new one.
    ScriptedDialogs dialogs;
    SelectionModel selection;
    std::unique_ptr<TFmarges> window;
};

TEST_F(Window, ControlsStandWhereTheyBelongWithTheirTextsAndFonts) {
    EXPECT_EQ(window->windowTitle(), Utf8("Configuration de l'impression"));
    // Below the label preview's band the options, the notes, what the job
    // makes, two buttons and the sheet, within 665 pixels: a school laptop's
    // screen. The letters' column on the right of the designed 397 pixels.
    EXPECT_EQ(window->size(), QSize(590, 665));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window->font().pixelSize(), 11);

    // One row of the table below. The rectangle is relative to the control's parent, as geometry()
    // gives it: a field at (80, 24) in the box at (8, 8) stands at (88, 32) in the window. An
    // empty text demands an empty caption, whereas nullptr skips the check; for the tooltip,
    // nullptr demands that there is none.
    struct Place {
        QWidget* control;
        QRect rect;
        const char* text; // caption or edit text; nullptr: none to check
        const char* tip;  // nullptr: no tooltip
        int pixels;       // font height in pixels; 0: not checked
    };
    TFmarges& w = *window;
    const char* const fontTip = "Choix de la police d'impression";
    // The notes that are empty at the start still have a place. LFoyer and Avis both begin at y
    // 599: the first has height 0 while it has nothing to say, so the second stands directly in
    // its place.
    const Place places[] = {
        {w.Label10, {176, 16, 209, 17}, "Etiquette de départ", nullptr, 16},
        {w.IM, {176, 40, 210, 297}, nullptr, "Cliquez pour choisir l'étiquette de départ", 0},
        {w.GroupBox1, {8, 8, 161, 129}, "Marges (mm)", nullptr, 16},
        {w.Label2, {8, 26, 73, 25}, "Gauche : ", nullptr, 16},
        {w.Label3, {8, 50, 73, 25}, "Droite : ", nullptr, 16},
        {w.Label4, {8, 74, 73, 25}, "Haut : ", nullptr, 16},
        {w.Label5, {8, 98, 73, 25}, "Bas : ", nullptr, 16},
        {w.MG, {80, 24, 49, 24}, "10", nullptr, 13},
        {w.MD, {80, 48, 49, 24}, "10", nullptr, 13},
        {w.MH, {80, 72, 49, 24}, "10", nullptr, 13},
        {w.MB, {80, 96, 49, 24}, "10", nullptr, 13},
        {w.UpDown3, {129, 24, 20, 24}, nullptr, nullptr, 0},
        {w.UpDown4, {129, 48, 20, 24}, nullptr, nullptr, 0},
        {w.UpDown5, {129, 72, 20, 24}, nullptr, nullptr, 0},
        {w.UpDown6, {129, 96, 20, 24}, nullptr, nullptr, 0},
        {w.GroupBox2, {8, 136, 161, 81}, "Etiquettes", nullptr, 16},
        {w.Label7, {8, 26, 89, 25}, "En largeur : ", nullptr, 16},
        {w.Label8, {8, 50, 89, 25}, "En hauteur : ", nullptr, 16},
        {w.EL, {96, 25, 33, 24}, "4", nullptr, 13},
        {w.UpDown1, {129, 25, 20, 24}, nullptr, nullptr, 0},
        {w.EH, {96, 49, 33, 24}, "10", nullptr, 13},
        {w.UpDown2, {129, 49, 20, 24}, nullptr, nullptr, 0},
        {w.GroupBox3, {8, 216, 161, 121}, "Polices", nullptr, 16},
        {w.XiButton1, {8, 24, 25, 19}, "1", fontTip, 0},
        {w.P2, {8, 56, 25, 19}, "2", fontTip, 0},
        {w.P3, {8, 88, 25, 19}, "3", fontTip, 0},
        {w.Label1, {40, 24, 81, 25}, "Ligne 1", nullptr, 19},
        {w.Label6, {40, 56, 89, 25}, "Ligne 2", nullptr, 19},
        {w.Label9, {40, 88, 89, 25}, "Ligne 3", nullptr, 19},
        {w.Bal, {120, 16, 33, 33}, nullptr, nullptr, 0},
        {w.AL2, {136, 56, 17, 25}, "", nullptr, 0},
        {w.AL3, {136, 88, 17, 25}, "", nullptr, 0},
        {w.AG, {184, 64, 28, 26}, nullptr, nullptr, 0},
        {w.AC, {216, 64, 28, 26}, nullptr, nullptr, 0},
        {w.AD, {248, 64, 28, 26}, nullptr, nullptr, 0},
        {w.XiButton2, {8, 344, 81, 25}, "Charger", "Charger un profil d'impression", 0},
        {w.XiButton3, {96, 344, 81, 25}, "Sauver", "Enregistrer le profil d'impression", 0},
        {w.Pimp, {184, 344, 145, 25}, "IMPRIMER", "Lancer l'impression des étiquettes", 0},
        {w.XiButton5, {336, 344, 49, 25}, "OK", "Fermer la fenêtre", 0},
        {w.Bevel1, {8, 368, 377, 9}, nullptr, nullptr, 0},
        {w.Options, {8, 578, 381, 20}, nullptr, nullptr, 0},
        {w.CFoyer,
         {0, 0, 169, 20},
         "&Une étiquette par foyer",
         "Une seule étiquette pour les responsables qui ont la même adresse",
         14},
        {w.CCivilite,
         {172, 0, 77, 20},
         "&Civilité",
         "La ligne 1 commence par la civilité (M., Mme)",
         14},
        {w.COrdre,
         {252, 0, 129, 20},
         "&Mme et M.",
         "Un couple s'écrit « Mme et M. », et non « M. et Mme »",
         14},
        {w.LFoyer, {8, 599, 381, 0}, "", nullptr, 11},
        {w.GroupBox5, {397, 8, 185, 134}, "Courrier", nullptr, 16},
        {w.CNorme,
         {8, 22, 169, 21},
         "&Norme postale",
         "L'adresse écrite et vérifiée comme La Poste la demande (Alt+N)",
         14},
        {w.CNomFamille,
         {8, 44, 169, 21},
         "Nom de &famille",
         "Le nom de famille au lieu du nom d'usage (Alt+F)",
         14},
        {w.LEtiquettes, {8, 68, 169, 18}, "Étiquettes :", nullptr, 14},
        {w.RNoms,
         {16, 86, 161, 21},
         "noms des élè&ves",
         "Élèves : une étiquette par élève, à son nom (Alt+V)",
         14},
        {w.RAdresses,
         {16, 108, 161, 21},
         "adresses des famille&s",
         "Élèves : une étiquette par adresse de la famille, « Aux parents de … » (Alt+S)",
         14},
        {w.LCourrier, {405, 148, 177, 189}, "", nullptr, 11},
        {w.Avis, {8, 599, 381, 26}, "", nullptr, 11},
        {w.Resume, {8, 626, 312, 15}, nullptr, nullptr, 13},
        {w.Fichier, {324, 626, 258, 15}, nullptr, "responsables.csv", 11},
        {w.Apercu,
         {8, 641, 81, 24},
         "&Aperçu",
         "Voir toutes les planches avant de les imprimer (Alt+A)",
         0},
        {w.Reglage,
         {95, 641, 177, 24},
         "&Réglage de l'imprimante",
         "Régler le décalage et l'échelle d'une imprimante (Alt+R)",
         0},
        {w.LPlanche, {278, 641, 46, 24}, "&Planche :", nullptr, 11},
        {w.EPlanche,
         {324, 641, 258, 24},
         "4 × 10 étiquettes de 47,5 × 27,7 mm",
         "Planche : 4 × 10 étiquettes de 47,5 × 27,7 mm",
         13},
    };
    for (const Place& place : places) {
        // The class name tells the controls apart in a failure message, since many rows have no
        // text of their own.
        const std::string name = place.control->metaObject()->className();
        QRect shown = place.control->geometry();
        // The left edge is brought back to the designed one only when it lies further left, and
        // setLeft() keeps the right edge. A caption designed from 8 and shown from 4 passes if it
        // ends at the same place; one that begins too far right, or ends elsewhere, still fails.
        if (auto* label = qobject_cast<QLabel*>(place.control);
            label != nullptr && (label->alignment() & Qt::AlignRight)) {
            // A right-aligned caption may grow to the left where a face runs wide.
            shown.setLeft(std::max(shown.left(), place.rect.left()));
        }
        EXPECT_EQ(shown, place.rect) << name << " " << (place.text ? place.text : "");
        if (place.text != nullptr) {
            // The text stays empty when the control is none of the four kinds, so a row that gives
            // a caption for such a control fails instead of being passed over. Check boxes and
            // radio buttons are taken by the last case, as abstract buttons.
            QString text;
            if (auto* label = qobject_cast<QLabel*>(place.control)) {
                text = label->text();
            } else if (auto* box = qobject_cast<QGroupBox*>(place.control)) {
                text = box->title();
            } else if (auto* edit = qobject_cast<QLineEdit*>(place.control)) {
                text = edit->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(place.control)) {
                text = button->text();
            }
            EXPECT_EQ(text, Utf8(place.text)) << name;
        }
        // Checked for every row, including those without a tip: a tooltip that appears where none
        // was designed is a failure too.
        EXPECT_EQ(place.control->toolTip(), place.tip ? Utf8(place.tip) : QString())
            << name << " " << (place.text ? place.text : "");
        if (place.pixels > 0) {
            EXPECT_EQ(place.control->font().pixelSize(), place.pixels)
                << name << " " << (place.text ? place.text : "");
        }
    }
    // These three pictures are never seen themselves: they hold the glyphs that the alignment
    // button shows in turn, as the test of that button compares them.
    for (TImage* picture : {w.AG, w.AC, w.AD}) {
        EXPECT_TRUE(picture->isHidden());
    }
    EXPECT_TRUE(w.AL2->isChecked());
    EXPECT_TRUE(w.AL3->isChecked());
    EXPECT_FALSE(w.CFoyer->isChecked());
    EXPECT_FALSE(w.CCivilite->isChecked());
    EXPECT_FALSE(w.COrdre->isChecked());
    EXPECT_FALSE(w.CNorme->isChecked());
    EXPECT_FALSE(w.CNomFamille->isChecked());
    EXPECT_TRUE(w.RNoms->isChecked());
    // Every caption of the column whole in its place.
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             w.CNorme, w.CNomFamille, w.RNoms, w.RAdresses}) {
        // The size hint is the width the caption asks for in the current font, so a font or a
        // translation that needs more than the column offers fails here rather than being cut on
        // screen.
        EXPECT_LE(option->sizeHint().width(), option->width()) << FromQString(option->text());
    }
    // Nothing below the band of the label preview but the options, and all
    // of it within the window.
    EXPECT_GE(w.Options->y(), kLabelBandTop + kLabelBandHeight);
    for (QWidget* below : std::initializer_list<QWidget*>{w.Options, w.LFoyer, w.Avis, w.Resume,
                                                          w.Apercu, w.Reglage, w.Fichier}) {
        // QRect::bottom() is the last row inside the rectangle, not the one after it, hence the
        // height minus one: a button at y 641 and 24 high ends on row 664, the last of a window
        // 665 high.
        EXPECT_LE(below->geometry().bottom(), w.height() - 1) << below->metaObject()->className();
    }
    EXPECT_EQ(w.IM->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.Bal->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(w.Bal->Flat());
    for (TEdit* edit : {w.MG, w.MD, w.MH, w.MB, w.EL, w.EH}) {
        EXPECT_EQ(edit->maxLength(), 6);
    }
}

// The order the design gives each container's controls, as tab indices,
// written here as the controls stand on screen, row by row: a box is gone
// through where it stands among the window's own controls. The guardians'
// options and the two buttons below the label preview come last, as the user
// meets them. Tab is pressed as the user presses it, from the first control
// to the last, and Shift+Tab back.
TEST_F(Window, TabGoesThroughTheBoxesAndButtonsInTheDesignsOrder) {
    TFmarges& w = *window;
    using Tabs = std::vector<std::pair<int, QWidget*>>;
    // Each container is mapped to its own controls with their tab indices. The entries are written
    // as they stand on screen, so their order here means nothing: the first number of each pair
    // decides. Boxes are both an entry of the window and a key of their own.
    const std::map<QWidget*, Tabs> tabs = {
        {&w,
         {{0, w.GroupBox1},
          {4, w.IM},
          {1, w.GroupBox2},
          {2, w.EPlanche}, // the sheet by its reference, after its own settings
          {3, w.GroupBox3},
          {5, w.XiButton2},
          {6, w.XiButton3},
          {8, w.Pimp},
          {7, w.XiButton5},
          {9, w.Options},
          {10, w.GroupBox5},
          {11, w.Apercu},
          {12, w.Reglage}}},
        // The up-downs are no stops: each edit's own arrow keys step it.
        {w.GroupBox1, {{0, w.MG}, {1, w.MD}, {2, w.MH}, {3, w.MB}}},
        {w.GroupBox2, {{0, w.EL}, {1, w.EH}}},
        // The alignment button, above the line switches, after them.
        {w.GroupBox3, {{0, w.XiButton1}, {5, w.Bal}, {1, w.P2}, {3, w.AL2}, {2, w.P3}, {4, w.AL3}}},
        {w.Options, {{0, w.CFoyer}, {1, w.CCivilite}, {2, w.COrdre}}},
        // The pupils' choice, off for these guardians, is no stop here.
        {w.GroupBox5, {{0, w.CNorme}, {1, w.CNomFamille}}},
    };
    std::vector<QWidget*> expected;
    // Flattens the nested boxes into one list of stops, depth first. It is a std::function and not
    // a plain auto lambda because it calls itself by name.
    const std::function<void(QWidget*)> goThrough = [&](QWidget* container) {
        Tabs inOrder = tabs.at(container);
        // Pairs sort by their first member, the tab index. The indices within one container are
        // distinct, so the pointer, whose order would be arbitrary, never has to decide.
        std::sort(inOrder.begin(), inOrder.end());
        for (const auto& [tab, control] : inOrder) {
            // A control that is a key of the map is a box: it is replaced by what it contains and
            // is no stop itself. Index 2 of the window, for instance, comes after the four margins
            // and both grid fields have been listed.
            if (tabs.count(control) > 0) {
                goThrough(control);
            } else {
                expected.push_back(control);
            }
        }
    };
    goThrough(&w);

    // Without an active window there is no focus widget to send the keys to.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    expected.front()->setFocus(Qt::TabFocusReason);
    // The key goes to whatever really has the focus, not to the control expected to have it, as
    // for a user. One wrong stop may therefore make the following ones fail too: the first message
    // is the one to read.
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i])
            << "Tab after " << NameOf(expected[i - 1]);
    }
    // The index runs from the last stop down to 1 and the control before it is expected, so the
    // unsigned counter ends at 0 without wrapping round.
    for (std::size_t i = expected.size() - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected[i - 1])
            << "Shift+Tab from " << NameOf(expected[i]);
    }
}

TEST_F(Window, TabPassesTheUpDownsAndEachEditsArrowsStepItsOwnNumber) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // From the last margin one Tab must land on the first grid field: the up-down beside the
    // margin is passed over. Three steps back then lead over the same fields to the right margin.
    window->MB->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->MB, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->EL);
    QTest::keyClick(window->EL, Qt::Key_Backtab);
    QTest::keyClick(window->MB, Qt::Key_Backtab);
    QTest::keyClick(window->MH, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), window->MD);

    // The arrow steps the field that has the focus, from 10 to 11, and the neighbouring margin
    // keeps its 10; the opposite arrow brings back the first value.
    QTest::keyClick(window->MD, Qt::Key_Up);
    EXPECT_EQ(window->MD->text(), QStringLiteral("11"));
    EXPECT_EQ(window->MG->text(), QStringLiteral("10"));
    QTest::keyClick(window->MD, Qt::Key_Down);
    EXPECT_EQ(window->MD->text(), QStringLiteral("10"));
}

TEST_F(Window, ReturnAndSpaceClickTheFocusedButtons) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The focus is set for the first button only. The later keys are sent straight to their
    // buttons, so what is tested is the reaction to the key and not the way the focus got there.
    window->Bal->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->Bal, Qt::Key_Return);
    EXPECT_EQ(window->Setup.Lines.Alignment, kAlignCentre);
    QTest::keyClick(window->Bal, Qt::Key_Space);
    EXPECT_EQ(window->Setup.Lines.Alignment, kAlignRight);
    // The empty answer stands for a cancelled font dialog. It must be scripted before the key,
    // because the dialog is asked for while the key is being handled.
    dialogs.ExpectFont(std::nullopt);
    QTest::keyClick(window->XiButton1, Qt::Key_Return);
    QTest::keyClick(window->XiButton5, Qt::Key_Space);
    EXPECT_TRUE(window->isHidden());
}

TEST_F(Window, EveryControlBearsANameForAScreenReader) {
    // A number field and the arrows beside it bear the same name, since a reader that lands on
    // either has to say which number it is about. The list is a sample with at least one control
    // of each sort.
    const std::pair<QWidget*, const char*> names[] = {
        {window->MG, "Marge gauche"},
        {window->UpDown3, "Marge gauche"},
        {window->MB, "Marge basse"},
        {window->UpDown6, "Marge basse"},
        {window->EL, "Etiquettes en largeur"},
        {window->UpDown2, "Etiquettes en hauteur"},
        {window->P2, "Police de la ligne 2"},
        {window->AL3, "Imprimer la ligne 3"},
        {window->Bal, "Alignement des lignes"},
        {window->XiButton2, "Charger"},
        {window->Pimp, "IMPRIMER"},
        {window->IM, "Etiquette de départ"},
        {window->MET, "Aperçu de l'étiquette"},
    };
    for (const auto& [control, name] : names) {
        // The name is asked through the accessibility interface, as a screen reader would, so a
        // name that comes from the caption counts just as one set explicitly.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(spoken, nullptr) << name;
        EXPECT_EQ(spoken->text(QAccessible::Name), Utf8(name));
    }
}

TEST_F(Window, TheAlignmentButtonLeftUnderThePointerIsFlatAtTheNextShowing) {
    // The event is made by hand, since moving the real pointer would depend on the platform and on
    // where the pointer happened to be. No leave event follows: this is the state of a button
    // whose window closes under the pointer.
    QEnterEvent enter(QPointF(5, 5), window->Bal->mapToGlobal(QPointF(5, 5)),
                      window->Bal->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(window->Bal, &enter);
    const QImage hovered = window->Bal->grab().toImage();
    // The two points, the corner and a point near the middle of the top edge, differ when the
    // hover frame is drawn and are alike when the button is flat. Asserting the difference first
    // proves that the later equality has something to show.
    ASSERT_NE(hovered.pixel(0, 0), hovered.pixel(16, 1)) << "the hover look shows a frame";
    Reopen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage shown = window->Bal->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), shown.pixel(16, 1));
}

TEST_F(Window, InitialSheetHasFortyFreeLabelsWhereTheRoundingPutsThem) {
    // The sizes follow from the paper and the margins of 10: (210 - 20) / 4 = 47.5 and (297 - 20)
    // / 10 = 27.7. The height has no exact float, so the nearest one is compared, written out as a
    // double; the width is exact.
    EXPECT_EQ(window->Setup.Layout.LabelWidth, 47.5f);
    EXPECT_EQ(static_cast<double>(window->Setup.Layout.LabelHeight), 27.700000762939453);
    ASSERT_EQ(Sheet().size(), QSize(210, 297));
    const QImage expected = ModelSheet(InitialCells(0));
    // The whole picture is compared, margins included, so a stray pixel anywhere fails and its
    // position is given in the message.
    EXPECT_EQ(Rgb(Sheet()), expected) << FirstDifference(Rgb(Sheet()), expected);
    // The first and last rows and columns, where no later label covers them.
    EXPECT_EQ(Pixel(Sheet(), 10, 20), kBlack);
    // The pairs straddle the edges of the grid: column 10 is its first and column 200 its last,
    // because the right edge 201 is exclusive. They repeat part of the comparison above with plain
    // numbers, so an error in the model itself would show.
    EXPECT_EQ(Pixel(Sheet(), 9, 20), kWhite);
    EXPECT_EQ(Pixel(Sheet(), 200, 280), kBlack);
    EXPECT_EQ(Pixel(Sheet(), 201, 280), kWhite);
    EXPECT_EQ(Pixel(Sheet(), 100, 10), kBlack);
    EXPECT_EQ(Pixel(Sheet(), 100, 287), kBlack);
    EXPECT_EQ(Pixel(Sheet(), 100, 288), kWhite);
}

TEST_F(Window, LabelPreviewIsCentredInItsBandAndShowsTheFirstPerson) {
    // The frame the platform reports once the window is shown.
    // The part of the sheet and the label, without the letters' column.
    const int frame = window->frameGeometry().width() - window->width();
    ASSERT_GE(frame, 0);
    // Where the platform reports no frame, as one without window decorations does, three pixels a
    // side are counted instead, which gives 403. The width of the letters' column is left out, so
    // the label stays centred over the older part of the window.
    EXPECT_EQ(window->OuterWidth(), 397 + (frame > 0 ? frame : 6));
    // A label of 47.5 x 27.7 mm fills the band's height of 190 pixels, and its width follows in
    // proportion: 190 / 27.7 x 47.5 = 325.8, hence 326.
    EXPECT_EQ(window->MET->geometry(), QRect((window->OuterWidth() - 326) / 2, 384, 326, 190));
    EXPECT_EQ(window->MET->Picture().size(), QSize(326, 190));
    ExpectLabelPreview("responsable-1");

    window->EL->setText(QStringLiteral("1"));
    window->EH->setText(QStringLiteral("20"));
    // Now the width is the limit: 190 mm become 380 pixels, two per millimetre, and the height of
    // 277 / 20 = 13.85 mm becomes 28. The label is centred in the band from top to bottom as well:
    // 384 + (190 - 28) / 2 = 465.
    EXPECT_EQ(window->MET->geometry(), QRect((window->OuterWidth() - 380) / 2, 465, 380, 28));
    ExpectLabelPreview("responsable-1-etroite");
}

TEST_F(Window, WithoutAReportedFrameThreePixelsASideAreCounted) {
    // This second window is never shown, so it has no frame to report; it works on the same
    // selection as the first.
    TFmarges hidden(dialogs, selection);
    EXPECT_EQ(hidden.OuterWidth(), 403);
    // Nothing has drawn the label yet for a window that was not shown, so the test asks for it.
    // The left edge is (403 - 326) / 2 = 38 in whole numbers.
    hidden.DrawPreview();
    EXPECT_EQ(hidden.MET->geometry(), QRect(38, 384, 326, 190));
}

TEST_F(Window, UsedLabelsAreShadedUpToTheStartLabel) {
    // The three values are the ends and a case between them: no label used, the first row and one
    // more, and the whole sheet used with no free label left.
    for (int32_t start : {0, 5, 40}) {
        // Writing the field directly does not redraw anything, unlike a click, so DrawPreview()
        // has to be called before the pixels are read.
        window->Setup.StartLabel = start;
        window->DrawPreview();
        const QImage expected = ModelSheet(InitialCells(start));
        EXPECT_EQ(Rgb(Sheet()), expected)
            << start << ": " << FirstDifference(Rgb(Sheet()), expected);
    }
}

TEST_F(Window, AClickOnTheSheetChoosesTheStartLabel) {
    ClickSheet(60, 40);
    EXPECT_EQ(window->SheetClickPoint, QPoint(60, 40));
    EXPECT_EQ(window->Setup.StartLabel, 5);
    // The label before the chosen one has become used and the chosen one is still free: the
    // boundary lies exactly between the two. Inside() looks three pixels in from the corner,
    // beyond the outline and the columns shared with a neighbour.
    EXPECT_EQ(Inside(4), kSilver);
    EXPECT_EQ(Inside(5), kWhite);

    ClickSheet(205, 100); // right of the grid
    EXPECT_EQ(window->Setup.StartLabel, 5);
    ClickSheet(100, 290); // below it
    EXPECT_EQ(window->Setup.StartLabel, 5);
    // A point in the top or left margin counts as the first row or column, whereas one beyond the
    // right or bottom edge is ignored, as the two clicks before show. The start label goes from 5
    // to 0.
    ClickSheet(5, 5); // in the top-left margin: column 0, row 0
    EXPECT_EQ(window->Setup.StartLabel, 0);
    EXPECT_EQ(Inside(0), kWhite);

    // Any button sets the point; only a left click chooses.
    QTest::mousePress(window->IM, Qt::RightButton, {}, {150, 280});
    QTest::mouseRelease(window->IM, Qt::RightButton, {}, {150, 280});
    // A left click at this point would have chosen label 9 x 4 + 2 = 38, so the 0 that stays shows
    // that the right button chose nothing even though the point was recorded.
    EXPECT_EQ(window->SheetClickPoint, QPoint(150, 280));
    EXPECT_EQ(window->Setup.StartLabel, 0);
}

TEST_F(Window, MarginTextsAreReadAsWholeNumbersAndKeptAsTyped) {
    // A start label other than 0 is set first, since with 0 there would be no telling "kept" from
    // "reset".
    window->Setup.StartLabel = 7;
    window->MG->setText(QStringLiteral("12a"));
    EXPECT_EQ(window->Setup.StartLabel, 7); // a margin uses no label
    EXPECT_EQ(window->Setup.Layout.MarginLeft, Length::Mm(12));
    // The texts show how a margin is read: "$1F" is hexadecimal, 16 + 15 = 31; "-5a" with its
    // trailing letter counts as 5; an empty field counts as 0. The earlier "12a" gave 12. The
    // field itself keeps what was typed.
    window->MD->setText(QStringLiteral("$1F"));
    window->MH->setText(QStringLiteral("-5a"));
    window->MB->setText(QString());
    EXPECT_EQ(window->Setup.Layout.MarginRight, Length::Mm(31));
    EXPECT_EQ(window->Setup.Layout.MarginTop, Length::Mm(5));
    EXPECT_EQ(window->Setup.Layout.MarginBottom, Length::Mm(0));
    EXPECT_EQ(window->MG->text(), QStringLiteral("12a"));
    // The width available is 210 - 12 - 31 = 167, divided by 4 columns. The division is done in
    // long double and rounded once to float, so that the expected value is the nearest float to
    // 41.75 and can be compared exactly.
    EXPECT_EQ(window->Setup.Layout.LabelWidth, static_cast<float>(167.0L / 4));
    // The sheet follows: the first column now starts at 12.
    EXPECT_EQ(Pixel(Sheet(), 12, 20), kBlack);
    // Together with the pixel beside it this fixes the edge to the exact column: the paper is
    // white up to 11 and the outline begins at 12.
    EXPECT_EQ(Pixel(Sheet(), 11, 20), kWhite);
}

TEST_F(Window, GridTextsOutsideTheirRangeKeepTheLastColumns) {
    // 12 and 0 are refused: the layout keeps its 4 columns while the field shows what was typed.
    // The text and the layout may therefore disagree, and code that needs the number of columns
    // must take it from the layout.
    window->EL->setText(QStringLiteral("12"));
    EXPECT_EQ(window->Setup.Layout.Columns, 4);
    EXPECT_EQ(window->EL->text(), QStringLiteral("12"));
    window->EL->setText(QStringLiteral("0"));
    EXPECT_EQ(window->Setup.Layout.Columns, 4);
    window->Setup.StartLabel = 9;
    // An accepted number replaces the columns, and since label 9 would then lie elsewhere on the
    // sheet, the start goes back to 0. The width becomes 190 / 7, about 27.14 mm.
    window->EL->setText(QStringLiteral("7"));
    EXPECT_EQ(window->Setup.Layout.Columns, 7);
    EXPECT_EQ(window->Setup.StartLabel, 0);
    EXPECT_EQ(window->Setup.Layout.LabelWidth, static_cast<float>(190.0L / 7));
}

TEST_F(Window, SteppingStopsAtTheEndsOfTheRange) {
    // 100 is where the arrows stop for a margin. It binds the arrows and not the typed text:
    // another test types 110 and has it taken.
    window->MG->setText(QStringLiteral("100"));
    QTest::mouseClick(window->UpDown3->Up, Qt::LeftButton);
    EXPECT_EQ(window->MG->text(), QStringLiteral("100"));
    EXPECT_EQ(window->Setup.Layout.MarginLeft, Length::Mm(100));
    // At the lower end of the columns the arrow leaves 1, so stepping can never produce a grid
    // without columns.
    window->EL->setText(QStringLiteral("1"));
    QTest::mouseClick(window->UpDown1->Down, Qt::LeftButton);
    EXPECT_EQ(window->EL->text(), QStringLiteral("1"));
    EXPECT_EQ(window->Setup.Layout.Columns, 1);

    window->Setup.StartLabel = 3;
    // A step of the arrows behaves like typing: the text, the layout and the start label change
    // together, here from 10 rows to 11.
    QTest::mouseClick(window->UpDown2->Up, Qt::LeftButton);
    EXPECT_EQ(window->EH->text(), QStringLiteral("11"));
    EXPECT_EQ(window->Setup.Layout.Rows, 11);
    EXPECT_EQ(window->Setup.StartLabel, 0);
}

TEST_F(Window, TheAlignmentButtonCyclesItsPictureAndTheLines) {
    // The expected glyphs are taken from the hidden pictures, so the test holds whatever the
    // drawings look like; it checks which of the three is shown for each alignment.
    const QImage left = window->AG->Picture();
    EXPECT_EQ(window->Bal->Glyph(), left);
    const QImage sheet = Sheet();
    const QImage before = window->MET->Picture();
    QTest::mouseClick(window->Bal, Qt::LeftButton);
    EXPECT_EQ(window->Setup.Lines.Alignment, kAlignCentre);
    EXPECT_EQ(window->Bal->Glyph(), window->AC->Picture());
    // The alignment concerns the text in a label and not the grid, so the sheet must be the same
    // to the pixel while the label changes.
    EXPECT_EQ(Sheet(), sheet);
    EXPECT_NE(window->MET->Picture(), before);
    ExpectLabelPreview("responsable-1-centre");
    QTest::mouseClick(window->Bal, Qt::LeftButton);
    EXPECT_EQ(window->Setup.Lines.Alignment, kAlignRight);
    EXPECT_EQ(window->Bal->Glyph(), window->AD->Picture());
    ExpectLabelPreview("responsable-1-droite");
    QTest::mouseClick(window->Bal, Qt::LeftButton);
    EXPECT_EQ(window->Setup.Lines.Alignment, kAlignLeft);
    EXPECT_EQ(window->Bal->Glyph(), left);
    // After three clicks the circle is closed. This comparison may be exact, unlike the one with
    // the stored pictures, because both images were drawn in the same run with the same fonts.
    EXPECT_EQ(window->MET->Picture(), before);
}

TEST_F(Window, TheLineSwitchesRedrawOnlyTheLabel) {
    const QImage sheet = Sheet();
    QTest::mouseClick(window->AL2, Qt::LeftButton);
    EXPECT_FALSE(window->AL2->isChecked());
    EXPECT_EQ(Sheet(), sheet);
    ExpectLabelPreview("responsable-1-sans-ligne2");
    QTest::mouseClick(window->AL3, Qt::LeftButton);
    ExpectLabelPreview("responsable-1-ligne1");
}

TEST_F(Window, ABoldRedFontShowsInTheSampleAndTheLabelAtTheirOwnSizes) {
    FontDescription chosen;
    chosen.face = "Liberation Serif";
    chosen.size = 30;
    chosen.bold = true;
    // The lowest byte of the colour is the red part: 0x0000FF is pure red, which the sample shows
    // as QColor(255, 0, 0), and not blue.
    chosen.color = 0x0000FF;
    dialogs.ExpectFont(chosen);
    // A start label is set and the sheet copied so that the test can show that the choice of a
    // font touches neither.
    window->Setup.StartLabel = 6;
    window->DrawPreview();
    const QImage sheet = Sheet();
    QTest::mouseClick(window->XiButton1, Qt::LeftButton);
    ASSERT_EQ(dialogs.FontRequests().size(), 1u);
    // The dialog is given the line's present font, here still the default one, so the user changes
    // it from where it stands.
    EXPECT_EQ(dialogs.FontRequests()[0], FontDescription{});
    EXPECT_EQ(window->Setup.Lines.LineFont[0], chosen);
    const QFont sample = window->Label1->font();
    EXPECT_EQ(sample.family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(sample.bold());
    // The sample keeps its own 14 points although 30 were chosen; the chosen size stays in the
    // set-up as it was given, as the check of the whole font description shows.
    EXPECT_EQ(sample.pointSize(), 14);
    EXPECT_EQ(window->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(window->Setup.StartLabel, 6);
    EXPECT_EQ(Sheet(), sheet);
    ExpectLabelPreview("responsable-1-gras-rouge");
    // The 30 points play no part: the same font at 15 points shows the same label.
    FontDescription fifteen = chosen;
    fifteen.size = 15;
    dialogs.ExpectFont(fifteen);
    QTest::mouseClick(window->XiButton1, Qt::LeftButton);
    EXPECT_EQ(window->Setup.Lines.LineFont[0], fifteen);
    ExpectLabelPreview("responsable-1-gras-rouge");
    // The comparison with the stored picture allows small differences of colour, so the red is
    // looked for separately: at least one pixel must be pure red, as the middle of a bold stroke
    // is.
    bool red = false;
    const QImage label = Rgb(window->MET->Picture());
    for (int y = 0; y < label.height() && !red; ++y) {
        for (int x = 0; x < label.width() && !red; ++x) {
            red = label.pixelColor(x, y) == QColor(255, 0, 0);
        }
    }
    EXPECT_TRUE(red);

    // A cancelled dialog changes nothing.
    dialogs.ExpectFont(std::nullopt);
    QTest::mouseClick(window->P3, Qt::LeftButton);
    // The third line never had a font chosen, so it must still have the default description, and
    // its sample the size it had when the window was made.
    EXPECT_EQ(window->Setup.Lines.LineFont[2], FontDescription{});
    EXPECT_EQ(window->Label9->font().pixelSize(), 19);
}

TEST_F(Window, ThePreviewPersonFollowsTheTicksWhenTheWindowOpens) {
    // Two rows are ticked so that the lower one must win. The number in the picture's name counts
    // from one, so row 3 is "responsable-4".
    selection.SetPersonTicked(3, true);
    selection.SetPersonTicked(5, true);
    Reopen();
    EXPECT_EQ(window->PreviewPerson, 3);
    ExpectLabelPreview("responsable-4");
    selection.SetPersonTicked(3, false);
    selection.SetPersonTicked(5, false);
    Reopen();
    // With nothing ticked there is still a label to show: the first row of the extraction.
    EXPECT_EQ(window->PreviewPerson, 0);
}

TEST_F(Window, ThePreviewPersonOfATickedClassIsItsFirstRow) {
    Open(PASTILLON_EXAMPLES "/eleves.csv");
    // The view is switched before the ticks, since the classes' names used below are the entries
    // of that view.
    selection.Show(SelectionView::Classes);
    ASSERT_EQ(selection.ShownView(), SelectionView::Classes);
    // The first class, after the first, whose first pupil is not row 0.
    int32_t first = -1;
    // Entry 0 is left out and the search goes on while the class found begins at row 0. A class
    // whose first pupil is on row 0 would prove nothing, as 0 is also the row previewed when
    // nothing is ticked.
    for (int32_t entry = 1;
         entry < static_cast<int32_t>(selection.ClassNames().size()) && first <= 0; ++entry) {
        // Put back to -1 for each class, because the inner loop runs only while it is negative:
        // after a class that began at row 0 it would otherwise never look at the next one.
        first = -1;
        const Extraction& extraction = selection.CurrentExtraction();
        for (int32_t row = 0; row < extraction.PersonCount() && first < 0; ++row) {
            if (RowIsInClass(extraction, row,
                             selection.ClassNames()[static_cast<std::size_t>(entry)])) {
                first = row;
            }
        }
        if (first > 0) {
            selection.SetClassTicked(entry, true);
        }
    }
    // Guards the premise: should the example file no longer hold such a class, the test stops here
    // instead of passing without having tested anything.
    ASSERT_GT(first, 0);
    Reopen();
    EXPECT_EQ(window->PreviewPerson, first);
    ExpectLabelPreview("eleve-ce2-cm1");
}

TEST_F(Window, ClosingAndReopeningKeepsEverything) {
    ClickSheet(60, 40);
    QTest::mouseClick(window->Bal, Qt::LeftButton);
    QTest::mouseClick(window->AL2, Qt::LeftButton);
    FontDescription italic;
    italic.italic = true;
    dialogs.ExpectFont(italic);
    QTest::mouseClick(window->P2, Qt::LeftButton);
    // Copies taken after the last change, so that the comparison after reopening covers the start
    // label, alignment, line switch and font at once.
    const QImage sheet = Sheet();
    const QImage label = window->MET->Picture();
    Reopen();
    EXPECT_EQ(window->Setup.StartLabel, 5);
    EXPECT_EQ(window->Setup.Lines.Alignment, kAlignCentre);
    EXPECT_FALSE(window->AL2->isChecked());
    EXPECT_EQ(window->Setup.Lines.LineFont[1], italic);
    EXPECT_EQ(Sheet(), sheet);
    EXPECT_EQ(window->MET->Picture(), label);

    window->MB->setText(QStringLiteral("11"));
    EXPECT_EQ(window->Setup.StartLabel, 5); // the same labels are free
    // Only a change of the grid moves the start label: the margin above kept 5, while 8 rows
    // instead of 10 send it back to 0.
    window->EH->setText(QStringLiteral("8"));
    EXPECT_EQ(window->Setup.StartLabel, 0);
}

TEST_F(Window, SettingsThatLeaveNoRoomShowNoLabelsAndNeverHang) {
    // One set of texts to type, with the margins in the order left, right, top, bottom, and
    // whether a sheet with these settings has labels to draw.
    struct Extreme {
        const char* margins[4];
        const char* columns;
        const char* rows;
        bool labels;
    };
    // The cases lie on both sides of the limit. Margins of 100 leave 10 mm for 4 columns, 2.5
    // each, which still counts; 110 + 100 takes the whole 210; a top margin of 300 is more than
    // the paper. A left margin of -500 gives a label of 210 + 500 - 10 = 700 mm.
    const Extreme extremes[] = {
        {{"100", "100", "100", "100"}, "4", "10", true},
        {{"10", "10", "10", "10"}, "10", "1", true}, // 19 x 277 mm: no text fits
        {{"10", "10", "10", "10"}, "1", "20", true},
        {{"110", "100", "10", "10"}, "4", "10", false},
        {{"10", "10", "300", "10"}, "4", "10", false},
        {{"-500", "10", "10", "10"}, "1", "1", true}, // a label far wider than the sheet
    };
    for (const Extreme& e : extremes) {
        TEdit* edits[] = {window->MG, window->MD, window->MH, window->MB};
        for (int i = 0; i < 4; ++i) {
            // The fields are changed one after the other, so the window also passes through the
            // mixtures of the old and the new settings between two cases, and has to cope with
            // each.
            edits[i]->setText(QString::fromLatin1(e.margins[i]));
        }
        window->EL->setText(QString::fromLatin1(e.columns));
        window->EH->setText(QString::fromLatin1(e.rows));
        bool black = false;
        // The sheet's labels are found by their black outlines: one black pixel anywhere means
        // that at least part of a label was drawn.
        for (int y = 0; y < 297; ++y) {
            for (int x = 0; x < 210; ++x) {
                black = black || Pixel(Sheet(), x, y) == kBlack;
            }
        }
        EXPECT_EQ(black, e.labels) << e.margins[0] << " " << e.margins[2];
        // Here the cells come from the program's own geometry, not from the tables above. This
        // comparison therefore checks the drawing and the clipping of the cells, and not their
        // positions.
        const QImage expected =
            ModelSheet(SheetPreviewCells(window->Setup.Layout, window->Setup.StartLabel));
        EXPECT_EQ(Rgb(Sheet()), expected) << FirstDifference(Rgb(Sheet()), expected);
        const QSize shown = window->MET->Picture().size();
        // Without labels the preview has no width at all. For a very narrow label, such as 19 x
        // 277 mm shown about 13 pixels wide, a white pixel in the middle shows that no text was
        // forced into it.
        if (!e.labels) {
            EXPECT_EQ(window->MET->width(), 0);
        } else if (shown.width() <= 20) {
            EXPECT_EQ(Rgb(window->MET->Picture()).pixelColor(shown.width() / 2, 50), kWhite);
        }
    }
    // With no room, printing says so and shows no print dialog.
    selection.SetPersonTicked(0, true);
    // The two margins together take up the 210 mm of the paper. A person has been ticked just
    // before, so the message cannot be the one about nothing to print.
    window->MG->setText(QStringLiteral("110"));
    window->MD->setText(QStringLiteral("100"));
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_EQ(dialogs.Messages(),
              std::vector<std::string>{"Les marges ne laissent pas de place aux étiquettes."});
}

// The export's layout: AUBRIOT Mickaël and Valérie share an address written
// two ways; the others live apart.
class Households : public Window {
protected:
    void SetUp() override {
        // The base comes first, as it makes the window; the extraction is then replaced and the
        // window reopened to take it up together with the ticks.
        Window::SetUp();
        Open(PASTILLON_TEST_DATA "/responsables-export.csv");
        for (int32_t row = 0; row < selection.PersonCount(); ++row) {
            selection.SetPersonTicked(row, true);
        }
        Reopen();
    }
    QString Effect() const { return window->LFoyer->text(); }
};

TEST_F(Households, TheOptionsFromTheKeyboardSayWhatTheyDo) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(Effect(), QString());
    const int32_t persons = selection.PersonCount();
    EXPECT_EQ(TextOf(window->Resume),
              std::to_string(persons) + " étiquettes, 1 planche, départ à l'étiquette 1");
    // The focus starts on the print button and one Tab leads to the first option, so the options
    // are reached here as a user without a mouse reaches them.
    window->Pimp->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->Pimp, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->CFoyer);
    // The label before the option, to be compared with the one after it. The comparison is only
    // for a difference: what the label says is checked on paper in another test.
    const QImage alone = Rgb(window->MET->Picture());
    QTest::keyClick(window->CFoyer, Qt::Key_Space);
    EXPECT_TRUE(window->CFoyer->isChecked());
    // Two of the ticked persons share an address, so one label fewer is made, and the count in the
    // summary goes down by the same one.
    EXPECT_EQ(Effect(), Utf8("1 étiquette en moins : même adresse"));
    // The summary counts the labels the job makes: one a household.
    EXPECT_EQ(TextOf(window->Resume),
              std::to_string(persons - 1) + " étiquettes, 1 planche, départ à l'étiquette 1");
    // The preview shows the first person's label as it prints: both names.
    EXPECT_NE(Rgb(window->MET->Picture()), alone);
    QTest::keyClick(window->CFoyer, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->CCivilite);
    QTest::keyClick(window->CCivilite, Qt::Key_Space);
    EXPECT_TRUE(window->CCivilite->isChecked());

    // A pupils file: both options say why they do nothing, and the preview
    // is the pupil's label as before.
    Open(PASTILLON_EXAMPLES "/eleves.csv");
    selection.SetPersonTicked(0, true);
    // Both options are switched off before reopening, so that the pupil's label is first drawn
    // without them; switching them on must then leave the very same picture.
    window->CFoyer->setChecked(false);
    window->CCivilite->setChecked(false);
    Reopen();
    const QImage pupil = Rgb(window->MET->Picture());
    window->CFoyer->click();
    window->CCivilite->click();
    EXPECT_EQ(
        Effect(),
        Utf8("Une étiquette par foyer et civilité : sans effet sur une extraction d'élèves."));
    EXPECT_EQ(Rgb(window->MET->Picture()), pupil);
}

TEST_F(Households, PrintedByHouseholdWithTheCivilityAndKeptInTheProfile) {
    QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("foyers.pdf")).toStdString();
    const std::string profile = folder.filePath(QStringLiteral("foyers.pst")).toStdString();
    // Clicked on their captions.
    QTest::mouseClick(window->CFoyer, Qt::LeftButton, {}, {40, 10});
    QTest::mouseClick(window->CCivilite, Qt::LeftButton, {}, {40, 10});
    // The answer sends the job to a PDF file that can be read back. It holds its own copy of the
    // path, and returning true stands for the user's agreement.
    dialogs.ExpectPrintSetUp([pdf](QPrinter& printer) {
        SetUpPdfPrinter(printer, QString::fromStdString(pdf), 600, QStringLiteral("essai"));
        return true;
    });
    // The answers are scripted in the order in which the window asks: the printer first, then,
    // once the job has ended inside a sheet, where to begin the next one.
    dialogs.ExpectQuestion(false); // the next free label of the sheet
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Messages().empty());
    const std::vector<std::string> lines = PdfLines(pdf, 1);
    ASSERT_FALSE(lines.empty());
    // The first row of labels, then VARNIER Christiane alone on the second.
    EXPECT_EQ(lines[0], "M. et Mme AUBRIOT Mickaël et Valérie M. BERTIN Louis M. ROCHARD Marc "
                        "Mme ROCHARD Sophie");
    // Five labels on a grid of four columns: the fifth goes alone to the second row, so its first
    // line is a whole line of the page and can be counted by equality.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Mme VARNIER Christiane"), 1);

    dialogs.ExpectSave(profile);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    // The options are switched off between saving and loading; otherwise they would still be on
    // after the load whether the profile held them or not.
    window->CFoyer->setChecked(false);
    window->CCivilite->setChecked(false);
    dialogs.ExpectOpen(profile);
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    EXPECT_TRUE(window->CFoyer->isChecked());
    EXPECT_TRUE(window->CCivilite->isChecked());
    EXPECT_EQ(Effect(), Utf8("1 étiquette en moins : même adresse"));

    // "Mme et M.": the couple and its names the other way round.
    QTest::mouseClick(window->COrdre, Qt::LeftButton, {}, {40, 10});
    dialogs.ExpectPrintSetUp([pdf](QPrinter& printer) {
        SetUpPdfPrinter(printer, QString::fromStdString(pdf), 600, QStringLiteral("essai"));
        return true;
    });
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // The same file is written again by the second job and read afresh, so these lines cannot come
    // from the first one, whose couple stood the other way round.
    const std::vector<std::string> women = PdfLines(pdf, 1);
    ASSERT_FALSE(women.empty());
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with". The rest of the line, the other labels of the row, is left open.
    EXPECT_EQ(women[0].rfind("Mme et M. AUBRIOT Valérie et Mickaël ", 0), 0u) << women[0];
}

class Profiles : public Window {
protected:
    std::string PathOf(const char* name) {
        return folder.filePath(QString::fromLatin1(name)).toStdString();
    }
    // A new folder for each test, as the test framework makes a new fixture object each time;
    // QTemporaryDir removes it with its contents at the end.
    QTemporaryDir folder;
};

TEST_F(Profiles, SaveChangeEverythingLoadGivesTheSameSettingsAndPixels) {
    // Three numbers and a font are changed from their defaults, so that a load which merely
    // restored the defaults would be found out. The right margin stays at 10 and is changed only
    // after the save.
    window->MG->setText(QStringLiteral("7"));
    window->EL->setText(QStringLiteral("3"));
    window->EH->setText(QStringLiteral("8"));
    FontDescription font;
    font.face = "Liberation Serif";
    font.bold = true;
    font.underline = true;
    font.color = 0x008000;
    dialogs.ExpectFont(font);
    QTest::mouseClick(window->P2, Qt::LeftButton);
    // Copies of the settings as saved. They are compared with the values after the load, together
    // with the pictures of the sheet and the label.
    const LabelLayoutRecord layout = window->Setup.Layout;
    const auto fonts = window->Setup.Lines.LineFont;
    const QImage sheet = Sheet();
    const QImage label = window->MET->Picture();

    dialogs.ExpectSave(PathOf("planche"));
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    ASSERT_EQ(dialogs.SaveRequests().size(), 1u);
    EXPECT_EQ(dialogs.SaveRequests()[0].Filter, "FIchiers étiquettes Base-Elèves|*.pst");
    EXPECT_EQ(dialogs.SaveRequests()[0].DefaultSuffix, "pst");
    EXPECT_EQ(dialogs.SaveRequests()[0].InitialFolder, ProfileFolder());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Profil d'impression sauvegardé"});
    // The dialog adds the extension; the scripted one does not.
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("planche"))));

    // Everything is changed again, even what the profile holds at its default, so that each value
    // has to come back from the file.
    window->MG->setText(QStringLiteral("20"));
    window->MD->setText(QStringLiteral("3"));
    window->EL->setText(QStringLiteral("2"));
    window->EH->setText(QStringLiteral("15"));
    FontDescription other;
    other.italic = true;
    dialogs.ExpectFont(other);
    QTest::mouseClick(window->XiButton1, Qt::LeftButton);
    // With margins 20 and 3 and a grid of 2 x 15, this point lies in column 0 and row 1, so label
    // 2 is chosen. The assertion below makes sure that the start label has something to be reset
    // from.
    ClickSheet(60, 40);
    ASSERT_NE(window->Setup.StartLabel, 0);

    dialogs.ExpectOpen(PathOf("planche"));
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    ASSERT_EQ(dialogs.OpenRequests().size(), 1u);
    EXPECT_EQ(dialogs.OpenRequests()[0].Filter, "FIchiers étiquettes Base-Elèves|*.pst");
    EXPECT_EQ(dialogs.OpenRequests()[0].DefaultSuffix, "");
    // The profile brings another grid, 3 x 8 instead of 2 x 15, so the start label goes back to
    // the first one.
    EXPECT_EQ(window->Setup.StartLabel, 0);
    EXPECT_EQ(window->MG->text(), QStringLiteral("7"));
    EXPECT_EQ(window->MD->text(), QStringLiteral("10"));
    EXPECT_EQ(window->EL->text(), QStringLiteral("3"));
    EXPECT_EQ(window->EH->text(), QStringLiteral("8"));
    EXPECT_EQ(window->Setup.Layout.MarginLeft, layout.MarginLeft);
    EXPECT_EQ(window->Setup.Layout.LabelWidth, layout.LabelWidth);
    EXPECT_EQ(window->Setup.Layout.LabelHeight, layout.LabelHeight);
    EXPECT_EQ(window->Setup.Lines.LineFont, fonts);
    EXPECT_EQ(window->Label6->font().pointSize(), 14);
    // The colour 0x008000 has its middle byte set, which is the green part in either byte order;
    // the sample shows it as (0, 128, 0).
    EXPECT_EQ(window->Label6->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(Sheet(), sheet);
    EXPECT_EQ(window->MET->Picture(), label);
    EXPECT_EQ(dialogs.Messages().size(), 1u); // no message after a load
}

TEST_F(Profiles, TheLoadDialogOffersTheShippedSheets) {
    const std::string shipped = QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("planches"))
                                    .toStdString();
    // The guardians' options set before stay: a shipped sheet holds none.
    QTest::mouseClick(window->CFoyer, Qt::LeftButton, {}, {40, 10});
    QTest::mouseClick(window->COrdre, Qt::LeftButton, {}, {40, 10});
    // Two options on and one off: a load that cleared them all or set them all would be noticed.
    ASSERT_EQ(window->Setup.Households, (HouseholdOptions{true, false, true}));
    dialogs.ExpectOpen(shipped + "/70x36-3x8.pst");
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    EXPECT_TRUE(window->CFoyer->isChecked());
    EXPECT_FALSE(window->CCivilite->isChecked());
    EXPECT_TRUE(window->COrdre->isChecked());
    EXPECT_EQ(window->Setup.Households, (HouseholdOptions{true, false, true}));
    ASSERT_EQ(dialogs.OpenRequests().size(), 1u);
    EXPECT_EQ(dialogs.OpenRequests()[0].Shortcuts, std::vector<std::string>{shipped});
    // The tests' own user folders hold no profile of the user's.
    EXPECT_EQ(dialogs.OpenRequests()[0].InitialFolder, shipped);
    EXPECT_EQ(window->MH->text(), QStringLiteral("4"));
    EXPECT_EQ(window->MG->text(), QStringLiteral("0"));
    EXPECT_EQ(window->EL->text(), QStringLiteral("3"));
    EXPECT_EQ(window->EH->text(), QStringLiteral("8"));
    // The sizes are not in the file's checked fields but follow from them: 210 / 3 = 70 across,
    // and (297 - 8) / 8 = 36.125 down with 4 mm at the top and at the bottom.
    EXPECT_EQ(window->Setup.Layout.LabelWidth, 70.0f);
    EXPECT_EQ(window->Setup.Layout.LabelHeight, 36.125f);
    // Saving then offers the user's folder, never the program's own.
    dialogs.ExpectSave(std::nullopt);
    // The dialog is cancelled: the folder it was offered is what matters here, and nothing is
    // written.
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    ASSERT_EQ(dialogs.SaveRequests().size(), 1u);
    EXPECT_EQ(dialogs.SaveRequests()[0].InitialFolder, ProfileFolder());
}

TEST_F(Profiles, ALoadOfTheNumbersShownKeepsTheStartLabelAndShowsTheFonts) {
    QFile file(folder.filePath(QStringLiteral("gras.pst")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The numbers are those already shown, and only the font is new. The section and key names mix
    // capitals and small letters, and the profile is read all the same. The colour is written in
    // decimal: 255 is the lowest byte, pure red.
    file.write("[Marges]\r\ngauche=10\r\ndroite=10\r\nhaut=10\r\nbas=10\r\n"
               "[ETIQUETTES]\r\nhorizontales=4\r\nVerticales=10\r\n"
               "[Police1]\r\nNom=Liberation Serif\r\nGras=1\r\ncouleur=255\r\n");
    file.close();
    ClickSheet(60, 40);
    const QImage sheet = Sheet();
    dialogs.ExpectOpen(PathOf("gras.pst"));
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    // The grid is the same as before the load, so label 5 is still the same place on the paper and
    // remains the start.
    EXPECT_EQ(window->Setup.StartLabel, 5);
    EXPECT_EQ(Sheet(), sheet);
    EXPECT_TRUE(window->Setup.Lines.LineFont[0].bold);
    EXPECT_EQ(window->Setup.Lines.LineFont[0].color, 255);
    EXPECT_EQ(window->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    ExpectLabelPreview("responsable-1-gras-rouge");

    // A profile that does not exist changes nothing.
    dialogs.ExpectOpen(PathOf("absent.pst"));
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    // The bold comes from the profile loaded before: had the missing file been taken as one full
    // of defaults, it would be gone.
    EXPECT_TRUE(window->Setup.Lines.LineFont[0].bold);
    EXPECT_EQ(window->Setup.StartLabel, 5);
    EXPECT_EQ(window->Label1->font().pointSize(), 14);
}

// A load that finds no profile (a missing file, an extraction, a folder)
// keeps what the user had set, and says so once.
TEST_F(Profiles, AProfileThatCannotBeReadKeepsTheSettingsAndIsNamedOnce) {
    QFile extraction(folder.filePath(QStringLiteral("eleves.pst")));
    ASSERT_TRUE(extraction.open(QIODevice::WriteOnly));
    // The bytes are those of a semicolon-separated extraction in Latin-1 with the name of a
    // profile, so the file opens well and it is its contents that must be refused.
    extraction.write("Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve\r\nDUPONT;Jean\r\n");
    extraction.close();
    // A margin, a font and a start label are set to values that are not the defaults, one of each
    // kind of setting, so that any partial load would show.
    window->MG->setText(QStringLiteral("20"));
    FontDescription bold;
    bold.bold = true;
    dialogs.ExpectFont(bold);
    QTest::mouseClick(window->XiButton1, Qt::LeftButton);
    ClickSheet(60, 40);
    const int32_t start = window->Setup.StartLabel;
    ASSERT_NE(start, 0);
    const QImage sheet = Sheet();
    // The three ways of finding no profile: no file of that name, a file that is something else,
    // and a folder. Each has to leave the settings as they were for the next, since nothing is set
    // again between them.
    for (const std::string& path :
         {PathOf("absent.pst"), PathOf("eleves.pst"), folder.path().toStdString()}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so that the list compared below holds this load's message and
        // shows that there was just one.
        dialogs.ClearMessages();
        dialogs.ExpectOpen(path);
        QTest::mouseClick(window->XiButton2, Qt::LeftButton);
        EXPECT_EQ(dialogs.Messages(),
                  std::vector<std::string>{"Le profil « " + path +
                                           " » n'a pas pu être lu : les réglages actuels sont "
                                           "gardés."});
        EXPECT_EQ(window->MG->text(), QStringLiteral("20"));
        EXPECT_EQ(window->Setup.Layout.MarginLeft, Length::Mm(20));
        EXPECT_TRUE(window->Setup.Lines.LineFont[0].bold);
        EXPECT_EQ(window->Setup.StartLabel, start);
        EXPECT_EQ(Sheet(), sheet);
    }
}

// A profile whose entries do not all read as they say loads as the rules
// take them, and the entries are named in one message once the load is
// shown.
TEST_F(Profiles, EntriesReadOtherwiseAndMissingFacesAreNamedAfterTheLoad) {
    QFile file(folder.filePath(QStringLiteral("lu.pst")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Marges]\r\nhaut=5.5\r\ngauche=7\r\n[Police2]\r\nNom=Police Absente\r\n");
    file.close();
    QString marginShown;
    // The margin is read at the moment the message appears. If the message came before the fields
    // were refreshed, this would catch the old 10 instead of 7.
    dialogs.OnMessage = [&](const std::string&) { marginShown = window->MG->text(); };
    dialogs.ExpectOpen(PathOf("lu.pst"));
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    // The hook refers to a local variable of this test, and the scripted dialogs outlive the
    // test's body, so it is taken away as soon as it has served.
    dialogs.OnMessage = nullptr;
    EXPECT_EQ(marginShown, QStringLiteral("7"));
    // "5.5" is no whole number, so the default 10 is taken and not 5 or 6; the missing face, in
    // contrast, keeps its name in the settings.
    EXPECT_EQ(window->MH->text(), QStringLiteral("10"));
    EXPECT_EQ(window->Setup.Lines.LineFont[1].face, "Police Absente");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const std::string& message = dialogs.Messages()[0];
    // Only the beginning is compared: what follows names the face used instead, which depends on
    // the fonts of the machine.
    EXPECT_EQ(message.rfind("Dans le profil « " + PathOf("lu.pst") +
                                " » :\n– « haut » de [Marges] vaut « 5.5 », qui n'est pas un "
                                "nombre entier : 10 est pris à la place ;\n– la police « Police "
                                "Absente » n'est pas installée : « ",
                            0),
              0u)
        << message;
}

// "Sauver" onto a profile that is there asks first, as a file dialog does.
TEST_F(Profiles, ASaveOntoAnExistingProfileAsksFirst) {
    const std::string path = PathOf("planche.pst");
    dialogs.ExpectSave(path);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    // The first save finds no file, so nothing may be asked; the bytes it wrote are then kept for
    // the comparison.
    EXPECT_TRUE(dialogs.Questions().empty());
    const QByteArray saved = [&] {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(saved.isEmpty());

    // The margin is changed so that the file would differ if it were written in spite of the
    // refusal.
    window->MG->setText(QStringLiteral("25"));
    dialogs.ClearMessages();
    dialogs.ExpectSave(path);
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_EQ(dialogs.Questions()[0],
              "Le profil « " + path +
                  " » existe déjà. Voulez-vous le remplacer par les réglages actuels ?\n"
                  "[Remplacer] [Annuler]");
    EXPECT_TRUE(dialogs.Messages().empty());
    QFile kept(QString::fromStdString(path));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), saved);
    // Closed before the next save, which replaces the file under the same path.
    kept.close();

    dialogs.ExpectSave(path);
    dialogs.ExpectQuestion(true);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Profil d'impression sauvegardé"});
    // The profile is read back straight from the file and not through the window, which would show
    // 25 in any case.
    EXPECT_EQ(LoadProfile(path, {}).MarginLeft, 25);
}

TEST_F(Profiles, AFailedSaveNamesTheFileAndKeepsTheSettings) {
    window->MG->setText(QStringLiteral("15"));
    // The folder "absent" is never created, so the file cannot be opened for writing.
    const std::string path = PathOf("absent/planche.pst");
    dialogs.ExpectSave(path);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_NE(dialogs.Messages()[0].find(path), std::string::npos) << dialogs.Messages()[0];
    EXPECT_EQ(window->MG->text(), QStringLiteral("15"));
    EXPECT_EQ(window->Setup.Layout.MarginLeft, Length::Mm(15));

    // Cancelled dialogs do nothing.
    dialogs.ExpectSave(std::nullopt);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    dialogs.ExpectOpen(std::nullopt);
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    // Still the one message of the failed save: the two cancelled dialogs added none.
    EXPECT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(window->MG->text(), QStringLiteral("15"));
}

TEST_F(Window, TheSummarySaysWhatTheJobMakesAndFollowsTheSettings) {
    for (int32_t row = 0; row < 5; ++row) {
        selection.SetPersonTicked(row, true);
    }
    // The ticks are made in the selection behind the window's back; reopening makes the summary
    // count them.
    Reopen();
    EXPECT_EQ(TextOf(window->Resume), "5 étiquettes, 1 planche, départ à l'étiquette 1");
    // The file's name at the end of the counts' line, cut in its middle
    // where it is longer; the tooltip holds it whole.
    EXPECT_EQ(TextOf(window->Fichier), "responsables.csv");
    QTemporaryDir folder;
    // The name is long enough to need shortening in the 258 pixels of its label. The copy is an
    // ordinary extraction, so that nothing but the name differs.
    const QString longName =
        QStringLiteral("extraction-des-responsables-de-l-ecole-du-centre-janvier-2027.csv");
    ASSERT_TRUE(QFile::copy(QStringLiteral(PASTILLON_EXAMPLES "/responsables.csv"),
                            folder.filePath(longName)));
    Open(folder.filePath(longName).toStdString());
    Reopen();
    EXPECT_EQ(window->Fichier->toolTip(), longName);
    const QString shown = window->Fichier->text();
    // The full text is in the tooltip, and the label holds a shorter one with an ellipsis in the
    // middle, so both the beginning and the year with the extension stay readable. The exact cut
    // depends on the font and is not fixed.
    EXPECT_LT(shown.size(), longName.size());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("extraction-des-")) && shown.contains(QChar(0x2026)) &&
                shown.endsWith(QStringLiteral("2027.csv")))
        << shown.toStdString();
    EXPECT_LE(window->Fichier->fontMetrics().horizontalAdvance(shown), window->Fichier->width());
    // Loading the copy replaced the extraction, so the rows are ticked again for it.
    for (int32_t row = 0; row < 5; ++row) {
        selection.SetPersonTicked(row, true);
    }
    Reopen();
    ClickSheet(60, 40);
    // The start label is a zero-based index in the set-up and counted from one on screen: 5 inside
    // is "étiquette 6" for the user.
    EXPECT_EQ(TextOf(window->Resume), "5 étiquettes, 1 planche, départ à l'étiquette 6");
    // A margin keeps the start label; a grid of two labels a sheet does not,
    // and says so.
    window->MG->setText(QStringLiteral("12"));
    EXPECT_EQ(window->Setup.StartLabel, 5);
    EXPECT_TRUE(window->Avis->text().isEmpty());
    window->EL->setText(QStringLiteral("1"));
    window->EH->setText(QStringLiteral("2"));
    EXPECT_EQ(window->Setup.StartLabel, 0);
    // Five labels at two a sheet need three sheets, the last half empty.
    EXPECT_EQ(TextOf(window->Resume), "5 étiquettes, 3 planches, départ à l'étiquette 1");
    EXPECT_EQ(TextOf(window->Avis), kStartLabelResetText);
    ClickSheet(100, 200); // the second label
    // Starting on the second of two labels, the five take places 2 to 6, which still fill exactly
    // three sheets. A new choice of the user also clears the note about the reset.
    EXPECT_EQ(TextOf(window->Resume), "5 étiquettes, 3 planches, départ à l'étiquette 2");
    EXPECT_TRUE(window->Avis->text().isEmpty());

    for (int32_t row = 0; row < 5; ++row) {
        selection.SetPersonTicked(row, false);
    }
    Reopen();
    EXPECT_EQ(TextOf(window->Resume), "Rien à imprimer : rien n'est coché (vue NOMS).");
    // The longest of the sentences fits the line.
    EXPECT_LE(window->Resume->fontMetrics().horizontalAdvance(
                  Utf8("Rien à imprimer : rien n'est coché (vue CLASSES).")),
              window->Resume->width());
}

TEST_F(Window, TheStartLabelIsChosenByKeyboard) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The alignment button is the stop just before the sheet, so one Tab from it reaches the sheet
    // as it does for a user.
    window->Bal->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->Bal, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->IM);
    // The label the keys are on is framed in blue; nothing is chosen yet.
    EXPECT_EQ(Pixel(Sheet(), kX1[0] + 1, kY1[0] + 10), QColor(Qt::blue));
    // The cursor goes 0, 1, 2 and then down one row of four to 6. It moves apart from the start
    // label, which stays 0 until Return or Space chooses.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(window->IM, key);
    }
    EXPECT_EQ(window->SheetCursor, 6);
    EXPECT_EQ(window->Setup.StartLabel, 0);
    QTest::keyClick(window->IM, Qt::Key_Return);
    EXPECT_EQ(window->Setup.StartLabel, 6);
    EXPECT_EQ(Inside(5), kSilver);
    EXPECT_EQ(Pixel(Sheet(), kX1[2] + 1, kY1[1] + 10), QColor(Qt::blue));
    // From 6 the first step up gives 2, and the second changes nothing, as there is no row above.
    // Space then chooses 2, showing that it works like Return.
    QTest::keyClick(window->IM, Qt::Key_Up);
    QTest::keyClick(window->IM, Qt::Key_Up); // no row above the first
    QTest::keyClick(window->IM, Qt::Key_Space);
    EXPECT_EQ(window->Setup.StartLabel, 2);
    // More steps than there are labels before the cursor: it goes from 2 to 0 and stays there
    // instead of becoming negative.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(window->IM, Qt::Key_Left);
    }
    EXPECT_EQ(window->SheetCursor, 0);
    // Leaving the sheet takes the frame away; the choice stays.
    QTest::keyClick(window->IM, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), window->IM);
    // Where the blue frame was, label 0 is silver again: the chosen start is 2, so labels 0 and 1
    // count as used.
    EXPECT_EQ(Pixel(Sheet(), kX1[0] + 1, kY1[0] + 10), kSilver);
    EXPECT_EQ(window->Setup.StartLabel, 2);
}

TEST_F(Window, AProfileOfAnotherSheetPutsTheStartLabelBackAndSaysSo) {
    ClickSheet(60, 40);
    dialogs.ExpectOpen(std::string(PASTILLON_SOURCE_PLANCHES_DIR) + "/70x36-3x8.pst");
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    // The sheet goes from 4 x 10 to 3 x 8 labels, so the label chosen before has no meaning on it;
    // the note gives the loaded profile as the reason, unlike the one for a typed grid.
    EXPECT_EQ(window->Setup.StartLabel, 0);
    EXPECT_EQ(TextOf(window->Avis), "Profil chargé : départ remis à l'étiquette 1.");
}

TEST_F(Window, TheSetUpComesBackAtTheNextRunAndAFirstStartShowsTheDefaults) {
    // Stands in for the storage between two runs and is shared by the two windows of this test, so
    // what the first leaves in it the second can find.
    KeptInMemory kept;
    window->KeepSetUpIn(kept);
    EXPECT_EQ(window->CurrentSetUp(), PrintSetup{}); // nothing kept yet
    // One setting of each kind is changed: margin, grid, alignment, line switch, household option,
    // letter options, font and start label. The font comes before the click on the sheet, and both
    // come before the copy.
    window->MG->setText(QStringLiteral("12"));
    window->EL->setText(QStringLiteral("3"));
    QTest::mouseClick(window->Bal, Qt::LeftButton);
    QTest::mouseClick(window->AL3, Qt::LeftButton);
    window->CFoyer->setChecked(true);
    window->CNorme->click();
    window->RAdresses->setChecked(true);
    FontDescription red;
    red.face = "Liberation Serif";
    red.color = 0x0000FF;
    dialogs.ExpectFont(red);
    QTest::mouseClick(window->XiButton1, Qt::LeftButton);
    // With a left margin of 12 and 3 columns, a label is (210 - 12 - 10) / 3 = 62.7 mm wide: (80 -
    // 12) / 62.7 gives column 1, and in row 1 that is label 1 x 3 + 1 = 4.
    ClickSheet(80, 40); // column 1 of 3, row 1
    const PrintSetup left = window->CurrentSetUp();
    EXPECT_EQ(left.StartLabel, 4);
    const QImage sheet = Sheet();
    window->XiButton5->click(); // closing keeps it

    // The next run.
    window = std::make_unique<TFmarges>(dialogs, selection);
    // The storage is given before the first showing, so the window opens with the kept settings at
    // once.
    window->KeepSetUpIn(kept);
    window->show();
    EXPECT_EQ(window->CurrentSetUp(), left);
    EXPECT_EQ(window->MG->text(), QStringLiteral("12"));
    EXPECT_EQ(window->EL->text(), QStringLiteral("3"));
    EXPECT_EQ(window->Setup.Lines.Alignment, kAlignCentre);
    EXPECT_FALSE(window->AL3->isChecked());
    EXPECT_TRUE(window->CFoyer->isChecked());
    EXPECT_TRUE(window->CNorme->isChecked());
    EXPECT_FALSE(window->CNomFamille->isChecked());
    EXPECT_TRUE(window->RAdresses->isChecked());
    EXPECT_EQ(window->Setup.Lines.LineFont[0], red);
    EXPECT_EQ(window->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Sheet(), sheet);
    // Taking up the kept set-up is no change of the sheet by the user, so the start label returns
    // without a note that it was reset.
    EXPECT_TRUE(window->Avis->text().isEmpty());

    // The profile dialogs open in the folder last used.
    QTemporaryDir folder;
    const std::string saved = folder.filePath(QStringLiteral("planche.pst")).toStdString();
    dialogs.ExpectSave(saved);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    dialogs.ExpectSave(std::nullopt);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    // The second save dialog is cancelled, yet its request records the folder it was opened with:
    // the one of the save before.
    EXPECT_EQ(dialogs.SaveRequests().back().InitialFolder, folder.path().toStdString());
    dialogs.ExpectOpen(std::nullopt);
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    EXPECT_EQ(dialogs.OpenRequests().back().InitialFolder, folder.path().toStdString());

    // A shipped sheet loaded: the load dialog goes on there, "Sauver" still
    // offers the folder last saved in.
    const std::string shipped = ShippedSheetsFolder();
    dialogs.ExpectOpen(shipped + "/70x36-3x8.pst");
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    dialogs.ExpectSave(std::nullopt);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    // Loading and saving keep separate folders here: the shipped sheets are offered again for
    // loading, while saving still goes to the user's own folder.
    EXPECT_EQ(dialogs.SaveRequests().back().InitialFolder, folder.path().toStdString());
    dialogs.ExpectOpen(std::nullopt);
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    EXPECT_EQ(dialogs.OpenRequests().back().InitialFolder, shipped);
}

// Adds to the window a place for the PDF files and an answer for the print dialog. A printed job
// is tested by reading the words and their positions back from the file.
class Printing : public Window {
protected:
    void SetUp() override {
        // No print service answers here: the machine has no printer, and
        // whatever service the system runs is left alone.
        qputenv("CUPS_SERVER", PASTILLON_TEST_BINARY_DIR "/no-print-service/cups.sock");
        // The environment is set before the window exists, so that anything in it that looks for
        // printers already finds this setting.
        Window::SetUp();
    }

    // The print dialog's answer: a PDF at 600 dots per inch, with page
    // margins of marginMm on each side.
    ScriptedDialogs::PrintAnswer PrintToPdf(const std::string& path, qreal marginMm = 0) {
        // The path and the margin are copied into the answer, since it is called later, after this
        // function has returned and its arguments are gone.
        return [path, marginMm](QPrinter& printer) {
            SetUpPdfPrinter(printer, QString::fromStdString(path), 600, QStringLiteral("essai"));
            // Without a margin the printer stays as SetUpPdfPrinter leaves it. With one, the
            // printer counts only the area inside the margins as its page, as a real printer that
            // cannot reach the paper's edges does.
            if (marginMm > 0) {
                printer.setFullPage(false);
                printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                       QPageLayout::Millimeter);
            }
            return true;
        };
    }

    std::string PathOf(const char* name) {
        return folder.filePath(QString::fromLatin1(name)).toStdString();
    }

    QTemporaryDir folder;
};

TEST_F(Printing, WithoutAnyPrinterTheDialogOffersAPdfFile) {
    // Print requests go to Qt's real dialog here, while the other questions are still answered by
    // the script. The fixture's own window is left aside, and a second one is made on this
    // mixture.
    RealPrintDialog realPrint(dialogs);
    TFmarges printing(realPrint, selection);
    printing.show();
    selection.SetPersonTicked(1, true);
    const std::string path = PathOf("sans-imprimante.pdf");
    QStringList offered;
    int chosen = -1;
    // The code for the dialog has to be in place before the click, because the click does not
    // return while the modal dialog is open.
    WhenModal printToFile([&](QWidget& modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        // The parts of Qt's dialog are found by their internal object names; the assertion on the
        // pointers turns a dialog built otherwise into a clear failure instead of a crash.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(printers != nullptr && fileName != nullptr && buttons != nullptr);
        for (int i = 0; i < printers->count(); ++i) {
            offered << printers->itemText(i);
        }
        chosen = printers->currentIndex();
        fileName->setText(QString::fromStdString(path));
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    // The job ends inside its sheet: the next one may start after it.
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(printing.Pimp, Qt::LeftButton);
    // The list must hold a single entry, the PDF file, and have it chosen already, so that the
    // user has just the file name left to give.
    ASSERT_EQ(offered.size(), 1) << offered.join(u'|').toStdString();
    EXPECT_TRUE(offered[0].contains(QStringLiteral("PDF"))) << offered[0].toStdString();
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(dialogs.Messages().empty());
    ASSERT_EQ(PdfPages(path), 1);
    const std::vector<PdfWord> words = PdfWords(path);
    // The field's text from the extraction is turned into UTF-8 by way of a QString, since the
    // words read from the PDF are compared in that encoding.
    const std::string name = ToQString(FieldAt(selection.CurrentExtraction().PersonTable[1],
                                               selection.CurrentExtraction().ColumnMap.NameColumn))
                                 .toStdString();
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& word) {
        return word.text == name;
    })) << name;
}

TEST_F(Printing, NothingTickedSaysSoBeforeAnyDialog) {
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // The messages are copied because the list is cleared for the second half of the test.
    const std::vector<std::string> persons = dialogs.Messages();
    dialogs.ClearMessages();
    Open(PASTILLON_EXAMPLES "/eleves.csv");
    // A pupil is ticked, but the view then shown is that of the classes, where nothing is: the
    // ticks of the shown view decide, and the message speaks of classes.
    selection.SetPersonTicked(0, true);
    selection.Show(SelectionView::Classes);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_EQ(persons,
              std::vector<std::string>{
                  "Il n'y a rien à imprimer\nSélectionnez au moins un élève ou un responsable!"});
    EXPECT_EQ(
        dialogs.Messages(),
        std::vector<std::string>{"Il n'y a rien à imprimer\nSélectionnez au moins une classe!"});
}

TEST_F(Printing, ThePagesMatchThoseOfTheCommandLineTool) {
    for (int32_t row = 0; row < selection.PersonCount(); ++row) {
        selection.SetPersonTicked(row, true);
    }
    // The same job is made twice, here by the window and below by the tool; each setting changed
    // here has its counterpart in the profile or the arguments given there.
    window->EL->setText(QStringLiteral("3"));
    window->EH->setText(QStringLiteral("5"));
    QTest::mouseClick(window->Bal, Qt::LeftButton);
    // A label is 190 / 3 = 63.3 mm wide and 277 / 5 = 55.4 high, so the point is in column 1 and
    // row 1: label 1 x 3 + 1 = 4, which the tool is given as 5, counted from one.
    ClickSheet(80, 70); // column 1, row 1: label 4
    ASSERT_EQ(window->Setup.StartLabel, 4);
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("fenetre.pdf")));
    dialogs.ExpectQuestion(false); // the next job starts at label 5 again
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);

    QFile profile(folder.filePath(QStringLiteral("planche.pst")));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.write("[Etiquettes]\r\nHorizontales=3\r\nVerticales=5\r\n");
    profile.close();
    const ProcessResult tool =
        RunProcess(PASTILLON_PDF, {"-o", PathOf("outil.pdf"), "-p", PathOf("planche.pst"), "-d",
                                   "5", "-a", "centre", PASTILLON_EXAMPLES "/responsables.csv"});
    ASSERT_EQ(tool.status, 0) << tool.err;

    ASSERT_EQ(PdfPages(PathOf("fenetre.pdf")), 2);
    const std::vector<PdfWord> fromWindow = PdfWords(PathOf("fenetre.pdf"));
    const std::vector<PdfWord> fromTool = PdfWords(PathOf("outil.pdf"));
    // The sizes are asserted first, since the loop reads both lists with one index.
    ASSERT_EQ(fromWindow.size(), fromTool.size());
    ASSERT_FALSE(fromWindow.empty());
    for (std::size_t i = 0; i < fromWindow.size(); ++i) {
        EXPECT_EQ(fromWindow[i].page, fromTool[i].page) << i;
        EXPECT_EQ(fromWindow[i].text, fromTool[i].text) << i;
        // The positions must agree as exactly as two doubles read from text can: both jobs are to
        // place their words by the same calculation, so no tolerance in points is granted.
        EXPECT_DOUBLE_EQ(fromWindow[i].xMin, fromTool[i].xMin) << fromWindow[i].text;
        EXPECT_DOUBLE_EQ(fromWindow[i].yMin, fromTool[i].yMin) << fromWindow[i].text;
    }
}

TEST_F(Printing, LabelsKeepTheirPlaceOnPaperWhateverThePageMargins) {
    selection.SetPersonTicked(2, true);
    selection.SetPersonTicked(9, true);
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("sans.pdf")));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // The same two labels on a printer that keeps 12.5 mm, or about 35.4 points, on each side. If
    // the labels were placed from the printable area instead of the paper's edge, they would be
    // off by that much, far beyond the hundredth of a point allowed below.
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("avec.pdf"), 12.5));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Messages().empty());
    const std::vector<PdfWord> without = PdfWords(PathOf("sans.pdf"));
    const std::vector<PdfWord> with = PdfWords(PathOf("avec.pdf"));
    ASSERT_EQ(without.size(), with.size());
    ASSERT_FALSE(without.empty());
    for (std::size_t i = 0; i < without.size(); ++i) {
        EXPECT_EQ(without[i].text, with[i].text);
        EXPECT_NEAR(without[i].xMin, with[i].xMin, 0.01) << without[i].text;
        EXPECT_NEAR(without[i].yMin, with[i].yMin, 0.01) << without[i].text;
    }
}

TEST_F(Printing, LabelsThatWillNotReadAreNamedOnceBeforeThePrintDialog) {
    QFile file(folder.filePath(QStringLiteral("longs.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literals are cut after an accented byte that is followed by a letter from a to f,
    // because a hexadecimal escape takes in all the hex digits that follow: "\xE9a" would be read
    // as one number too large for a char.
    file.write("Nom responsable;Pr\xE9nom responsable;Adresse responsable;CP responsable;"
               "Commune responsable\r\n"
               "LEGRAND;L\xE9"
               "a;1 rue de la Paix;59000;LILLE\r\n"
               "PETIT;Jean;12 avenue du Mar\xE9"
               "chal de Lattre de Tassigny prolong\xE9"
               "e;59000;LILLE\r\n"
               "COUPE;Marc;" +
               QByteArray(400, 'x') + ";59000;LILLE\r\n");
    file.close();
    Open(PathOf("longs.csv"));
    for (int32_t row = 0; row < selection.PersonCount(); ++row) {
        selection.SetPersonTicked(row, true);
    }
    // Two of the three labels are named, in the order of the names, each with what happens to its
    // text: 400 letters without a break are cut, the long street is made smaller. The third fits
    // and is not mentioned.
    const std::string question =
        "2 étiquettes ont un texte trop long :\n"
        "– COUPE Marc : ligne 2 coupée au bord de l'étiquette\n"
        "– PETIT Jean : ligne 2 réduite à 4 points\n\n"
        "Imprimer quand même, ou revenir aux réglages pour changer les polices ou la planche ?\n"
        "[Imprimer quand même] [Revenir aux réglages]";
    // Back to the settings: no print dialog, nothing printed.
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_EQ(dialogs.Questions(), std::vector<std::string>{question});
    // No print dialog was scripted for this first click, and no answer is left over: the question
    // came first and the refusal ended the job there.
    EXPECT_TRUE(dialogs.ScriptDone());

    dialogs.ExpectQuestion(true);
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("longs.pdf")));
    dialogs.ExpectQuestion(false); // the next free label, after the job
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // One question from the refused job and two from the accepted one: the long texts, then the
    // next free label.
    EXPECT_EQ(dialogs.Questions().size(), 3u);
    EXPECT_EQ(PdfLines(PathOf("longs.pdf"), 1).size(), 3u); // the first line of each label
    EXPECT_TRUE(dialogs.Messages().empty());

    // Labels that read ask nothing.
    selection.SetPersonTicked(0, false);
    // The rows follow the sorted names, so rows 0 and 2 are the two labels with long texts, and
    // the one between them is left ticked. The assertion below confirms that order.
    selection.SetPersonTicked(2, false);
    ASSERT_EQ(PersonName(selection.CurrentExtraction(), 1), "LEGRAND L\xE9"
                                                            "a"); // sorted by name
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("court.pdf")));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_EQ(dialogs.Questions().size(), 4u); // the next free label alone
    EXPECT_EQ(PdfPages(PathOf("court.pdf")), 1);
}

TEST_F(Printing, APrintersCalibrationMovesItsJobAndIsKeptForLaterRuns) {
    // The name holds a slash, spaces and an accent, so it also tests that such a name can serve as
    // a key in the settings file.
    const std::string office = "Bureau / 1er étage";
    // Offsets are in tenths of a millimetre and scales in tenths of a percent, as the stored text
    // below shows: 15 is 1.5 mm, -20 is -2.0 mm, 1010 is 101.0 % and 1000 leaves the size
    // unchanged.
    const PrinterCalibration measured{15, -20, 1010, 1000};
    selection.SetPersonTicked(0, true);
    selection.SetPersonTicked(9, true);
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("droit.pdf")));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);

    // Makes the dialog's answer for one job: the file to print to, the calibration that the dialog
    // should find for this printer, the one the user then types, and whether the calibration page
    // is wanted instead of the labels. It also checks that another printer has no calibration.
    const auto answering = [&](const char* name, const PrinterCalibration& expectedShown,
                               const PrinterCalibration& typed, bool page = false) {
        return [=, this](QPrinter& printer,
                         const PrintSetUpRequest& request) -> std::optional<PrintSetUpAnswer> {
            // The printer is set up by calling the answer of the plain jobs, whose result is not
            // needed; what counts is the answer returned below, with the printer's name and its
            // values.
            PrintToPdf(PathOf(name))(printer);
            EXPECT_EQ(request.CalibrationOf(office), expectedShown);
            EXPECT_EQ(request.CalibrationOf("Autre imprimante"), PrinterCalibration{});
            return PrintSetUpAnswer{office, typed, page};
        };
    };
    dialogs.ExpectPrintSetUpWith(answering("decale.pdf", {}, measured));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Messages().empty());
    const std::vector<PdfWord> plain = PdfWords(PathOf("droit.pdf"));
    const std::vector<PdfWord> moved = PdfWords(PathOf("decale.pdf"));
    ASSERT_EQ(moved.size(), plain.size());
    ASSERT_FALSE(plain.empty());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The scale is applied from the paper's left edge and the offset then added, in points of
        // 1/72 inch: 1.5 mm is 4.25 points, so a word at 100 goes to 101 + 4.25 = 105.25.
        // Vertically the scale is 100 % and there is just the shift of 2 mm upwards.
        EXPECT_NEAR(moved[i].xMin, plain[i].xMin * 1.01 + 1.5 * 72 / 25.4, 0.02) << plain[i].text;
        EXPECT_NEAR(moved[i].yMin, plain[i].yMin - 2.0 * 72 / 25.4, 0.02) << plain[i].text;
    }

    // Kept on disk in the user's settings, under the printer's name.
    QFile settings(qEnvironmentVariable("XDG_CONFIG_HOME") +
                   QStringLiteral("/Pastillon/Pastillon.conf"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    EXPECT_TRUE(stored.contains("decalage_x_mm=1.5")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("decalage_y_mm=-2.0")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("echelle_x_pourcent=101.0")) << stored.toStdString();

    // A window made afresh, as at the next run, shows them again and prints
    // the same; then the calibration page, and back to no calibration.
    window = std::make_unique<TFmarges>(dialogs, selection);
    window->show();
    // The new window has to show the measured values without their being typed again, which they
    // can have only from the settings.
    dialogs.ExpectPrintSetUpWith(answering("encore.pdf", measured, measured));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    const std::vector<PdfWord> again = PdfWords(PathOf("encore.pdf"));
    ASSERT_EQ(again.size(), moved.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_DOUBLE_EQ(again[i].xMin, moved[i].xMin);
        EXPECT_DOUBLE_EQ(again[i].yMin, moved[i].yMin);
    }
    // The calibration page is no job of labels: it is one page, and no question about the next
    // free label follows, so none is scripted.
    dialogs.ExpectPrintSetUpWith(answering("reglage.pdf", measured, measured, true));
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_EQ(PdfPages(PathOf("reglage.pdf")), 1);
    const std::vector<std::string> lines = PdfLines(PathOf("reglage.pdf"), 1);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Page de réglage", 0) == 0;
    }));
    dialogs.ExpectPrintSetUpWith(answering("plus.pdf", measured, {}));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // Typing the default values is how a calibration is taken away; the file is then read again to
    // see that its entries are gone and not merely set to zero.
    EXPECT_EQ(StoredCalibration(office), PrinterCalibration{});
    // The file is closed and opened again, so that it is read from the beginning with its new
    // contents.
    settings.close();
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("decalage")); // no entry is left
    settings.close();

    // Settings that cannot be written: the job prints as typed, then says so.
    const QString folderPath =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Pastillon");
    // The whole settings folder is removed, and a plain file with its name then keeps it from
    // being made again, which works even for a user whose rights would get past a read-only
    // folder.
    ASSERT_TRUE(QDir(folderPath).removeRecursively());
    QFile blocker(folderPath);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder goes
    blocker.close();
    dialogs.ExpectPrintSetUpWith(answering("sans-reglage.pdf", {}, measured));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    // Only the beginning is compared, as the rest names a path of this machine.
    EXPECT_EQ(dialogs.Messages()[0].rfind("Le réglage de l'imprimante « " + office +
                                              " » n'a pas pu être enregistré dans « ",
                                          0),
              0u)
        << dialogs.Messages()[0];
    const std::vector<PdfWord> unkept = PdfWords(PathOf("sans-reglage.pdf"));
    ASSERT_EQ(unkept.size(), moved.size());
    // The job that could not store its values still printed with them: its first word stands where
    // the calibrated one stood.
    EXPECT_DOUBLE_EQ(unkept[0].xMin, moved[0].xMin);
    // The blocking file is removed, so that later tests can write their settings again.
    QFile::remove(folderPath);
}

TEST_F(Printing, AFailedJobIsShownAndTheCursorComesBack) {
    selection.SetPersonTicked(0, true);
    // The folder in the path does not exist, so the job fails when it begins and not in the
    // middle. No question is scripted after it, as a job that failed leaves no next free label to
    // offer.
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("absent/etiquettes.pdf")));
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0], "L'impression n'a pas pu commencer : le fichier « " +
                                         PathOf("absent/etiquettes.pdf") +
                                         " » ne peut pas être écrit.");
    // The failure has its own way out of the job, and the cursor has to be put back on that one
    // too.
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("absent/etiquettes.pdf"))));

    // A cancelled print dialog prints nothing and says nothing.
    dialogs.ClearMessages();
    // Returning false stands for a cancelled dialog; nothing further is scripted, so any later
    // question would be noticed.
    dialogs.ExpectPrintSetUp([](QPrinter&) { return false; });
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Printing, TheCursorIsBusyWhileTheJobRunsAndComesBackAfter) {
    // Every change of the window's cursor, as it happens.
    class CursorLog : public QObject {
    public:
        explicit CursorLog(QWidget* window) : window_(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The filter reads the shape after each change and notes it only if it differs from
            // the last one noted, so setting the same cursor twice does not lengthen the list.
            if (watched == window_ && event->type() == QEvent::CursorChange) {
                const Qt::CursorShape shape = window_->cursor().shape();
                if (shapes.empty() || shapes.back() != shape) {
                    shapes.push_back(shape);
                }
            }
            // False lets the event go on to the window: the log watches and changes nothing.
            return false;
        }
        std::vector<Qt::CursorShape> shapes;

    private:
        QWidget* window_;
    };
    CursorLog log(window.get());
    window->installEventFilter(&log);
    selection.SetPersonTicked(0, true);
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("job.pdf")));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // The second job fails on purpose, so the log covers both ways a job can end.
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("absent/job.pdf")));
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_EQ(dialogs.Messages().size(), 1u);
    // Twice busy and back again, once for the job that printed and once for the one that failed. A
    // missing return to the arrow after the first would show as a shorter list.
    EXPECT_EQ(log.shapes, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor,
                                                        Qt::WaitCursor, Qt::ArrowCursor}));
    // The log is a local object, so it is taken off the window, which lives on until TearDown.
    window->removeEventFilter(&log);
}

// The printer service may hand control back to the event loop while a job
// goes on: a click on "IMPRIMER", "Aperçu" or "Réglage" then starts nothing
// inside it, and says why.
TEST_F(Printing, NoSecondJobStartsWhileOneGoesOn) {
    selection.SetPersonTicked(0, true);
    Reopen();
    const std::string busy = "Une impression est déjà en cours : attendez qu'elle soit terminée "
                             "avant d'en lancer une autre.";
    // The real answer is kept apart so that the scripted one can first make its clicks and then
    // let the outer job print.
    const ScriptedDialogs::PrintAnswer toPdf = PrintToPdf(PathOf("job.pdf"));
    // The three clicks are made while the print dialog is being answered, that is, in the middle
    // of a running job. Each must come back at once with the message and without using up a
    // scripted answer.
    dialogs.ExpectPrintSetUp([&](QPrinter& printer) {
        QTest::mouseClick(window->Pimp, Qt::LeftButton);
        QTest::mouseClick(window->Apercu, Qt::LeftButton);
        QTest::mouseClick(window->Reglage, Qt::LeftButton);
        return toPdf(printer);
    });
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // One message for each of the three clicks; the outer job then ended normally with its single
    // page.
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{busy, busy, busy}));
    EXPECT_EQ(PdfPages(PathOf("job.pdf")), 1);
    // Once it has ended, the next one starts.
    dialogs.ClearMessages();
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("next.pdf")));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Messages().empty());
    // The first job must have given the way free at its end, or this one would be refused like the
    // clicks before.
    EXPECT_EQ(PdfPages(PathOf("next.pdf")), 1);
}

TEST_F(Printing, AJobEndingInsideASheetOffersItsNextFreeLabel) {
    for (int32_t row = 0; row < 3; ++row) {
        selection.SetPersonTicked(row, true);
    }
    Reopen();
    ClickSheet(60, 10); // label 2
    // Three labels from index 1 take the indices 1, 2 and 3, so the next free one is 4, which the
    // question calls label 5.
    ASSERT_EQ(window->Setup.StartLabel, 1);
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("trois.pdf")));
    dialogs.ExpectQuestion(true);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_EQ(
        dialogs.Questions()[0],
        "La dernière planche n'est pas finie : ses étiquettes libres commencent à l'étiquette 5. "
        "Où commencer la prochaine impression ?\n[Continuer cette planche (étiquette 5)] "
        "[Nouvelle planche (étiquette 1)]");
    // The answer true continues the sheet: the start label moves behind the labels printed, those
    // before it are shown as used, and the summary follows without reopening.
    EXPECT_EQ(window->Setup.StartLabel, 4);
    EXPECT_EQ(Inside(3), kSilver);
    EXPECT_EQ(TextOf(window->Resume), "3 étiquettes, 1 planche, départ à l'étiquette 5");

    // A new sheet starts at its first label, never on the labels used.
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("suite.pdf")));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    ASSERT_EQ(dialogs.Questions().size(), 2u);
    // The answer false means a new sheet, so the start goes from 4 to 0 and does not stay on
    // labels that have just been used.
    EXPECT_EQ(window->Setup.StartLabel, 0);
    EXPECT_EQ(TextOf(window->Resume), "3 étiquettes, 1 planche, départ à l'étiquette 1");

    // A job that fills its last sheet asks nothing.
    window->EL->setText(QStringLiteral("1"));
    window->EH->setText(QStringLiteral("3"));
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("pleine.pdf")));
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // Three labels on a grid of 1 x 3 from the first place leave none free, so there is no
    // question; the number is still that of the two jobs before.
    EXPECT_EQ(dialogs.Questions().size(), 2u);
    EXPECT_EQ(PdfPages(PathOf("pleine.pdf")), 1);
}

TEST_F(Printing, TextWherethePrinterCannotPrintIsAskedAfterThePrintDialog) {
    selection.SetPersonTicked(0, true);
    selection.SetPersonTicked(3, true);
    Reopen();
    // Labels to the paper's edges on a printer that leaves 12.5 mm blank.
    for (TEdit* margin : {window->MG, window->MD, window->MH, window->MB}) {
        margin->setText(QStringLiteral("0"));
    }
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("bord.pdf"), 12.5));
    // The refusal comes after the print dialog, because the blank border is known only once a
    // printer has been chosen.
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    const std::string& question = dialogs.Questions()[0];
    // The beginning is compared and then two parts of the rest: the count and the blank borders,
    // the place of a label with the lines concerned, and the two answers. The decimal comma is the
    // French one.
    EXPECT_EQ(question.rfind("2 étiquettes ont du texte là où l'imprimante ne peut pas imprimer : "
                             "elle laisse blancs 12,5 mm à gauche, 12,5 mm à droite",
                             0),
              0u)
        << question;
    EXPECT_NE(question.find("(planche 1, étiquette 1) : lignes 1, 2, 3"), std::string::npos)
        << question;
    EXPECT_NE(question.find("[Imprimer quand même] [Revenir aux réglages]"), std::string::npos);
    // The file was not even begun: the question is put before the printer receives anything.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("bord.pdf"))));

    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("bord.pdf"), 12.5));
    // Accepted this time. The answers are used in order, so this true goes to the question about
    // the border and the false after it to the one about the next free label.
    dialogs.ExpectQuestion(true);
    dialogs.ExpectQuestion(false); // the next free label
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_EQ(PdfPages(PathOf("bord.pdf")), 1);
}

TEST_F(Printing, ThePreviewShowsEverySheetAndPrintsFromIt) {
    for (int32_t row = 0; row < selection.PersonCount(); ++row) {
        selection.SetPersonTicked(row, true);
    }
    Reopen();
    window->EL->setText(QStringLiteral("2"));
    window->EH->setText(QStringLiteral("3"));
    const int32_t persons = selection.PersonCount();
    // Rounds up the division by the 6 labels of a 2 x 3 sheet: 12 persons need (12 + 5) / 6 = 2
    // sheets, 13 need 3.
    const int32_t sheets = (persons + 5) / 6;
    QString title;
    QString first;
    QString last;
    // The code acts inside the modal preview while the click below waits for it, and copies the
    // texts out, because the checks are made after the preview has closed.
    WhenModal look([&](QWidget& modal) {
        auto* preview = qobject_cast<TFapercu*>(&modal);
        ASSERT_NE(preview, nullptr);
        title = preview->windowTitle();
        first = preview->Planche->text();
        QTest::keyClick(&modal, Qt::Key_End);
        last = preview->Planche->text();
        dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("apercu.pdf")));
        // The question about the next free label comes only when the last sheet is not full, so it
        // is scripted only then: an answer left over would fail the test in TearDown.
        if (persons % 6 != 0) {
            dialogs.ExpectQuestion(false);
        }
        QTest::mouseClick(preview->Imprimer, Qt::LeftButton);
    });
    QTest::mouseClick(window->Apercu, Qt::LeftButton);
    EXPECT_EQ(title, QString::fromUtf8("Aperçu – responsables.csv"));
    EXPECT_EQ(first, QStringLiteral("Planche 1 sur %1").arg(sheets));
    // The same number stands twice, since one call of arg() replaces every "%1".
    EXPECT_EQ(last, QStringLiteral("Planche %1 sur %1").arg(sheets));
    EXPECT_EQ(PdfPages(PathOf("apercu.pdf")), sheets);
}

TEST_F(Printing, TheReglageButtonKeepsAPrintersValuesAndPrintsItsPage) {
    const std::string office = "Bureau du directeur";
    // The calibration dialog is scripted on its own, apart from the print dialog, but answers with
    // the same kind of record. In this first pass the page is not asked for, so no printer has to
    // be set up.
    dialogs.ExpectCalibration(
        [&](QPrinter&, const PrintSetUpRequest& request) -> std::optional<PrintSetUpAnswer> {
            EXPECT_EQ(request.CalibrationOf(office), PrinterCalibration{});
            return PrintSetUpAnswer{office, {12, 0, 1004, 1000}, false};
        });
    QTest::mouseClick(window->Reglage, Qt::LeftButton);
    // 12 is 1.2 mm to the right and 1004 is 100.4 % in width. The value is read from the store,
    // which shows that the button keeps it without any job being printed.
    EXPECT_EQ(StoredCalibration(office), (PrinterCalibration{12, 0, 1004, 1000}));

    dialogs.ExpectCalibration(
        [&](QPrinter& printer,
            const PrintSetUpRequest& request) -> std::optional<PrintSetUpAnswer> {
            SetUpPdfPrinter(printer, QString::fromStdString(PathOf("page.pdf")), 600,
                            QStringLiteral("essai"));
            // The values shown are given back unchanged, so the stored calibration stays and the
            // page is printed with it.
            return PrintSetUpAnswer{office, request.CalibrationOf(office), true};
        });
    QTest::mouseClick(window->Reglage, Qt::LeftButton);
    EXPECT_EQ(PdfPages(PathOf("page.pdf")), 1);
    const std::vector<std::string> lines = PdfLines(PathOf("page.pdf"), 1);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Page de réglage", 0) == 0;
    }));
    // The settings are shared by the tests of this run, so the printer's entry is taken away
    // again.
    StoreCalibration(office, {});
}

// The letters: the postal norm, the family name and the pupils' homes, by
// mouse and by keyboard, counted, previewed and printed.
class Letters : public Printing {
protected:
    // Writes a small extraction, opens it and ticks all its rows, then lays out the sheet for long
    // lines and leaves the window active, ready for keys. The bytes are given as the file is to
    // hold them, in Latin-1 with their own line ends.
    void OpenAndTickAll(const char* name, const std::string& bytes) {
        const std::string path = PathOf(name);
        // Binary mode keeps the bytes untouched, and the stream is a temporary that is closed at
        // the end of this statement, so the file is complete when it is opened on the next line.
        std::ofstream(path, std::ios::binary) << bytes;
        Open(path);
        for (int32_t row = 0; row < selection.PersonCount(); ++row) {
            selection.SetPersonTicked(row, true);
        }
        Reopen();
        // One label a row, 190 mm wide: room for the norm's 38 characters,
        // and each label's lines apart in the PDF.
        window->EL->setText(QStringLiteral("1"));
        // The grid is set after reopening, so that it applies to the window as the test will use
        // it: one column and eight rows, enough places for the few persons of these files on one
        // sheet.
        window->EH->setText(QStringLiteral("8"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void PressAlt(Qt::Key key) {
        // As the user does, on the window in front: a modal preview closed
        // gives it back the focus.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The key is sent to the window and not to the option itself, so it is the shortcut that
        // has to find its control.
        QTest::keyClick(window.get(), key, Qt::AltModifier);
    }
    QString LettersNote() const { return window->LCourrier->text(); }
};

// Two guardians, one within the norm and one outside it. The first has a usual name besides the
// family name and an address of two lines inside quotes; the second has a street of 43 characters
// and a postal code of four digits. The cut literals end a hexadecimal escape before a letter that
// could belong to it.
const char* const kLettersGuardians =
    "Civilit\xE9 Responsable;Nom usage responsable;Nom responsable;Pr\xE9nom responsable;"
    "Adresse responsable;CP responsable;Commune responsable;Pays\r\n"
    "Mme;DURAND;MARTIN;Claire;\"B\xE2t. C\r\n18, rue du Disque\";59650;Villeneuve-d'Ascq;\r\n"
    "M.;;PETIT;Marc;12 avenue du Mar\xE9"
    "chal de Lattre de Tassigny;5900;LILLE;\r\n";

TEST_F(Letters, TheNormByItsAltKeyAsksOfTheLabelsOffItBeforePrinting) {
    OpenAndTickAll("courrier.csv", kLettersGuardians);
    // The label before any option, so that the effect of the norm can be seen as a difference.
    const QImage asTyped = Rgb(window->MET->Picture());
    // Each Alt key is one control's alone.
    std::map<QString, int> keys;
    // Every button of the window is gone through, not just those of the letters, because a key
    // given twice would be ambiguous and would no longer press its control.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->shortcut().isEmpty()) {
            ++keys[button->shortcut().toString()];
        }
    }
    for (const auto& [key, count] : keys) {
        EXPECT_EQ(count, 1) << key.toStdString();
    }
    EXPECT_EQ(window->CNorme->shortcut(), QKeySequence(QStringLiteral("Alt+N")));
    EXPECT_EQ(window->CNomFamille->shortcut(), QKeySequence(QStringLiteral("Alt+F")));
    EXPECT_EQ(window->RNoms->shortcut(), QKeySequence(QStringLiteral("Alt+V")));
    EXPECT_EQ(window->RAdresses->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    // The pupils' choice is off for guardians.
    EXPECT_FALSE(window->RAdresses->isEnabled());

    PressAlt(Qt::Key_N);
    ASSERT_TRUE(window->CNorme->isChecked());
    EXPECT_TRUE(window->CurrentSetUp().Letters.PostalNorm);
    // The preview shows the label to the norm, and the counts are the same.
    EXPECT_NE(Rgb(window->MET->Picture()), asTyped);
    EXPECT_EQ(TextOf(window->Resume), "2 étiquettes, 1 planche, départ à l'étiquette 1");
    EXPECT_EQ(LettersNote(), QString());

    // Going back to the settings prints nothing.
    dialogs.ExpectQuestion(false);
    // The refused job is started from the keyboard and the accepted one below by the mouse, so
    // both ways lead to the question.
    QTest::keyClick(window->Pimp, Qt::Key_Space);
    ASSERT_FALSE(dialogs.Questions().empty());
    const std::string asked = dialogs.Questions().back();
    // One label of the two is named, with both of its faults in one line; the other, whose town
    // has a hyphen and an apostrophe, is put right by the norm itself and needs no question.
    EXPECT_NE(asked.find("1 étiquette ne suit pas la norme postale :\n– PETIT Marc : ligne 2 de "
                         "43 caractères (38 au plus), code postal « 5900 » qui n'a pas cinq "
                         "chiffres"),
              std::string::npos)
        << asked;
    EXPECT_NE(asked.find("[Imprimer quand même] [Revenir aux réglages]"), std::string::npos);

    // Printed all the same, to the norm.
    dialogs.ExpectQuestion(true);
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("norme.pdf")));
    dialogs.ExpectQuestion(false); // the next free label of the sheet
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    const std::vector<std::string> lines = PdfLines(PathOf("norme.pdf"), 1);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "DURAND Claire");
    // The norm writes the town in capitals and turns the hyphen and the apostrophe into spaces.
    EXPECT_NE(lines[3].find("59650 VILLENEUVE D ASCQ"), std::string::npos) << lines[3];

    // The family name by Tab and Space from the norm; the norm off by the
    // mouse.
    window->CNorme->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->CNorme, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->CNomFamille);
    QTest::keyClick(window->CNomFamille, Qt::Key_Space);
    EXPECT_TRUE(window->CurrentSetUp().Letters.FamilyName);
    QTest::mouseClick(window->CNorme, Qt::LeftButton, {}, {30, 10});
    EXPECT_FALSE(window->CurrentSetUp().Letters.PostalNorm);
    // With the norm off, the label outside it is no longer asked about, so the print dialog comes
    // first again, then the next free label.
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("famille.pdf")));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    const std::vector<std::string> family = PdfLines(PathOf("famille.pdf"), 1);
    ASSERT_FALSE(family.empty());
    // The usual name stood here in the job before; with the option it gives way to the family
    // name, in the same place before the first name.
    EXPECT_EQ(family[0], "MARTIN Claire");
}

TEST_F(Letters, ThePupilsHomesAreCountedPreviewedAndPrinted) {
    // Three pupils for three cases: one with two homes, the second of them abroad; one sharing the
    // first home; and one without any address. The empty fields are written out to the last
    // column.
    OpenAndTickAll("eleves.csv",
                   "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe;Adresse1;Cp1;Commune1;"
                   "Pays1;Adresse2;Cp2;Commune2;Pays2\r\n"
                   "MARTIN;L\xE9"
                   "a;CP;CP A;3 rue Basse;59000;LILLE;;27 av. Louise;1050;"
                   "Bruxelles;Belgique\r\n"
                   "MARTIN;Hugo;CM1;CM1;3 rue Basse;59000;LILLE;;;;;\r\n"
                   "PETIT;Zo\xE9;CP;CP A;;;;;;;;\r\n");
    ASSERT_TRUE(window->RAdresses->isEnabled());
    EXPECT_EQ(TextOf(window->Resume), "3 étiquettes, 1 planche, départ à l'étiquette 1");
    const QImage names = Rgb(window->MET->Picture());
    // By the keyboard: Tab reaches the choice, an arrow takes the families.
    window->CNomFamille->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->CNomFamille, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->RNoms);
    // In a pair of radio buttons an arrow key moves the focus and the choice together, so no Space
    // is needed.
    QTest::keyClick(window->RNoms, Qt::Key_Down);
    ASSERT_TRUE(window->RAdresses->isChecked());
    EXPECT_TRUE(window->CurrentSetUp().Letters.PupilHomes);
    EXPECT_NE(Rgb(window->MET->Picture()), names);
    // Léa's two homes and Hugo's; Zoé has none.
    EXPECT_EQ(TextOf(window->Resume), "3 étiquettes, 1 planche, départ à l'étiquette 1");
    // Two homes and one make 3 labels, as many as there are pupils, so the summary alone could not
    // tell the two choices apart; this note and the changed preview do.
    EXPECT_EQ(LettersNote(), Utf8("3 étiquettes aux familles de 3 élèves.\n"
                                  "1 élève sans adresse, sans étiquette."));
    // Brothers and sisters at one address: one label (Alt+U).
    PressAlt(Qt::Key_U);
    ASSERT_TRUE(window->CFoyer->isChecked());
    // The two pupils at the same address now share a label, and the second home keeps its own: 3
    // labels become 2.
    EXPECT_EQ(TextOf(window->Resume), "2 étiquettes, 1 planche, départ à l'étiquette 1");
    EXPECT_EQ(window->LFoyer->text(), QString());

    // The whole-job preview shows the labels to the families and prints
    // them, once told of the pupil without an address.
    QString sheets;
    WhenModal look([&](QWidget& modal) {
        auto* preview = qobject_cast<TFapercu*>(&modal);
        ASSERT_NE(preview, nullptr);
        sheets = preview->Planche->text();
        // Three answers in the order of the questions: the pupil who gets no label, the printer,
        // then the next free label.
        dialogs.ExpectQuestion(true);
        dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("familles.pdf")));
        dialogs.ExpectQuestion(false);
        QTest::mouseClick(preview->Imprimer, Qt::LeftButton);
    });
    QTest::mouseClick(window->Apercu, Qt::LeftButton);
    EXPECT_EQ(sheets, QStringLiteral("Planche 1 sur 1"));
    ASSERT_GE(dialogs.Questions().size(), 1u);
    EXPECT_NE(dialogs.Questions().front().find("1 élève sans adresse, sans étiquette : PETIT Zoé."),
              std::string::npos)
        << dialogs.Questions().front();
    const std::vector<std::string> lines = PdfLines(PathOf("familles.pdf"), 1);
    // In the order of the list: Hugo before Léa.
    EXPECT_EQ(lines, (std::vector<std::string>{"Aux parents de Hugo et Léa MARTIN", "3 rue Basse",
                                               "59000 LILLE", "Aux parents de Léa MARTIN",
                                               "27 av. Louise", "1050 Bruxelles", "BELGIQUE"}));

    // Back to the names by Alt+V: the label preview as it was.
    PressAlt(Qt::Key_V);
    ASSERT_TRUE(window->RNoms->isChecked());
    // The household option is switched off too, so that the settings are those of the first
    // picture and the two can be compared exactly.
    window->CFoyer->click();
    EXPECT_EQ(Rgb(window->MET->Picture()), names);
    EXPECT_EQ(TextOf(window->Resume), "3 étiquettes, 1 planche, départ à l'étiquette 1");
    PressAlt(Qt::Key_S);
    EXPECT_TRUE(window->RAdresses->isChecked());
    // A guardians' file leaves the choice be, and says it does nothing.
    Open(PASTILLON_EXAMPLES "/responsables.csv");
    Reopen();
    EXPECT_FALSE(window->RAdresses->isEnabled());
    // The choice is disabled but not changed: a file without pupils makes it do nothing, and it is
    // there again for the next pupils' file.
    EXPECT_TRUE(window->RAdresses->isChecked());
    EXPECT_EQ(LettersNote(),
              Utf8("Adresses des familles : sans effet hors d'une extraction d'élèves."));
}

TEST_F(Letters, AProfileKeepsTheLetterOptionsAndThePreviewShowsThem) {
    OpenAndTickAll("courrier.csv", kLettersGuardians);
    const QImage asTyped = Rgb(window->MET->Picture());
    window->CNorme->click();
    window->CNomFamille->click();
    // The label with both options, kept to be found again after the load.
    const QImage toTheNorm = Rgb(window->MET->Picture());
    ASSERT_NE(toTheNorm, asTyped);
    const std::string profile = PathOf("courrier.pst");
    dialogs.ExpectSave(profile);
    QTest::mouseClick(window->XiButton3, Qt::LeftButton);
    // The options are clicked off again and the first picture is back, so that whatever is on
    // after the load comes from the profile.
    window->CNorme->click();
    window->CNomFamille->click();
    EXPECT_EQ(Rgb(window->MET->Picture()), asTyped);

    dialogs.ExpectOpen(profile);
    QTest::mouseClick(window->XiButton2, Qt::LeftButton);
    EXPECT_TRUE(window->CNorme->isChecked());
    EXPECT_TRUE(window->CNomFamille->isChecked());
    EXPECT_EQ(window->CurrentSetUp().Letters, (LetterOptions{true, true, false}));
    EXPECT_EQ(Rgb(window->MET->Picture()), toTheNorm);
    // The choices kept in the file, under their section.
    QFile file(QString::fromStdString(profile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Courrier]")) << text.toStdString();
}

TEST_F(Letters, TheTeachersAreAddressLabelsWithTheirCivilityAndTheNorm) {
    // Three teachers, two of them at one address: one bears the shared name as her usual name, the
    // other as his only name, so they can be joined under it. The director and class columns are
    // filled, and the file is then recognised as one of teachers.
    OpenAndTickAll("enseignants.csv",
                   "Civilit\xE9;Nom usage;Nom;Pr\xE9nom;Adresse;CP;Commune;Pays;Directeur;Classe\r\n"
                   "Mme;ROUX;BLANC;Anne;4 rue Haute;59000;Lille;;Oui;CP A\r\n"
                   "M.;;ROUX;Paul;4 rue Haute;59000;Lille;;;CM1\r\n"
                   "M.;;NOIR;Jean;1 place d'Armes;59800;Lille;;;CE1\r\n");
    ASSERT_EQ(selection.CurrentExtraction().ExtractionKind, kTeachers);
    EXPECT_EQ(TextOf(window->Resume), "3 étiquettes, 1 planche, départ à l'étiquette 1");
    // The options are taken by their Alt keys from the window, without moving the focus to them.
    PressAlt(Qt::Key_C);
    PressAlt(Qt::Key_U);
    // The two at the same address are joined, so 3 labels become 2, as for guardians.
    EXPECT_EQ(TextOf(window->Resume), "2 étiquettes, 1 planche, départ à l'étiquette 1");
    EXPECT_EQ(window->LFoyer->text(), Utf8("1 étiquette en moins : même adresse"));
    PressAlt(Qt::Key_N);
    dialogs.ExpectPrintSetUp(PrintToPdf(PathOf("enseignants.pdf")));
    dialogs.ExpectQuestion(false);
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    // All addresses follow the norm here, so the question about it does not come, although the
    // norm is on.
    EXPECT_EQ(dialogs.Questions().size(), 1u); // the next free label only: within the norm
    const std::vector<std::string> lines = PdfLines(PathOf("enseignants.pdf"), 1);
    // Sorted by the name printed, the couple's names by its civility.
    EXPECT_EQ(lines, (std::vector<std::string>{"M. NOIR Jean", "1 place d Armes", "59800 LILLE",
                                               "M. et Mme ROUX Paul et Anne", "4 rue Haute",
                                               "59000 LILLE"}));
}

} // namespace
