// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The print path on a real print queue: a QPrinter on the private test
// scheduler's PostScript queue, the job printed through QtPrinter, and the
// file the queue writes read back as PDF.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include "PdfText.h"
#include "extraction/LoadExtraction.h"
#include "labels/CalibrationPage.h"
#include "labels/LabelJob.h"
#include "labels/LabelRule.h"
#include "labels/LetterTexts.h"
#include "platform/core/Cp1252.h"
#include "platform/qt/PdfBufferPrinter.h"
#include "platform/qt/QtPrinter.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

QString Queue() {
    return QString::fromStdString(Environment("PASTILLON_CUPS_QUEUE"));
}

// The queue's jobs that are not finished yet, one a line.
std::string PendingJobs() {
    return RunProcess("lpstat", {"-o", Queue().toStdString()}).out;
}

// Whether the scheduler, which takes a job over and runs its filters, has
// finished every job of the queue within a minute.
bool QueueFinishes() {
    return QTest::qWaitFor([] { return PendingJobs().empty(); }, 60000);
}

std::string LogTail() {
    QFile log(QString::fromStdString(Environment("PASTILLON_CUPS_LOG")));
    if (!log.open(QIODevice::ReadOnly)) {
        return "(no scheduler log)";
    }
    return log.readAll().right(3000).toStdString();
}

double Millimetres(double points) {
    return points * 25.4 / 72;
}

class CupsPrint : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Environment("CUPS_SERVER").empty())
            << "run through ctest: the fixture sets it";
        extraction = LoadExtraction(std::string(PASTILLON_EXAMPLES) + "/responsables.csv");
        ASSERT_GT(extraction.PersonCount(), 0);
        // 41 labels: a full sheet of 40, and one on the next.
        for (int32_t i = 0; i < 41; ++i) {
            rows.push_back(i % extraction.PersonCount());
        }
    }

    // Measured as the window measures, on a page of the printer's resolution.
    void Print(QPrinter& printer) {
        QtPrinter device(printer);
        PdfBufferPrinter measuring(printer.resolution(), QString());
        PrepareLabelJob(extraction, rows, {}, measuring).Print(device);
    }

    const LabelLayoutRecord layout = InitialLabelLayout();
    Extraction extraction;
    std::vector<int32_t> rows;
};

TEST_F(CupsPrint, QtSeesTheQueueAndItsPrintableArea) {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    ASSERT_TRUE(names.contains(Queue())) << names.join(QStringLiteral(", ")).toStdString();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(Queue());
    ASSERT_TRUE(printer.isValid());
    EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    QtPrinter device(printer);
    // The printer's unprintable edge is 12 points all round.
    const int32_t dpi = device.DeviceCaps(DeviceValue::LogPixelsX);
    EXPECT_EQ(device.DeviceCaps(DeviceValue::LogPixelsY), dpi);
    EXPECT_EQ(device.DeviceCaps(DeviceValue::PhysicalOffsetX), dpi / 6);
    EXPECT_EQ(device.DeviceCaps(DeviceValue::PhysicalOffsetY), dpi / 6);
}

TEST_F(CupsPrint, FortyOneLabelsComeOutOnTwoSheetsWhereAPdfPutsThem) {
    const std::string output = Environment("PASTILLON_CUPS_OUTPUT");
    QFile::remove(QString::fromStdString(output));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(Queue());
    printer.setDocName(QStringLiteral("Pastillon essai"));
    Print(printer);

    ASSERT_TRUE(QueueFinishes()) << "the job did not finish\n" << LogTail();
    QFile postScript(QString::fromStdString(output));
    ASSERT_TRUE(postScript.open(QIODevice::ReadOnly)) << "nothing printed\n" << LogTail();
    ASSERT_TRUE(postScript.read(4).startsWith("%!PS")) << "the queue did not print PostScript";

    QTemporaryDir folder;
    const std::string printed = folder.filePath(QStringLiteral("printed.pdf")).toStdString();
    const ProcessResult converted = RunProcess("ps2pdf", {output, printed});
    ASSERT_EQ(converted.status, 0) << converted.err;
    ASSERT_EQ(PdfPages(printed), 2);

    // The same job on a PDF of the whole sheet, at the printer's resolution.
    const std::string reference = folder.filePath(QStringLiteral("reference.pdf")).toStdString();
    QPrinter pdf(QPrinter::HighResolution);
    SetUpPdfPrinter(pdf, QString::fromStdString(reference), printer.resolution(),
                    QStringLiteral("essai"));
    Print(pdf);

    // The printer's unprintable edge is taken off, so every word lands on
    // the paper where it does on the PDF.
    const std::vector<PdfWord> words = PdfWords(printed);
    const std::vector<PdfWord> expected = PdfWords(reference);
    ASSERT_EQ(words.size(), expected.size());
    for (size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, expected[i].text);
        EXPECT_EQ(words[i].page, expected[i].page) << expected[i].text;
        EXPECT_NEAR(words[i].xMin, expected[i].xMin, 0.1) << expected[i].text;
        // The word tops come from the fonts' ascents, which the queue's
        // filters embed a little differently.
        EXPECT_NEAR(words[i].yMin, expected[i].yMin, 0.5) << expected[i].text;
    }

    // And where the sheet has them: label 5 is in column 1 of row 1, whose
    // lines begin 10 + 47.5 + 5 mm from the left edge; the 41st label is
    // alone on the second sheet, at the top left.
    const auto labelStart = [&](int page, int label) {
        const std::string line = Cp1252ToUtf8(LabelTexts(extraction, rows[label])[0]);
        const std::string name = line.substr(0, line.find(' '));
        for (const PdfWord& w : words) {
            if (w.page == page && w.text == name &&
                std::abs(Millimetres(w.xMin) - 15 - 47.5 * (label % 4)) < 1) {
                return Millimetres(w.xMin);
            }
        }
        return -1.0;
    };
    EXPECT_NEAR(labelStart(1, 5), 62.5, 0.05);
    EXPECT_NEAR(labelStart(1, 39), 157.5, 0.05);
    EXPECT_NEAR(labelStart(2, 40), 15, 0.05);
    const LabelLines last = LabelTexts(extraction, rows[40]);
    size_t lastWords = 0;
    for (const Text& line : last) {
        lastWords += 1 + std::count(line.begin(), line.end(), ' ');
    }
    EXPECT_EQ(
        std::count_if(words.begin(), words.end(), [](const PdfWord& w) { return w.page == 2; }),
        static_cast<long>(lastWords));
}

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

// The attributes of the job that ended after the control files known were
// written, once its control file says that it ended.
QByteArray NewJobAttributes(const QStringList& known) {
    QByteArray attributes;
    const bool ended = QTest::qWaitFor(
        [&] {
            for (const QString& name : ControlFiles()) {
                QFile control(Spool().filePath(name));
                if (!known.contains(name) && control.open(QIODevice::ReadOnly)) {
                    attributes = control.readAll();
                    if (attributes.contains("time-at-completed")) {
                        return true;
                    }
                }
            }
            return false;
        },
        20000);
    return ended ? attributes : QByteArray();
}

// An IPP attribute as the control file holds it: name and value, each after
// its two-byte length.
QByteArray Attribute(const QByteArray& name, const QByteArray& value) {
    QByteArray bytes;
    bytes += char(0);
    bytes += char(name.size());
    bytes += name;
    bytes += char(0);
    bytes += char(value.size());
    bytes += value;
    return bytes;
}

// Whether a dot within radius of (x, y) is dark.
bool DarkNear(const QImage& image, int x, int y, int radius = 3) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (image.valid(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 128) {
                return true;
            }
        }
    }
    return false;
}

// The calibration page on the queue, plain and then corrected by (1.5, -2)
// mm, read back at 10 dots a millimetre: the outlines and crosses where the
// sheet's labels are; and each job asked for A4 and no scaling, even from a
// printer left on another paper.
TEST_F(CupsPrint, TheCalibrationPageLandsWhereTheLabelsAreOnA4WithoutScaling) {
    const std::string output = Environment("PASTILLON_CUPS_OUTPUT");
    QTemporaryDir folder;
    for (const PrinterCalibration& calibration :
         {PrinterCalibration{}, PrinterCalibration{15, -20, 1000, 1000}}) {
        QFile::remove(QString::fromStdString(output));
        const QStringList known = ControlFiles();
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(Queue());
        printer.setPageSize(QPageSize(QPageSize::Letter));
        QtPrinter device(printer);
        PrintCalibrationPage(device, layout, calibration);
        ASSERT_TRUE(QueueFinishes()) << "the job did not finish\n" << LogTail();
        const QByteArray attributes = NewJobAttributes(known);
        ASSERT_FALSE(attributes.isEmpty()) << "no attributes kept for the job\n" << LogTail();
        EXPECT_TRUE(attributes.contains(Attribute("print-scaling", "none")));
        EXPECT_TRUE(attributes.contains(Attribute("media", "A4")));

        const std::string printed = folder.filePath(QStringLiteral("page.pdf")).toStdString();
        ASSERT_EQ(RunProcess("ps2pdf", {output, printed}).status, 0);
        const QImage page = PdfPageImage(printed, 1, 254);
        ASSERT_EQ(page.width(), 2100);
        // In dots of 0.1 mm, the shift of the calibration.
        const int sx = calibration.OffsetX;
        const int sy = calibration.OffsetY;
        // The crosses at the centres of label 0 and label 39.
        for (const QPoint centre : {QPoint(337, 238), QPoint(1762, 2731)}) {
            for (const int arm : {-40, 40}) {
                EXPECT_TRUE(DarkNear(page, centre.x() + arm + sx, centre.y() + sy)) << centre.x();
                EXPECT_TRUE(DarkNear(page, centre.x() + sx, centre.y() + arm + sy)) << centre.x();
            }
            EXPECT_FALSE(DarkNear(page, centre.x() + 30 + sx, centre.y() + 30 + sy));
        }
        // The outlines: the left edge of column 1 (57.5 mm) and the top of
        // row 2 (65.4 mm), along their lengths; nothing inside a label.
        for (int y = 400; y < 600; y += 25) {
            EXPECT_TRUE(DarkNear(page, 575 + sx, y + sy, 2)) << y;
            EXPECT_FALSE(DarkNear(page, 600 + sx, y + sy, 2)) << y;
        }
        for (int x = 700; x < 900; x += 25) {
            EXPECT_TRUE(DarkNear(page, x + sx, 654 + sy, 2)) << x;
        }
    }
}

// A document abandoned half-way, after a failure, is neither printed nor
// kept in the file it was going to. The scheduler takes jobs in the order
// they are handed to it, so a marker job sent afterwards arrives alone.
TEST_F(CupsPrint, AnAbandonedDocumentReachesNoQueueAndLeavesNoFile) {
    const std::string output = Environment("PASTILLON_CUPS_OUTPUT");
    QFile::remove(QString::fromStdString(output));
    // Every job the queue was ever handed, one a line.
    const auto jobs = [] {
        const std::string listed =
            RunProcess("lpstat", {"-W", "all", "-o", Queue().toStdString()}).out;
        return std::count(listed.begin(), listed.end(), '\n');
    };
    const auto before = jobs();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("moitie.pdf"));
    for (const bool toFile : {false, true}) {
        QPrinter printer(QPrinter::HighResolution);
        if (toFile) {
            SetUpPdfPrinter(printer, file, 600, QStringLiteral("moitié"));
        } else {
            printer.setPrinterName(Queue());
            printer.setCopyCount(2);
        }
        QtPrinter device(printer);
        device.BeginDoc();
        device.Canvas().TextOut(100, 100, "moiti\xE9");
        device.NewPage();
        device.Abort();
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(output)));

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(Queue());
    QtPrinter marker(printer);
    marker.BeginDoc();
    marker.Canvas().TextOut(100, 100, "marqueur");
    marker.EndDoc();
    ASSERT_TRUE(QueueFinishes()) << "the marker did not finish\n" << LogTail();
    EXPECT_EQ(jobs(), before + 1) << LogTail();
    const std::string printed = folder.filePath(QStringLiteral("marqueur.pdf")).toStdString();
    ASSERT_EQ(RunProcess("ps2pdf", {output, printed}).status, 0) << LogTail();
    EXPECT_EQ(PdfLines(printed, 1), std::vector<std::string>{"marqueur"});
}

} // namespace
