#pragma once

// The selection of one extraction: the extraction itself, a tick per person
// and per class, which of the two lists is shown (the one that prints), the
// search over both lists and what the ticks come to. The selection window
// shows it and writes to it; the print set-up and the main window read it.
// Reading the file is left to the reader, drawing the lists to the window;
// whoever shows the selection is told of each change through a listener.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "extraction/EntrySearch.h"
#include "extraction/Extraction.h"
#include "extraction/Selection.h"
#include "extraction/SelectionCount.h"
#include "platform/core/Text.h"

enum class SelectionView { Names, Classes };

// What a change touched, for a listener to redraw only that: the lists
// themselves (a load), the ticks, the view shown, the search.
enum class SelectionChange { Lists, Ticks, View, Search };

class SelectionModel {
public:
    using Listener = std::function<void(SelectionChange)>;

    // listener is told after each change, once for a change of many ticks,
    // until it is removed by the number returned.
    int32_t AddListener(Listener listener);
    void RemoveListener(int32_t id);

    // A new extraction: every person unticked, its classes when they can be
    // chosen (pupils, or guardians with their children's classes), unticked,
    // the names shown and the search empty.
    void Load(Extraction extraction);
    // A load that failed: the persons stay with their ticks, and the class
    // list with its ticks, but the extraction's kind and classes are gone,
    // so no class can be chosen until the next load; the names are shown.
    void LoadFailed();

    const Extraction& CurrentExtraction() const { return extraction_; }
    int32_t PersonCount() const { return static_cast<int32_t>(personTicks_.size()); }
    // The entries of the class list, in the extraction's order.
    const std::vector<Text>& ClassNames() const { return classNames_; }
    bool ClassesChoosable() const { return classesChoosable_; }

    SelectionView ShownView() const { return view_; }
    // The classes are shown only while they can be chosen.
    void Show(SelectionView view);

    bool PersonTicked(int32_t row) const;
    bool ClassTicked(int32_t entry) const;
    void SetPersonTicked(int32_t row, bool ticked);
    void SetClassTicked(int32_t entry, bool ticked);
    // Every entry of the list shown that the search shows: ticked, unticked,
    // or turned over. The entries the search hides keep their ticks.
    void SelectShown();
    void UnselectShown();
    void InvertShown();

    // Only the entries whose name holds every word of query are shown
    // (EntrySearch); an empty query shows them all.
    void SetSearch(std::string_view query);
    const std::string& Search() const { return search_; }
    bool PersonShown(int32_t row) const;
    bool ClassShown(int32_t entry) const;

    // The ticks as the print reads them.
    Selection Ticks() const;
    // The persons that print, in table order.
    std::vector<int32_t> SelectedRows() const;
    SelectionCount Count() const;

private:
    void TickShown(const std::function<bool(bool)>& tick);
    void ApplySearch();
    void Tell(SelectionChange change) const;

    Extraction extraction_;
    std::vector<bool> personTicks_;
    std::vector<Text> classNames_;
    std::vector<bool> classTicks_;
    bool classesChoosable_ = false;
    SelectionView view_ = SelectionView::Names;
    std::string search_;
    EntrySearch personSearch_;
    EntrySearch classSearch_;
    std::vector<bool> personShown_;
    std::vector<bool> classShown_;
    std::vector<std::pair<int32_t, Listener>> listeners_;
    int32_t nextListener_ = 0;
};
