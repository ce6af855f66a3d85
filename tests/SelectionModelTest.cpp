/*
 * Drives a SelectionModel through loads, ticks, searches and changes of view, and checks which
 * rows would print, what the count says and what a listener is told. The model keeps separate
 * ticks for persons and for classes, and the view shown decides which of the two SelectedRows
 * follows. The fixture's tests start from the same five pupils, with the notices of that first
 * load already cleared. The tables of steps run on one model from top to bottom, so each entry
 * starts from the state the one before it left and cannot be moved or removed alone.
 */
#include "extraction/SelectionModel.h"

#include <gtest/gtest.h>

#include "extraction/LoadExtraction.h"
#include "platform/core/Cp1252.h"

namespace {

// Five pupils in three classes, by name order; the class column is 3.
Extraction Pupils() {
    Extraction extraction;
    extraction.ColumnMap = {0, 1, 2, 3, -1};
    extraction.ExtractionKind = kPupils;
    extraction.ClassList = {"CP", "CE1", "CM2"};
    // The names are in Windows-1252, where \xC9 is É. The escape ends there because R is not a
    // hexadecimal digit; before a letter from A to F the literal would have to be split.
    const std::vector<std::pair<const char*, const char*>> pupils = {{"AUBRIOT", "CP"},
                                                                     {"B\xC9RARD", "CE1"},
                                                                     {"LEGRAND", "CP"},
                                                                     {"MARTIN", "CM2"},
                                                                     {"ROCHARD", "CE1"}};
    for (const auto& [name, pupilClass] : pupils) {
        Record& record = extraction.PersonTable.emplace_back();
        record[0] = name;
        record[1] = "Lou";
        record[3] = pupilClass;
    }
    extraction.Path = "eleves.csv";
    return extraction;
}

// Reads the ticks one by one through the model's public methods, so that a whole list can be
// compared at once, whichever view is shown.
std::vector<bool> PersonTicks(const SelectionModel& model) {
    std::vector<bool> ticks;
    for (int32_t row = 0; row < model.PersonCount(); ++row) {
        ticks.push_back(model.PersonTicked(row));
    }
    return ticks;
}

// The length comes from ClassNames and not from the extraction's ClassList: after a failed load
// the latter is empty while the former still lists the classes.
std::vector<bool> ClassTicks(const SelectionModel& model) {
    std::vector<bool> ticks;
    for (int32_t k = 0; k < static_cast<int32_t>(model.ClassNames().size()); ++k) {
        ticks.push_back(model.ClassTicked(k));
    }
    return ticks;
}

class SelectionModelTest : public testing::Test {
protected:
    void SetUp() override {
        // This is the first listener added, the one that RemoveListener(0) takes away in the test
        // of the changes.
        model.AddListener([this](SelectionChange change) { changes.push_back(change); });
        model.Load(Pupils());
        // The load has just told the listener of its lists; without this, that notice would still
        // be recorded when a test begins.
        changes.clear();
    }
    SelectionModel model;
    std::vector<SelectionChange> changes;
};

TEST_F(SelectionModelTest, ALoadListsEveryPersonAndClassUnticked) {
    EXPECT_EQ(model.PersonCount(), 5);
    EXPECT_EQ(model.ClassNames(), (std::vector<Text>{"CP", "CE1", "CM2"}));
    EXPECT_TRUE(model.ClassesChoosable());
    EXPECT_EQ(model.ShownView(), SelectionView::Names);
    EXPECT_EQ(PersonTicks(model), std::vector<bool>(5, false));
    EXPECT_EQ(ClassTicks(model), std::vector<bool>(3, false));
    EXPECT_TRUE(model.SelectedRows().empty());
    EXPECT_EQ(model.CurrentExtraction().Path, "eleves.csv");
}

// What each step does to the ticks of both lists and to the rows printed.
TEST_F(SelectionModelTest, TicksOfTheViewShownAreTheOnesThatPrint) {
    // One action and the state expected after it: the ticks of both lists, and the rows that
    // print. Comparing both lists each time shows that acting on one view leaves the ticks of the
    // other alone.
    struct Step {
        const char* what;
        std::function<void(SelectionModel&)> act;
        std::vector<bool> persons;
        std::vector<bool> classes;
        std::vector<int32_t> rows;
    };
    // CE1 is class 1 and holds rows 1 and 4, so ticking it prints those two although row 1 is
    // unticked among the names. Going back to the names prints 0, 2, 3 and 4 again, as the
    // inversion had left them.
    const std::vector<Step> steps = {
        {"tick two persons",
         [](SelectionModel& m) {
             m.SetPersonTicked(1, true);
             m.SetPersonTicked(3, true);
         },
         {false, true, false, true, false},
         {false, false, false},
         {1, 3}},
        {"untick one",
         [](SelectionModel& m) { m.SetPersonTicked(3, false); },
         {false, true, false, false, false},
         {false, false, false},
         {1}},
        {"invert the names",
         [](SelectionModel& m) { m.InvertShown(); },
         {true, false, true, true, true},
         {false, false, false},
         {0, 2, 3, 4}},
        {"the classes shown: none ticked",
         [](SelectionModel& m) { m.Show(SelectionView::Classes); },
         {true, false, true, true, true},
         {false, false, false},
         {}},
        {"tick CE1",
         [](SelectionModel& m) { m.SetClassTicked(1, true); },
         {true, false, true, true, true},
         {false, true, false},
         {1, 4}},
        {"all the classes",
         [](SelectionModel& m) { m.SelectShown(); },
         {true, false, true, true, true},
         {true, true, true},
         {0, 1, 2, 3, 4}},
        {"none of them",
         [](SelectionModel& m) { m.UnselectShown(); },
         {true, false, true, true, true},
         {false, false, false},
         {}},
        {"back to the names, their ticks kept",
         [](SelectionModel& m) { m.Show(SelectionView::Names); },
         {true, false, true, true, true},
         {false, false, false},
         {0, 2, 3, 4}},
        {"a tick beyond the list changes nothing",
         [](SelectionModel& m) {
             // Persons run from 0 to 4 and classes from 0 to 2, so 5 and 3 are the first indices
             // past the end.
             m.SetPersonTicked(5, true);
             m.SetPersonTicked(-1, true);
             m.SetClassTicked(3, true);
         },
         {true, false, true, true, true},
         {false, false, false},
         {0, 2, 3, 4}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(model);
        EXPECT_EQ(PersonTicks(model), step.persons);
        EXPECT_EQ(ClassTicks(model), step.classes);
        EXPECT_EQ(model.SelectedRows(), step.rows);
        // The ticks handed out by the model must name the same view as the model itself, since
        // counting reads the mode from them.
        EXPECT_EQ(model.Ticks().ClassesMode, model.ShownView() == SelectionView::Classes);
    }
}

TEST_F(SelectionModelTest, TheSearchLimitsTheTickButtonsButEveryTickPrints) {
    // Row 0 is ticked before the search hides it, to show that a hidden tick survives the buttons
    // and still prints.
    model.SetPersonTicked(0, true);
    // The search ignores case and accents: these plain letters find the É of row 1.
    model.SetSearch("berard");
    EXPECT_EQ(model.Search(), "berard");
    std::vector<bool> shown;
    for (int32_t row = 0; row < model.PersonCount(); ++row) {
        shown.push_back(model.PersonShown(row));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, false}));
    // The name is taken from the extraction, accent and all.
    model.SelectShown();
    // Only row 1 was shown, so only it was added to the tick already on row 0.
    EXPECT_EQ(model.SelectedRows(), (std::vector<int32_t>{0, 1}));
    // The inversion unticks row 1 and leaves the hidden row 0 as it was; inverting the whole list
    // would have given rows 2, 3 and 4.
    model.InvertShown();
    EXPECT_EQ(model.SelectedRows(), (std::vector<int32_t>{0}));
    // The search filters the classes too, even while the names are the view shown.
    model.SetSearch("cm");
    EXPECT_EQ((std::vector<bool>{model.ClassShown(0), model.ClassShown(1), model.ClassShown(2)}),
              (std::vector<bool>{false, false, true}));
    model.SetSearch("");
    EXPECT_TRUE(model.PersonShown(3));
}

TEST_F(SelectionModelTest, TheCountFollowsTheTicksTheViewAndTheSearch) {
    struct Case {
        const char* what;
        std::function<void(SelectionModel&)> act;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"nothing", [](SelectionModel&) {}, "Aucune personne cochée — vue imprimée : NOMS"},
        {"two names, one hidden",
         [](SelectionModel& m) {
             m.SetPersonTicked(0, true);
             m.SetPersonTicked(2, true);
             // Of the ticked rows 0 and 2 only LEGRAND, row 2, matches, which leaves one outside
             // the search.
             m.SetSearch("legrand");
         },
         "2 personnes cochées, dont 1 hors de la recherche — vue imprimée : NOMS"},
        {"the classes, CP ticked",
         [](SelectionModel& m) {
             // The search is emptied first, so that the text expected has no part about hidden
             // persons. CP then counts rows 0 and 2, while the two ticks left among the names make
             // the second line.
             m.SetSearch("");
             m.Show(SelectionView::Classes);
             m.SetClassTicked(0, true);
         },
         "2 personnes dans 1 classe cochée — vue imprimée : CLASSES\nLes 2 personnes cochées "
         "dans la vue NOMS ne seront pas imprimées."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act(model);
        EXPECT_EQ(SelectionCountText(model.Count()), c.text);
    }
}

TEST_F(SelectionModelTest, EachChangeIsToldOnceAndWhatItTouched) {
    struct Case {
        const char* what;
        std::function<void(SelectionModel&)> act;
        std::vector<SelectionChange> told;
    };
    // A call that changes nothing tells nothing, and a button that ticks several rows tells once,
    // not once a row. A load tells only Lists, although it also returns to the names and empties
    // the search, so a listener has to refresh all of that on Lists. A failed load tells View even
    // when the names are already shown.
    const std::vector<Case> cases = {
        {"a tick", [](SelectionModel& m) { m.SetPersonTicked(2, true); }, {SelectionChange::Ticks}},
        {"the same tick again", [](SelectionModel& m) { m.SetPersonTicked(2, true); }, {}},
        {"every name at once",
         [](SelectionModel& m) { m.SelectShown(); },
         {SelectionChange::Ticks}},
        {"the classes",
         [](SelectionModel& m) { m.Show(SelectionView::Classes); },
         {SelectionChange::View}},
        {"the classes again", [](SelectionModel& m) { m.Show(SelectionView::Classes); }, {}},
        {"a tick outside either list",
         [](SelectionModel& m) {
             m.SetPersonTicked(-1, true);
             m.SetPersonTicked(5, true);
             m.SetClassTicked(3, true);
         },
         {}},
        {"a search", [](SelectionModel& m) { m.SetSearch("cp"); }, {SelectionChange::Search}},
        {"a load", [](SelectionModel& m) { m.Load(Pupils()); }, {SelectionChange::Lists}},
        {"a failed load", [](SelectionModel& m) { m.LoadFailed(); }, {SelectionChange::View}},
        {"after the listener is removed",
         [](SelectionModel& m) {
             // Row 0 is unticked at this point, the load having cleared the ticks, so the next
             // call is a real change and the silence comes from the removal alone.
             m.RemoveListener(0);
             m.SetPersonTicked(0, true);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before each step, so that the notices compared are those of this step only.
        changes.clear();
        c.act(model);
        EXPECT_EQ(changes, c.told);
    }
}

TEST_F(SelectionModelTest, ANewLoadStartsAfreshInTheNames) {
    // Every part of the state is moved away from its starting value first, so that the checks
    // cannot pass on something the load left untouched. The search for "martin" hides row 0, which
    // must be shown again afterwards.
    model.SetPersonTicked(1, true);
    model.Show(SelectionView::Classes);
    model.SetClassTicked(2, true);
    model.SetSearch("martin");
    model.Load(Pupils());
    EXPECT_EQ(model.ShownView(), SelectionView::Names);
    EXPECT_EQ(PersonTicks(model), std::vector<bool>(5, false));
    EXPECT_EQ(ClassTicks(model), std::vector<bool>(3, false));
    EXPECT_EQ(model.Search(), "");
    EXPECT_TRUE(model.PersonShown(0));
}

// As the selection window has always had it: the persons of the previous
// load stay, ticked as they were; its classes stay listed with their ticks,
// which do not print, but none can be chosen until the next good load.
TEST_F(SelectionModelTest, AFailedLoadKeepsThePersonsAndLosesTheClasses) {
    model.SetPersonTicked(1, true);
    model.Show(SelectionView::Classes);
    model.SetClassTicked(0, true);
    model.SetSearch("rochard");
    model.LoadFailed();
    EXPECT_EQ(model.ShownView(), SelectionView::Names);
    EXPECT_FALSE(model.ClassesChoosable());
    EXPECT_EQ(model.CurrentExtraction().ExtractionKind, kNoKind);
    EXPECT_TRUE(model.CurrentExtraction().ClassList.empty());
    EXPECT_EQ(model.PersonCount(), 5);
    // Row 1 is the person ticked. The tick kept on CP would have given rows 0 and 2, so this also
    // shows that the names decide again.
    EXPECT_EQ(model.SelectedRows(), (std::vector<int32_t>{1}));
    EXPECT_EQ(ClassTicks(model), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(model.Search(), "rochard");
    // With no class to choose, asking for the classes is ignored and the names stay.
    model.Show(SelectionView::Classes);
    EXPECT_EQ(model.ShownView(), SelectionView::Names);
}

// Guardians without their children's classes have no class to choose; with
// them, they are chosen through their children.
TEST(SelectionModelGuardians, ClassesOnlyWhenTheFileGivesTheChildrens) {
    SelectionModel model;
    model.Load(LoadExtraction(std::string(PASTILLON_TEST_DATA "/") + "responsables-41.csv"));
    EXPECT_FALSE(model.ClassesChoosable());
    EXPECT_TRUE(model.ClassNames().empty());
    model.Show(SelectionView::Classes);
    EXPECT_EQ(model.ShownView(), SelectionView::Names);

    // The same model is loaded again, so this also shows that classes can become choosable after a
    // file that had none.
    model.Load(LoadExtraction(std::string(PASTILLON_TEST_DATA "/") + "responsables-export.csv"));
    ASSERT_TRUE(model.ClassesChoosable());
    model.Show(SelectionView::Classes);
    model.SetClassTicked(1, true); // CP
    std::vector<std::string> names;
    for (const int32_t row : model.SelectedRows()) {
        // The names are held in Windows-1252 and the expected ones are written in UTF-8, so they
        // are converted before they are compared.
        names.push_back(Cp1252ToUtf8(PersonName(model.CurrentExtraction(), row)));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"AUBRIOT Mickaël", "AUBRIOT Valérie"}));
}

TEST(SelectionModelEmpty, BeforeAnyLoadNothingIsListedOrTicked) {
    const SelectionModel model;
    EXPECT_EQ(model.PersonCount(), 0);
    EXPECT_FALSE(model.ClassesChoosable());
    EXPECT_TRUE(model.SelectedRows().empty());
    // The ticks of a model never loaded can be used as they are: they give the message for an
    // empty selection.
    EXPECT_EQ(NothingTickedMessage(model.Ticks()),
              "Il n'y a rien à imprimer\nSélectionnez au moins un élève ou un responsable!");
}

} // namespace
