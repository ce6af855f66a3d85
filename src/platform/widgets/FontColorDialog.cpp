// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FontColorDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"
#include "platform/widgets/WindowSetup.h"

// Lets the user choose a font's face, size, effects and colour while a sample follows each change.
// ShowChoice puts a description into the controls and Choice reads one back, starting from
// initial_ so that whatever has no control returns unchanged. UpdateSample redraws the sample from
// Choice and allows OK only with a face named and a size in range. RunFontColorDialog runs all
// this modally and returns the choice only when it was confirmed.
const BasicColor kBasicColors[16] = {
    {0x000000, "Noir"},     {0x000080, "Marron"},      {0x008000, "Vert"},
    {0x008080, "Olive"},    {0x800000, "Bleu marine"}, {0x800080, "Pourpre"},
    {0x808000, "Sarcelle"}, {0x808080, "Gris"},        {0xC0C0C0, "Argent"},
    {0x0000FF, "Rouge"},    {0x00FF00, "Citron vert"}, {0x00FFFF, "Jaune"},
    {0xFF0000, "Bleu"},     {0xFF00FF, "Fuchsia"},     {0xFFFF00, "Aqua"},
    {0xFFFFFF, "Blanc"},
};

namespace {

// The highest size, shared by the validator, Choice and the test for OK, which have to agree.
constexpr int kMaxSize = 999;

// Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x000080 gives
// red 128, the table's "Marron", and 0xFF0000 gives pure blue.
QColor ToQColor(int32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QIcon Swatch(int32_t value) {
    QPixmap swatch(16, 12);
    swatch.fill(ToQColor(value));
    return QIcon(swatch);
}

} // namespace

FontColorDialog::FontColorDialog(QWidget* parent, const FontDescription& initial)
    : QDialog(parent), Face(new QFontComboBox(this)), DrawnFace(new QLabel(this)),
      Size(new QComboBox(this)), Bold(new QCheckBox(Utf8("Gras"), this)),
      Italic(new QCheckBox(Utf8("Italique"), this)),
      Underline(new QCheckBox(Utf8("Souligné"), this)),
      StrikeOut(new QCheckBox(Utf8("Barré"), this)), Color(new QComboBox(this)),
      Sample(new QLabel(Utf8("AaBbYyZz"), this)), Ok(new QPushButton(Utf8("OK"), this)),
      Cancel(new QPushButton(Utf8("Annuler"), this)), initial_(initial) {
    setWindowTitle(Utf8("Police"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Face->setEditable(true);
    Size->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed size to the list.
    Size->setInsertPolicy(QComboBox::NoInsert);
    // The validator keeps letters out but lets the field be empty while the user types, so
    // UpdateSample still has to test the size before allowing OK.
    Size->lineEdit()->setValidator(new QIntValidator(1, kMaxSize, Size));
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
        Size->addItem(QString::number(size));
    }
    for (const BasicColor& colour : kBasicColors) {
        // The value goes in as the item's data: ShowChoice finds a colour by it and Choice reads
        // it back, so neither depends on the order of the table.
        Color->addItem(Swatch(colour.Value), Utf8(colour.Name), colour.Value);
    }

    Sample->setAlignment(Qt::AlignCenter);
    Sample->setMinimumSize(200, 64);
    Ok->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Utf8("Police"), this), 0, 0);
    grid->addWidget(new QLabel(Utf8("Taille"), this), 0, 1);
    grid->addWidget(Face, 1, 0);
    grid->addWidget(Size, 1, 1);
    grid->addWidget(DrawnFace, 2, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);

    auto* effects = new QGroupBox(Utf8("Effets"), this);
    auto* effectsGrid = new QGridLayout(effects);
    effectsGrid->addWidget(Bold, 0, 0);
    effectsGrid->addWidget(Italic, 0, 1);
    effectsGrid->addWidget(Underline, 1, 0);
    effectsGrid->addWidget(StrikeOut, 1, 1);
    effectsGrid->addWidget(new QLabel(Utf8("Couleur"), effects), 2, 0);
    effectsGrid->addWidget(Color, 2, 1);

    auto* sampleBox = new QGroupBox(Utf8("Exemple"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(Sample);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(effects);
    layout->addWidget(sampleBox);
    layout->addLayout(buttons);

    // Done before the signals are connected, so filling the controls does not run UpdateSample for
    // each of them; the call at the end of the constructor draws the first sample.
    ShowChoice(initial);

    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Face, &QComboBox::currentTextChanged, this, &FontColorDialog::UpdateSample);
    connect(Size, &QComboBox::currentTextChanged, this, &FontColorDialog::UpdateSample);
    connect(Color, &QComboBox::currentIndexChanged, this, &FontColorDialog::UpdateSample);
    for (QCheckBox* box : {Bold, Italic, Underline, StrikeOut}) {
        connect(box, &QCheckBox::toggled, this, &FontColorDialog::UpdateSample);
    }
    UpdateSample();
}

void FontColorDialog::ShowChoice(const FontDescription& font) {
    const QString face = ToQString(font.face);
    // MatchFixedString ignores case, hence the exact comparison that follows: a profile's "arial"
    // is kept as typed text and not turned into the list's "Arial".
    const int faceIndex = Face->findText(face, Qt::MatchFixedString);
    if (faceIndex >= 0 && Face->itemText(faceIndex) == face) {
        Face->setCurrentIndex(faceIndex);
    } else {
        // A face this machine lacks stays as it was named.
        Face->setEditText(face);
    }
    Size->setEditText(QString::number(font.size));
    Bold->setChecked(font.bold);
    Italic->setChecked(font.italic);
    Underline->setChecked(font.underline);
    StrikeOut->setChecked(font.strikeOut);
    int colourIndex = Color->findData(font.color);
    if (colourIndex < 0) {
        // A colour outside the sixteen, from a profile, is kept as a choice.
        Color->addItem(Swatch(font.color), Utf8("Autre"), font.color);
        colourIndex = Color->count() - 1;
    }
    Color->setCurrentIndex(colourIndex);
}

// Also called while the user is still typing, by UpdateSample, so it has to give a usable
// description from half-filled controls.
FontDescription FontColorDialog::Choice() const {
    FontDescription font = initial_;
    font.face = FromQString(Face->currentText());
    bool sizeRead = false;
    const int size = Size->currentText().toInt(&sizeRead);
    // An empty or out-of-range text leaves the size the dialog was opened with.
    if (sizeRead && size >= 1 && size <= kMaxSize) {
        font.size = size;
    }
    font.bold = Bold->isChecked();
    font.italic = Italic->isChecked();
    font.underline = Underline->isChecked();
    font.strikeOut = StrikeOut->isChecked();
    font.color = Color->currentData().toInt();
    return font;
}

void FontColorDialog::UpdateSample() {
    const FontDescription font = Choice();
    QFont shown(ToQString(font.face));
    // The sample stops at 36 points to keep the dialog from growing; a size of 72 is drawn at 36
    // but still returned as 72 by Choice.
    shown.setPointSize(std::min(font.size, 36));
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    shown.setUnderline(font.underline);
    shown.setStrikeOut(font.strikeOut);
    Sample->setFont(shown);
    // The name stays as the user or the profile gave it; only what is drawn
    // for it is told.
    const QString named = Face->currentText();
    // QFontInfo tells the family that Qt really found for the request, while QFont::family would
    // repeat the name asked for.
    const QString drawn = QFontInfo(shown).family();
    // Both names are given in one call to arg, so a "%2" inside the first would not be taken for a
    // place to fill.
    DrawnFace->setText(Utf8("%1 (remplacée par %2)").arg(named, drawn));
    // Case is ignored, so "arial" drawn with "Arial" does not count as replaced.
    DrawnFace->setVisible(!named.isEmpty() && drawn.compare(named, Qt::CaseInsensitive) != 0);
    SetTextColor(*Sample, ToQColor(font.color));
    // Read again from the field, since Choice falls back on the initial size and would hide that
    // the text is no valid number.
    bool sizeRead = false;
    const int size = Size->currentText().toInt(&sizeRead);
    Ok->setEnabled(!Face->currentText().isEmpty() && sizeRead && size >= 1 && size <= kMaxSize);
}

// The dialog lives on the stack and its controls outlast exec, so Choice can still read them once
// the window is closed.
std::optional<FontDescription> RunFontColorDialog(QWidget* parent, const FontDescription& initial) {
    FontColorDialog dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}
