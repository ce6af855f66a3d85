// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/CalibrationTab.h"

#include <string>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"

namespace {

// A value in tenths as a French user writes it: shown with a decimal comma
// whatever the locale of the dialog around it, and typed with a comma or a
// point alike, so that "2.5" is not taken for 25 and refused.
class TenthsBox final : public QDoubleSpinBox {
public:
    // A locale set on the widget itself is not replaced by its parent's. Without the group
    // separator, the text of a large value holds no thousands mark.
    explicit TenthsBox(QWidget* parent) : QDoubleSpinBox(parent) {
        QLocale french(QLocale::French, QLocale::France);
        french.setNumberOptions(QLocale::OmitGroupSeparator);
        setLocale(french);
    }

    // Tries the text with commas on a copy and writes it back only when the base class does not
    // refuse it, so "2.5" becomes "2,5" under the user's hands while refused input is left as it
    // was. One character replaces another, so position stays right.
    QValidator::State validate(QString& text, int& position) const override {
        QString withComma = WithComma(text);
        const QValidator::State state = QDoubleSpinBox::validate(withComma, position);
        if (state != QValidator::Invalid) {
            text = withComma;
        }
        return state;
    }

    // The text arrives const and may still hold a point, so it is converted here too: "2.5" is
    // read as "2,5", which gives 2.5.
    double valueFromText(const QString& text) const override {
        return QDoubleSpinBox::valueFromText(WithComma(text));
    }

private:
    static QString WithComma(QString text) { return text.replace(u'.', u','); }
};

// min and max are in tenths, as the calibration holds them: a max of 50 makes 5,0 the highest
// value. The decimals are set before the range because the box rounds its bounds to the decimals
// in force. The parent owns the box.
QDoubleSpinBox* MakeTenths(QWidget* parent, const char* name, int32_t min, int32_t max,
                           const char* suffix) {
    auto* box = new TenthsBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(min / 10.0, max / 10.0);
    box->setSuffix(Utf8(suffix));
    box->setAccelerated(true);
    return box;
}

// A distance in mm on an A4 sheet, typed as a tenths box is; 0, shown as a
// dash, is none measured.
QDoubleSpinBox* MakeDistance(QWidget* parent, const char* name, const char* accessible) {
    auto* box = new TenthsBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(Utf8(accessible));
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setRange(0, 400);
    box->setSuffix(QStringLiteral(" mm"));
    // Qt shows this text in place of the box's minimum, so the dash stands for 0 only as long as
    // the range starts at 0.
    box->setSpecialValueText(Utf8("–"));
    return box;
}

// Shown after Show has cleared the distances, and whenever neither edge yields a scale.
const char* const kDistancesWanted =
    "Tapez les deux distances d'un bord : l'échelle de ce bord est calculée.";

// The box holds a double, and ten times it may fall just beside a whole number. Rounding gives the
// nearest tenth, where a bare cast would lose one whenever the product fell just below.
int32_t Tenths(const QDoubleSpinBox* box) {
    return static_cast<int32_t>(qRound(box->value() * 10));
}

// "100,4 %".
std::string Percent(int32_t tenths) {
    const int32_t whole = tenths / 10;
    // In C++ the remainder takes the sign of the dividend, so it is made positive to keep a second
    // minus from following the comma: -15 gives -1 and 5, written "-1,5 %".
    const int32_t tenth = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
    return std::to_string(whole) + "," + std::to_string(tenth) + " %";
}

} // namespace

// Builds the controls, connects the distances and ends with Show({}), so the tab holds a complete
// calibration and a text under the distances before any printer's values are given to it.
CalibrationTab::CalibrationTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reglage"));
    setWindowTitle(Utf8("Réglage"));
    OffsetX = MakeTenths(this, "decalageX", kOffsetMin, kOffsetMax, " mm");
    OffsetY = MakeTenths(this, "decalageY", kOffsetMin, kOffsetMax, " mm");
    ScaleX = MakeTenths(this, "echelleX", kScaleMin, kScaleMax, " %");
    ScaleY = MakeTenths(this, "echelleY", kScaleMin, kScaleMax, " %");
    CalibrationPage =
        new QCheckBox(Utf8("Imprimer la page de réglage au lieu des étiquettes"), this);
    CalibrationPage->setObjectName(QStringLiteral("pageReglage"));

    auto* explanation = new QLabel(
        Utf8("Si cette imprimante décale ou étire les étiquettes, imprimez la page de réglage, "
             "mesurez-la contre une planche d'étiquettes comme elle l'explique et tapez ici ce "
             "que vous avez mesuré. Les valeurs sont gardées pour cette imprimante."),
        this);
    explanation->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(Utf8("Décalage vers la &droite :"), OffsetX);
    form->addRow(Utf8("Décalage vers le &bas :"), OffsetY);
    form->addRow(Utf8("Échelle en &largeur :"), ScaleX);
    form->addRow(Utf8("Échelle en &hauteur :"), ScaleY);

    auto* measured = new QGroupBox(Utf8("Calcul de l'échelle : distances mesurées"), this);
    LabelsAcross = MakeDistance(measured, "etiquettesLargeur",
                                "Distance en largeur entre les centres des étiquettes marquées");
    CrossesAcross =
        MakeDistance(measured, "croixLargeur", "Distance en largeur entre les deux croix");
    LabelsDown = MakeDistance(measured, "etiquettesHauteur",
                              "Distance en hauteur entre les centres des étiquettes marquées");
    CrossesDown =
        MakeDistance(measured, "croixHauteur", "Distance en hauteur entre les deux croix");
    auto* grid = new QGridLayout(measured);
    grid->addWidget(new QLabel(Utf8("en largeur"), measured), 0, 1);
    grid->addWidget(new QLabel(Utf8("en hauteur"), measured), 0, 2);
    auto* labels = new QLabel(Utf8("Centres des &étiquettes marquées (planche) :"), measured);
    // In a grid a label has no link to the box beside it; the buddy makes its mnemonic move the
    // focus there. The form layout above does this for its own rows.
    labels->setBuddy(LabelsAcross);
    auto* crosses = new QLabel(Utf8("Les deux &croix (page de réglage) :"), measured);
    crosses->setBuddy(CrossesAcross);
    grid->addWidget(labels, 1, 0);
    grid->addWidget(LabelsAcross, 1, 1);
    grid->addWidget(LabelsDown, 1, 2);
    grid->addWidget(crosses, 2, 0);
    grid->addWidget(CrossesAcross, 2, 1);
    grid->addWidget(CrossesDown, 2, 2);
    Computed = new QLabel(measured);
    Computed->setObjectName(QStringLiteral("echelleCalculee"));
    Computed->setWordWrap(true);
    grid->addWidget(Computed, 3, 0, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(measured);
    layout->addWidget(CalibrationPage);
    layout->addStretch();
    // Only the distances start a computation. A scale typed by hand stays until a distance changes
    // and its edge gives a scale within the limits.
    for (QDoubleSpinBox* box : {LabelsAcross, CrossesAcross, LabelsDown, CrossesDown}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { ComputeScales(); });
    }
    Show({});
}

// Keeps the calibration as the starting point for ComputeScales, then fills the boxes from it. The
// distances go back to 0 because they were measured on a page printed with other values.
void CalibrationTab::Show(const PrinterCalibration& calibration) {
    inForce_ = calibration;
    for (QDoubleSpinBox* box : {LabelsAcross, CrossesAcross, LabelsDown, CrossesDown}) {
        // Without the blocker each setValue could run ComputeScales, which would combine the new
        // calibration with distances left from the previous one. It lasts for one turn of the
        // loop, and as no signal comes, Computed is reset by hand below.
        const QSignalBlocker quiet(box);
        box->setValue(0);
    }
    // setValue brings a number outside the box's range to the nearest bound, and Value then
    // returns that bound instead of the number given.
    OffsetX->setValue(calibration.OffsetX / 10.0);
    OffsetY->setValue(calibration.OffsetY / 10.0);
    ScaleX->setValue(calibration.ScaleX / 10.0);
    ScaleY->setValue(calibration.ScaleY / 10.0);
    Computed->setText(Utf8(kDistancesWanted));
}

// Goes through both edges at every change of a distance, so a new height also sets the width's
// scale again when its two distances give one.
void CalibrationTab::ComputeScales() {
    const struct {
        QDoubleSpinBox* labels;
        QDoubleSpinBox* crosses;
        QDoubleSpinBox* scale;
        // Taken from the calibration given to Show, not from the scale box, which this method
        // changes: otherwise each keystroke would correct a scale already corrected.
        int32_t inForce;
        const char* edge;
    } edges[] = {{LabelsAcross, CrossesAcross, ScaleX, inForce_.ScaleX, "en largeur"},
                 {LabelsDown, CrossesDown, ScaleY, inForce_.ScaleY, "en hauteur"}};
    std::string said;
    for (const auto& edge : edges) {
        const std::optional<int32_t> scale =
            ScaleFromDistances(edge.inForce, edge.labels->value(), edge.crosses->value());
        // An edge that gives no scale adds no sentence and leaves its scale box as it is.
        if (!scale) {
            continue;
        }
        std::string sentence = std::string("Échelle ") + edge.edge + " : " + Percent(*scale);
        // Tested before setValue, which would quietly put the nearest bound in the box. Beyond the
        // limits the result is only told, and the box keeps its value.
        if (*scale < kScaleMin || *scale > kScaleMax) {
            sentence += ", hors des limites de " + Percent(kScaleMin) + " à " + Percent(kScaleMax) +
                        " : vérifiez les mesures, l'échelle n'est pas "
                        "changée.";
        } else {
            // From tenths to the box's unit: 1004 is put in as 100.4 and shown as "100,4 %".
            edge.scale->setValue(*scale / 10.0);
            sentence += ".";
        }
        // One line for each edge that gave a result, with a line break only between two.
        said += said.empty() ? sentence : "\n" + sentence;
    }
    Computed->setText(Utf8(said.empty() ? std::string(kDistancesWanted) : said));
}

// Gives tenths, the unit Show takes, so a value within range comes back unchanged: 1004 is shown
// as 100.4 and read as 1004. The list is matched by position and must keep the order of
// PrinterCalibration's fields.
PrinterCalibration CalibrationTab::Value() const {
    return {Tenths(OffsetX), Tenths(OffsetY), Tenths(ScaleX), Tenths(ScaleY)};
}

bool CalibrationTab::CalibrationPageChosen() const {
    return CalibrationPage->isChecked();
}
