// Printing from the print configuration window on a real print queue: the
// queue chosen by name in the print dialog, the job handed to the private
// test scheduler, and the PostScript it writes read back.

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "PdfText.h"
#include "RealPrintDialog.h"
#include "ScriptedDialogs.h"
#include "WhenModal.h"
#include "extraction/ExtractionTables.h"
#include "extraction/LoadExtraction.h"
#include "extraction/LoadReport.h"
#include "extraction/SelectionModel.h"
#include "labels/LabelLayout.h"
#include "labels/window/CalibrationStore.h"
#include "labels/window/Fmarges.h"
#include "platform/core/Cp1252.h"
#include "platform/widgets/CalibrationTab.h"
#include "platform/widgets/QtDialogs.h"
#include "platform/widgets/TXiButton.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string PendingJobs(const std::string& queue) {
    return RunProcess("lpstat", {"-o", queue}).out;
}

// Whether the scheduler has finished every job of the queue within a minute.
bool QueueFinishes(const std::string& queue) {
    return QTest::qWaitFor([&] { return PendingJobs(queue).empty(); }, 60000);
}

std::string LogTail() {
    QFile log(QString::fromStdString(Environment("PASTILLON_CUPS_LOG")));
    if (!log.open(QIODevice::ReadOnly)) {
        return "(no scheduler log)";
    }
    return log.readAll().right(3000).toStdString();
}

// A label's place on the initial sheet: four across, ten down, between
// margins of 10 mm.
struct Cell {
    double left, top, right, bottom; // mm from the sheet's top left corner
};
Cell CellOf(int32_t position) {
    const double width = 190.0 / 4;
    const double height = 277.0 / 10;
    const double left = 10 + width * (position % 4);
    const double top = 10 + height * (position / 4);
    return {left, top, left + width, top + height};
}

constexpr const char* kExtraction = PASTILLON_TEST_DATA "/responsables-41.csv";

// The scheduler keeps each job's attributes in a control file of its spool
// folder, written a little after the job ends.
QDir Spool() {
    return QDir(QFileInfo(QString::fromStdString(Environment("PASTILLON_CUPS_LOG")))
                    .dir()
                    .filePath(QStringLiteral("../spool")));
}

QStringList ControlFiles() {
    return Spool().entryList({QStringLiteral("c*")}, QDir::Files, QDir::Name);
}

// Whether a job that ended after the control files known were written holds
// bytes among its attributes, once its control file says that it ended; the
// control file of a job before it may be written meanwhile.
bool NewJobHolds(const QStringList& known, const QByteArray& bytes) {
    return QTest::qWaitFor(
        [&] {
            for (const QString& name : ControlFiles()) {
                QFile control(Spool().filePath(name));
                if (!known.contains(name) && control.open(QIODevice::ReadOnly)) {
                    const QByteArray attributes = control.readAll();
                    if (attributes.contains("time-at-completed") && attributes.contains(bytes)) {
                        return true;
                    }
                }
            }
            return false;
        },
        20000);
}

double Millimetres(double points) {
    return points * 25.4 / 72;
}

// The persons in list order take the labels in order: 40 on the first
// sheet, the 41st at the top left of the second. Each family name is a word
// of its own, found nowhere else on the labels.
void ExpectEachPersonInItsCell(const Extraction& extraction, const std::vector<PdfWord>& words) {
    for (int32_t row = 0; row < extraction.PersonCount(); ++row) {
        const std::string name =
            Cp1252ToUtf8(FieldAt(extraction.PersonTable[static_cast<std::size_t>(row)],
                                 extraction.ColumnMap.NameColumn));
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord& w) { return w.text == name; });
        ASSERT_NE(found, words.end()) << name;
        EXPECT_EQ(found->page, 1 + row / 40) << name;
        const Cell cell = CellOf(row % 40);
        EXPECT_GT(Millimetres(found->xMin), cell.left) << name;
        EXPECT_LT(Millimetres(found->xMax), cell.right) << name;
        EXPECT_GT(Millimetres(found->yMin), cell.top) << name;
        EXPECT_LT(Millimetres(found->yMin), cell.bottom) << name;
    }
}

TEST(FmargesCups, FortyOneLabelsFillASheetAndStartTheNext) {
    const std::string queue = Environment("PASTILLON_CUPS_QUEUE");
    const std::string output = Environment("PASTILLON_CUPS_OUTPUT");
    ASSERT_FALSE(queue.empty()) << "run through ctest: the fixture sets it";
    QFile::remove(QString::fromStdString(output));

    ScriptedDialogs dialogs;
    SelectionModel selection;
    selection.Load(LoadExtraction(kExtraction));
    EXPECT_TRUE(LoadWarnings(selection.CurrentExtraction().Report).empty());
    ASSERT_EQ(selection.PersonCount(), 41);
    selection.SelectShown();
    EXPECT_EQ(selection.SelectedRows().size(), 41u);
    auto window = std::make_unique<TFmarges>(dialogs, selection);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_EQ(window->Setup.StartLabel, 0);

    int resolution = 0;
    dialogs.ExpectPrintSetUp([&](QPrinter& printer) {
        printer.setPrinterName(QString::fromStdString(queue));
        resolution = printer.resolution();
        return printer.isValid();
    });
    // One label on the second sheet: the next job may start at the second.
    dialogs.ExpectQuestion(true);
    const QStringList known = ControlFiles();
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages().front();
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_EQ(dialogs.Questions()[0].rfind("La prochaine impression peut commencer à "
                                           "l'étiquette 2 de cette planche : la garder ?",
                                           0),
              0u)
        << dialogs.Questions()[0];
    EXPECT_EQ(window->Setup.StartLabel, 1);

    ASSERT_TRUE(QueueFinishes(queue)) << "the job did not finish\n" << LogTail();
    // The queue shows whose job it is: the title the PDF has.
    const QByteArray title = QString::fromUtf8("Étiquettes – responsables-41.csv").toUtf8();
    QByteArray jobName("job-name");
    jobName += char(0);
    jobName += char(title.size());
    jobName += title;
    EXPECT_TRUE(NewJobHolds(known, jobName));
    ASSERT_TRUE(QFile::exists(QString::fromStdString(output))) << "nothing printed\n" << LogTail();
    QTemporaryDir folder;
    const std::string printed = folder.filePath(QStringLiteral("printed.pdf")).toStdString();
    const ProcessResult converted = RunProcess("ps2pdf", {output, printed});
    ASSERT_EQ(converted.status, 0) << converted.err;
    ASSERT_EQ(PdfPages(printed), 2);
    const std::vector<PdfWord> words = PdfWords(printed);

    ExpectEachPersonInItsCell(selection.CurrentExtraction(), words);

    // The command-line tool puts the same labels on a PDF of the whole sheet.
    const std::string reference = folder.filePath(QStringLiteral("outil.pdf")).toStdString();
    const ProcessResult tool = RunProcess(
        PASTILLON_PDF, {"-o", reference, "-d", "1", "-r", std::to_string(resolution), kExtraction});
    ASSERT_EQ(tool.status, 0) << tool.err;
    const std::vector<PdfWord> expected = PdfWords(reference);
    ASSERT_EQ(words.size(), expected.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, expected[i].text);
        EXPECT_EQ(words[i].page, expected[i].page) << expected[i].text;
        EXPECT_NEAR(words[i].xMin, expected[i].xMin, 0.1) << expected[i].text;
        // The queue's filters embed the fonts' ascents a little differently.
        EXPECT_NEAR(words[i].yMin, expected[i].yMin, 0.5) << expected[i].text;
    }

    window.reset();
}

// The print dialog's "Réglage" tab shows the calibration kept for the
// printer selected, follows a change of printer, and what is typed there is
// kept and printed with: here the calibration page, on the queue.
TEST(FmargesCups, TheReglageTabFollowsThePrinterAndPrintsTheCalibrationPage) {
    const std::string queue = Environment("PASTILLON_CUPS_QUEUE");
    const std::string output = Environment("PASTILLON_CUPS_OUTPUT");
    ASSERT_FALSE(queue.empty()) << "run through ctest: the fixture sets it";
    QFile::remove(QString::fromStdString(output));
    const PrinterCalibration kept{15, -20, 1010, 1000};
    StoreCalibration(queue, kept);

    ScriptedDialogs scripted;
    RealPrintDialog dialogs(scripted);
    SelectionModel selection;
    selection.Load(LoadExtraction(kExtraction));
    selection.SelectShown();
    auto window = std::make_unique<TFmarges>(dialogs, selection);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    std::vector<PrinterCalibration> shown;
    WhenModal answer([&](QWidget& modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* tab = dialog->findChild<CalibrationTab*>(QStringLiteral("reglage"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(printers != nullptr && tab != nullptr && buttons != nullptr);
        const int ours = printers->findText(QString::fromStdString(queue));
        ASSERT_GE(ours, 0);
        printers->setCurrentIndex(ours);
        shown.push_back(tab->Value());
        printers->setCurrentIndex(printers->count() - 1); // the PDF file
        shown.push_back(tab->Value());
        printers->setCurrentIndex(ours);
        shown.push_back(tab->Value());
        tab->OffsetX->setValue(2.0);
        tab->CalibrationPage->setChecked(true);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_EQ(shown, (std::vector<PrinterCalibration>{kept, {}, kept}));
    EXPECT_TRUE(scripted.Messages().empty()) << scripted.Messages().front();
    EXPECT_EQ(StoredCalibration(queue), (PrinterCalibration{20, -20, 1010, 1000}));

    ASSERT_TRUE(QueueFinishes(queue)) << "the job did not finish\n" << LogTail();
    QTemporaryDir folder;
    const std::string printed = folder.filePath(QStringLiteral("reglage.pdf")).toStdString();
    ASSERT_EQ(RunProcess("ps2pdf", {output, printed}).status, 0) << LogTail();
    ASSERT_EQ(PdfPages(printed), 1);
    const std::vector<std::string> lines = PdfLines(printed, 1);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Page de réglage", 0) == 0;
    }));
    StoreCalibration(queue, {});

    window.reset();
}

} // namespace
