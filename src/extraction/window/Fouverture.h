#pragma once

// The selection window: opens an extraction through the reader into the
// selection model it is handed, and shows that model, one tick per person in
// Liste and one per class in ListeC, the list of the view shown visible. What
// the user ticks, the view chosen and the search typed are written to the
// model, which keeps them while the window is hidden and which the print
// set-up reads. Reading the file is left to the reader, printing to the print
// job, the search rule and the counts to the model. The ticks of entries the
// search hides stay and print. Under the lists the window says what the list
// shown will print.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;

#include "extraction/SelectionModel.h"
#include "platform/core/KeptValues.h"
#include "platform/core/LineSource.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/TCheckListBox.h"
#include "platform/widgets/TXiButton.h"

class TFouverture : public QDialog {
    Q_OBJECT
public:
    // Opens the chosen extraction for the reader in place of the reader's own
    // file opening; a test hands in a source that fails part way through.
    using SourceOpener = std::function<std::unique_ptr<LineSource>(const std::string& path)>;

    TFouverture(Dialogs& dialogs, SelectionModel& selection, QWidget* parent = nullptr);
    TFouverture(Dialogs& dialogs, SelectionModel& selection, SourceOpener openSource,
                QWidget* parent = nullptr);
    ~TFouverture() override;

    TXiButton* XiButton1 = nullptr;
    TCheckListBox* Liste = nullptr;
    TCheckListBox* ListeC = nullptr;
    TXiButton* XiButton2 = nullptr;
    TXiButton* XiButton3 = nullptr;
    TXiButton* XiButton4 = nullptr;
    TXiButton* Bclasses = nullptr;
    TXiButton* XiButton5 = nullptr;
    QLabel* Label1 = nullptr; // "Rechercher :"
    QLineEdit* Recherche = nullptr;
    // What the list shown prints, and what the other one's ticks come to.
    QLabel* Compte = nullptr;

    void FormCreate();
    void XiButton1Click();
    void XiButton2Click();
    void XiButton3Click();
    void XiButton4Click();
    void BclassesClick();
    void XiButton5Click();
    // The search text changed: the entries that do not match are hidden.
    void RechercheChange();
    // Ctrl+F: the focus in the search box, its text selected.
    void RechercheShortcut();
    // Escape clears the search when there is one; from the search box, the
    // arrow down or Return go to the first entry shown. True when key was
    // handled so.
    bool FormKeyDown(int key);
    // The tick of entry index of list changed: the model takes it.
    void ListeClickCheck(const TCheckListBox& list, int32_t index);

    // The folder of the last extraction chosen is kept in kept, and the file
    // dialog opens there; without, it opens where the dialog chooses.
    void KeepFoldersIn(KeptValues& kept);

    // What "Choix du fichier" does once a file is chosen: resets the mode,
    // loads the extraction at path (in the file system's form) and fills the
    // lists. Also the program's start with an extraction on its command line.
    void OpenExtraction(const std::string& path);

    int ShowModal();

    // Persons mode: Liste is the list shown, also while the window is hidden.
    bool PersonsMode() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    // The steps of OpenExtraction: the file read into the model (a failure
    // told to the model, then on to the error display), then what the load
    // left out told.
    void LoadIntoModel(const std::string& path);
    void TellLoadWarnings();
    // What the model changed, shown.
    void ShowSelection(SelectionChange change);
    void FillLists();
    void ShowTicks();
    void ShowSearch();
    void ShowView();
    void ShowCount();
    TCheckListBox& VisibleList() const;

    Dialogs& dialogs_;
    SelectionModel& selection_;
    SourceOpener openSource_;
    int32_t listener_ = 0;
    KeptValues* kept_ = nullptr;
};
