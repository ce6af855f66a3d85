// SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
// SPDX-License-Identifier: GPL-3.0-or-later
#include "extraction/window/Fouverture.h"

#include <string>
#include <vector>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>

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

// The box's clear button with the toolkit's own picture: the one the toolkit
// would choose is looked for in the desktop's icon theme first, file by file,
// at every start. It shows while there is text to clear.
void AddClearButton(QLineEdit& box) {
    QIcon picture;
    for (const char* size : {"16", "32"}) {
        picture.addFile(QStringLiteral(":/qt-project.org/styles/commonstyle/images/cleartext-") +
                        QLatin1String(size) + QStringLiteral(".png"));
    }
    QAction* clear = box.addAction(picture, QLineEdit::TrailingPosition);
    clear->setText(Utf8("Effacer la recherche"));
    // The box starts empty and textChanged comes only with a change, so the button has to be
    // hidden by hand the first time.
    clear->setVisible(false);
    QObject::connect(clear, &QAction::triggered, &box, &QLineEdit::clear);
    QObject::connect(&box, &QLineEdit::textChanged, clear,
                     [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
}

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

// The empty opener makes LoadIntoModel hand the path itself to LoadExtraction rather than a source
// of lines.
TFouverture::TFouverture(Dialogs& dialogs, SelectionModel& selection, QWidget* parent)
    : TFouverture(dialogs, selection, SourceOpener(), parent) {}

TFouverture::TFouverture(Dialogs& dialogs, SelectionModel& selection, SourceOpener openSource,
                         QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), selection_(selection),
      openSource_(std::move(openSource)) {
    // The window has grown downward for the search and the count.
    SetUpDialogFrame(*this, Utf8("Ouverture du fichier Base-Elèves"), 409, 392);
    // The order matters here. The controls must exist before FormCreate fills them, and the
    // handlers are connected only afterwards, so that the first drawing is not taken for clicks.
    // The listener comes after that, as FormCreate draws the present state by itself.
    BuildControls();
    RunGuarded(dialogs_, this, [this] { FormCreate(); });
    ConnectHandlers();
    listener_ = selection_.AddListener([this](SelectionChange change) { ShowSelection(change); });
    CentreOnScreen(*this);
}

// The listener holds a pointer to this window, and the model would go on calling it after the
// window is gone. The model must therefore outlive the window.
TFouverture::~TFouverture() {
    selection_.RemoveListener(listener_);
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
    AddClearButton(*Recherche);
    Label1->setBuddy(Recherche);
    Compte = new QLabel(this);
    Compte->setGeometry(8, 356, 393, 32);
    // The text can need a second line, for the ticks of the list that is not shown.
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
    // One handler serves both lists, so the list is captured along with the window to tell them
    // apart. itemChanged comes for a change made by the program as well as for one made by the
    // user, which is why the drawing methods below take care over what they write.
    for (TCheckListBox* list : {Liste, ListeC}) {
        ConnectGuarded(
            list, &QListWidget::itemChanged, this, dialogs_,
            [this, list](QListWidgetItem* item) { ListeClickCheck(*list, list->row(item)); });
    }
    auto* find = new QShortcut(QKeySequence::Find, this);
    ConnectGuarded(find, &QShortcut::activated, this, dialogs_, [this] { RechercheShortcut(); });
}

void TFouverture::FormCreate() {
    // The two lists share one place; the view says which one is shown.
    ListeC->move(Liste->x(), ListeC->y());
    // Lists is the change that draws every part, which a window that has drawn nothing yet needs.
    ShowSelection(SelectionChange::Lists);
}

// Only the address is stored, so kept must outlive its use here. Until this is called, the file
// dialog gets no starting folder and none is remembered.
void TFouverture::KeepFoldersIn(KeptValues& kept) {
    kept_ = &kept;
}

void TFouverture::XiButton1Click() {
    FileDialogRequest request{"Extractions Base-Elèves|*.csv|Tous les fichiers|*", "", "", ""};
    if (kept_ != nullptr) {
        request.InitialFolder = kept_->Value(kExtractionFolderKey).value_or("");
    }
    const std::optional<std::string> path = dialogs_.OpenFile(this, request);
    // Cancelling leaves at once, before the class button is disabled, so the current extraction
    // and its view stay as they are.
    if (!path) {
        return;
    }
    // The folder the user went to is kept whether the file reads or not;
    // one that cannot be kept is said, and the file is opened all the same.
    if (kept_ != nullptr) {
        // The path is a string of bytes in the file system's encoding; decodeName makes it text
        // that QFileInfo can take the folder from.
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
    // Until the reader knows the kind, no class can be chosen; a good load
    // shows the names, a failed one what was shown before.
    Bclasses->setEnabled(false);
    // Throws when the load fails, so the warnings below are told only for a file that was loaded,
    // and are read from its own report. In both cases the model tells a change that leads to
    // ShowView, which sets the class button again.
    LoadIntoModel(path);
    TellLoadWarnings();
}

void TFouverture::LoadIntoModel(const std::string& path) {
    // Called by the reader once it knows the kind, while the load is still going on. The answer is
    // provisional: after the load ShowView asks ClassesChoosable, which also allows guardians that
    // come with their children's classes.
    const KindListener kindRecognised = [this](int32_t kind) {
        Bclasses->setEnabled(kind == kPupils);
    };
    // The file is read into a local value and handed to the model only when complete, so a read
    // that stops halfway leaves the persons and ticks of the previous load in place.
    Extraction extraction;
    try {
        if (openSource_) {
            const std::unique_ptr<LineSource> source = openSource_(path);
            extraction = LoadExtraction(*source, kindRecognised, path);
        } else {
            extraction = LoadExtraction(path, kindRecognised);
        }
    } catch (...) {
        // The error goes on to the error display, the previous load staying
        // whole in every window.
        selection_.LoadFailed();
        // Rethrowing skips the Load below and the warnings in OpenExtraction.
        throw;
    }
    selection_.Load(std::move(extraction));
}

void TFouverture::TellLoadWarnings() {
    const std::vector<std::string> warnings = LoadWarnings(selection_.CurrentExtraction().Report);
    if (!warnings.empty()) {
        std::string text;
        for (const std::string& warning : warnings) {
            // All warnings go into one message, a line each: "a" and "b" give "a\nb", with no line
            // break in front of the first.
            text += text.empty() ? warning : "\n" + warning;
        }
        dialogs_.ShowMessage(this, text);
    }
}

void TFouverture::XiButton2Click() {
    // The buttons touch only the model. The boxes in the list follow when the model tells the
    // change and ShowSelection draws it.
    selection_.SelectShown();
}

void TFouverture::XiButton3Click() {
    selection_.UnselectShown();
}

void TFouverture::XiButton4Click() {
    selection_.InvertShown();
}

void TFouverture::BclassesClick() {
    selection_.Show(PersonsMode() ? SelectionView::Classes : SelectionView::Names);
}

void TFouverture::RechercheChange() {
    // Once something has been typed this stays true, even when the box is emptied again, and
    // showEvent then puts the focus in the box each time the window is shown.
    searched_ = searched_ || !Recherche->text().isEmpty();
    selection_.SetSearch(FromQString(Recherche->text()));
}

void TFouverture::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (searched_) {
        Recherche->setFocus(Qt::OtherFocusReason);
    } else {
        // Until a search has been made the list takes the focus, so that Space and the arrows work
        // in it at once.
        VisibleList().setFocus(Qt::OtherFocusReason);
    }
}

void TFouverture::RechercheShortcut() {
    Recherche->setFocus(Qt::ShortcutFocusReason);
    Recherche->selectAll();
}

void TFouverture::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    RunGuarded(dialogs_, this, [&] { handled = FormKeyDown(event->key()); });
    // What FormKeyDown does not take must reach QDialog, which closes the window on Escape and
    // presses the default button on Return. A key that it has taken must not, or Escape would
    // clear the search and close the window together.
    if (!handled) {
        QDialog::keyPressEvent(event);
    }
}

bool TFouverture::FormKeyDown(int key) {
    // The first Escape empties the search; a second finds the box empty, is not handled here and
    // closes the dialog.
    if (key == Qt::Key_Escape && !Recherche->text().isEmpty()) {
        Recherche->clear();
        return true;
    }
    // From the search box, the arrow down or Return go to the first entry
    // found, where Space ticks it.
    if ((key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        Recherche->hasFocus()) {
        TCheckListBox& list = VisibleList();
        // The search hides entries without removing them, so the first visible one has to be
        // looked for. When everything is hidden the current row stays where it was, and the list
        // still gets the focus.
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

void TFouverture::ListeClickCheck(const TCheckListBox& list, int32_t index) {
    // The lists are told apart by address. The box has already changed by now, so its new state is
    // read from the list and written to the model. When the model already holds that state, as it
    // does for a change made by ShowTicks, nothing more is told.
    if (&list == Liste) {
        selection_.SetPersonTicked(index, Liste->Checked(index));
    } else {
        selection_.SetClassTicked(index, ListeC->Checked(index));
    }
}

void TFouverture::ShowSelection(SelectionChange change) {
    switch (change) {
    case SelectionChange::Lists:
        // The lists must be filled first, because the three calls after it go through the entries
        // that it adds.
        FillLists();
        ShowTicks();
        ShowSearch();
        ShowView();
        break;
    case SelectionChange::Ticks:
        ShowTicks();
        break;
    case SelectionChange::View:
        ShowView();
        break;
    case SelectionChange::Search:
        ShowSearch();
        break;
    }
    // The sentence names the ticks, the view and what the search hides, so every kind of change
    // can alter it.
    ShowCount();
}

void TFouverture::FillLists() {
    // The entries and their notes are drawn in one go: filling the lists is
    // no tick of the user's to write back, entry by entry, to the selection.
    const QSignalBlocker quietPersons(Liste);
    const QSignalBlocker quietClasses(ListeC);
    const Extraction& extraction = selection_.CurrentExtraction();
    Liste->Clear();
    // Entries are added in table order, without sorting, because an entry's index is used as its
    // PersonTable row when it is ticked, searched or printed.
    for (int32_t row = 0; row < selection_.PersonCount(); ++row) {
        Liste->Add(PersonName(extraction, row));
    }
    ListeC->Clear();
    for (const Text& className : selection_.ClassNames()) {
        ListeC->Add(className);
    }
    // Beside the entries, never in their texts: what tells namesakes apart,
    // and the size of each class.
    const std::vector<Text> notes = PersonListNotes(extraction);
    for (int32_t row = 0; row < Liste->Count(); ++row) {
        Liste->SetNote(row, notes[static_cast<std::size_t>(row)]);
    }
    const std::vector<int32_t> sizes = ClassSizes(extraction);
    const bool pupils = extraction.ExtractionKind == kPupils;
    for (int32_t k = 0; k < ListeC->Count(); ++k) {
        const int32_t size = sizes[static_cast<std::size_t>(k)];
        // The singular serves for 0 as well as 1: "0 élève", "1 élève", "2 élèves".
        const char* const whom = pupils ? (size > 1 ? " élèves" : " élève")
                                 : extraction.ExtractionKind == kTeachers
                                     ? (size > 1 ? " enseignants" : " enseignant")
                                     : (size > 1 ? " responsables" : " responsable");
        // The words are UTF-8 in the source while the list takes Cp1252 like the names, so the é
        // of "élève" goes from two bytes to one.
        ListeC->SetNote(k, Utf8ToCp1252(std::to_string(size) + whom));
    }
}

void TFouverture::ShowTicks() {
    for (int32_t i = 0; i < Liste->Count(); ++i) {
        // Only the boxes that differ are set, which spares an itemChanged for each of the others.
        // After a click in the list the clicked box already agrees with the model and nothing is
        // written.
        if (Liste->Checked(i) != selection_.PersonTicked(i)) {
            Liste->SetChecked(i, selection_.PersonTicked(i));
        }
    }
    for (int32_t k = 0; k < ListeC->Count(); ++k) {
        if (ListeC->Checked(k) != selection_.ClassTicked(k)) {
            ListeC->SetChecked(k, selection_.ClassTicked(k));
        }
    }
}

void TFouverture::ShowSearch() {
    // While the user types, the box already holds the model's search and is left alone; setText
    // would send the cursor to the end at each letter. The text differs when the search was
    // changed elsewhere, as by a load, which empties it.
    if (FromQString(Recherche->text()) != selection_.Search()) {
        const QSignalBlocker quiet(Recherche);
        Recherche->setText(Utf8(selection_.Search()));
    }
    for (int32_t i = 0; i < Liste->Count(); ++i) {
        Liste->SetShown(i, selection_.PersonShown(i));
    }
    for (int32_t k = 0; k < ListeC->Count(); ++k) {
        ListeC->SetShown(k, selection_.ClassShown(k));
    }
}

void TFouverture::ShowView() {
    const bool names = selection_.ShownView() == SelectionView::Names;
    // Both lists stand in the same place, so exactly one of them may be visible.
    Liste->setVisible(names);
    ListeC->setVisible(!names);
    // The caption names the view that a click leads to, not the one on show.
    Bclasses->setText(Utf8(names ? "CLASSES" : "NOMS"));
    Bclasses->setEnabled(selection_.ClassesChoosable());
}

void TFouverture::ShowCount() {
    Compte->setText(Utf8(SelectionCountText(selection_.Count())));
}

void TFouverture::XiButton5Click() {
    accept();
}

int TFouverture::ShowModal() {
    // The constructor has centred the window already, but it may have been moved since, and the
    // same window can be shown more than once.
    CentreOnScreen(*this);
    return exec();
}

bool TFouverture::PersonsMode() const {
    // Asks the model rather than the widgets: isVisible is false for both lists as long as the
    // window itself is not shown, and would give no answer then.
    return selection_.ShownView() == SelectionView::Names;
}

TCheckListBox& TFouverture::VisibleList() const {
    return PersonsMode() ? *Liste : *ListeC;
}
