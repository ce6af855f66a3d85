// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/CalibrationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"
#include "platform/widgets/CalibrationTab.h"
#include "platform/widgets/WindowSetup.h"

// Lets the user pick an installed printer and edit its calibration, then hands back the printer,
// the values and whether the page was asked for. Each selection runs ShowSelected, which loads
// that printer's values from the request into the tab, so values typed but not confirmed are
// dropped when the printer changes. Both action buttons end the dialog as accepted and only
// printPage_ tells them apart; Answer then reads the widgets.
CalibrationDialog::CalibrationDialog(QWidget* parent, const std::string& current,
                                     const PrintSetUpRequest& request)
    : QDialog(DialogOwner(parent)), request_(request) {
    setWindowTitle(Utf8("Réglage de l'imprimante"));
    setWindowFlags(kMessageBoxFrame);
    Printers = new QComboBox(this);
    Printers->setObjectName(QStringLiteral("imprimantes"));
    const QStringList names = QPrinterInfo::availablePrinterNames();
    Printers->addItems(names);
    const QString wanted = QString::fromStdString(current);
    // indexOf gives -1 for a printer that is not installed, and the first of the list is then
    // shown.
    const int index = names.indexOf(wanted.isEmpty() ? QPrinterInfo::defaultPrinterName() : wanted);
    Printers->setCurrentIndex(index >= 0 ? index : 0);
    NoPrinter =
        new QLabel(Utf8("Aucune imprimante n'est installée : il n'y a rien à régler."), this);
    NoPrinter->setWordWrap(true);
    NoPrinter->setVisible(names.isEmpty());

    Tab = new CalibrationTab(this);
    // Printing the page is this dialog's own button.
    Tab->CalibrationPage->hide();

    auto* buttons = new QDialogButtonBox(this);
    PrintPage =
        buttons->addButton(Utf8("Imprimer la &page de réglage"), QDialogButtonBox::ActionRole);
    Keep = buttons->addButton(Utf8("&Enregistrer"), QDialogButtonBox::AcceptRole);
    Cancel = buttons->addButton(Utf8("Annuler"), QDialogButtonBox::RejectRole);
    Keep->setDefault(true);
    for (QPushButton* button : {PrintPage, Keep}) {
        button->setEnabled(!names.isEmpty());
    }
    Printers->setEnabled(!names.isEmpty());

    auto* chooser = new QFormLayout;
    chooser->addRow(Utf8("&Imprimante :"), Printers);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(NoPrinter);
    layout->addWidget(Tab);
    layout->addWidget(buttons);

    // Connected once the list is filled and its index set, so the first values are loaded by the
    // ShowSelected call that ends the constructor.
    connect(Printers, &QComboBox::currentIndexChanged, this, [this] { ShowSelected(); });
    // A button with ActionRole does not make the box emit accepted, so this one closes the dialog
    // itself, after setting the flag that Answer passes on.
    connect(PrintPage, &QPushButton::clicked, this, [this] {
        printPage_ = true;
        accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowSelected();
}

void CalibrationDialog::ShowSelected() {
    // With no printer the text is empty, and the tab gets a default calibration without a call to
    // CalibrationOf.
    const std::string printer = Printers->currentText().toStdString();
    Tab->Show(request_.CalibrationOf && !printer.empty() ? request_.CalibrationOf(printer)
                                                         : PrinterCalibration{});
}

std::optional<PrintSetUpAnswer> CalibrationDialog::Answer() const {
    if (result() != QDialog::Accepted || Printers->count() == 0) {
        return std::nullopt;
    }
    return PrintSetUpAnswer{Printers->currentText().toStdString(), Tab->Value(), printPage_};
}
