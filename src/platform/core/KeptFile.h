// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kept values in an INI file of their own (SettingsText.h says how they
// stand in it), read and updated through the project's INI document. Only a
// regular file is read. A file that does not read whole is never written
// over: once, at the program's start, it is set aside beside itself
// (".illisible") and what it held readable written again, and the user is
// told in one sentence what could not be read and what is used instead.
// Where the file lives is the caller's.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/KeptValues.h"

class KeptFile final : public KeptValues {
public:
    // Reads the file at path; what cannot be read is kept for StartNote and
    // never throws.
    static std::unique_ptr<KeptFile> Read(const std::string& path);

    std::optional<std::string> Value(const std::string& key) const override;
    // Reads the file again first, for what another run kept meanwhile; one
    // that no longer reads whole is not written over.
    void Change(const KeptChange& change) override;

    // Once, at the program's start: sets a damaged file aside and writes
    // what it held readable again. The one sentence to tell the user, empty
    // when the file read whole or was not there. After a file that could
    // not be read or set aside, nothing is written for the rest of the run.
    std::string StartNote();

    const std::string& Path() const { return path_; }

private:
    enum class State { Absent, Whole, Damaged, NotAFile, ReadFailed };
    explicit KeptFile(std::string path) : path_(std::move(path)) {}

    std::string path_;
    State state_ = State::Absent;
    std::string reason_; // what is not right with the file, in words
    std::string bytes_; // as read, for an update that keeps every other line
    KeptEntries entries_;
    bool keepsNothing_ = false;
};
