#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "PdfCatalog.h"
#include "PdfText.h"
#include "extraction/LoadExtraction.h"
#include "labels/LabelJob.h"
#include "platform/core/TextFileReader.h"
#include "platform/qt/PdfBufferPrinter.h"
#include "platform/qt/QtPrinter.h"

namespace {

class PdfPrint : public testing::Test {
protected:
    void SetUp() override {
        std::string file = kHeader;
        for (int i = 0; i < 12; ++i) {
            file += Guardian("NOM" + std::to_string(10 + i),
                             std::to_string(i + 1) + " rue de l\x92\xC9glise");
        }
        Load(file);
        path = folder.filePath(QStringLiteral("job.pdf")).toStdString();
    }

    void Load(const std::string& file) {
        TextBufferReader reader(file);
        extraction = LoadExtraction(reader);
    }

    static constexpr const char* kHeader = "Nom responsable;Pr\xE9nom responsable;Adresse "
                                           "responsable;CP responsable;Commune responsable\r\n";

    void Print(const LabelLayoutRecord& layout, const LineSettings& lines, int32_t start = 0) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, QString::fromStdString(path), 600, QStringLiteral("essai"));
        QtPrinter device(printer);
        std::vector<int32_t> rows;
        for (int32_t i = 0; i < extraction.PersonCount(); ++i) {
            rows.push_back(i);
        }
        // Measured as the window measures, on a page of the printer's
        // resolution.
        PdfBufferPrinter measuring(600, QString());
        PrepareLabelJob(extraction, rows, {layout, start, lines}, measuring).Print(device);
    }

    static double Points(int32_t dots) { return dots * 72.0 / 600; }

    static std::string Guardian(const std::string& name, const std::string& address) {
        return name + ";Z\xE9lie;" + address + ";59000;LILLE\r\n";
    }

    QTemporaryDir folder;
    std::string path;
    Extraction extraction;
};

TEST_F(PdfPrint, PagesTextsAndOrderOfAOneColumnSheet) {
    // One label a row: every printed line is a line of the page.
    Print(MakeLabelLayout(10, 10, 10, 10, 1, 10), LineSettings{}, 3);
    EXPECT_EQ(PdfPages(path), 2);
    const std::vector<std::string> first = PdfLines(path, 1);
    ASSERT_EQ(first.size(), 21u); // labels at positions 3 to 9
    EXPECT_EQ(first[0], "NOM10 Zélie");
    EXPECT_EQ(first[1], "1 rue de l’Église");
    EXPECT_EQ(first[2], "59000 LILLE");
    EXPECT_EQ(first[3], "NOM11 Zélie");
    const std::vector<std::string> second = PdfLines(path, 2);
    ASSERT_EQ(second.size(), 15u);
    EXPECT_EQ(second[0], "NOM17 Zélie");
    EXPECT_EQ(second[14], "59000 LILLE");
    // A viewer is asked to print it at its own size.
    EXPECT_EQ(PdfPrintScaling(path), "/None");
}

TEST_F(PdfPrint, LinesStartWhereTheRulePutsThem) {
    const LabelLayoutRecord layout = InitialLabelLayout();
    LineSettings lines;
    Print(layout, lines);
    // Column c starts at Round(c x 1122.047 + 236.22) dots, its lines 118
    // dots further right.
    const int32_t columnStart[4] = {236, 1358, 2480, 3602};
    const std::vector<PdfWord> words = PdfWords(path);
    for (int label = 0; label < 12; ++label) {
        const std::string name = "NOM" + std::to_string(10 + label);
        const auto word = std::find_if(words.begin(), words.end(),
                                       [&](const PdfWord& w) { return w.text == name; });
        ASSERT_NE(word, words.end()) << name;
        EXPECT_NEAR(word->xMin, Points(columnStart[label % 4] + 118), 0.05) << name;
    }
}

TEST_F(PdfPrint, RightAndCentredLinesEndAndCentreOnTheFrame) {
    const LabelLayoutRecord layout = MakeLabelLayout(10, 10, 10, 10, 1, 10);
    LineSettings lines;
    lines.ShowLine2 = false;
    lines.ShowLine3 = false;
    lines.Alignment = kAlignRight;
    Print(layout, lines);
    // W = 4488.19 dots: the right edge is 236 + Round(W - 118.11) = 4606.
    std::vector<PdfWord> words = PdfWords(path);
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[1].text, "Zélie");
    EXPECT_NEAR(words[1].xMax, Points(4606), 0.3);

    lines.Alignment = kAlignCentre;
    Print(layout, lines);
    words = PdfWords(path);
    ASSERT_GE(words.size(), 2u);
    EXPECT_NEAR((words[0].xMin + words[1].xMax) / 2, Points(236 + 4488 / 2), 0.5);
}

TEST_F(PdfPrint, ALineThatFitsAtNoSizeStaysInItsCell) {
    std::string address;
    while (address.size() < 200) {
        address += "boulevard de la Libert\xE9 ";
    }
    Load(std::string(kHeader) + Guardian("LONGUE", address));
    // Ten labels across, 19 mm wide: 212 dots for the text, far too few for
    // 200 characters at 1 point. The label has neighbours on every side.
    Print(MakeLabelLayout(10, 10, 10, 10, 10, 10), LineSettings{}, 11);
    const QImage page = PdfPageImage(path, 1, 300);
    ASSERT_FALSE(page.isNull());
    // Its cell runs from Round(W + 236.22) to Round(2 W + 236.22) across,
    // W = 448.82 dots, and from Round(H + 236.22) to Round(2 H + 236.22)
    // down, H = 654.33; at 300 dpi, half as many pixels.
    const QRect cell(QPoint(685 / 2, 891 / 2), QPoint((1134 + 1) / 2, (1545 + 1) / 2));
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 224) {
                (cell.contains(x, y) ? inside : outside) += 1;
            }
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    // Every line is still there, the one cut short included.
    const std::vector<PdfWord> words = PdfWords(path);
    EXPECT_NE(std::find_if(words.begin(), words.end(),
                           [](const PdfWord& w) { return w.text == "boulevard"; }),
              words.end());
    EXPECT_NE(std::find_if(words.begin(), words.end(),
                           [](const PdfWord& w) { return w.text == "LILLE"; }),
              words.end());
}

} // namespace
