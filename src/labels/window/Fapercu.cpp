// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels/window/Fapercu.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "labels/LabelRule.h"
#include "platform/qt/PainterSurface.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FrameMargins.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TXiButton.h"
#include "platform/widgets/WindowSetup.h"
#include "platform/widgets/XiButtonFactory.h"

namespace {

constexpr double kLargestScale = 2.0; // pixels per mm
constexpr double kSmallestScale = 0.5;
// The tallest a window is, frame included: a 1366 x 768 screen less its
// panel, at scale 1 or 2 alike.
constexpr int kTallestWindow = 690;
// The texts above and below the sheet are at least this wide, so that they
// take few lines beside a small sheet.
constexpr int kTextWidth = 400;

const QColor kCellColour(0xB0, 0xB0, 0xB0);
const QColor kUsedColour(0xC0, 0xC0, 0xC0);
const QColor kMarkColour(0xD0, 0x00, 0x00);

// French keeps the singular for zero: 0 and 1 take one, 2 and more take many.
std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n > 1 ? many : one);
}

// The place starts at 0, 0 because the window's layout moves the button later; the fixed size
// keeps that layout from stretching it.
TXiButton* MakeButton(QWidget* parent, const char* caption, int width,
                      XiColorScheme scheme = XiColorScheme::csNeoGrass, const char* hint = "") {
    TXiButton* button = MakeXiButton(parent, {.Place = {0, 0, width, 25},
                                              .Caption = Utf8(caption),
                                              .Scheme = scheme,
                                              .TakesFocus = true,
                                              .Hint = Utf8(hint)});
    button->setFixedSize(width, 25);
    return button;
}

} // namespace

// Draws in layers, and the order matters: white paper, cell outlines with the used ones shaded,
// the job's own page, then the red frames, which would be hidden in part if the page came after
// them. Everything is given in the job's dots and brought down to the picture by the painter's
// scale.
void DrawJobPage(QImage& picture, const JobPreview& preview, int32_t page) {
    const LabelLayoutRecord& layout = preview.Layout;
    const PrintWorkingValues values =
        WorkingValuesAt(preview.DotsPerInch, preview.DotsPerInch, layout);
    // The fonts are measured as on the job's page, then the page is drawn
    // down to the picture's size.
    const int dotsPerMetre = static_cast<int>(std::lround(preview.DotsPerInch / 0.0254));
    // For 600 dots per inch this is 600 / 0.0254, rounded to 23622 dots per metre. It is set
    // before the painter opens on the picture.
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    // The painter works in device-independent pixels, so the picture's width is divided by its
    // pixel ratio: 800 pixels at ratio 2 count as 400.
    const qreal width = picture.width() / picture.devicePixelRatio();
    const qreal scale = width / (kSheetWidthMm * static_cast<qreal>(values.DotsPerMmX));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    // Labels without a size have no cells to outline, so the sheet stays blank.
    if (!LabelsHaveSize(layout)) {
        return;
    }
    const auto cell = [&](int32_t position) {
        const TextFrame frame = PrintedLabelFrame(values, layout, position);
        return QRectF(frame.CellLeft, frame.CellTop, frame.CellRight - frame.CellLeft,
                      frame.CellBottom - frame.CellTop);
    };
    QPen outline(kCellColour);
    // A cosmetic pen keeps its width in pixels whatever the painter's scale; an ordinary one would
    // shrink with the page to a faint hairline.
    outline.setCosmetic(true);
    painter.setPen(outline);
    const int32_t perSheet = LabelsPerSheet(layout);
    for (int32_t position = 0; position < perSheet; ++position) {
        // A start label of 3 shades positions 0, 1 and 2 of the first sheet; position 3 is the
        // first one to print on. Later sheets have no used labels.
        const bool used = page == 0 && position < preview.StartLabel;
        painter.setBrush(used ? QBrush(kUsedColour) : Qt::NoBrush);
        painter.drawRect(cell(position));
    }
    painter.setBrush(Qt::NoBrush);
    // An empty function may not be called, so a preview without a page routine shows just the
    // cells and the marks.
    if (preview.DrawPage) {
        PainterSurface surface(painter);
        preview.DrawPage(surface, values, page);
    }
    QPen mark(kMarkColour);
    mark.setCosmetic(true);
    mark.setWidth(2);
    painter.setPen(mark);
    // The page routine may have left a brush set, which would fill the marked labels and cover
    // their text.
    painter.setBrush(Qt::NoBrush);
    for (const PlacedLabel& label : preview.Marked) {
        if (label.Page == page) {
            painter.drawRect(cell(label.Position));
        }
    }
}

// The preview is moved into the window, so from here on preview_ must be read and not the
// parameter. The controls have to exist before FormCreate fills them, and the handlers are
// connected last.
TFapercu::TFapercu(Dialogs& dialogs, JobPreview preview, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), preview_(std::move(preview)) {
    setWindowTitle(Utf8("Aperçu – " + preview_.FileName));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    BuildControls();
    RunGuarded(dialogs_, this, [this] { FormCreate(); });
    ConnectHandlers();
}

void TFapercu::BuildControls() {
    Resume = new QLabel(this);
    Resume->setWordWrap(true);
    Planche = new QLabel(this);
    Planche->setAlignment(Qt::AlignCenter);
    Planche->setFont(PixelFont(QStringLiteral("Arial"), 16, true));
    Precedente = MakeButton(this, "< &Précédente", 105, XiColorScheme::csNeoGrass,
                            "Planche précédente (Page précédente)");
    Suivante = MakeButton(this, "&Suivante >", 105, XiColorScheme::csNeoGrass,
                          "Planche suivante (Page suivante)");
    Feuille = new TImage(this);
    Feuille->setAccessibleName(Utf8("Planche"));
    Legende = new QLabel(this);
    Legende->setWordWrap(true);
    Imprimer = MakeButton(this, "&IMPRIMER", 145, XiColorScheme::csNeoRose,
                          "Lancer l'impression des étiquettes");
    Fermer = MakeButton(this, "&Fermer", 81, XiColorScheme::csNeoSky, "Fermer l'aperçu");

    auto* turn = new QHBoxLayout;
    turn->addWidget(Precedente);
    // The stretch gives the sheet number the spare width, which holds the two turning buttons at
    // the ends of the row.
    turn->addWidget(Planche, 1);
    turn->addWidget(Suivante);
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(Imprimer);
    end->addWidget(Fermer);
    auto* layout = new QVBoxLayout(this);
    // The window takes the layout's size hint as its fixed size: a new sheet size in SizeSheet
    // resizes the window too, and the user cannot.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Resume);
    layout->addLayout(turn);
    layout->addWidget(Feuille, 0, Qt::AlignHCenter);
    layout->addWidget(Legende);
    layout->addLayout(end);
    // The starting size that FitSheetToScreen measures from; it stays as it is when no screen is
    // known.
    SizeSheet(kLargestScale);

    setTabOrder(Precedente, Suivante);
    setTabOrder(Suivante, Imprimer);
    setTabOrder(Imprimer, Fermer);
}

// Changes the control, its picture and the widths of the texts together. The summary comes last
// because its cut file name depends on the new width. The page must be drawn again afterwards, as
// FormCreate does by ending with ShowPage.
void TFapercu::SizeSheet(double pixelsPerMm) {
    pixelsPerMm_ = pixelsPerMm;
    const int width = static_cast<int>(std::lround(kSheetWidthMm * pixelsPerMm_));
    const int height = static_cast<int>(std::lround(kSheetHeightMm * pixelsPerMm_));
    Feuille->setFixedSize(width, height);
    Feuille->SetPictureSize(width, height);
    Resume->setFixedWidth(std::max(width, kTextWidth));
    Legende->setFixedWidth(std::max(width, kTextWidth));
    ShowSummary();
}

// The name is fitted to a whole line of the label, not to the room the summary leaves on its line,
// since the label wraps and can put the name on a line of its own.
void TFapercu::ShowSummary() {
    QString text = Utf8(preview_.Summary);
    if (!preview_.FileName.empty()) {
        // A long name is cut in its middle, so that its start and its
        // extension show and no word of it is broken over two lines.
        const QString name = Utf8(preview_.FileName);
        text += Utf8(" – fichier ") +
                Resume->fontMetrics().elidedText(name, Qt::ElideMiddle, Resume->width() - 2);
    }
    Resume->setText(text);
}

// Pages count from 0 inside and from 1 on the screen: page 2 of 15 reads "Planche 3 sur 15". A job
// of no pages reads "1 sur 1". The unreadable labels counted are those of this page alone.
QString TFapercu::PlancheText(int32_t page) const {
    std::size_t marked = 0;
    for (const PlacedLabel& label : preview_.Marked) {
        marked += label.Page == page ? 1 : 0;
    }
    std::string text = "Planche " + std::to_string(page + 1) + " sur " +
                       std::to_string(std::max(preview_.Pages, 1));
    if (marked > 0) {
        text += " – " + Plural(marked, "étiquette illisible", "étiquettes illisibles");
    }
    return Utf8(text);
}

void TFapercu::FitSheetToScreen() {
    // The sheet as large as the screen leaves room for beside the window's
    // other controls, frame included, within bounds; the texts' lines
    // depend on the width, so twice.
    const QScreen* screen =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = ExpectedFrameMargins(*this);
    // A screen with 1040 rows available is still held to 690; with a frame of 30 above and 5
    // below, 655 remain for the contents.
    const int room = std::min(screen->availableGeometry().height(), kTallestWindow) - frame.top() -
                     frame.bottom();
    for (int pass = 0; pass < 2; ++pass) {
        // Brings the layout up to date with the last size change, so that the size hint read next
        // is not a stale one.
        layout()->activate();
        // The hint includes the sheet at its present height; taking that off leaves what the other
        // controls need. The lower bound of the scale wins over the room, so on a very low screen
        // the window can be taller than it.
        const int others = layout()->sizeHint().height() - Feuille->height();
        SizeSheet(std::clamp((room - others) / static_cast<double>(kSheetHeightMm), kSmallestScale,
                             kLargestScale));
    }
    layout()->activate();
}

void TFapercu::ConnectHandlers() {
    ConnectGuarded(Precedente, &QAbstractButton::clicked, this, dialogs_,
                   [this] { PrecedenteClick(); });
    ConnectGuarded(Suivante, &QAbstractButton::clicked, this, dialogs_,
                   [this] { SuivanteClick(); });
    ConnectGuarded(Imprimer, &QAbstractButton::clicked, this, dialogs_,
                   [this] { ImprimerClick(); });
    ConnectGuarded(Fermer, &QAbstractButton::clicked, this, dialogs_, [this] { FermerClick(); });
}

// The width of the sheet number and the legend are settled before FitSheetToScreen, because both
// have a part in the window's size. ShowPage comes last, to draw at the final size and to replace
// the text the measuring loop left.
void TFapercu::FormCreate() {
    const std::size_t marked = preview_.Marked.size();
    // As wide as its widest text, so that the window keeps its width from
    // one sheet to the next.
    int widest = 0;
    for (int32_t page = 0; page < std::max(preview_.Pages, 1); ++page) {
        Planche->setText(PlancheText(page));
        widest = std::max(widest, Planche->sizeHint().width());
    }
    Planche->setMinimumWidth(widest);
    std::string legend = preview_.StartLabel > 0
                             ? "En gris : les étiquettes déjà utilisées de la première planche. "
                             : "";
    if (marked > 0) {
        legend += "Encadrées en rouge : " +
                  Plural(marked, "étiquette dont le texte ne sera pas lisible",
                         "étiquettes dont le texte ne sera pas lisible") +
                  ".";
    }
    Legende->setText(Utf8(legend));
    // A hidden label takes no room in the layout, which leaves more of the height to the sheet.
    Legende->setVisible(!legend.empty());
    FitSheetToScreen();
    ShowPage(0);
}

void TFapercu::ShowPage(int32_t page) {
    // Callers may pass a page out of range and rely on this: with 15 pages, 15 becomes 14 and -1
    // becomes 0. The upper bound is at least 0 even for a job of no pages, as clamp needs its
    // bounds in order.
    page_ = std::clamp(page, 0, std::max(preview_.Pages, 1) - 1);
    DrawJobPage(Feuille->Picture(), preview_, page_);
    Feuille->update();
    Planche->setText(PlancheText(page_));
    Precedente->setEnabled(page_ > 0);
    Suivante->setEnabled(page_ + 1 < preview_.Pages);
}

void TFapercu::keyPressEvent(QKeyEvent* event) {
    // Keys that FormKeyDown does not use go on to QDialog, which among others closes the window on
    // Escape.
    bool handled = false;
    RunGuarded(dialogs_, this, [&] { handled = FormKeyDown(event->key()); });
    if (!handled) {
        QDialog::keyPressEvent(event);
    }
}

bool TFapercu::FormKeyDown(int key) {
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        ShowPage(page_ + 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        ShowPage(page_ - 1);
        return true;
    case Qt::Key_Home:
        ShowPage(0);
        return true;
    case Qt::Key_End:
        ShowPage(preview_.Pages - 1);
        return true;
    default:
        return false;
    }
}

void TFapercu::PrecedenteClick() {
    ShowPage(page_ - 1);
}

void TFapercu::SuivanteClick() {
    ShowPage(page_ + 1);
}

void TFapercu::ImprimerClick() {
    // Set before accept, which ends the exec in ShowModal. Printing itself is left to the caller
    // that gets true back.
    print_ = true;
    accept();
}

void TFapercu::FermerClick() {
    reject();
}

bool TFapercu::ShowModal() {
    // Cleared so that a window shown again does not return the earlier choice. Every way out other
    // than the print button leaves it false.
    print_ = false;
    CentreOnScreen(*this);
    exec();
    return print_;
}
