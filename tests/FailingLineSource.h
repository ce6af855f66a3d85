// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A line source that serves its bytes as a file named "source.csv" would and
// fails with its I/O error at a chosen step: the n-th line read, the n-th end
// test, or the close.
// A test may look at the program's state at the moment of the failure
// through beforeFailing. What a failure must leave behind is the tests' own.

#include <cerrno>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/IoError.h"
#include "platform/core/LineSource.h"
#include "platform/core/TextFileReader.h"

class FailingLineSource final : public LineSource {
public:
    enum class Step { None, ReadLine, AtEnd, Close };

    FailingLineSource(std::string bytes, Step step, int n, std::function<void()> beforeFailing = {})
        : inner_(std::move(bytes)), step_(step), n_(n), beforeFailing_(std::move(beforeFailing)) {}

    bool AtEnd() override {
        if (step_ == Step::AtEnd && ++atEnds_ == n_) {
            Fail();
        }
        return inner_.AtEnd();
    }
    Text ReadLine() override {
        if (step_ == Step::ReadLine && linesRead_ + 1 == n_) {
            Fail();
        }
        ++linesRead_;
        return inner_.ReadLine();
    }
    void Close() override {
        if (step_ == Step::Close) {
            Fail();
        }
        inner_.Close();
    }
    // What the bytes say of themselves is the inner source's, unfailing.
    bool SkipEndOfFileMark() override { return inner_.SkipEndOfFileMark(); }
    SourceEncoding Encoding() const override { return inner_.Encoding(); }
    std::vector<std::size_t> ReplacedInLastLine() const override {
        return inner_.ReplacedInLastLine();
    }
    bool LastLineFromCp1252() const override { return inner_.LastLineFromCp1252(); }
    bool LastLineFromUtf8() const override { return inner_.LastLineFromUtf8(); }
    bool LastLineAlsoUtf8() const override { return inner_.LastLineAlsoUtf8(); }
    bool LastLineCutByMark() const override { return inner_.LastLineCutByMark(); }

    // The lines served so far; the failing read is not one of them.
    int LinesRead() const { return linesRead_; }

private:
    [[noreturn]] void Fail() {
        if (beforeFailing_) {
            beforeFailing_();
        }
        throw IoError::Reading("source.csv", EIO);
    }

    TextBufferReader inner_;
    Step step_;
    int n_;
    int linesRead_ = 0;
    int atEnds_ = 0;
    std::function<void()> beforeFailing_;
};
