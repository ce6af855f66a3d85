// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed program's command line and start where nothing can be shown,
// run as a user runs it.

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "PdfText.h"

namespace {

const std::string kNoDisplay =
    "pastillon : aucun écran graphique n'a été trouvé : la fenêtre de Pastillon ne peut pas "
    "s'ouvrir.\n";

// Runs the program with the display variables taken out of its environment
// and settings put in.
ProcessResult RunWith(const std::vector<std::string>& settings,
                      const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"-u", "DISPLAY",        "-u", "WAYLAND_DISPLAY",
                                     "-u", "QT_QPA_PLATFORM"};
    command.insert(command.end(), settings.begin(), settings.end());
    command.push_back(PASTILLON);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProcess("env", command);
}

TEST(PastillonProgram, HelpVersionAndUsageErrorsWithoutADisplay) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out; // the start of standard output
        std::string err;
    } cases[] = {
        {{"--help"}, 0, "Utilisation : pastillon [options] [EXTRACTION.csv]\nOuvre la fenêtre", ""},
        {{"-h", "eleves.csv"}, 0, "Utilisation : pastillon [options]", ""},
        {{"--version"}, 0, "pastillon " PASTILLON_VERSION "\n", ""},
        {{"-v"}, 0, "pastillon " PASTILLON_VERSION "\n", ""},
        {{"--inconnue"},
         2,
         "",
         "pastillon : Option inconnue « inconnue ».\nEssayez « pastillon --help ».\n"},
        {{"--help-all"},
         2,
         "",
         "pastillon : Option inconnue « help-all ».\nEssayez « pastillon --help ».\n"},
        {{"a.csv", "b.csv"},
         2,
         "",
         "pastillon : une seule extraction à la fois.\nEssayez « pastillon --help ».\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = RunWith({}, c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.front() << "\n" << r.err;
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << c.arguments.front();
        EXPECT_EQ(r.err, c.err) << c.arguments.front();
    }
    const ProcessResult help = RunWith({}, {"--help"});
    for (const char* line : {"  -h, --help ", "  -v, --version ", "  EXTRACTION.csv "}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(help.out.find("help-all"), std::string::npos);
}

TEST(PastillonProgram, NoDisplayIsToldInFrenchAndEndsWithStatus1) {
    const QTemporaryDir runtime;
    const std::string runtimeSetting = "XDG_RUNTIME_DIR=" + runtime.path().toStdString();
    const std::vector<std::string> settings[] = {
        {},
        {runtimeSetting, "WAYLAND_DISPLAY=wayland-ancien"},
        {"XDG_RUNTIME_DIR=/nonexistent/pastillon-tests", "WAYLAND_DISPLAY=wayland-0"},
        {runtimeSetting, "WAYLAND_DISPLAY=wayland-ancien", "DISPLAY=:5397"},
        {runtimeSetting, "WAYLAND_DISPLAY=wayland-ancien", "XDG_SESSION_TYPE=wayland"},
        {"DISPLAY=:5397.0", "QT_QPA_PLATFORM=xcb"},
        {runtimeSetting, "QT_QPA_PLATFORM=wayland;xcb"},
        // Displays that pass the first check and that the toolkit then
        // cannot reach.
        {"DISPLAY=127.0.0.2:0"},
        {"DISPLAY=nohost.invalid:0"},
        {"DISPLAY=127.0.0.2:0", "QT_QPA_PLATFORM=xcb"},
    };
    for (const std::vector<std::string>& setting : settings) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{}, {PASTILLON_EXAMPLES "/eleves.csv"}}) {
            const ProcessResult r = RunWith(setting, arguments);
            std::string shown;
            for (const std::string& s : setting) {
                shown += s + " ";
            }
            EXPECT_EQ(r.status, 1) << shown << r.err;
            EXPECT_EQ(r.out, "") << shown;
            EXPECT_EQ(r.err.substr(0, kNoDisplay.size()), kNoDisplay) << shown;
            EXPECT_NE(r.err.find("  pastillon-pdf -o etiquettes.pdf EXTRACTION.csv\n"),
                      std::string::npos)
                << shown;
        }
    }
}

// A screen that the X server lacks: the server answers, the screen is not
// there. Needs an X server of the test's own.
TEST(PastillonProgram, AScreenTheServerLacksIsToldInFrenchAndEndsWithStatus1) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    // The server takes a display number that no other server has and says
    // which on its standard output once it listens.
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            said += server.readAllStandardOutput();
            return said.contains('\n');
        },
        10000));
    const std::string number = said.trimmed().toStdString();
    const ProcessResult r = RunWith({"DISPLAY=:" + number + ".3"}, {});
    server.kill();
    server.waitForFinished();
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.substr(0, kNoDisplay.size()), kNoDisplay) << r.err;
}

TEST(PastillonProgram, NoNoteOnAMissingRuntimeFolder) {
    // The window stays open until the program is stopped; the offscreen
    // platform's own notes aside, nothing is said of the runtime folder.
    const ProcessResult r =
        RunWith({"-u", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM=offscreen", "timeout", "2"},
                {PASTILLON_EXAMPLES "/eleves.csv"});
    EXPECT_EQ(r.status, 124) << r.err;
    EXPECT_EQ(r.err.find("XDG_RUNTIME_DIR"), std::string::npos) << r.err;
}

} // namespace
