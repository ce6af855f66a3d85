/*
 * Holds one extraction with its ticks, view and search, and tells its listeners after the state
 * has changed. Load sizes the tick vectors to the lists and rebuilds both search indexes; from
 * then on an index means the same entry in names, ticks and shown flags. Printing and counting
 * work on the value that Ticks builds, so their rules stay in the free functions.
 */
#include "extraction/SelectionModel.h"

#include <utility>
#include <vector>

namespace {

// The caller chooses the answer for an index outside flags: an entry without a tick is not ticked,
// one without a search flag is shown. The sign is tested before the cast, which would turn -1 into
// a huge index.
bool At(const std::vector<bool>& flags, int32_t i, bool otherwise) {
    return i >= 0 && static_cast<std::size_t>(i) < flags.size() ? flags[static_cast<std::size_t>(i)]
                                                                : otherwise;
}

// Whether flag i was there and changed.
bool SetAt(std::vector<bool>& flags, int32_t i, bool value) {
    if (i < 0 || static_cast<std::size_t>(i) >= flags.size() ||
        flags[static_cast<std::size_t>(i)] == value) {
        return false;
    }
    flags[static_cast<std::size_t>(i)] = value;
    return true;
}

} // namespace

int32_t SelectionModel::AddListener(Listener listener) {
    // Numbers only go up, so that of a removed listener is not handed out again and cannot remove
    // a later one.
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void SelectionModel::RemoveListener(int32_t id) {
    std::erase_if(listeners_, [id](const auto& listener) { return listener.first == id; });
}

void SelectionModel::Tell(SelectionChange change) const {
    for (const auto& [id, listener] : listeners_) {
        listener(change);
    }
}

void SelectionModel::Load(Extraction extraction) {
    extraction_ = std::move(extraction);
    personTicks_.assign(static_cast<std::size_t>(extraction_.PersonCount()), false);
    // Guardians are chosen by class too when the file gives their children's.
    classesChoosable_ = extraction_.ExtractionKind == kPupils || extraction_.HasChildClasses();
    // Left empty when classes cannot be chosen, so that there are no class ticks to count either.
    classNames_ = classesChoosable_ ? extraction_.ClassList : std::vector<Text>{};
    classTicks_.assign(classNames_.size(), false);
    view_ = SelectionView::Names;
    std::vector<Text> names;
    names.reserve(personTicks_.size());
    for (int32_t row = 0; row < extraction_.PersonCount(); ++row) {
        names.push_back(PersonName(extraction_, row));
    }
    personSearch_ = EntrySearch(names);
    classSearch_ = EntrySearch(classNames_);
    search_.clear();
    // Has to come before Tell: listeners read the shown flags at once, and those would still
    // belong to the previous lists.
    ApplySearch();
    Tell(SelectionChange::Lists);
}

void SelectionModel::LoadFailed() {
    extraction_.ExtractionKind = kNoKind;
    extraction_.ClassList.clear();
    classesChoosable_ = false;
    view_ = SelectionView::Names;
    // Only the view is told, since the entries and ticks have not moved.
    Tell(SelectionChange::View);
}

void SelectionModel::Show(SelectionView view) {
    const SelectionView shown = classesChoosable_ ? view : SelectionView::Names;
    if (shown != view_) {
        view_ = shown;
        Tell(SelectionChange::View);
    }
}

bool SelectionModel::PersonTicked(int32_t row) const {
    return At(personTicks_, row, false);
}

bool SelectionModel::ClassTicked(int32_t entry) const {
    return At(classTicks_, entry, false);
}

void SelectionModel::SetPersonTicked(int32_t row, bool ticked) {
    // A tick set to the value it already has tells nobody. This ends the exchange with a listener
    // that writes back the ticks it has just drawn.
    if (SetAt(personTicks_, row, ticked)) {
        Tell(SelectionChange::Ticks);
    }
}

void SelectionModel::SetClassTicked(int32_t entry, bool ticked) {
    if (SetAt(classTicks_, entry, ticked)) {
        Tell(SelectionChange::Ticks);
    }
}

// tick gets the old state and returns the new one. All ticks are written before the single Tell,
// so a listener never sees the list half changed.
void SelectionModel::TickShown(const std::function<bool(bool)>& tick) {
    const bool names = view_ == SelectionView::Names;
    std::vector<bool>& ticks = names ? personTicks_ : classTicks_;
    const std::vector<bool>& shown = names ? personShown_ : classShown_;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        if (At(shown, static_cast<int32_t>(i), true)) {
            ticks[i] = tick(ticks[i]);
        }
    }
    Tell(SelectionChange::Ticks);
}

void SelectionModel::SelectShown() {
    TickShown([](bool) { return true; });
}

void SelectionModel::UnselectShown() {
    TickShown([](bool) { return false; });
}

void SelectionModel::InvertShown() {
    TickShown([](bool ticked) { return !ticked; });
}

void SelectionModel::SetSearch(std::string_view query) {
    search_ = std::string(query);
    ApplySearch();
    Tell(SelectionChange::Search);
}

// One query filters both lists, so changing the view needs no new search.
void SelectionModel::ApplySearch() {
    personShown_ = personSearch_.Matches(search_);
    classShown_ = classSearch_.Matches(search_);
}

bool SelectionModel::PersonShown(int32_t row) const {
    return At(personShown_, row, true);
}

bool SelectionModel::ClassShown(int32_t entry) const {
    return At(classShown_, entry, true);
}

// Names and ticks are paired by index, which relies on Load giving classTicks_ the size of
// classNames_.
Selection SelectionModel::Ticks() const {
    Selection selection;
    selection.ClassesMode = view_ == SelectionView::Classes;
    selection.RowCount = PersonCount();
    selection.PersonTicks = personTicks_;
    selection.Classes.reserve(classNames_.size());
    for (std::size_t k = 0; k < classNames_.size(); ++k) {
        selection.Classes.push_back({classNames_[k], classTicks_[k]});
    }
    return selection;
}

std::vector<int32_t> SelectionModel::SelectedRows() const {
    // The :: reaches the free function; without it the name would find this method, which takes no
    // arguments.
    return ::SelectedRows(extraction_, Ticks());
}

SelectionCount SelectionModel::Count() const {
    return CountSelection(extraction_, Ticks(), personShown_, classShown_);
}
