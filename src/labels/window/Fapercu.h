#pragma once

// The whole-job preview: every sheet of the job as it will print, one at a
// time, the labels already used before the start label shaded, the labels
// whose text will not read framed in red, the page count, and printing from
// it. The pages are drawn by the job's own page routine, handed in; laying
// the job out, and printing it, are left to the print configuration window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "labels/LabelLayout.h"
#include "labels/PageGeometry.h"
#include "platform/core/DrawingSurface.h"

class Dialogs;
class QLabel;
class TImage;
class TXiButton;

// What the preview shows of a job.
struct JobPreview {
    int32_t Pages = 1;
    // Draws page (from 0) on a surface of the resolution values give, with
    // the origin at the paper's corner.
    std::function<void(DrawingSurface&, const PrintWorkingValues&, int32_t page)> DrawPage;
    LabelLayoutRecord Layout = InitialLabelLayout();
    int32_t StartLabel = 0;
    // The resolution the job was laid out at: its lines are drawn at the
    // sizes fitted then.
    int32_t DotsPerInch = 600;
    // The labels whose text will not read (page and position).
    std::vector<PlacedLabel> Marked;
    std::string Summary;  // "600 étiquettes, 15 planches, départ à l'étiquette 1", UTF-8
    std::string FileName; // of the extraction, UTF-8
};

// Draws page of preview into picture (white, of any size, in the window's
// pixels, the sheet filling its width): the labels' cells, those before the
// start label on the first sheet shaded, the page itself, the marked labels
// framed.
void DrawJobPage(QImage& picture, const JobPreview& preview, int32_t page);

class TFapercu : public QDialog {
    Q_OBJECT
public:
    TFapercu(Dialogs& dialogs, JobPreview preview, QWidget* parent = nullptr);

    // Shows the window modally; true when the user chose to print.
    bool ShowModal();

    void FormCreate();
    void PrecedenteClick();
    void SuivanteClick();
    void ImprimerClick();
    void FermerClick();
    // The page keys and the arrows turn the sheets, Home and End go to the
    // first and the last; true when key was one of them.
    bool FormKeyDown(int key);
    // Shows page (from 0), within the job's pages.
    void ShowPage(int32_t page);

    int32_t CurrentPage() const { return page_; }
    bool PrintChosen() const { return print_; }
    // The sheet's size on the screen, in the window's pixels per mm.
    double PixelsPerMm() const { return pixelsPerMm_; }

    QLabel* Resume;
    QLabel* Planche;
    TXiButton* Precedente;
    TXiButton* Suivante;
    TImage* Feuille;
    QLabel* Legende;
    TXiButton* Imprimer;
    TXiButton* Fermer;

protected:
    // Keys the focused control leaves, and those sent to the window itself.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void SizeSheet(double pixelsPerMm);
    void FitSheetToScreen();

    Dialogs& dialogs_;
    JobPreview preview_;
    double pixelsPerMm_ = 2;
    int32_t page_ = 0;
    bool print_ = false;
};
