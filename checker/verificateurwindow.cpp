/*
 * Builds the checker's window and fills its tree, with a bold row for each run of findings in one
 * file and a child row for each finding. The constructor, the button that checks again and the
 * choice of another folder all go through refresh(), which empties the tree and rebuilds it from
 * the current folders. Path and line travel as item data on column 0, where open() reads them back
 * when a row is activated.
 */
#include "verificateurwindow.h"

#include "documents.h"
#include "foldercheck.h"
#include "services.h"
#include "waitcursor.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both roles are set on column 0, whichever column shows the text, so readers must ask that column
// for them.
constexpr int kPathRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;
constexpr int kMessageColumn = 1;

// A message as tall as its words need at the width of its column.
class WrappingDelegate : public QStyledItemDelegate {
public:
    // The view is also the delegate's parent: setItemDelegate() does not take ownership, so this
    // is what deletes the delegate, and view_ stays valid as long as it lives.
    explicit WrappingDelegate(QTreeView *view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.column() == kMessageColumn) {
            // The 12 pixels leave room for the cell's margins, and the floor of 80 keeps a very
            // narrow column from giving endless rows: a column of 500 is measured at 488, one of
            // 60 at 80.
            const int width = std::max(80, view_->columnWidth(kMessageColumn) - 12);
            const QRect text = option.fontMetrics.boundingRect(
                QRect(0, 0, width, 100000), Qt::TextWordWrap, index.data().toString());
            // The height only ever grows from the standard one, so a short message keeps a normal
            // row. The 100000 above is just a height that the wrapped text will not reach.
            size.setHeight(std::max(size.height(), text.height() + 4));
        }
        return size;
    }

private:
    QTreeView *view_;
};

// The heading row of a file, prefixed with the folder's own name so that files of the same name in
// two folders can be told apart. The caller adds it to the tree and thereby gives it an owner.
QTreeWidgetItem *fileItem(const QString &folder, const Finding &finding) {
    auto *item = new QTreeWidgetItem(
        {QDir::toNativeSeparators(QDir(folder).dirName() + u'/' + finding.shown)});
    item->setData(0, kPathRole, finding.path);
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    return item;
}

} // namespace

// The table is held by reference and used again at each refresh, so it must outlive the window.
VerificateurWindow::VerificateurWindow(const ScreenTable &screens, QStringList folders,
                                       QWidget *parent)
    : QWidget(parent), screens_(screens), folders_(std::move(folders)) {
    setWindowTitle(QStringLiteral("Vérificateur des leçons et des exercices"));
    Etiqu_resume = new QLabel(this);
    Etiqu_resume->setObjectName(QStringLiteral("Etiqu_resume"));
    Etiqu_resume->setWordWrap(true);
    Liste_problemes = new QTreeWidget(this);
    Liste_problemes->setObjectName(QStringLiteral("Liste_problemes"));
    Liste_problemes->setHeaderLabels(
        {QStringLiteral("Fichier et ligne"), QStringLiteral("Ce qui ne va pas")});
    // Every message whole, on as many lines as it needs.
    Liste_problemes->setWordWrap(true);
    Liste_problemes->setTextElideMode(Qt::ElideNone);
    // Uniform heights would give each row the height of the first, and the delegate's taller rows
    // would be cut.
    Liste_problemes->setUniformRowHeights(false);
    Liste_problemes->setItemDelegate(new WrappingDelegate(Liste_problemes));
    // Row heights depend on the column's width through the delegate, so a resized column needs the
    // rows laid out again.
    connect(Liste_problemes->header(), &QHeaderView::sectionResized, Liste_problemes,
            [this] { Liste_problemes->doItemsLayout(); });
    Liste_problemes->setAlternatingRowColors(true);
    Liste_problemes->header()->setStretchLastSection(true);
    // The line column fits its own texts; a file's name spans the whole row.
    Liste_problemes->setColumnWidth(
        0, Liste_problemes->indentation() * 2 +
               fontMetrics().horizontalAdvance(QStringLiteral("tout le fichier")) + 24);
    connect(Liste_problemes, &QTreeWidget::itemActivated, this, &VerificateurWindow::open);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *choose = buttons->addButton(QStringLiteral("Vérifier un autre dossier…"),
                                             QDialogButtonBox::ActionRole);
    choose->setObjectName(QStringLiteral("btn_dossier"));
    QPushButton *again =
        buttons->addButton(QStringLiteral("Vérifier à nouveau"), QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("btn_verifier"));
    QPushButton *quit = buttons->addButton(QDialogButtonBox::Close);
    connect(choose, &QPushButton::clicked, this, &VerificateurWindow::chooseFolder);
    connect(again, &QPushButton::clicked, this, &VerificateurWindow::refresh);
    // Closes the top-level window, which is another one than this widget if it is ever given a
    // parent.
    connect(quit, &QPushButton::clicked, this, [this] { window()->close(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Etiqu_resume);
    layout->addWidget(Liste_problemes, 1);
    layout->addWidget(buttons);
    resize(1000, 640);
    // Last, since refresh() writes to the label and the tree made above.
    refresh();
}

void VerificateurWindow::refresh() {
    const WaitCursor busy;
    // Deletes the items of the previous check, so no pointer to an item may be kept from one
    // refresh to the next.
    Liste_problemes->clear();
    if (folders_.isEmpty()) {
        Etiqu_resume->setText(QStringLiteral("Choisissez le dossier de Tilvano ou celui d'un "
                                             "lecteur d'exercices avec « Vérifier un autre "
                                             "dossier… »."));
        return;
    }
    int found = 0;
    int programs = 0;
    QStringList empty;
    for (const QString &folder : folders_) {
        const FolderCheck::Result result = FolderCheck::check(folder, screens_);
        programs += result.programs;
        if (result.programs == 0) {
            empty.append(QDir::toNativeSeparators(folder));
        }
        QTreeWidgetItem *file = nullptr;
        for (const Finding &finding : result.findings) {
            // Only the latest heading is compared, so findings of one file share a heading when
            // they follow each other. The pointer starts null for each folder, which gives every
            // folder its own headings.
            if (file == nullptr || file->data(0, kPathRole).toString() != finding.path) {
                file = fileItem(folder, finding);
                Liste_problemes->addTopLevelItem(file);
                // Has an effect only once the item belongs to a tree, hence after it is added.
                file->setFirstColumnSpanned(true);
            }
            // Giving the file row as parent both places the new row in the tree and hands over its
            // ownership.
            auto *line = new QTreeWidgetItem(
                file, {finding.line > 0 ? QStringLiteral("ligne %1").arg(finding.line)
                                        : QStringLiteral("tout le fichier"),
                       finding.message});
            line->setData(0, kPathRole, finding.path);
            line->setData(0, kLineRole, finding.line);
            line->setToolTip(1, finding.message);
        }
        found += static_cast<int>(result.findings.size());
    }
    Liste_problemes->expandAll();
    // The number of programs is tested first, so that folders where nothing was checked are not
    // announced as free of problems. With three findings the text begins "3 problèmes à corriger."
    QString summary =
        programs == 0 ? QStringLiteral("Rien n'a été vérifié.")
        : found == 0  ? QStringLiteral("Aucun problème : les enfants peuvent tout jouer.")
                      : QStringLiteral("%1 à corriger. Activez une ligne pour ouvrir son fichier "
                                        "dans l'éditeur de texte.")
                           .arg(found == 1 ? QStringLiteral("1 problème")
                                           : QStringLiteral("%1 problèmes").arg(found));
    if (!empty.isEmpty()) {
        summary += QStringLiteral("\nCes dossiers ne contiennent ni les leçons de Tilvano ni les "
                                  "exercices d'un lecteur : ") +
                   empty.join(QStringLiteral(", "));
    }
    Etiqu_resume->setText(QStringLiteral("Dossiers vérifiés : ") +
                          QDir::toNativeSeparators(folders_.join(QStringLiteral(", "))) + u'\n' +
                          summary);
}

void VerificateurWindow::chooseFolder() {
    // Opens at the last folder of the list; constLast() needs a list that is not empty, hence the
    // test.
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Dossier de Tilvano ou d'un lecteur d'exercices"),
        folders_.isEmpty() ? QDir::homePath() : folders_.constLast());
    if (folder.isEmpty()) {
        return;
    }
    // The choice replaces the whole list, so checking again afterwards covers this folder alone.
    folders_ = {folder};
    refresh();
}

void VerificateurWindow::open(QTreeWidgetItem *item) {
    const QString path = item->data(0, kPathRole).toString();
    if (!path.isEmpty()) {
        // A file's heading row has a path but no line, and toInt() then gives 0, as for a finding
        // about the whole file.
        Services::documents().OuvreTexte(path, item->data(0, kLineRole).toInt());
    }
}
