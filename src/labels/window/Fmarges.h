// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The print configuration window: the sheet's margins and grid, the three
// line fonts, the line switches and the alignment, the choice of the start
// label on the sheet preview, the profile buttons and printing. It shows the
// print set-up it holds (PrintSetup), reading its controls into it, and
// reads the selection model it is handed for what to show and print each
// time it is shown and each time it prints. Its controls and handlers are public so
// that tests can drive them. The rules it applies (the set-up's changes, the
// settings read, the preview places, the print job, the profile file) live
// in the labels core, and the printing with its questions in its print
// session; this class only takes their inputs from its controls and shows
// their results. Under the label preview it says what the job makes, from
// which file, and what changed the start label, and leads to the whole-job
// preview and to the printer's calibration. Above that, it shows the sheet
// and finds the sheets of the catalogue as their reference, number of labels
// or size is typed (SheetSearch.h). On the right of the sheet's settings,
// the options of a letter's labels, and what they do.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>
#include <QPoint>

#include "extraction/SelectionModel.h"
#include "labels/LabelJob.h"
#include "labels/LabelPlan.h"
#include "labels/PrintSetup.h"
#include "labels/SheetCatalogue.h"
#include "labels/window/PrintSession.h"
#include "platform/core/KeptValues.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class Dialogs;
class TCheckBox;
class TEdit;
class TFindEdit;
class TImage;
class TRadioButton;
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
    // The sheet field: what is typed finds sheets of the catalogue, one
    // chosen (or the only one found, by Return) sets the sheet; leaving the
    // field shows the sheet again.
    void EPlancheChange(const QString& text);
    void EPlancheChoose(int found);
    void EPlancheEnter();
    void EPlancheExit();
    void IMFocusChange(bool focused);

    // The set-up is read from kept now and kept there each time the window
    // closes; the profile dialogs open in the folder last used. Without, the
    // window starts as at a first start and keeps nothing.
    void KeepSetUpIn(KeptValues& kept);
    // The set-up as the controls hold it.
    const PrintSetup& CurrentSetUp();
    void CFoyerClick();

    // Reads the settings from the controls and redraws both previews.
    void DrawPreview();

    // The outer width that centres the label preview: the width of the
    // window's sheet and label part (the letters' column stands beside it)
    // with the frame the window has or will have (known before the first
    // showing from the window manager), or 3 pixels a side where none is
    // known.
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
    // "Planche : Avery L7160 – 21 étiquettes 63,5 × 38,1 mm": the sheet, and
    // where it is found by its reference, its number of labels or their size.
    QLabel* LPlanche;
    TFindEdit* EPlanche;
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
    // Below the label preview: the band of options, each a check box in one
    // row, then what the guardians' options do with the persons ticked.
    QWidget* Options;
    TCheckBox* CFoyer;
    TCheckBox* CCivilite;
    TCheckBox* COrdre; // a couple written "Mme et M."
    QLabel* LFoyer;
    // On the right of the sheet's settings: the options of a letter's
    // labels, the pupils' labels to their names or to their families' homes,
    // and below them what these options do with the persons ticked.
    QGroupBox* GroupBox5;
    TCheckBox* CNorme;
    TCheckBox* CNomFamille;
    QLabel* LEtiquettes;
    TRadioButton* RNoms;
    TRadioButton* RAdresses;
    QLabel* LCourrier;

    // The whole set-up: the sheet as the settings read last took it from
    // the controls, the start label, the lines (their fonts as their font
    // dialogs hold them), the guardians' and the letters' options.
    PrintSetup Setup;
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
    void BuildSheetPreview();
    void BuildSheetSettings();
    void BuildSheetChoice();
    void BuildLineSettings();
    void BuildButtons();
    void BuildGuardiansOptions();
    void BuildLetterOptions();
    void BuildJobSummary();
    // The household effect, then the note on the start label right below it,
    // in the two lines they share.
    void PlaceNotes();
    void NameControlsForScreenReaders();
    void SetKeyboardOrder();
    void ConnectHandlers();
    void ChooseLineFont(std::size_t line);
    void ShowFontSample(std::size_t line);
    void ShowAlignment();
    // The sheet in the sheet field, unless the user is typing there.
    void ShowSheet();
    // What the options do with the persons ticked, or why they do nothing.
    void ShowHouseholdEffect(const LabelPlan& labels);
    void DrawSheetPreview();
    void DrawLabelPreview(const LabelPlan& labels);
    // The settings read: the sheet from its controls.
    LabelLayoutRecord LayoutOfControls();
    // Every control's setting into Setup.
    void ReadControls();
    // Setup becomes the change's, and what it says of the start label is shown.
    void Apply(const SetupChange& change);
    void ShowSummary(const LabelPlan& labels);
    // The job of what is ticked, or nothing (and the reason said).
    std::optional<LabelJob> PrepareJob();
    // The start label the user took for the next job.
    void TakeNextFreeLabel(const std::optional<int32_t>& next);
    // The controls show the change's set-up, and it becomes Setup.
    void RestoreSetUp(const SetupChange& change);
    void KeepSetUp();
    // The folder the profile dialogs open in, and keeping the one chosen.
    // The folder the load dialog opens in, and the one "Sauver" offers.
    std::string ProfileFolderNow() const;
    std::string SaveFolderNow() const;
    // The folder of path kept under each of keys.
    void KeepProfileFolder(const std::string& path, std::initializer_list<const char*> keys);
    // The extraction's file name, without its folder; UTF-8.
    std::string FileName() const;

    Dialogs& dialogs_;
    const SelectionModel& selection_;
    PrintSession session_;
    KeptValues* kept_ = nullptr;
    // The sheets shipped with the program, and those the sheet field lists.
    LoadedCatalogue catalogue_;
    std::vector<std::size_t> found_;
    bool typing_ = false; // the sheet field holds what the user types
    bool catalogueToldOf_ = false;
};
