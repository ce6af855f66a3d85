#pragma once

// The selection window: opens an extraction through the reader, holds it,
// and holds the selection, one tick per person in Liste and one per class in
// ListeC, with the one of the two lists that is shown as the mode. The
// extraction, lists, ticks and mode stay while the window is hidden, for the
// program to hand to the print set-up. Reading the file is left to the
// reader, printing to the print job.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QDialog>

#include "extraction/Extraction.h"
#include "extraction/Selection.h"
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

    void FormCreate();
    void XiButton1Click();
    void XiButton2Click();
    void XiButton3Click();
    void XiButton4Click();
    void BclassesClick();
    void XiButton5Click();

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

private:
    void BuildControls();
    void ConnectHandlers();
    TCheckListBox& VisibleList() const;
    void ShowPersons();
    void ShowClasses();

    Dialogs& dialogs_;
    SourceOpener openSource_;
    Extraction extraction_;
};
