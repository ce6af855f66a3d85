// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dialogs for a window test that opens the real print dialog (to be answered
// by the test through its widgets) while every other dialog is scripted.

#include "ScriptedDialogs.h"
#include "platform/widgets/QtDialogs.h"

class RealPrintDialog final : public Dialogs {
public:
    explicit RealPrintDialog(ScriptedDialogs& scripted) : scripted_(scripted) {}
    void ShowMessage(QWidget* parent, const std::string& text) override {
        scripted_.ShowMessage(parent, text);
    }
    std::optional<std::string> OpenFile(QWidget* parent, const FileDialogRequest& r) override {
        return scripted_.OpenFile(parent, r);
    }
    std::optional<std::string> SaveFile(QWidget* parent, const FileDialogRequest& r) override {
        return scripted_.SaveFile(parent, r);
    }
    std::optional<FontDescription> ChooseFont(QWidget* parent,
                                              const FontDescription& initial) override {
        return scripted_.ChooseFont(parent, initial);
    }
    bool Ask(QWidget* parent, const std::string& text, const std::string& goOn,
             const std::string& goBack) override {
        return scripted_.Ask(parent, text, goOn, goBack);
    }
    std::optional<PrintSetUpAnswer> SetUpPrinter(QWidget* parent, QPrinter& printer,
                                                 const PrintSetUpRequest& request) override {
        // The script is not consulted here. A print answer queued by mistake would stay at its
        // front and make the next scripted dialog fail as unexpected.
        return real_.SetUpPrinter(parent, printer, request);
    }
    std::optional<PrintSetUpAnswer> CalibratePrinter(QWidget* parent, QPrinter& printer,
                                                     const PrintSetUpRequest& request) override {
        return real_.CalibratePrinter(parent, printer, request);
    }

private:
    // Held by reference, not owned: the scripted object must outlive this one.
    ScriptedDialogs& scripted_;
    QtDialogs real_;
};
