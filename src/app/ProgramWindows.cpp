// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramWindows.h"

#include "app/Form1.h"
#include "app/Form4.h"
#include "extraction/window/Fouverture.h"
#include "labels/PrintSetup.h"
#include "labels/PrintSetupKept.h"
#include "labels/Profile.h"
#include "labels/window/Fmarges.h"
#include "platform/core/KeptValues.h"
#include "platform/qt/FontPresence.h"
#include "platform/qt/SettingsFile.h"

TFouverture* Fouverture = nullptr;
TFmarges* Fmarges = nullptr;

namespace {

// What the start tells of the kept set-up: the settings file that did not
// read, and the kept fonts that are not installed.
std::string StartNoteOf(const KeptValues& values, const std::string& fileNote) {
    std::vector<std::string> notes;
    if (!fileNote.empty()) {
        notes.push_back(fileNote);
    }
    // Only fonts the user chose: the initial ones are the program's to mind.
    const LineFonts fonts = ReadKeptSetup(values).Lines.LineFont;
    if (fonts != PrintSetup{}.Lines.LineFont) {
        for (const std::string& font : MissingFontNotes(fonts, FaceDrawnInstead)) {
            notes.push_back("Dans les réglages gardés, " + font + ".");
        }
    }
    std::string note;
    for (const std::string& each : notes) {
        note += (note.empty() ? "" : "\n\n") + each;
    }
    return note;
}

} // namespace

ProgramWindows::ProgramWindows(Dialogs& dialogs, MailLink& mailLink, KeptValues* kept) {
    std::string fileNote;
    if (kept == nullptr) {
        std::unique_ptr<KeptFile> file = ReadSettingsFile();
        fileNote = file->StartNote();
        ownKept_ = std::move(file);
    }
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
    startNote_ = StartNoteOf(values, fileNote);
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
