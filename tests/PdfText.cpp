// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfText.h"

#include <algorithm>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// Runs poppler's command-line tools as child processes and turns what they print into words,
// lines, counts, titles and images that tests can compare. The readers take the standard output
// from RunProcess and do not look at the status, so a tool that prints nothing shows up as no
// words, -1 pages, an empty title or a null image. PdfLines regroups the result of PdfWords, and
// SeenInPdf puts bytes held in memory into a temporary file so that the same readers can open it.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& workingFolder, const std::vector<std::string>& unset) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const std::string& name : unset) {
        environment.remove(QString::fromStdString(name));
    }
    process.setProcessEnvironment(environment);
    QStringList args;
    for (const std::string& a : arguments) {
        args << QString::fromStdString(a);
    }
    if (!workingFolder.empty()) {
        process.setWorkingDirectory(QString::fromStdString(workingFolder));
    }
    process.start(QString::fromStdString(program), args);
    // The child meets end of file on its standard input, so one that reads it does not wait for
    // more.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // A crash gives -1, apart from the exit codes a program returns itself.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

std::vector<PdfWord> PdfWords(const std::string& path) {
    const ProcessResult result = RunProcess("pdftotext", {"-bbox", path, "-"});
    std::vector<PdfWord> words;
    int page = 0;
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    for (const QString& line : QString::fromStdString(result.out).split(QLatin1Char('\n'))) {
        // The page element comes before its words, so the count goes from 0 to 1 before the first
        // word is stored.
        if (line.contains(QStringLiteral("<page "))) {
            ++page;
        }
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch()) {
            QString text = m.captured(5);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            // The captures follow the tool's order (xMin, yMin, xMax, yMax) and PdfWord has its
            // own, hence 1, 3, 2, 5, 4.
            words.push_back({page, m.captured(1).toDouble(), m.captured(3).toDouble(),
                             m.captured(2).toDouble(), text.toStdString(),
                             m.captured(4).toDouble()});
        }
    }
    return words;
}

int PdfPages(const std::string& path) {
    const ProcessResult result = RunProcess("pdfinfo", {path});
    const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    const QRegularExpressionMatch m = pages.match(QString::fromStdString(result.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::string PdfTitle(const std::string& path) {
    const ProcessResult result = RunProcess("pdfinfo", {path});
    const QRegularExpression title(QStringLiteral(R"(Title:\s+([^\n]*))"));
    const QRegularExpressionMatch m = title.match(QString::fromStdString(result.out));
    return m.hasMatch() ? m.captured(1).toStdString() : std::string();
}

QImage PdfPageImage(const std::string& path, int page, int dotsPerInch) {
    const std::string number = std::to_string(page);
    // With no output name after the path, pdftoppm writes the PNG to standard output.
    const ProcessResult result =
        RunProcess("pdftoppm", {"-f", number, "-l", number, "-r", std::to_string(dotsPerInch),
                                "-gray", "-png", "-singlefile", path});
    return QImage::fromData(QByteArray::fromStdString(result.out), "PNG");
}

std::vector<std::string> PdfLines(const std::string& path, int page) {
    std::vector<PdfWord> words;
    for (const PdfWord& w : PdfWords(path)) {
        if (w.page == page) {
            words.push_back(w);
        }
    }
    std::stable_sort(words.begin(), words.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t end = i;
        // Each word is measured against the first of its line, not the one before: tops at 100.0,
        // 100.4 and 100.8 make two lines, the last word starting the second.
        while (end < words.size() && words[end].yMin - words[i].yMin < 0.5) {
            ++end;
        }
        // Tops within a line may differ slightly, so the sort by height does not ensure left to
        // right.
        std::stable_sort(words.begin() + static_cast<long>(i),
                         words.begin() + static_cast<long>(end),
                         [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        std::string line;
        for (std::size_t j = i; j < end; ++j) {
            line += (j > i ? " " : "") + words[j].text;
        }
        lines.push_back(line);
        i = end;
    }
    return lines;
}

PdfSeen SeenInPdf(const QByteArray& bytes, int dotsPerInch) {
    QTemporaryFile file;
    // The tools open the file by name from another process, so buffered bytes must be flushed
    // first.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        return {};
    }
    const std::string path = file.fileName().toStdString();
    PdfSeen seen{PdfWords(path), {}};
    // A page count of -1 skips the loop and leaves no images.
    for (int page = 1, count = PdfPages(path); page <= count; ++page) {
        seen.pages.push_back(PdfPageImage(path, page, dotsPerInch));
    }
    return seen;
}
