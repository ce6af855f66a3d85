#include "platform/widgets/CalibrationTab.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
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
    explicit TenthsBox(QWidget* parent) : QDoubleSpinBox(parent) {
        QLocale french(QLocale::French, QLocale::France);
        french.setNumberOptions(QLocale::OmitGroupSeparator);
        setLocale(french);
    }

    QValidator::State validate(QString& text, int& position) const override {
        QString withComma = WithComma(text);
        const QValidator::State state = QDoubleSpinBox::validate(withComma, position);
        if (state != QValidator::Invalid) {
            text = withComma;
        }
        return state;
    }

    double valueFromText(const QString& text) const override {
        return QDoubleSpinBox::valueFromText(WithComma(text));
    }

private:
    static QString WithComma(QString text) { return text.replace(u'.', u','); }
};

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

int32_t Tenths(const QDoubleSpinBox* box) {
    return static_cast<int32_t>(qRound(box->value() * 10));
}

} // namespace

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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(CalibrationPage);
    layout->addStretch();
    Show({});
}

void CalibrationTab::Show(const PrinterCalibration& calibration) {
    OffsetX->setValue(calibration.OffsetX / 10.0);
    OffsetY->setValue(calibration.OffsetY / 10.0);
    ScaleX->setValue(calibration.ScaleX / 10.0);
    ScaleY->setValue(calibration.ScaleY / 10.0);
}

PrinterCalibration CalibrationTab::Value() const {
    return {Tenths(OffsetX), Tenths(OffsetY), Tenths(ScaleX), Tenths(ScaleY)};
}

bool CalibrationTab::CalibrationPageChosen() const {
    return CalibrationPage->isChecked();
}
