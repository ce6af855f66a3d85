#pragma once

// The program's four windows, made once in the order in which each may rely
// on those made before it (Form1, Fmarges, Fouverture, Form4), each stored in
// its program-wide instance as soon as it exists, the last three as dialogs
// of the main window (transient for it). The selection model is made before
// them all and handed to each: the selection window writes the ticks to it,
// the main window and the print configuration read them. The windows live
// until this object goes, are destroyed in the reverse order, and the
// instances are cleared; the model goes last. The print set-up and the folders last used are
// kept between runs in the values handed in. Showing them is left to the
// start-up.

#include <memory>
#include <vector>

#include "extraction/SelectionModel.h"

class Dialogs;
class KeptValues;
class MailLink;
class QWidget;
class TFmarges;
class TForm1;
class TForm4;
class TFouverture;

class ProgramWindows {
public:
    // kept: where the set-up is kept; none, the program's settings file.
    ProgramWindows(Dialogs& dialogs, MailLink& mailLink, KeptValues* kept = nullptr);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The windows in the order they were made.
    std::vector<QWidget*> InCreationOrder() const;

private:
    std::unique_ptr<KeptValues> ownKept_;
    SelectionModel selection_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TFmarges> fmarges_;
    std::unique_ptr<TFouverture> fouverture_;
    std::unique_ptr<TForm4> form4_;
};

std::unique_ptr<ProgramWindows> CreateProgramWindows(Dialogs& dialogs, MailLink& mailLink);

// The instances of the selection and print configuration windows, while the
// program's windows exist.
extern TFouverture* Fouverture;
extern TFmarges* Fmarges;
