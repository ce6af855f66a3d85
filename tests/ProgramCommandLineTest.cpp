// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramCommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/cli/ArgumentBytes.h"

namespace {

ProgramCommandLine Read(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"pastillon"};
    for (const std::string& a : arguments) {
        argv.push_back(a.c_str());
    }
    return ReadProgramCommandLine(ArgumentsOf(static_cast<int>(argv.size()), argv.data()));
}

// The extraction is the file named, byte for byte: a name that is not UTF-8
// (written by an older system) and a name after "--" that looks like an
// option.
TEST(ProgramCommandLine, TheExtractionIsNamedByItsBytes) {
    const struct {
        std::vector<std::string> arguments;
        std::string extraction;
    } cases[] = {
        {{"\xE9l\xE8ves.csv"}, "\xE9l\xE8ves.csv"},
        {{"/tmp/\xC3\xA9l\xC3\xA8ves.csv"}, "/tmp/\xC3\xA9l\xC3\xA8ves.csv"},
        {{"--", "-reverse"}, "-reverse"},
        {{"--", "--help"}, "--help"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const ProgramCommandLine read = Read(c.arguments);
        EXPECT_FALSE(read.exitStatus.has_value()) << c.extraction;
        EXPECT_EQ(read.extraction, c.extraction);
    }
}

} // namespace
