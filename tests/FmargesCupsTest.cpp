// Printing from the print configuration window on a real print queue: the
// queue chosen by name in the print dialog, the job handed to the private
// test scheduler, and the PostScript it writes read back.

#include "Fmarges.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QDeadlineTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "ExtractionTables.h"
#include "Fouverture.h"
#include "LabelLayout.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "TCheckListBox.h"
#include "TImage.h"
#include "TXiButton.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string PendingJobs(const std::string& queue) {
    return RunProcess("lpstat", {"-o", queue}).out;
}

std::string LogTail() {
    QFile log(QString::fromStdString(Environment("PASTILLON_CUPS_LOG")));
    if (!log.open(QIODevice::ReadOnly)) {
        return "(no scheduler log)";
    }
    return log.readAll().right(3000).toStdString();
}

TEST(FmargesCups, TheWindowPrintsOnTheQueueChosenByName) {
    const std::string queue = Environment("PASTILLON_CUPS_QUEUE");
    const std::string output = Environment("PASTILLON_CUPS_OUTPUT");
    ASSERT_FALSE(queue.empty()) << "run through ctest: the fixture sets it";
    QFile::remove(QString::fromStdString(output));

    LabelLayout = {};
    StartLabel = 0;
    TextAlignment = kAlignLeft;
    ScriptedDialogs dialogs;
    auto selection = std::make_unique<TFouverture>(dialogs);
    Fouverture = selection.get();
    dialogs.ExpectOpen(PASTILLON_EXAMPLES "/responsables.csv");
    selection->XiButton1Click();
    dialogs.ClearMessages(); // what the load left out
    auto window = std::make_unique<TFmarges>(dialogs);
    Fmarges = window.get();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (int32_t row = 0; row < selection->Liste->Count(); ++row) {
        selection->Liste->SetChecked(row, true);
    }
    // The first free label is the 29th, so that the persons of the example
    // fill the sheet up to its 40th label and go on to a second one.
    const int32_t start = 40 - (PersonCount - 1);
    QTest::mouseClick(window->IM, Qt::LeftButton, {},
                      QPoint(10 + 47 * (start % 4) + 20, 10 + 27 * (start / 4) + 14));
    ASSERT_EQ(StartLabel, start);

    int resolution = 0;
    dialogs.ExpectPrintSetUp([&](QPrinter& printer) {
        printer.setPrinterName(QString::fromStdString(queue));
        resolution = printer.resolution();
        return printer.isValid();
    });
    QTest::mouseClick(window->Pimp, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages().front();

    QDeadlineTimer deadline(60000);
    while (!PendingJobs(queue).empty() && !deadline.hasExpired()) {
        QThread::msleep(100);
    }
    ASSERT_TRUE(PendingJobs(queue).empty()) << "the job did not finish\n" << LogTail();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(output))) << "nothing printed\n" << LogTail();
    QTemporaryDir folder;
    const std::string printed = folder.filePath(QStringLiteral("printed.pdf")).toStdString();
    const ProcessResult converted = RunProcess("ps2pdf", {output, printed});
    ASSERT_EQ(converted.status, 0) << converted.err;
    ASSERT_EQ(PdfPages(printed), 2);

    // The command-line tool puts the same labels on a PDF of the whole sheet.
    const std::string reference = folder.filePath(QStringLiteral("outil.pdf")).toStdString();
    const ProcessResult tool = RunProcess(
        PASTILLON_PDF, {"-o", reference, "-d", std::to_string(start + 1), "-r",
                        std::to_string(resolution), PASTILLON_EXAMPLES "/responsables.csv"});
    ASSERT_EQ(tool.status, 0) << tool.err;
    const std::vector<PdfWord> words = PdfWords(printed);
    const std::vector<PdfWord> expected = PdfWords(reference);
    ASSERT_EQ(words.size(), expected.size());
    ASSERT_FALSE(words.empty());
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, expected[i].text);
        EXPECT_EQ(words[i].page, expected[i].page) << expected[i].text;
        EXPECT_NEAR(words[i].xMin, expected[i].xMin, 0.1) << expected[i].text;
        // The queue's filters embed the fonts' ascents a little differently.
        EXPECT_NEAR(words[i].yMin, expected[i].yMin, 0.5) << expected[i].text;
    }
    // The last person alone at the top left of the second sheet: its lines
    // begin 15 mm from the left edge.
    const auto second =
        std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.page == 2; });
    ASSERT_NE(second, words.end());
    EXPECT_NEAR(second->xMin * 25.4 / 72, 15, 0.05);

    window.reset();
    Fmarges = nullptr;
    selection.reset();
    Fouverture = nullptr;
}

} // namespace
