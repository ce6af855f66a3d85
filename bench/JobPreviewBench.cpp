// The whole-job preview of the 600-label job (bench/data, 15 sheets of 4 x
// 10): from "Aperçu" to its first sheet on screen (the job laid out once,
// the window made, the sheet drawn), and one turn of a sheet up to its paint.
// Targets: the first sheet within 0.3 s, a turn within a frame (16 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "ScriptedDialogs.h"
#include "extraction/LoadExtraction.h"
#include "extraction/SelectionModel.h"
#include "labels/window/Fapercu.h"
#include "labels/window/Fmarges.h"
#include "platform/qt/PdfBufferPrinter.h"
#include "platform/widgets/TXiButton.h"

namespace {

struct Windows {
    ScriptedDialogs dialogs;
    SelectionModel selection;
    TFmarges window{dialogs, selection};
    Windows() {
        selection.Load(LoadExtraction(PASTILLON_BENCH_DATA "/responsables-600.csv"));
        selection.SelectShown(); // all 600
        if (selection.PersonCount() != 600) {
            qFatal("The 600-label extraction was not read");
        }
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("The window was not shown");
        }
    }
};

Windows* windows = nullptr;

// "Aperçu" pressed, until the preview has drawn its first sheet and shown it;
// the preview is then closed, which the timing includes.
void FirstSheet(benchmark::State& state) {
    int sheets = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, [&sheets] {
            if (auto* preview = qobject_cast<TFapercu*>(QApplication::activeModalWidget())) {
                QCoreApplication::processEvents(); // its first paint
                sheets = preview->Planche->text().contains(QStringLiteral("sur 15")) ? 15 : 0;
                preview->reject();
            }
        });
        windows->window.ApercuClick();
    }
    if (sheets != 15) {
        state.SkipWithError("the preview did not show 15 sheets");
    }
}
BENCHMARK(FirstSheet)->Unit(benchmark::kMillisecond);

// A sheet turned with the page key, up to the paint of the new one.
void TurnASheet(benchmark::State& state) {
    // The same job the window prepares, drawn by its own page routine.
    PdfBufferPrinter measuring(1200, QString());
    const LabelJob job =
        PrepareLabelJob(windows->selection.CurrentExtraction(), windows->selection.Ticks(),
                        {InitialLabelLayout(), 0, {}}, measuring);
    JobPreview preview;
    preview.Pages = job.PageCount();
    preview.DrawPage = [&job](DrawingSurface& surface, const PrintWorkingValues& values,
                              int32_t page) { job.DrawPage(surface, values, page); };
    preview.DotsPerInch = 1200;
    TFapercu window(windows->dialogs, preview);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || job.PageCount() != 15) {
        state.SkipWithError("the preview was not shown");
        return;
    }
    for (auto _ : state) {
        QTest::keyClick(&window, window.CurrentPage() + 1 < 15 ? Qt::Key_PageDown : Qt::Key_Home);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(TurnASheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless told otherwise: under a display server the paint is
    // measured up to the frame the server is handed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    Windows shown;
    windows = &shown;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
