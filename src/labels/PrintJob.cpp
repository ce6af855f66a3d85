/*
 * Decides whether the selection leaves anything to print: it looks at the list of the current mode
 * alone, gives no message at the first tick, and otherwise returns the sentence to show.
 */
#include "labels/PrintJob.h"

std::optional<std::string> NothingToPrintMessage(const Selection& selection) {
    if (selection.ClassesMode) {
        for (const Selection::ClassEntry& entry : selection.Classes) {
            if (entry.Ticked) {
                return std::nullopt;
            }
        }
        return std::string("Il n'y a rien à imprimer\nSélectionnez au moins une classe!");
    }
    for (bool ticked : selection.PersonTicks) {
        if (ticked) {
            return std::nullopt;
        }
    }
    return std::string(
        "Il n'y a rien à imprimer\nSélectionnez au moins un élève ou un responsable!");
}
