// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real dialogs: Qt's file, font and print dialogs and a plain message box.
// What the windows do with the answers is left to them.

#include <QString>

#include "platform/widgets/Dialogs.h"

class QtDialogs final : public Dialogs {
public:
    void ShowMessage(QWidget* parent, const std::string& text) override;
    std::optional<std::string> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<FontDescription> ChooseFont(QWidget* parent,
                                              const FontDescription& initial) override;
    bool Ask(QWidget* parent, const std::string& text, const std::string& goOn,
             const std::string& goBack) override;
    std::optional<PrintSetUpAnswer> SetUpPrinter(QWidget* parent, QPrinter& printer,
                                                 const PrintSetUpRequest& request) override;
    std::optional<PrintSetUpAnswer> CalibratePrinter(QWidget* parent, QPrinter& printer,
                                                     const PrintSetUpRequest& request) override;
};

// "Name|*.ext|Other|*.a;*.b" as Qt name filters, "Name (*.[eE][xX][tT])", one
// per pair; the letters of a pattern match in either case, so that "ELEVES.CSV"
// is offered with "eleves.csv".
QStringList QtNameFilters(const std::string& filter);
