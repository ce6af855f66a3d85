// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the user is told of a prepared job before it prints, in one message
// for the one question "print all the same, or go back": the labels that
// will not read, those off the postal norm, and the pupils without an
// address. Asking is the window's; the command line says each on its own.

#include <optional>
#include <string>

#include "labels/LabelJob.h"

// The messages of the job, a blank line between them, in UTF-8; nothing
// when there is nothing to tell. Without unreadable, the unreadable labels
// are left out: a preview that frames them says them.
std::optional<std::string> JobWarningsMessage(const LabelJob& job, bool unreadable = true);
