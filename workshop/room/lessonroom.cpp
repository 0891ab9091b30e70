/*
 * Lets a teacher open a folder of lessons, edit one lesson line by line, try a line and save. The
 * document inside `file_` is the reference; the line list mirrors it row for row, and the form and
 * the raw field show the line at `row_`. An edit in either field goes through `lineChanged`, which
 * updates the document and checks the line again. The problems found decide the row marks and
 * which sound and picture buttons are enabled. The buttons and the lesson list go through `leave`
 * before replacing a lesson, so that unsaved edits are settled first.
 */
#include "lessonroom.h"

#include "lessonline.h"
#include "lessonshelf.h"
#include "linechooser.h"
#include "linefields.h"
#include "lineform.h"
#include "roomdialogs.h"
#include "screenpreview.h"
#include "screentable.h"
#include "tilvanofolders.h"
#include "wordhelpers.h"
#include "wordmedia.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds the lesson's full path on column 0 of its row; `lessonChosen` reads it back to know which
// file to open.
constexpr int kPathRole = Qt::UserRole;

QLabel *caption(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The next free lesson name of the folder: "LEC_001.TXT", then on.
QString nextLessonName(const QList<LessonShelf::Lesson> &lessons) {
    // Counts on from the highest number, so gaps are not filled: lessons 1, 2 and 7 give
    // "LEC_008.TXT". A number that cannot be read counts as 0, and an empty folder gives
    // "LEC_001.TXT". Three digits are a minimum, so 999 is followed by "LEC_1000.TXT".
    int highest = 0;
    for (const LessonShelf::Lesson &lesson : lessons) {
        highest = std::max(highest, lesson.number.toInt());
    }
    return QStringLiteral("LEC_%1.TXT").arg(highest + 1, 3, 10, QLatin1Char('0'));
}

} // namespace

LessonRoom::LessonRoom(const ScreenTable &screens, const SyllableProposer &proposer,
                       QWidget *parent)
    : QWidget(parent), screens_(screens), proposer_(proposer), folderLabel_(new QLabel(this)),
      lessons_(new QTreeWidget(this)), lessonLabel_(caption(QString(), this)),
      lines_(new QListWidget(this)), editor_(new QTabWidget(this)),
      form_(new LineForm(proposer, this)), raw_(new QLineEdit(this)),
      problems_(new QListWidget(this)),
      speak_(new QPushButton(QIcon::fromTheme(QStringLiteral("audio-volume-high")),
                             QStringLiteral("Faire dire les mots"), this)),
      record_(new QPushButton(QIcon::fromTheme(QStringLiteral("media-record")),
                              QStringLiteral("Enregistrer au micro"), this)),
      sound_(new QPushButton(QIcon::fromTheme(QStringLiteral("audio-x-generic")),
                             QStringLiteral("Importer un son…"), this)),
      picture_(new QPushButton(QIcon::fromTheme(QStringLiteral("image-x-generic")),
                               QStringLiteral("Importer une image…"), this)),
      preview_(new ScreenPreview(screens, this)),
      save_(new QPushButton(QIcon::fromTheme(QStringLiteral("document-save")),
                            QStringLiteral("Enregistrer"), this)),
      remove_(new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")),
                              QStringLiteral("Retirer la ligne"), this)),
      add_(new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")),
                           QStringLiteral("Nouvelle ligne…"), this)) {
    add_->setObjectName(QStringLiteral("btn_nouvelle_ligne"));
    connect(add_, &QPushButton::clicked, this, &LessonRoom::chooseNewLine);
    folderLabel_->setWordWrap(true);
    // Each start fires once, when the event loop gets back to it; `markNext` starts the timer
    // again as long as lines remain.
    marker_.setSingleShot(true);
    marker_.setInterval(0);
    connect(&marker_, &QTimer::timeout, this, &LessonRoom::markNext);
    auto *open = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open-folder")),
                                 QStringLiteral("Ouvrir un dossier…"), this);
    auto *create = new QPushButton(QIcon::fromTheme(QStringLiteral("document-new")),
                                   QStringLiteral("Nouvelle leçon…"), this);
    create->setObjectName(QStringLiteral("btn_nouvelle_lecon"));
    auto *top = new QHBoxLayout;
    top->addWidget(folderLabel_, 1);
    top->addWidget(open);
    top->addWidget(create);
    connect(open, &QPushButton::clicked, this, &LessonRoom::chooseFolder);
    connect(create, &QPushButton::clicked, this, &LessonRoom::newLesson);

    lessons_->setObjectName(QStringLiteral("Liste_lecons"));
    lessons_->setHeaderLabels({QStringLiteral("N°"), QStringLiteral("Titre"),
                               QStringLiteral("Lignes"), QStringLiteral("Modifiée le")});
    lessons_->setRootIsDecorated(false);
    lessons_->setUniformRowHeights(true);
    lessons_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lessons_->header()->setStretchLastSection(false);
    connect(lessons_, &QTreeWidget::itemSelectionChanged, this, &LessonRoom::lessonChosen);

    lines_->setObjectName(QStringLiteral("Liste_lignes"));
    lines_->setUniformItemSizes(true);
    // A change of row made by code arrives here too, so the methods below only set the current row
    // and let `showLine` fill the editor.
    connect(lines_, &QListWidget::currentRowChanged, this, &LessonRoom::showLine);
    auto *lineButtons = new QHBoxLayout;
    lineButtons->addWidget(add_);
    lineButtons->addWidget(remove_);
    lineButtons->addStretch(1);
    lineButtons->addWidget(save_);
    save_->setObjectName(QStringLiteral("btn_enregistrer"));
    connect(remove_, &QPushButton::clicked, this, &LessonRoom::removeLine);
    connect(save_, &QPushButton::clicked, this, &LessonRoom::save);
    auto *saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, &LessonRoom::save);
    auto *middle = new QWidget(this);
    auto *middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->addWidget(lessonLabel_);
    middleLayout->addWidget(lines_, 1);
    middleLayout->addLayout(lineButtons);

    auto *formArea = new QScrollArea(this);
    formArea->setWidget(form_);
    formArea->setWidgetResizable(true);
    formArea->setFrameShape(QFrame::NoFrame);
    raw_->setObjectName(QStringLiteral("ligne_ecrite"));
    raw_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    problems_->setObjectName(QStringLiteral("Liste_problemes"));
    problems_->setWordWrap(true);
    problems_->setMaximumHeight(fontMetrics().height() * 6);
    // The word sounds and pictures that the line lacks, on two rows: all of them
    // show in the narrowest room.
    auto *media = new QGridLayout;
    media->addWidget(speak_, 0, 0);
    media->addWidget(record_, 0, 1);
    media->addWidget(sound_, 1, 0);
    media->addWidget(picture_, 1, 1);
    media->setColumnStretch(2, 1);
    record_->setCheckable(true);
    record_->setToolTip(QStringLiteral("Un clic pour commencer à dire le mot, un autre pour "
                                       "arrêter : l'enregistrement devient son son."));
    connect(form_, &LineForm::changed, this, &LessonRoom::formChanged);
    // `textEdited` reports typing but not `setText`, so `formChanged` and `showLine` can fill this
    // field without being called back through `rawEdited`.
    connect(raw_, &QLineEdit::textEdited, this, &LessonRoom::rawEdited);
    connect(speak_, &QPushButton::clicked, this, &LessonRoom::speakWords);
    connect(record_, &QPushButton::toggled, this, &LessonRoom::record);
    connect(sound_, &QPushButton::clicked, this, &LessonRoom::importSound);
    connect(picture_, &QPushButton::clicked, this, &LessonRoom::importPicture);
    auto *lineTab = new QWidget(this);
    auto *lineLayout = new QVBoxLayout(lineTab);
    lineLayout->addWidget(formArea, 1);
    lineLayout->addWidget(caption(QStringLiteral("La ligne telle qu'elle est écrite :"), this));
    lineLayout->addWidget(raw_);
    lineLayout->addWidget(caption(QStringLiteral("Ce que Tilvano en dira :"), this));
    lineLayout->addWidget(problems_);
    lineLayout->addLayout(media);
    editor_->addTab(lineTab, QStringLiteral("Ligne"));
    editor_->addTab(preview_, QStringLiteral("Essayer"));
    // The lesson tree is hidden rather than removed from the splitter, so it comes back in its
    // place when the teacher returns to the line.
    connect(editor_, &QTabWidget::currentChanged, this, [this](int tab) {
        // While a line is tried, its screen takes the room of the lesson list.
        const bool trying = editor_->widget(tab) == preview_;
        lessons_->setVisible(!trying);
        if (trying) {
            tryLine();
        } else {
            preview_->clear();
        }
    });

    auto *split = new QSplitter(this);
    split->addWidget(lessons_);
    split->addWidget(middle);
    split->addWidget(editor_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 3);
    split->setStretchFactor(2, 4);
    split->setSizes({400, 360, 520});
    split->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    // Comes last because it fills and disables widgets that must already exist. With an empty
    // folder the room shows its invitation to open one.
    openFolder(QString());
}

void LessonRoom::chooseNewLine() {
    auto *chooser = new LineChooser(screens_, folder_, screenPictures_, this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &LineChooser::chosen, this, &LessonRoom::addLine);
    chooser->open();
}

// Replaces the open lesson without asking, so a caller that may have unsaved edits goes through
// `leave` first, as `chooseFolder` does. `file_` is emptied before `showLessons`, because the list
// and the buttons are worked out from its path.
void LessonRoom::openFolder(const QString &programFolder) {
    folder_ = programFolder;
    // These pictures are handed to the line chooser together with the folder, so they are dropped
    // when the folder changes.
    screenPictures_.clear();
    file_ = LessonFile();
    changed_ = false;
    showLessons();
    lines_->clear();
    showLine(-1);
}

void LessonRoom::showLessons() {
    // Rebuilding the list changes its selection, and without the blocker `lessonChosen` could run
    // on a half-built list.
    const QSignalBlocker quiet(lessons_);
    lessons_->clear();
    if (folder_.isEmpty()) {
        folderLabel_->setText(QStringLiteral("Ouvrez le dossier de Tilvano pour voir ses leçons."));
        showState();
        return;
    }
    const QList<LessonShelf::Lesson> lessons = LessonShelf::list(folder_);
    folderLabel_->setText(QStringLiteral("Leçons de %1 : %2")
                              .arg(QDir::toNativeSeparators(folder_))
                              .arg(lessons.size()));
    QList<QTreeWidgetItem *> items;
    items.reserve(lessons.size());
    for (const LessonShelf::Lesson &lesson : lessons) {
        auto *item =
            new QTreeWidgetItem({lesson.number, lesson.title, QString::number(lesson.lines),
                                 lesson.changed.toString(QStringLiteral("dd/MM/yyyy HH:mm"))});
        item->setData(0, kPathRole, lesson.path);
        item->setToolTip(1, lesson.fileName);
        if (lesson.path == file_.path()) {
            item->setSelected(true);
        }
        items.append(item);
    }
    lessons_->addTopLevelItems(items);
    lessons_->resizeColumnToContents(0);
    lessons_->resizeColumnToContents(2);
    lessons_->resizeColumnToContents(3);
    showState();
}

void LessonRoom::chooseFolder() {
    // The folder dialog is opened inside the continuation, so it appears only once unsaved edits
    // have been saved or given up.
    leave([this] {
        RoomDialogs::chooseFolder(this, QStringLiteral("Dossier de Tilvano"), folder_,
                                  [this](const QString &folder) { openFolder(folder); });
    });
}

void LessonRoom::newLesson() {
    // A lesson needs a folder to be numbered and stored in. This only asks for the folder; the
    // teacher then presses the button again for the lesson.
    if (folder_.isEmpty()) {
        chooseFolder();
        return;
    }
    leave([this] {
        auto *dialog = new QInputDialog(this);
        dialog->setWindowTitle(QStringLiteral("Nouvelle leçon"));
        dialog->setLabelText(QStringLiteral("Titre de la leçon :"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QInputDialog::textValueSelected, this, &LessonRoom::createLesson);
        dialog->open();
    });
}

void LessonRoom::createLesson(const QString &title) {
    const TilvanoFolders folders(folder_);
    QDir().mkpath(folders.Chemin_Progressions);
    const QString path = folders.Chemin_Progressions + nextLessonName(LessonShelf::list(folder_));
    file_.create(path, title.trimmed().isEmpty() ? QStringLiteral("Nouvelle leçon") : title);
    // Set at once, so that a new lesson can be saved before anything is typed and leaving it asks
    // the question.
    changed_ = true;
    lines_->clear();
    lines_->addItem(file_.document().line(0));
    lessonLabel_->setText(QFileInfo(path).fileName());
    lines_->setCurrentRow(0);
    showState();
}

void LessonRoom::lessonChosen() {
    const QList<QTreeWidgetItem *> chosen = lessons_->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    // Copied out of the row now, because a save made by `leave` rebuilds the list and deletes this
    // item before `openLesson` runs.
    const QString path = chosen.first()->data(0, kPathRole).toString();
    // Choosing the lesson already open does nothing; reading it again would lose its edits.
    if (path == file_.path()) {
        return;
    }
    leave([this, path] { openLesson(path); });
}

bool LessonRoom::openLesson(const QString &path) {
    // Read into a local object first, so that a file that cannot be opened leaves the present
    // lesson and its edits untouched.
    LessonFile file;
    if (!file.open(path)) {
        RoomDialogs::warn(this, QStringLiteral("Leçon"), file.error());
        return false;
    }
    file_ = file;
    changed_ = false;
    lessonLabel_->setText(QFileInfo(path).fileName());
    lines_->clear();
    QStringList texts;
    for (qsizetype at = 0; at < file_.document().lineCount(); ++at) {
        texts.append(file_.document().line(at));
    }
    lines_->addItems(texts);
    // Leads to `showLine(0)` for the first line, while a lesson without lines gets no current row.
    lines_->setCurrentRow(texts.isEmpty() ? -1 : 0);
    // There is one index and one timer, so restarting them also drops a marking still under way
    // for the former lesson.
    marking_ = 0;
    marker_.start();
    showState();
    return true;
}

// Brings the whole editor to another line. `row_` is set first because `tryLine`, `checkLine` and
// `showState` read it. A row of -1, or one beyond the document, gives an empty text, a cleared
// form and a disabled editor.
void LessonRoom::showLine(int row) {
    row_ = row;
    preview_->clear();
    const bool any = row >= 0 && row < file_.document().lineCount();
    const QString text = any ? file_.document().line(row) : QString();
    raw_->setText(text);
    form_->setFields(LineFields::read(text));
    if (!any) {
        form_->setNothing();
    }
    editor_->setEnabled(any);
    // With the trial tab in front, the newly chosen line is played at once; otherwise the preview
    // cleared above would stay blank.
    if (editor_->currentWidget() == preview_ && any) {
        tryLine();
    }
    checkLine();
    showState();
}

// The form is the source here: its fields are put together into one line, which goes to the raw
// field and then to the document.
void LessonRoom::formChanged() {
    const QString text = form_->fields().line();
    raw_->setText(text);
    lineChanged(text);
}

// The opposite way to `formChanged`: the text is read into the form, but the document receives it
// exactly as typed, not as the form would write it.
void LessonRoom::rawEdited(const QString &text) {
    form_->setFields(LineFields::read(text));
    lineChanged(text);
}

// The way by which an edit of the current line reaches the document and its row in the list; both
// use the same index. Without a current line the edit is ignored.
void LessonRoom::lineChanged(const QString &text) {
    if (row_ < 0) {
        return;
    }
    file_.document().setLine(row_, text);
    lines_->item(row_)->setText(text);
    changed_ = true;
    checkLine();
    showState();
}

void LessonRoom::addLine(const QString &line) {
    if (file_.path().isEmpty()) {
        return;
    }
    // The new line goes just below the current one, or at the end when none is current: with row 2
    // current it becomes row 3.
    const int at = row_ < 0 ? int(file_.document().lineCount()) : row_ + 1;
    // The document has to change before the list, since selecting the new row makes `showLine`
    // read that line from the document.
    file_.document().insertLine(at, line);
    lines_->insertItem(at, line);
    changed_ = true;
    lines_->setCurrentRow(at);
}

void LessonRoom::removeLine() {
    if (row_ < 0) {
        return;
    }
    // Kept aside because taking the item out can move the current row, and `showLine` would then
    // change `row_` in the middle of this method.
    const int row = row_;
    file_.document().removeLine(row);
    changed_ = true;
    // `takeItem` hands the item over to the caller, so it is deleted here.
    delete lines_->takeItem(row);
    // The row that slid into the gap is asked for, or the one above after the last was removed: of
    // rows 0 to 4, removing 4 asks for 3. Removing the only line gives -1, no current row.
    lines_->setCurrentRow(std::min(row, lines_->count() - 1));
    showState();
}

// Nothing is kept between calls: the check runs again on the line as it stands in the document.
// Without a row or a folder the result is empty, so `checkLine` also looks at `row_` before it
// says that the line is good.
QList<LessonCheck::LineProblem> LessonRoom::currentProblems() const {
    if (row_ < 0 || folder_.isEmpty()) {
        return {};
    }
    return LessonCheck::lineProblems(TilvanoFolders(folder_), screens_,
                                     file_.document().line(row_));
}

// One refusal outweighs the rest: a line that lacks a sound and is also refused gets the error
// icon, and lesser problems alone get the warning. No problem gives a null icon, which wipes a
// former mark in `markLine`. The style's icon serves where the theme has none.
QIcon LessonRoom::problemIcon(const QList<LessonCheck::LineProblem> &problems) const {
    if (problems.isEmpty()) {
        return {};
    }
    const bool refused = std::any_of(problems.cbegin(), problems.cend(), [](const auto &problem) {
        return problem.kind == LessonCheck::LineProblem::Kind::Refused;
    });
    return refused ? QIcon::fromTheme(QStringLiteral("dialog-error"),
                                      style()->standardIcon(QStyle::SP_MessageBoxCritical))
                   : QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                      style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

void LessonRoom::markLine(int row, const QList<LessonCheck::LineProblem> &problems) {
    QListWidgetItem *item = lines_->item(row);
    if (item == nullptr) {
        return;
    }
    item->setIcon(problemIcon(problems));
    // Rows count from 0 but are shown from 1, so row 0 reads "Ligne 1". The line's own text comes
    // first, then one problem to a row.
    QStringList tip{QStringLiteral("Ligne %1 : %2").arg(row + 1).arg(item->text())};
    for (const LessonCheck::LineProblem &problem : problems) {
        tip.append(problem.message);
    }
    item->setToolTip(tip.join(u'\n'));
}

// `marking_` is the next row to check, or -1 when the pass is over. The document's length is read
// again at each step, so lines added or removed meanwhile cannot lead it past the end. The pass
// stops by not starting the timer again.
void LessonRoom::markNext() {
    // One line at a time, between the teacher's own steps: a long lesson opens at
    // once, and its lines are marked while the teacher reads it.
    if (marking_ < 0 || marking_ >= file_.document().lineCount()) {
        marking_ = -1;
        return;
    }
    const QString line = file_.document().line(marking_);
    if (LessonLine(line).code == QLatin1String("vv")) {
        // The lines that it passes are not played, so not marked.
        QStringList lines;
        for (qsizetype at = 0; at < file_.document().lineCount(); ++at) {
            lines.append(file_.document().line(at));
        }
        // Goes on after the end of the block: if it ends at row 9, the next row checked is 10.
        marking_ = int(endOfSkippedBlock(lines, marking_)) + 1;
    } else {
        markLine(marking_, LessonCheck::lineProblems(TilvanoFolders(folder_), screens_, line));
        ++marking_;
    }
    marker_.start();
}

// Shows what the check says of the current line and sets the buttons that can mend it. It runs
// after each edit, and again after a sound or picture has been tried, so that the list and the
// buttons follow.
void LessonRoom::checkLine() {
    problems_->clear();
    const QList<LessonCheck::LineProblem> problems = currentProblems();
    for (const LessonCheck::LineProblem &problem : problems) {
        // Passed as a list of one, so each problem shows the icon of its own kind, while the
        // line's row shows that of the gravest.
        auto *item = new QListWidgetItem(problemIcon({problem}), problem.message, problems_);
        item->setToolTip(problem.message);
    }
    if (problems.isEmpty() && row_ >= 0) {
        new QListWidgetItem(QIcon::fromTheme(QStringLiteral("dialog-ok"),
                                             style()->standardIcon(QStyle::SP_DialogApplyButton)),
                            QStringLiteral("Rien à redire : l'enfant peut jouer cette ligne."),
                            problems_);
    }
    const auto lacks = [&problems](LessonCheck::LineProblem::Kind kind) {
        return std::any_of(problems.cbegin(), problems.cend(),
                           [kind](const auto &problem) { return problem.kind == kind; });
    };
    speak_->setEnabled(lacks(LessonCheck::LineProblem::Kind::Sound));
    sound_->setEnabled(lacks(LessonCheck::LineProblem::Kind::Sound));
    // During a recording the teacher may move to a line that lacks no sound; the button must stay
    // enabled, as it is also the one that stops.
    record_->setEnabled(recorder_.isRecording() || lacks(LessonCheck::LineProblem::Kind::Sound));
    picture_->setEnabled(lacks(LessonCheck::LineProblem::Kind::Picture));
    // Reuses the problems just found, so the row's icon follows the typing without waiting for
    // `markNext`.
    if (row_ >= 0) {
        markLine(row_, problems);
    }
}

// Finds the word of the form whose text, after `RetireBalises` and `SansAccents`, equals the stem,
// and gives it as written, less its square brackets. The voice and the dialog titles then use the
// word itself rather than a file stem. The first match wins, and the stem is returned when there
// is none.
QString LessonRoom::wordOfStem(const QString &stem) const {
    const LineFields fields = form_->fields();
    for (const WordField &word : fields.words) {
        if (SansAccents(RetireBalises(word.text)) == stem) {
            return lettersOf(word.text).remove(u'[').remove(u']');
        }
    }
    return stem;
}

void LessonRoom::speakWords() {
    const TilvanoFolders folders(folder_);
    // Failures are gathered instead of stopping the loop, so one word that cannot be said does not
    // hold back the others, and a single warning lists them.
    QStringList failures;
    for (const LessonCheck::LineProblem &problem : currentProblems()) {
        QString error;
        if (problem.kind == LessonCheck::LineProblem::Kind::Sound &&
            !WordMedia::speak(wordOfStem(problem.stem), problem.file, &error)) {
            failures.append(error);
        }
    }
    if (!failures.isEmpty()) {
        RoomDialogs::warn(this, QStringLiteral("Sons des mots"), failures.join(u'\n'));
    }
    checkLine();
}

// Gives the first problem of this kind in the order of the check; its `file` is where the missing
// sound or picture is to be written. It is returned as a copy because the list it comes from ends
// with this call.
std::optional<LessonCheck::LineProblem>
LessonRoom::firstMissing(LessonCheck::LineProblem::Kind kind) const {
    const QList<LessonCheck::LineProblem> problems = currentProblems();
    const auto missing = std::find_if(problems.cbegin(), problems.cend(),
                                      [kind](const auto &problem) { return problem.kind == kind; });
    return missing != problems.cend() ? std::optional(*missing) : std::nullopt;
}

void LessonRoom::record(bool start) {
    if (start) {
        const auto missing = firstMissing(LessonCheck::LineProblem::Kind::Sound);
        QString error;
        // The target is fixed when the recording starts. If the teacher moves to another line
        // before stopping, the sound still goes to the word it was begun for.
        recordingFor_ = missing ? missing->file : QString();
        if (recordingFor_.isEmpty() || !recorder_.start(&error)) {
            // Unchecking with signals on would call `record(false)` for a recording that never
            // started, and bring a second, misleading warning.
            const QSignalBlocker quiet(record_);
            record_->setChecked(false);
            if (!error.isEmpty()) {
                RoomDialogs::warn(this, QStringLiteral("Enregistrer au micro"), error);
            }
            return;
        }
        record_->setText(QStringLiteral("Arrêter l'enregistrement"));
        return;
    }
    record_->setText(QStringLiteral("Enregistrer au micro"));
    const QByteArray wave = recorder_.stop();
    QString error;
    if (wave.isEmpty()) {
        RoomDialogs::warn(this, QStringLiteral("Enregistrer au micro"),
                          QStringLiteral("Le micro n'a rien entendu : rien n'est enregistré."));
    } else if (!WordMedia::saveWave(wave, recordingFor_, &error)) {
        RoomDialogs::warn(this, QStringLiteral("Enregistrer au micro"), error);
    }
    checkLine();
}

void LessonRoom::importSound() {
    importFor(LessonCheck::LineProblem::Kind::Sound, QStringLiteral("Le son du mot « %1 »"),
              QStringLiteral("Sons (*.mp3 *.wav *.MP3 *.WAV)"), &WordMedia::importSound);
}

void LessonRoom::importPicture() {
    importFor(LessonCheck::LineProblem::Kind::Picture, QStringLiteral("L'image du mot « %1 »"),
              QStringLiteral("Images (*.jpg *.jpeg *.png *.gif *.bmp *.webp)"),
              &WordMedia::importPicture);
}

// Shared by sounds and pictures, which differ in the kind of problem, the texts and the function
// that writes the file. The dialog outlives this call, so its handler holds copies of the target,
// the title and the importer. The line is checked again even when the import fails.
void LessonRoom::importFor(LessonCheck::LineProblem::Kind kind, const QString &title,
                           const QString &filter, const Importer &import) {
    // The first word of the line that lacks it.
    const auto missing = firstMissing(kind);
    if (!missing) {
        return;
    }
    const QString target = missing->file;
    const QString shownTitle = title.arg(wordOfStem(missing->stem));
    auto *dialog = new QFileDialog(this, shownTitle, QDir::homePath(), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, target, shownTitle, import](const QString &source) {
                QString error;
                if (!import(source, target, &error)) {
                    RoomDialogs::warn(this, shownTitle, error);
                }
                checkLine();
            });
    dialog->open();
}

// Looks upwards from the line above for the nearest one that starts with "mi". With such lines at
// rows 1 and 5, row 7 gets row 5 and row 4 gets row 1. Row 0 has nothing above it and gets an
// empty text.
QString LessonRoom::instructionBefore(int row) const {
    for (int at = row - 1; at >= 0; --at) {
        const QString line = file_.document().line(at);
        if (line.startsWith(QLatin1String("mi"))) {
            return line;
        }
    }
    return {};
}

void LessonRoom::tryLine() {
    if (row_ >= 0) {
        // Both texts come from the document, so edits not yet saved are tried as well.
        preview_->play(folder_, instructionBefore(row_), file_.document().line(row_));
    }
}

void LessonRoom::save() {
    saveThen([] {});
}

// `then` runs at once when no lesson is open, otherwise only from the handler of a successful
// save. The handler keeps a copy of it, since the caller's own may be gone by the time a question
// is answered.
void LessonRoom::saveThen(const std::function<void()> &then) {
    if (file_.path().isEmpty()) {
        then();
        return;
    }
    // Noted before the save and carried into its handler, which decides there whether to show the
    // notice about UTF-8.
    const bool becameUtf8 = file_.document().becameUtf8();
    RoomDialogs::saveAsking(
        this, QStringLiteral("La leçon %1").arg(QFileInfo(file_.path()).fileName()),
        [this](bool replaceChanges) { return file_.save(replaceChanges); },
        [this] { return file_.error(); },
        [this, then, becameUtf8] {
            // Cleared before `showLessons`, which ends in `showState`: the star goes and the save
            // button is disabled. Rebuilding the list also brings in a new lesson and the fresh
            // title, line count and date.
            changed_ = false;
            showLessons();
            if (becameUtf8) {
                RoomDialogs::warn(
                    this, QStringLiteral("Enregistrer"),
                    QStringLiteral("La leçon est enregistrée en UTF-8, car une de ses lettres "
                                   "n'existe pas en Windows-1252. Tilvano la lit ; un ancien "
                                   "éditeur de texte de Windows pourrait mal en montrer les "
                                   "accents."));
            }
            then();
        });
}

void LessonRoom::leave(const std::function<void()> &then) {
    if (!changed_) {
        then();
        return;
    }
    // The three answers are to save and go on, to give up the edits and go on, or to stay. In the
    // last case `then` is never called, and the list is rebuilt so that a row just clicked does
    // not stay selected for a lesson that was not opened.
    RoomDialogs::askToSave(
        this, QFileInfo(file_.path()).fileName(), [this, then] { saveThen(then); },
        [this, then] {
            // The edits stay in memory but no longer count, so `then` can replace the lesson
            // without the question being asked again.
            changed_ = false;
            then();
        },
        [this] { showLessons(); });
}

// Works everything out from the file's path, `changed_` and `row_`, so it has to be called after a
// change to one of them. An empty path stands for no open lesson. Unsaved edits show as a star:
// "LEC_003.TXT *".
void LessonRoom::showState() {
    const bool open = !file_.path().isEmpty();
    save_->setEnabled(open && changed_);
    add_->setEnabled(open);
    remove_->setEnabled(open && row_ >= 0);
    lessonLabel_->setText(open ? QFileInfo(file_.path()).fileName() +
                                     (changed_ ? QStringLiteral(" *") : QString())
                               : QStringLiteral("Aucune leçon ouverte"));
}
