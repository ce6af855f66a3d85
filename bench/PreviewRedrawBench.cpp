// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// One redraw of the magnified label preview: a 326 x 190 image cleared and
// the three lines of one person fitted and drawn. Target: under 5 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "labels/LabelRule.h"
#include "platform/qt/PainterSurface.h"

static void PreviewRedraw(benchmark::State& state) {
    QImage image(326, 190, QImage::Format_RGB32);
    const LabelLines texts = {"DESCH\xCAMES Ga\xEBlle", "45 avenue Fran\xE7ois Mitterrand",
                              "59650 VILLENEUVE-D\x92"
                              "ASCQ"};
    const LineSettings lines;
    const TextFrame frame = PreviewTextFrame(image.width(), image.height());
    for (auto _ : state) {
        QPainter painter(&image);
        PainterSurface surface(painter);
        surface.SetBrushColor(0xFFFFFF);
        surface.FillRect(0, 0, image.width(), image.height());
        DrawLabel(surface, frame, texts, lines);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PreviewRedraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
