/*
 * Builds the class room's three pages from the results under one Tilvano folder and lets the
 * teacher export or print them. openFolder() sets the folder and forgets the child shown; reload()
 * then reads children_ and the names and refreshes the class table, the lessons and the child's
 * page from them. The child's page is found by code through shownChild_, so it survives a reload.
 * The names live in the table's model once read, and the child's page, the export and the print
 * take them from there.
 */
#include "classroom.h"

#include "childpage.h"
#include "classcolours.h"
#include "classexport.h"
#include "classnames.h"
#include "classtablemodel.h"
#include "recordprinter.h"
#include "roomdialogs.h"
#include "textfile.h"
#include "tilvanofolders.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPageSize>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

using ClassColours::cell;

// These are the indexes of the tabs, so they must follow the order of the addTab() calls in the
// constructor.
enum Page { ClassPage, ChildPageIndex, LessonsPage };

} // namespace

ClassRoom::ClassRoom(QWidget *parent)
    : QWidget(parent), folderLabel_(new QLabel(this)), model_(new ClassTableModel(this)),
      sorted_(new QSortFilterProxyModel(this)), table_(new QTableView(this)),
      child_(new ChildPage(this)), lessons_(new QTableWidget(this)), pages_(new QTabWidget(this)) {
    folderLabel_->setWordWrap(true);
    auto *open = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open-folder")),
                                 QStringLiteral("Ouvrir un dossier…"), this);
    auto *again = new QPushButton(QIcon::fromTheme(QStringLiteral("view-refresh")),
                                  QStringLiteral("Relire"), this);
    auto *spreadsheet = new QPushButton(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")),
                                        QStringLiteral("Exporter le tableau…"), this);
    auto *printing = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print")),
                                     QStringLiteral("Imprimer"), this);
    printing->setToolTip(QStringLiteral("Imprime la page montrée ; sans imprimante, l'enregistre "
                                        "en PDF dans vos documents."));
    spreadsheet->setObjectName(QStringLiteral("btn_exporter"));
    printing->setObjectName(QStringLiteral("btn_imprimer"));
    connect(open, &QPushButton::clicked, this, &ClassRoom::chooseFolder);
    connect(again, &QPushButton::clicked, this, &ClassRoom::reload);
    connect(spreadsheet, &QPushButton::clicked, this, &ClassRoom::chooseExport);
    connect(printing, &QPushButton::clicked, this, &ClassRoom::print);
    auto *top = new QHBoxLayout;
    top->addWidget(folderLabel_, 1);
    for (QPushButton *button : {open, again, spreadsheet, printing}) {
        top->addWidget(button);
    }

    sorted_->setSourceModel(model_);
    // Sorts by the values the model gives for this role, not by the text shown; as text, 10 would
    // come before 9.
    sorted_->setSortRole(ClassTableModel::kSortRole);
    table_->setObjectName(QStringLiteral("tableau_classe"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ClassTableModel::Code, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->verticalHeader()->hide();
    // The default width fits a two-digit note with two decimals and a two-digit count of tries,
    // with 12 pixels to spare.
    table_->horizontalHeader()->setDefaultSectionSize(
        fontMetrics().horizontalAdvance(QStringLiteral("00,00 (00)")) + 12);
    connect(model_, &ClassTableModel::nameEdited, this, &ClassRoom::nameEdited);
    // The index comes from the sorted view, so its row must be mapped back to the model: with 20
    // codes in reverse order, row 0 of the view can be row 19 of the model. The Name column is
    // left out because a double click there edits the name.
    connect(table_, &QTableView::activated, this, [this](const QModelIndex &index) {
        if (index.column() != ClassTableModel::Name) {
            showChild(model_->child(sorted_->mapToSource(index).row()).code);
        }
    });

    lessons_->setObjectName(QStringLiteral("tableau_lecons"));
    lessons_->setColumnCount(6);
    lessons_->setHorizontalHeaderLabels({QStringLiteral("N°"), QStringLiteral("Leçon"),
                                         QStringLiteral("Moyenne"), QStringLiteral("Enfants"),
                                         QStringLiteral("Réussie par"),
                                         QStringLiteral("Essais manqués")});
    lessons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lessons_->verticalHeader()->hide();
    lessons_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    auto *legend = new QLabel(
        QStringLiteral("Chaque case donne la dernière note de la leçon (et le nombre d'essais) : "
                       "<span style=\"background:%1\">&nbsp;réussie (9 ou plus)&nbsp;</span> "
                       "<span style=\"background:%2\">&nbsp;pas encore&nbsp;</span> "
                       "<span style=\"background:%3\">&nbsp;manquée deux fois ou plus&nbsp;"
                       "</span>. Un double clic sur un enfant ouvre sa page ; sur son nom, le "
                       "change.")
            .arg(ClassColours::passed().name(), ClassColours::notYet().name(),
                 ClassColours::stuck().name()),
        this);
    legend->setWordWrap(true);
    auto *classView = new QWidget(this);
    auto *classLayout = new QVBoxLayout(classView);
    classLayout->addWidget(legend);
    classLayout->addWidget(table_, 1);
    pages_->addTab(classView, QStringLiteral("La classe"));
    pages_->addTab(child_, QStringLiteral("Un enfant"));
    pages_->addTab(lessons_, QStringLiteral("Les leçons"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_, 1);
    // Comes last, since it fills the widgets set up above; the empty folder gives the invitation
    // to open one.
    openFolder(QString());
}

void ClassRoom::openFolder(const QString &programFolder) {
    folder_ = programFolder;
    // A code kept from the former folder could pick out a different child in the new one.
    shownChild_.clear();
    reload();
}

void ClassRoom::reload() {
    if (folder_.isEmpty()) {
        folderLabel_->setText(QStringLiteral("Ouvrez le dossier de Tilvano pour voir les "
                                             "résultats de la classe."));
        children_.clear();
    } else {
        children_ = ClassBook::read(TilvanoFolders(folder_).Chemin_Bilans);
        folderLabel_->setText(QStringLiteral("Résultats de %1 : %2 enfant(s)")
                                  .arg(QDir::toNativeSeparators(folder_))
                                  .arg(children_.size()));
    }
    // The model must have the new names before showChildPage(), which takes the child's name from
    // it. Without a folder it gets no children and no names.
    model_->setClass(children_, folder_.isEmpty() ? QHash<QString, QString>()
                                                  : ClassNames::read(ClassNames::pathFor(folder_)));
    table_->resizeColumnToContents(ClassTableModel::LastActivity);
    showLessons();
    showChildPage();
}

void ClassRoom::showChild(const QString &code) {
    // Set first, because showChildPage() looks the child up by it. If the code is not in the
    // class, the page is emptied and the current tab stays.
    shownChild_ = code;
    if (showChildPage()) {
        pages_->setCurrentIndex(ChildPageIndex);
    }
}

// Returns null when no child has the code. The pointer leads into children_, so it must not be
// kept across a reload(), which replaces that list.
const ClassBook::Child *ClassRoom::shown() const {
    const auto found =
        std::find_if(children_.cbegin(), children_.cend(),
                     [this](const auto &child) { return child.code == shownChild_; });
    return found != children_.cend() ? &*found : nullptr;
}

bool ClassRoom::showChildPage() {
    const ClassBook::Child *child = shown();
    // A default Child is passed when none is found; ChildPage takes its empty code as the sign to
    // show the hint.
    child_->setChild(child != nullptr ? *child : ClassBook::Child(),
                     child != nullptr ? model_->names().value(child->code) : QString());
    return child != nullptr;
}

void ClassRoom::showLessons() {
    const QList<ClassBook::LessonSummary> summaries = ClassBook::lessons(children_);
    lessons_->setRowCount(int(summaries.size()));
    for (int row = 0; row < summaries.size(); ++row) {
        const ClassBook::LessonSummary &lesson = summaries.at(row);
        // Padded with zeros to three digits: lesson 7 is shown as 007.
        lessons_->setItem(row, 0,
                          cell(QStringLiteral("%1").arg(lesson.number, 3, 10, QLatin1Char('0'))));
        lessons_->setItem(row, 1, cell(lesson.title, Qt::AlignLeft));
        auto *average = cell(ClassColours::note(lesson.average));
        // Only two colours here: an average under the pass mark shows as not yet, whatever the
        // count of failures.
        average->setBackground(lesson.average >= ClassBook::kPassMark ? ClassColours::passed()
                                                                      : ClassColours::notYet());
        lessons_->setItem(row, 2, average);
        lessons_->setItem(row, 3, cell(QString::number(lesson.children)));
        lessons_->setItem(row, 4, cell(QString::number(lesson.passed)));
        lessons_->setItem(row, 5, cell(QString::number(lesson.failures)));
    }
}

void ClassRoom::nameEdited(const QString &code, const QString &name) {
    // Each edit goes to the names file of the open folder, the one reload() reads, so a saved name
    // is found again there.
    if (!ClassNames::save(ClassNames::pathFor(folder_), code, name)) {
        RoomDialogs::warn(
            this, QStringLiteral("Nom de l'enfant"),
            QStringLiteral("Le nom n'a pas pu être gardé : %1.").arg(TextFile::lastError()));
    }
}

void ClassRoom::chooseFolder() {
    RoomDialogs::chooseFolder(this, QStringLiteral("Dossier de Tilvano"), folder_,
                              [this](const QString &folder) { openFolder(folder); });
}

QString ClassRoom::heading() const {
    return QStringLiteral("Classe de %1").arg(QDir::toNativeSeparators(folder_));
}

QString ClassRoom::currentPage() const {
    switch (pages_->currentIndex()) {
    case ChildPageIndex:
        // When no child is found, the class page is given instead, with an empty list of children.
        if (const ClassBook::Child *child = shown()) {
            return ClassExport::childPage(*child, model_->names().value(child->code));
        }
        return ClassExport::classPage(heading(), {}, model_->names());
    case LessonsPage:
        return ClassExport::lessonsPage(heading(), ClassBook::lessons(children_));
    default:
        return ClassExport::classPage(heading(), children_, model_->names());
    }
}

bool ClassRoom::exportTable(const QString &path, QString *error) const {
    // children_ goes out in its own order, not as sorted on screen. error must not be null: it is
    // filled when the write fails and left alone otherwise.
    const bool written = TextFile::writeText(path, ClassExport::table(children_, model_->names()));
    if (!written) {
        *error = TextFile::lastError();
    }
    return written;
}

void ClassRoom::chooseExport() {
    auto *dialog = new QFileDialog(this, QStringLiteral("Exporter le tableau de la classe"),
                                   QDir::homePath() + QStringLiteral("/classe.csv"),
                                   QStringLiteral("Tableau (*.csv)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: classe becomes classe.csv.
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed; the
    // chosen path comes through the signal.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        QString error;
        if (!exportTable(path, &error)) {
            RoomDialogs::warn(this, QStringLiteral("Exporter le tableau"),
                              QStringLiteral("Le tableau n'a pas pu être écrit : %1.").arg(error));
        }
    });
    dialog->open();
}

void ClassRoom::print() {
    const QString html = currentPage();
    // The page is made once, before printing; the callback holds it by reference and so may be
    // called only while print() runs.
    RecordPrinter::printWith(QStringLiteral("La page de la classe"),
                             [&html](QPagedPaintDevice &device) { printPage(html, device); });
}

void ClassRoom::printPage(const QString &html, QPagedPaintDevice &device) {
    // Laid out on A4 in points, 15 mm from each edge, then drawn at the device's
    // resolution.
    constexpr double kMarginPoints = 42.5;
    // An explicit page size makes print() keep the pages laid out here and scale them to the
    // device, so the page breaks do not hang on its resolution. The margin comes from 15 / 25.4 ×
    // 72, about 42.5 points.
    QTextDocument document;
    document.setDocumentMargin(kMarginPoints);
    document.setPageSize(QPageSize(QPageSize::A4).size(QPageSize::Point));
    document.setHtml(html);
    document.print(&device);
}
