#include "extraction/window/Fouverture.h"

#include <string>
#include <vector>

#include "extraction/LoadExtraction.h"
#include "extraction/LoadReport.h"
#include "platform/qt/QtText.h"
#include "platform/widgets/HandlerGuard.h"
#include "platform/widgets/WindowSetup.h"
#include "platform/widgets/XiButtonFactory.h"

namespace {

const QColor kNavy(0x000080);

TXiButton* MakeButton(QWidget* window, QRect place, const char* caption,
                      XiColorScheme scheme = XiColorScheme::csNeoGrass) {
    return MakeXiButton(
        window, {.Place = place, .Caption = Utf8(caption), .Scheme = scheme, .TakesFocus = true});
}

TCheckListBox* MakeList(QWidget* window) {
    auto* list = new TCheckListBox(window);
    list->setGeometry(8, 40, 393, 249);
    // Space ticks the current entry; the arrows move through the list.
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

} // namespace

TFouverture::TFouverture(Dialogs& dialogs, QWidget* parent)
    : TFouverture(dialogs, SourceOpener(), parent) {}

TFouverture::TFouverture(Dialogs& dialogs, SourceOpener openSource, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), openSource_(std::move(openSource)) {
    SetUpDialogFrame(*this, Utf8("Ouverture du fichier Base-Elèves"), 409, 329);
    BuildControls();
    RunGuarded(dialogs_, this, [this] { FormCreate(); });
    ConnectHandlers();
    CentreOnScreen(*this);
}

void TFouverture::BuildControls() {
    XiButton1 = MakeXiButton(this, {.Place = {8, 8, 393, 25},
                                    .Caption = Utf8("Choix du fichier (élèves ou responsables)"),
                                    .PixelHeight = 16,
                                    .CaptionColor = kNavy,
                                    .TakesFocus = true});
    Liste = MakeList(this);
    Liste->setAccessibleName(QStringLiteral("Personnes"));
    ListeC = MakeList(this);
    ListeC->setAccessibleName(QStringLiteral("Classes"));
    XiButton2 = MakeButton(this, {8, 296, 73, 25}, "TOUS");
    XiButton3 = MakeButton(this, {88, 296, 73, 25}, "AUCUN");
    XiButton4 = MakeButton(this, {168, 296, 81, 25}, "INVERSER");
    Bclasses = MakeButton(this, {256, 296, 81, 25}, "CLASSES");
    XiButton5 = MakeButton(this, {344, 296, 57, 25}, "OK", XiColorScheme::csNeoSky);
    TabOrderByPlace(
        {XiButton1, Liste, ListeC, XiButton2, XiButton3, XiButton4, Bclasses, XiButton5});
}

void TFouverture::ConnectHandlers() {
    ConnectGuarded(XiButton1, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton1Click(); });
    ConnectGuarded(XiButton2, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton2Click(); });
    ConnectGuarded(XiButton3, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton3Click(); });
    ConnectGuarded(XiButton4, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton4Click(); });
    ConnectGuarded(Bclasses, &QAbstractButton::clicked, this, dialogs_,
                   [this] { BclassesClick(); });
    ConnectGuarded(XiButton5, &QAbstractButton::clicked, this, dialogs_,
                   [this] { XiButton5Click(); });
}

void TFouverture::FormCreate() {
    // The two lists share one place; the mode says which one is shown.
    ShowPersons();
    ListeC->move(Liste->x(), ListeC->y());
    Bclasses->setEnabled(false);
    Bclasses->setText(Utf8("CLASSES"));
}

void TFouverture::XiButton1Click() {
    const std::optional<std::string> path =
        dialogs_.OpenFile(this, {"Extractions Base-Elèves|*.csv", "", "", ""});
    if (!path) {
        return;
    }
    OpenExtraction(*path);
}

void TFouverture::OpenExtraction(const std::string& path) {
    Bclasses->setEnabled(false);
    Bclasses->setText(Utf8("CLASSES"));
    ShowPersons();

    try {
        const KindListener kindRecognised = [this](int32_t kind) {
            if (kind == kPupils) {
                Bclasses->setEnabled(true);
            } else if (kind == kGuardians) {
                Bclasses->setEnabled(false);
            }
        };
        if (openSource_) {
            const std::unique_ptr<LineSource> source = openSource_(path);
            extraction_ = LoadExtraction(*source, kindRecognised, path);
        } else {
            extraction_ = LoadExtraction(path, kindRecognised);
        }
    } catch (...) {
        // The persons of the previous load stay, in the lists too, but its
        // kind and classes are gone: no classes can be chosen until the next
        // good open. The error goes on to the error display.
        extraction_.ExtractionKind = kNoKind;
        extraction_.ClassList.clear();
        Bclasses->setEnabled(false);
        throw;
    }

    Liste->Clear();
    for (int32_t row = 0; row < extraction_.PersonCount(); ++row) {
        Liste->Add(PersonName(extraction_, row));
    }
    ListeC->Clear();
    if (extraction_.ExtractionKind == kPupils) {
        for (const Text& className : extraction_.ClassList) {
            ListeC->Add(className);
        }
    }

    const std::vector<std::string> warnings = LoadWarnings(extraction_.Report);
    if (!warnings.empty()) {
        std::string text;
        for (const std::string& warning : warnings) {
            text += text.empty() ? warning : "\n" + warning;
        }
        dialogs_.ShowMessage(this, text);
    }
}

void TFouverture::XiButton2Click() {
    TCheckListBox& list = VisibleList();
    for (int32_t i = 0; i < list.Count(); ++i) {
        list.SetChecked(i, true);
    }
}

void TFouverture::XiButton3Click() {
    TCheckListBox& list = VisibleList();
    for (int32_t i = 0; i < list.Count(); ++i) {
        list.SetChecked(i, false);
    }
}

void TFouverture::XiButton4Click() {
    TCheckListBox& list = VisibleList();
    for (int32_t i = 0; i < list.Count(); ++i) {
        list.SetChecked(i, !list.Checked(i));
    }
}

void TFouverture::BclassesClick() {
    if (PersonsMode()) {
        ShowClasses();
    } else {
        ShowPersons();
    }
}

void TFouverture::XiButton5Click() {
    accept();
}

int TFouverture::ShowModal() {
    CentreOnScreen(*this);
    return exec();
}

bool TFouverture::PersonsMode() const {
    // isVisible() is false for every child of a hidden window; the mode is
    // whether the list itself has been hidden.
    return !Liste->isHidden();
}

Selection TFouverture::CurrentSelection() const {
    Selection selection;
    selection.ClassesMode = !PersonsMode();
    selection.RowCount = Liste->Count();
    selection.PersonTicks.reserve(static_cast<std::size_t>(Liste->Count()));
    for (int32_t i = 0; i < Liste->Count(); ++i) {
        selection.PersonTicks.push_back(Liste->Checked(i));
    }
    for (int32_t k = 0; k < ListeC->Count(); ++k) {
        selection.Classes.push_back({ListeC->ItemText(k), ListeC->Checked(k)});
    }
    return selection;
}

TCheckListBox& TFouverture::VisibleList() const {
    return PersonsMode() ? *Liste : *ListeC;
}

void TFouverture::ShowPersons() {
    Liste->setVisible(true);
    ListeC->setVisible(false);
    Bclasses->setText(Utf8("CLASSES"));
}

void TFouverture::ShowClasses() {
    Liste->setVisible(false);
    ListeC->setVisible(true);
    Bclasses->setText(Utf8("NOMS"));
}
