// Opening a 600-pupil extraction through the selection window: the file
// dialog's answer, the load, both lists filled and the window drawn.

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "ScriptedDialogs.h"
#include "extraction/ExtractionTables.h"
#include "extraction/window/Fouverture.h"

namespace {

// 600 fictional pupils in 24 classes, Windows-1252, names in no order.
std::string WritePupils(const QTemporaryDir& folder) {
    const std::string path =
        QDir(folder.path()).filePath(QStringLiteral("eleves.csv")).toStdString();
    std::ofstream out(path, std::ios::binary);
    out << "Nom \xE9l\xE8ve;Pr\xE9nom \xE9l\xE8ve;Date naissance;Niveau;Classe;Cycle\r\n";
    const char* const levels[] = {"CP", "CE1", "CE2", "CM1", "CM2", "GS"};
    for (int i = 0; i < kMaxRecords; ++i) {
        const int scrambled = (i * 7919) % 10007;
        out << "NOM" << scrambled << ";Pr\xE9nom" << (i % 37) << ";01/01/2017;" << levels[i % 6]
            << ";" << levels[(i % 24) / 4] << " classe " << (i % 4) << ";Cycle 2\r\n";
    }
    return path;
}

void OpenSixHundredPupils(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = WritePupils(folder);
    ScriptedDialogs dialogs;
    SelectionModel selection;
    TFouverture window(dialogs, selection);
    // Shown, as when the user opens a file, and drawn after each open.
    window.show();
    for (auto _ : state) {
        dialogs.ExpectOpen(path);
        window.XiButton1->click();
        QCoreApplication::processEvents();
    }
    if (!dialogs.Messages().empty()) {
        state.SkipWithError(("the window said: " + dialogs.Messages().front()).c_str());
    } else if (!dialogs.ScriptDone() || window.Liste->Count() != kMaxRecords ||
               window.ListeC->Count() != 24) {
        state.SkipWithError("the lists were not filled");
    }
}

} // namespace

BENCHMARK(OpenSixHundredPupils)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
