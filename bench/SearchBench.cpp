// One keystroke in the selection window's search box over 600 guardians
// (bench/data): the list filtered, the count said, and the list painted.
// Target: within a frame (16 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "ScriptedDialogs.h"
#include "extraction/window/Fouverture.h"
#include "platform/widgets/TCheckListBox.h"

namespace {

// Letters typed one after the other and rubbed out again in turn: each
// keystroke hides or shows a different part of the list.
void Keystroke(benchmark::State& state) {
    ScriptedDialogs dialogs;
    SelectionModel selection;
    TFouverture window(dialogs, selection);
    dialogs.ExpectOpen(PASTILLON_BENCH_DATA "/responsables-600.csv");
    window.XiButton1Click();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || window.Liste->Count() != 600) {
        state.SkipWithError("the 600 guardians were not shown");
        return;
    }
    window.Recherche->setFocus();
    const char word[] = "mar";
    int typed = 0;
    bool forward = true;
    for (auto _ : state) {
        if (forward) {
            QTest::keyClick(window.Recherche, word[typed]);
            forward = ++typed < 3;
        } else {
            QTest::keyClick(window.Recherche, Qt::Key_Backspace);
            forward = --typed == 0;
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(Keystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
