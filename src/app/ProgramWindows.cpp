#include "app/ProgramWindows.h"

#include "app/Form1.h"
#include "app/Form4.h"
#include "extraction/window/Fouverture.h"
#include "labels/window/Fmarges.h"
#include "platform/core/KeptValues.h"
#include "platform/qt/SettingsFile.h"

TFouverture* Fouverture = nullptr;
TFmarges* Fmarges = nullptr;

ProgramWindows::ProgramWindows(Dialogs& dialogs, MailLink& mailLink, KeptValues* kept)
    : ownKept_(kept == nullptr ? std::make_unique<SettingsFileValues>() : nullptr) {
    form1_ = std::make_unique<TForm1>(dialogs, selection_);
    Form1 = form1_.get();
    // The other three are dialogs of the main window: the window manager keeps
    // them above it and never minimises one without it.
    fmarges_ = std::make_unique<TFmarges>(dialogs, selection_, form1_.get());
    Fmarges = fmarges_.get();
    fouverture_ = std::make_unique<TFouverture>(dialogs, selection_, form1_.get());
    Fouverture = fouverture_.get();
    form4_ = std::make_unique<TForm4>(dialogs, mailLink, form1_.get());
    Form4 = form4_.get();
    // The set-up the user left at the last run, or the defaults at a first.
    KeptValues& values = kept != nullptr ? *kept : *ownKept_;
    fmarges_->KeepSetUpIn(values);
    fouverture_->KeepFoldersIn(values);
}

ProgramWindows::~ProgramWindows() {
    form4_.reset();
    Form4 = nullptr;
    fouverture_.reset();
    Fouverture = nullptr;
    fmarges_.reset();
    Fmarges = nullptr;
    form1_.reset();
    Form1 = nullptr;
}

std::vector<QWidget*> ProgramWindows::InCreationOrder() const {
    return {form1_.get(), fmarges_.get(), fouverture_.get(), form4_.get()};
}

std::unique_ptr<ProgramWindows> CreateProgramWindows(Dialogs& dialogs, MailLink& mailLink) {
    return std::make_unique<ProgramWindows>(dialogs, mailLink);
}
