#pragma once

// The message that nothing is ticked for a print job. Which rows are selected
// is the selection's (extraction/Selection.h).

#include <optional>
#include <string>

#include "extraction/Selection.h"

// The message to show instead of printing, when nothing is ticked in the list
// that is shown; no message when there is something to print.
std::optional<std::string> NothingToPrintMessage(const Selection& selection);
