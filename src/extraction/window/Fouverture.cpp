#include "extraction/window/Fouverture.h"

#include <string>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

#include "extraction/LoadExtraction.h"
#include "extraction/LoadReport.h"
#include "extraction/SelectionCount.h"
#include "platform/core/Cp1252.h"
#include "platform/core/UserError.h"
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
    // The window has grown downward for the search and the count.
    SetUpDialogFrame(*this, Utf8("Ouverture du fichier Base-Elèves"), 409, 392);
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
    Label1 = new QLabel(Utf8("Rechercher :"), this);
    Label1->setGeometry(8, 332, 84, 20);
    Label1->setFont(PixelFont(QStringLiteral("Arial"), 13, true));
    SetTextColor(*Label1, kNavy);
    Recherche = new QLineEdit(this);
    Recherche->setGeometry(94, 330, 307, 22);
    Recherche->setPlaceholderText(Utf8("un nom, un prénom, une partie (Ctrl+F)"));
    Recherche->setAccessibleName(Utf8("Rechercher dans la liste"));
    Recherche->setClearButtonEnabled(true);
    Label1->setBuddy(Recherche);
    Compte = new QLabel(this);
    Compte->setGeometry(8, 356, 393, 32);
    Compte->setWordWrap(true);
    Compte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TabOrderByPlace({XiButton1, Liste, ListeC, XiButton2, XiButton3, XiButton4, Bclasses, XiButton5,
                     Recherche});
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
    ConnectGuarded(Recherche, &QLineEdit::textChanged, this, dialogs_,
                   [this] { RechercheChange(); });
    for (TCheckListBox* list : {Liste, ListeC}) {
        ConnectGuarded(list, &QListWidget::itemChanged, this, dialogs_,
                       [this] { ListeClickCheck(); });
    }
    auto* find = new QShortcut(QKeySequence::Find, this);
    ConnectGuarded(find, &QShortcut::activated, this, dialogs_, [this] { RechercheShortcut(); });
}

void TFouverture::FormCreate() {
    // The two lists share one place; the mode says which one is shown.
    ShowPersons();
    ListeC->move(Liste->x(), ListeC->y());
    Bclasses->setEnabled(false);
    Bclasses->setText(Utf8("CLASSES"));
    ShowCount();
}

void TFouverture::KeepFoldersIn(KeptValues& kept) {
    kept_ = &kept;
}

void TFouverture::XiButton1Click() {
    FileDialogRequest request{"Extractions Base-Elèves|*.csv", "", "", ""};
    if (kept_ != nullptr) {
        request.InitialFolder = kept_->Value(kExtractionFolderKey).value_or("");
    }
    const std::optional<std::string> path = dialogs_.OpenFile(this, request);
    if (!path) {
        return;
    }
    // The folder the user went to is kept whether the file reads or not;
    // one that cannot be kept is said, and the file is opened all the same.
    if (kept_ != nullptr) {
        const QString file = QFile::decodeName(QByteArray::fromStdString(*path));
        try {
            kept_->Keep({{kExtractionFolderKey, QFileInfo(file).absolutePath().toStdString()}});
        } catch (const UserError& error) {
            dialogs_.ShowMessage(this, error.what());
        }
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
            } else if (IsAddressKind(kind)) {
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
    // Guardians are chosen by class too when the file gives their children's.
    const bool classes = extraction_.ExtractionKind == kPupils || extraction_.HasChildClasses();
    if (classes) {
        for (const Text& className : extraction_.ClassList) {
            ListeC->Add(className);
        }
    }
    Bclasses->setEnabled(classes);
    // Beside the entries, never in their texts: what tells namesakes apart,
    // and the size of each class.
    const std::vector<Text> notes = PersonListNotes(extraction_);
    for (int32_t row = 0; row < Liste->Count(); ++row) {
        Liste->SetNote(row, notes[static_cast<std::size_t>(row)]);
    }
    const std::vector<int32_t> sizes = ClassSizes(extraction_);
    const bool pupils = extraction_.ExtractionKind == kPupils;
    for (int32_t k = 0; k < ListeC->Count(); ++k) {
        const int32_t size = sizes[static_cast<std::size_t>(k)];
        const char* const whom = pupils ? (size > 1 ? " élèves" : " élève")
                                 : extraction_.ExtractionKind == kTeachers
                                     ? (size > 1 ? " enseignants" : " enseignant")
                                     : (size > 1 ? " responsables" : " responsable");
        ListeC->SetNote(k, Utf8ToCp1252(std::to_string(size) + whom));
    }
    std::vector<Text> names;
    for (int32_t row = 0; row < Liste->Count(); ++row) {
        names.push_back(Liste->ItemText(row));
    }
    personSearch_ = EntrySearch(names);
    std::vector<Text> classNames;
    for (int32_t k = 0; k < ListeC->Count(); ++k) {
        classNames.push_back(ListeC->ItemText(k));
    }
    classSearch_ = EntrySearch(classNames);
    {
        // A new list is shown whole.
        const QSignalBlocker quiet(Recherche);
        Recherche->clear();
    }
    ApplySearch();

    const std::vector<std::string> warnings = LoadWarnings(extraction_.Report);
    if (!warnings.empty()) {
        std::string text;
        for (const std::string& warning : warnings) {
            text += text.empty() ? warning : "\n" + warning;
        }
        dialogs_.ShowMessage(this, text);
    }
}

void TFouverture::TickShown(const std::function<bool(bool)>& tick) {
    TCheckListBox& list = VisibleList();
    ticking_ = true;
    for (int32_t i = 0; i < list.Count(); ++i) {
        if (list.Shown(i)) {
            list.SetChecked(i, tick(list.Checked(i)));
        }
    }
    ticking_ = false;
    ShowCount();
}

void TFouverture::XiButton2Click() {
    TickShown([](bool) { return true; });
}

void TFouverture::XiButton3Click() {
    TickShown([](bool) { return false; });
}

void TFouverture::XiButton4Click() {
    TickShown([](bool ticked) { return !ticked; });
}

void TFouverture::BclassesClick() {
    if (PersonsMode()) {
        ShowClasses();
    } else {
        ShowPersons();
    }
    ShowCount();
}

void TFouverture::RechercheChange() {
    ApplySearch();
}

void TFouverture::RechercheShortcut() {
    Recherche->setFocus(Qt::ShortcutFocusReason);
    Recherche->selectAll();
}

void TFouverture::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    RunGuarded(dialogs_, this, [&] { handled = FormKeyDown(event->key()); });
    if (!handled) {
        QDialog::keyPressEvent(event);
    }
}

bool TFouverture::FormKeyDown(int key) {
    if (key == Qt::Key_Escape && !Recherche->text().isEmpty()) {
        Recherche->clear();
        return true;
    }
    // From the search box, the arrow down or Return go to the first entry
    // found, where Space ticks it.
    if ((key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        Recherche->hasFocus()) {
        TCheckListBox& list = VisibleList();
        for (int32_t i = 0; i < list.Count(); ++i) {
            if (list.Shown(i)) {
                list.setCurrentRow(i);
                break;
            }
        }
        list.setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void TFouverture::ListeClickCheck() {
    if (!ticking_) {
        ShowCount();
    }
}

void TFouverture::ApplySearch() {
    const std::string query = FromQString(Recherche->text());
    const std::vector<bool> persons = personSearch_.Matches(query);
    for (int32_t i = 0; i < Liste->Count() && i < personSearch_.Count(); ++i) {
        Liste->SetShown(i, persons[static_cast<std::size_t>(i)]);
    }
    const std::vector<bool> classes = classSearch_.Matches(query);
    for (int32_t k = 0; k < ListeC->Count() && k < classSearch_.Count(); ++k) {
        ListeC->SetShown(k, classes[static_cast<std::size_t>(k)]);
    }
    ShowCount();
}

void TFouverture::ShowCount() {
    std::vector<bool> personShown;
    for (int32_t i = 0; i < Liste->Count(); ++i) {
        personShown.push_back(Liste->Shown(i));
    }
    std::vector<bool> classShown;
    for (int32_t k = 0; k < ListeC->Count(); ++k) {
        classShown.push_back(ListeC->Shown(k));
    }
    Compte->setText(Utf8(SelectionCountText(
        CountSelection(extraction_, CurrentSelection(), personShown, classShown))));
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
