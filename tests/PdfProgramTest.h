// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test of pastillon-pdf run as a user runs it, in a folder of its own that
// holds the files the test writes.

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "PdfText.h"

class PdfProgramTest : public testing::Test {
protected:
    ProcessResult Run(std::vector<std::string> arguments) {
        return RunProcess(PASTILLON_PDF, arguments, Folder());
    }
    std::string Folder() const { return folder.path().toStdString(); }
    std::string In(const std::string& name) const { return Folder() + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(In(name), std::ios::binary) << bytes;
    }

    QTemporaryDir folder;
};
