#pragma once

// The print configuration window: the sheet's margins and grid, the three
// line fonts, the line switches and the alignment, the choice of the start
// label on the sheet preview, the profile buttons and printing. It owns the
// sheet settings, and reads the selection model it is handed for what to
// show and print each time it is shown and each time it prints. Its controls and
// handlers are public so that tests can drive them. The rules it applies
// (the settings read, the click on the sheet, the preview places, the print
// job, the profile file) live in the labels core; this class only takes
// their inputs from its controls and shows their results. Under the label
// preview it says what the job makes, from which file, and what changed the
// start label, and leads to the whole-job preview and to the printer's
// calibration.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QPoint>

#include "extraction/SelectionModel.h"
#include "labels/HouseholdOptions.h"
#include "labels/KeptSetup.h"
#include "labels/LabelJob.h"
#include "labels/LabelLayout.h"
#include "labels/LabelPlan.h"
#include "labels/LabelRule.h"
#include "platform/core/Font.h"
#include "platform/core/KeptValues.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPrinter;
class QtPrinter;
class Dialogs;
class TEdit;
class TImage;
class TSpeedButton;
class TUpDown;
class TXiButton;

class TFmarges : public QDialog {
    Q_OBJECT
public:
    TFmarges(Dialogs& dialogs, const SelectionModel& selection, QWidget* parent = nullptr);
    ~TFmarges() override;

    // Shows the window modally and returns when "OK" closes it.
    int ShowModal();

    void FormCreate();
    void FormShow();
    void ELChange();
    void IMMouseDown(QPoint point);
    void IMClick();
    void XiButton1Click();
    void P2Click();
    void P3Click();
    void AL2Click();
    void BalClick();
    void XiButton5Click();
    void XiButton2Click();
    void XiButton3Click();
    void PimpClick();
    // "Aperçu": every sheet of the job, and printing from there.
    void ApercuClick();
    // "Réglage de l'imprimante": the calibration of a printer at once.
    void ReglageClick();
    // The sheet preview has the focus: the arrows move the label chosen,
    // Return, Enter or Space make it the start label.
    void IMKeyDown(int key);
    void IMFocusChange(bool focused);

    // The set-up is read from kept now and kept there each time the window
    // closes; the profile dialogs open in the folder last used. Without, the
    // window starts as at a first start and keeps nothing.
    void KeepSetUpIn(KeptValues& kept);
    // The set-up as the controls hold it.
    KeptSetup CurrentSetUp() const;
    void CFoyerClick();

    // Reads the settings from the controls and redraws both previews.
    void DrawPreview();

    // The outer width that centres the label preview: the client width with
    // the frame the window has or will have (known before the first showing
    // from the window manager), or 3 pixels a side where none is known.
    int32_t OuterWidth() const;

    QLabel* Label10;
    TImage* IM;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    TEdit* MG;
    TEdit* MD;
    TEdit* MH;
    TEdit* MB;
    TUpDown* UpDown3;
    TUpDown* UpDown4;
    TUpDown* UpDown5;
    TUpDown* UpDown6;
    QGroupBox* GroupBox2;
    QLabel* Label7;
    QLabel* Label8;
    TEdit* EL;
    TUpDown* UpDown1;
    TEdit* EH;
    TUpDown* UpDown2;
    QGroupBox* GroupBox3;
    TXiButton* XiButton1;
    TXiButton* P2;
    TXiButton* P3;
    QLabel* Label1;
    QLabel* Label6;
    QLabel* Label9;
    TSpeedButton* Bal;
    QCheckBox* AL2;
    QCheckBox* AL3;
    TImage* AG;
    TImage* AC;
    TImage* AD;
    TXiButton* XiButton2;
    TXiButton* XiButton3;
    TXiButton* Pimp;
    TXiButton* XiButton5;
    QFrame* Bevel1;
    TImage* MET;
    TXiButton* Apercu;
    TXiButton* Reglage;
    // "40 étiquettes, 1 planche, départ à l'étiquette 5", or why nothing prints.
    QLabel* Resume;
    QLabel* Fichier;
    // What changed the start label without the user choosing it.
    QLabel* Avis;
    // Below the label preview: the options of a guardians' mailing and what
    // they do with the persons ticked.
    QGroupBox* GroupBox4;
    QCheckBox* CFoyer;
    QCheckBox* CCivilite;
    QLabel* LFoyer;

    // The sheet as the settings read last took it from the controls.
    LabelLayoutRecord LabelLayout;
    // The first free label of the sheet, from 0.
    int32_t StartLabel = 0;
    int32_t TextAlignment = kAlignLeft;
    // The fonts of lines 1 to 3, as their font dialogs hold them.
    std::array<FontDescription, 3> LineFont;
    // The PersonTable row the label preview shows.
    int32_t PreviewPerson = 0;
    // Where a mouse button last went down on IM, in its pixels (mm).
    QPoint SheetClickPoint;
    // The label the arrow keys are on while the sheet preview has the focus.
    int32_t SheetCursor = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void ChooseLineFont(std::size_t line);
    void ShowFontSample(std::size_t line);
    LineSettings Lines() const;
    JobSettings Settings() const;
    HouseholdOptions Households() const;
    // What the options do with the persons ticked, or why they do nothing.
    void ShowHouseholdEffect(const LabelPlan& labels);
    void DrawSheetPreview();
    void DrawLabelPreview(const LabelPlan& labels);
    // Whether the job goes on: yes when every label reads, else as the user
    // answers the list of those that do not.
    bool UnreadableLabelsAccepted(const LabelJob& job);
    // The settings read; LabelLayout from the controls.
    void ReadLayout();
    void ShowSummary(const LabelPlan& labels);
    // The job of what is ticked, or nothing (and the reason said).
    std::optional<LabelJob> PrepareJob();
    // The print dialog, then the job, or the calibration page chosen there.
    void PrintPrepared(const LabelJob& job);
    // Stores the calibration of printer; the text to show when it cannot be.
    static std::optional<std::string> KeepCalibration(const std::string& printer,
                                                      const PrinterCalibration& calibration);
    // Whether the job goes on: yes when every line prints within the
    // printer's printable area, else as the user answers.
    bool OutsideAreaAccepted(const LabelJob& job, QtPrinter& device,
                             const PrinterCalibration& calibration);
    // After a job that ended inside a sheet, whether the next one starts on
    // the first free label of that sheet.
    void AskNextFreeLabel(const LabelJob& job);
    void RestoreSetUp(const KeptSetup& setup);
    void KeepSetUp();
    // The folder the profile dialogs open in, and keeping the one chosen.
    std::string ProfileFolderNow() const;
    void KeepProfileFolder(const std::string& path);
    // The extraction's file name, without its folder; UTF-8.
    std::string FileName() const;

    Dialogs& dialogs_;
    const SelectionModel& selection_;
    // Kept between jobs, so that the print dialog offers the last choice.
    std::unique_ptr<QPrinter> printer_;
    KeptValues* kept_ = nullptr;
};
