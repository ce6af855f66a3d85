// Opening a 600-pupil extraction through the selection window: the file
// dialog's answer, the load, both lists filled and the window drawn.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "extraction/ExtractionTables.h"
#include "extraction/window/Fouverture.h"
#include "platform/widgets/Dialogs.h"

namespace {

// Answers every file dialog with one path; nothing else is asked for.
class FixedFileDialogs final : public Dialogs {
public:
    explicit FixedFileDialogs(std::string path) : path_(std::move(path)) {}
    void ShowMessage(QWidget*, const std::string& text) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
    }
    std::optional<std::string> OpenFile(QWidget*, const FileDialogRequest&) override {
        return path_;
    }
    std::optional<std::string> SaveFile(QWidget*, const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<FontDescription> ChooseFont(QWidget*, const FontDescription&) override {
        return std::nullopt;
    }
    bool Ask(QWidget*, const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    std::optional<PrintSetUpAnswer> SetUpPrinter(QWidget*, QPrinter&,
                                                 const PrintSetUpRequest&) override {
        return std::nullopt;
    }
    std::optional<PrintSetUpAnswer> CalibratePrinter(QWidget*, QPrinter&,
                                                     const PrintSetUpRequest&) override {
        return std::nullopt;
    }

private:
    std::string path_;
};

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
    FixedFileDialogs dialogs(WritePupils(folder));
    TFouverture window(dialogs);
    // Shown, as when the user opens a file, and drawn after each open.
    window.show();
    for (auto _ : state) {
        window.XiButton1->click();
        QCoreApplication::processEvents();
    }
    if (window.Liste->Count() != kMaxRecords || window.ListeC->Count() != 24) {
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
