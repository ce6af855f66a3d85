#include "extraction/SelectionCount.h"

namespace {

std::string Plural(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n > 1 ? many : one);
}

} // namespace

std::vector<int32_t> ClassSizes(const std::vector<Text>& classNames,
                                const std::vector<Text>& rowClasses) {
    std::vector<int32_t> sizes(classNames.size(), 0);
    for (const Text& rowClass : rowClasses) {
        for (std::size_t k = 0; k < classNames.size(); ++k) {
            if (classNames[k] == rowClass) {
                ++sizes[k];
                break;
            }
        }
    }
    return sizes;
}

std::vector<int32_t> ClassSizes(const Extraction& extraction) {
    std::vector<Text> rowClasses;
    rowClasses.reserve(extraction.PersonTable.size());
    for (const Record& person : extraction.PersonTable) {
        rowClasses.push_back(FieldAt(person, extraction.ColumnMap.Line3Column));
    }
    return ClassSizes(extraction.ClassList, rowClasses);
}

SelectionCount CountSelection(const Extraction& extraction, const Selection& selection,
                              const std::vector<bool>& personShown,
                              const std::vector<bool>& classShown) {
    const auto shown = [](const std::vector<bool>& flags, std::size_t i) {
        return i >= flags.size() || flags[i];
    };
    SelectionCount count;
    count.ClassesMode = selection.ClassesMode;
    int32_t tickedPersons = 0;
    int32_t hiddenPersons = 0;
    for (std::size_t i = 0; i < selection.PersonTicks.size(); ++i) {
        if (selection.PersonTicks[i]) {
            ++tickedPersons;
            hiddenPersons += shown(personShown, i) ? 0 : 1;
        }
    }
    int32_t tickedClasses = 0;
    int32_t classPersons = 0;
    int32_t hiddenClassPersons = 0;
    std::vector<Text> names;
    for (const Selection::ClassEntry& entry : selection.Classes) {
        names.push_back(entry.Name);
    }
    std::vector<Text> rowClasses;
    for (const Record& person : extraction.PersonTable) {
        rowClasses.push_back(FieldAt(person, extraction.ColumnMap.Line3Column));
    }
    const std::vector<int32_t> sizes = ClassSizes(names, rowClasses);
    for (std::size_t k = 0; k < selection.Classes.size(); ++k) {
        if (!selection.Classes[k].Ticked) {
            continue;
        }
        ++tickedClasses;
        const int32_t size = sizes[k];
        classPersons += size;
        hiddenClassPersons += shown(classShown, k) ? 0 : size;
    }
    if (count.ClassesMode) {
        count.Persons = classPersons;
        count.PersonsHidden = hiddenClassPersons;
        count.TickedClasses = tickedClasses;
        count.OtherTicks = tickedPersons;
    } else {
        count.Persons = tickedPersons;
        count.PersonsHidden = hiddenPersons;
        count.OtherTicks = tickedClasses;
    }
    return count;
}

std::string SelectionCountText(const SelectionCount& count) {
    std::string text;
    if (!count.ClassesMode) {
        text = count.Persons == 0 ? "Aucune personne cochée"
                                  : Plural(count.Persons, "personne cochée", "personnes cochées");
    } else if (count.TickedClasses == 0) {
        text = "Aucune classe cochée";
    } else {
        text = (count.Persons == 0 ? std::string("Aucune personne")
                                   : Plural(count.Persons, "personne", "personnes")) +
               " dans " + Plural(count.TickedClasses, "classe cochée", "classes cochées");
    }
    if (count.PersonsHidden > 0) {
        text += ", dont " + std::to_string(count.PersonsHidden) + " hors de la recherche";
    }
    text += count.ClassesMode ? " — vue imprimée : CLASSES" : " — vue imprimée : NOMS";
    if (count.OtherTicks > 0) {
        const bool many = count.OtherTicks > 1;
        if (count.ClassesMode) {
            text += many ? "\nLes " + std::to_string(count.OtherTicks) +
                               " personnes cochées dans la vue NOMS ne seront pas imprimées."
                         : std::string("\nLa personne cochée dans la vue NOMS ne sera pas "
                                       "imprimée.");
        } else {
            text += many ? "\nLes " + std::to_string(count.OtherTicks) +
                               " classes cochées dans la vue CLASSES ne seront pas imprimées."
                         : std::string("\nLa classe cochée dans la vue CLASSES ne sera pas "
                                       "imprimée.");
        }
    }
    return text;
}
