// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PdfBufferPrinter.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QFile>
#include <QTemporaryDir>

#include "PdfCatalog.h"
#include "PdfText.h"
#include "extraction/LoadExtraction.h"
#include "labels/LabelJob.h"
#include "labels/LabelRule.h"
#include "labels/LetterTexts.h"
#include "platform/core/IoError.h"
#include "platform/core/TextFileReader.h"
#include "platform/qt/PdfViewerPreferences.h"

namespace {

class PdfBuffer : public testing::Test {
protected:
    void SetUp() override {
        std::string file = "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Niveau;Classe\r\n";
        for (int i = 0; i < 5; ++i) {
            file += "NOM" + std::to_string(i) + ";Jos\xE9;CP;CP A\r\n";
        }
        TextBufferReader reader(file);
        extraction = LoadExtraction(reader);
    }
    // The job of the five pupils on a sheet of one column and four rows,
    // measured on measuring.
    LabelJob Job(Printer& measuring) const {
        PrintSetup settings;
        settings.Layout = MakeLabelLayout(10, 10, 10, 10, 1, 4);
        return PrepareLabelJob(extraction, {0, 1, 2, 3, 4}, settings, measuring);
    }
    std::string Saved(const QByteArray& bytes) const {
        const QString path = folder.filePath(QStringLiteral("buffer.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return path.toStdString();
    }
    QTemporaryDir folder;
    Extraction extraction;
};

TEST_F(PdfBuffer, TheDocumentIsAWholePdfInMemory) {
    PdfBufferPrinter printer(600, QStringLiteral("Étiquettes – essai"));
    EXPECT_EQ(printer.DeviceCaps(DeviceValue::LogPixelsX), 600);
    EXPECT_EQ(printer.DeviceCaps(DeviceValue::PhysicalOffsetY), 0);
    Job(printer).Print(printer);
    const QByteArray& bytes = printer.Bytes();
    EXPECT_TRUE(IsWholePdf(bytes));
    const std::string path = Saved(bytes);
    EXPECT_EQ(PdfPages(path), 2);
    EXPECT_EQ(PdfTitle(path), "Étiquettes – essai");
    EXPECT_EQ(PdfLines(path, 2), (std::vector<std::string>{"NOM4 José", "CP", "CP A"}));
    // A viewer is asked to print it at its own size.
    EXPECT_EQ(PdfPrintScaling(path), "/None");

    // Cut anywhere, it is not whole.
    for (qsizetype length : {qsizetype{0}, qsizetype{5}, bytes.size() / 2, bytes.size() - 7}) {
        EXPECT_FALSE(IsWholePdf(bytes.left(length))) << length;
    }
    EXPECT_FALSE(IsWholePdf(QByteArray("%PDF-1.4\n%%EOF\n")));
    EXPECT_TRUE(IsWholePdf(bytes + "\r\n"));
}

// Each PDF written gives back all it took: a hundred of them hold no more
// than a few once written.
TEST_F(PdfBuffer, WritingAPdfKeepsNoMemoryOnceDone) {
    PdfBufferPrinter printer(600, QStringLiteral("Étiquettes"));
    Job(printer).Print(printer);
    const QByteArray pdf = printer.Bytes();
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        WithoutPrintScaling(pdf);
    }
    const std::size_t before = mallinfo2().uordblks;
    constexpr int kRewrites = 100;
    for (int i = 0; i < kRewrites; ++i) {
        WithoutPrintScaling(pdf);
    }
    const std::size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + static_cast<std::size_t>(pdf.size()) * 5)
        << "held after " << kRewrites << " rewrites of " << pdf.size() << " bytes: "
        << after - before;
}

TEST_F(PdfBuffer, AnAbortedDocumentLeavesNoBytes) {
    PdfBufferPrinter printer(300, QStringLiteral("essai"));
    printer.BeginDoc();
    printer.Canvas().TextOut(10, 10, "x");
    printer.Abort();
    EXPECT_TRUE(printer.Bytes().isEmpty());
}

// The command-line tool measures the job on the printer that then prints it:
// a document measured and abandoned leaves nothing in the next one, which
// reads and looks the same as the same job printed on a new printer. The
// window measures on a page of the printer's resolution and prints on the
// printer: the same again.
TEST_F(PdfBuffer, AJobMeasuredFirstPrintsAsOnANewPrinter) {
    const LabelLayoutRecord layout = MakeLabelLayout(10, 10, 10, 10, 1, 4);
    const auto printed = [&](PdfBufferPrinter& printer, const LabelJob& job) {
        job.Print(printer);
        return printer.Bytes();
    };
    PdfBufferPrinter measured(600, QStringLiteral("essai"));
    measured.BeginDoc();
    for (int32_t row = 0; row < 5; ++row) {
        MeasureLabel(measured.Canvas(),
                     PrintedLabelFrame(ComputeWorkingValues(measured, layout), layout, row),
                     LabelTexts(extraction, row), {});
    }
    measured.Canvas().TextOut(10, 10, "abandonn\xE9");
    measured.Abort();
    const QByteArray bytes = printed(measured, Job(measured));
    EXPECT_TRUE(IsWholePdf(bytes));
    const PdfSeen seen = SeenInPdf(bytes, 150);
    EXPECT_EQ(seen.words.size(), 5u * 5); // "NOMi José", "CP", "CP A"
    EXPECT_EQ(seen.pages.size(), 2u);
    PdfBufferPrinter fresh(600, QStringLiteral("essai"));
    EXPECT_TRUE(seen == SeenInPdf(printed(fresh, Job(fresh)), 150));
    PdfBufferPrinter measuring(600, QString());
    const LabelJob elsewhere = Job(measuring);
    PdfBufferPrinter printing(600, QStringLiteral("essai"));
    EXPECT_TRUE(seen == SeenInPdf(printed(printing, elsewhere), 150));
}

} // namespace
