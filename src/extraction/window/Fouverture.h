#pragma once

// The selection window: opens an extraction through the reader, holds it,
// and holds the selection, one tick per person in Liste and one per class in
// ListeC, with the one of the two lists that is shown as the mode. The
// extraction, lists, ticks and mode stay while the window is hidden, for the
// program to hand to the print set-up. Reading the file is left to the
// reader, printing to the print job. A search box hides the entries that do
// not match what is typed (the rule is the extraction core's); the ticks of
// hidden entries stay and print. Under the lists the window says what the
// list shown will print.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;

#include "extraction/EntrySearch.h"
#include "extraction/Extraction.h"
#include "extraction/Selection.h"
#include "platform/core/KeptValues.h"
#include "platform/core/LineSource.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/TCheckListBox.h"
#include "platform/widgets/TXiButton.h"

class TFouverture : public QDialog, public SelectionSource {
    Q_OBJECT
public:
    // Opens the chosen extraction for the reader in place of the reader's own
    // file opening; a test hands in a source that fails part way through.
    using SourceOpener = std::function<std::unique_ptr<LineSource>(const std::string& path)>;

    explicit TFouverture(Dialogs& dialogs, QWidget* parent = nullptr);
    TFouverture(Dialogs& dialogs, SourceOpener openSource, QWidget* parent = nullptr);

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
    // A tick changed, or the list shown: the count follows.
    void ListeClickCheck();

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
    // The extraction the lists show: the last one that opened.
    const Extraction& CurrentExtraction() const override { return extraction_; }
    Selection CurrentSelection() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    // Shows the entries of both lists that match the search, and the count.
    void ApplySearch();
    void ShowCount();
    // Sets the tick of every entry of the list shown that the search shows.
    void TickShown(const std::function<bool(bool)>& tick);
    void ConnectHandlers();
    TCheckListBox& VisibleList() const;
    void ShowPersons();
    void ShowClasses();

    Dialogs& dialogs_;
    SourceOpener openSource_;
    Extraction extraction_;
    EntrySearch personSearch_;
    EntrySearch classSearch_;
    // While the ticks change by the hundred, the count waits for the end.
    bool ticking_ = false;
    KeptValues* kept_ = nullptr;
};
