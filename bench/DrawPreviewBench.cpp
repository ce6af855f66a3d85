// The print configuration window's redraw: DrawPreview whole (settings read,
// sheet preview, label preview with three lines) for the initial settings and
// for the extremes of the margins and grid, and one keystroke in a margin edit
// up to the previews painted on screen. Targets: under 2 ms initial, under
// 20 ms for the worst extreme.

#include <array>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "ScriptedDialogs.h"
#include "extraction/LoadExtraction.h"
#include "extraction/SelectionModel.h"
#include "labels/window/Fmarges.h"
#include "platform/widgets/TEdit.h"

namespace {

struct Setting {
    const char* name;
    std::array<const char*, 4> margins;
    const char* columns;
    const char* rows;
};

const Setting kSettings[] = {
    {"initial", {"10", "10", "10", "10"}, "4", "10"},
    {"margins 100", {"100", "100", "100", "100"}, "4", "10"},
    {"10 x 1", {"10", "10", "10", "10"}, "10", "1"},
    {"1 x 20", {"10", "10", "10", "10"}, "1", "20"},
    {"10 x 20", {"10", "10", "10", "10"}, "10", "20"},
    {"1 x 1", {"10", "10", "10", "10"}, "1", "1"},
    {"overrun", {"150", "100", "10", "10"}, "4", "10"},
};

struct Windows {
    ScriptedDialogs dialogs;
    SelectionModel selection;
    TFmarges window{dialogs, selection};
    Windows() {
        selection.Load(LoadExtraction(PASTILLON_EXAMPLES "/responsables.csv"));
        if (selection.PersonCount() == 0) {
            qFatal("The example extraction was not read");
        }
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("The window was not shown");
        }
    }
    void Set(const Setting& s) {
        TEdit* edits[] = {window.MG, window.MD, window.MH, window.MB};
        for (int i = 0; i < 4; ++i) {
            edits[i]->setText(QString::fromLatin1(s.margins[static_cast<std::size_t>(i)]));
        }
        window.EL->setText(QString::fromLatin1(s.columns));
        window.EH->setText(QString::fromLatin1(s.rows));
    }
};

Windows* windows = nullptr;

void DrawPreviewWhole(benchmark::State& state) {
    const Setting& setting = kSettings[state.range(0)];
    state.SetLabel(setting.name);
    windows->Set(setting);
    for (auto _ : state) {
        windows->window.DrawPreview();
    }
}
BENCHMARK(DrawPreviewWhole)->DenseRange(0, std::size(kSettings) - 1)->Unit(benchmark::kMillisecond);

// A digit typed and rubbed out in turn, each keystroke followed by the paint
// of what it changed.
void KeystrokeToScreen(benchmark::State& state) {
    windows->Set(kSettings[0]);
    TEdit* edit = windows->window.MG;
    edit->setFocus();
    edit->end(false);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(edit, typed ? Qt::Key_Backspace : Qt::Key_1);
        typed = !typed;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(KeystrokeToScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless told otherwise: under a display server the keystroke
    // is measured up to the frame the server is handed.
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
