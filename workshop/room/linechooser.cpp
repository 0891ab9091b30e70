/*
 * Offers the kinds of line a lesson can take as a grid of pictures and sends back the text of the
 * one picked. The constructor fills the list once and stores in each item its finished line and
 * its description, so describe() and take() need only the current item. The pictures come from
 * pictureOf(), which builds the real screen, and stay in the caller's hash, so a later chooser
 * given the same hash does not draw them again.
 */
#include "linechooser.h"

#include "linefields.h"
#include "lineshapes.h"
#include "screentable.h"
#include "tilvanocontext.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kPicture{200, 137};
// Fourteen pictures on three rows.
constexpr int kColumns = 5;
constexpr int kLineRole = Qt::UserRole;
constexpr int kDescriptionRole = Qt::UserRole + 1;
const QString kInstruction = QStringLiteral("mi   Une consigne pour l'enfant.");

} // namespace

LineChooser::LineChooser(const ScreenTable &screens, const QString &programFolder,
                         QHash<QString, QIcon> &pictures, QWidget *parent)
    : QDialog(parent), screens_(screens), list_(new QListWidget(this)),
      description_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Nouvelle ligne"));
    list_->setObjectName(QStringLiteral("Liste_ecrans"));
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(kPicture);
    list_->setGridSize(kPicture + QSize(24, 3 * fontMetrics().height()));
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setWordWrap(true);
    list_->setUniformItemSizes(true);
    for (const LineShape &shape : LineShape::all()) {
        // The test is on the key, not on the icon: a screen that could not be built is stored as
        // an empty icon and is not tried again.
        if (!pictures.contains(shape.code())) {
            pictures.insert(shape.code(), pictureOf(shape, programFolder));
        }
        auto *item =
            new QListWidgetItem(pictures.value(shape.code()),
                                QStringLiteral("%1 : %2").arg(shape.code(), shape.name), list_);
        item->setData(kLineRole, LineFields::fresh(shape).line());
        item->setData(kDescriptionRole, shape.description);
        item->setToolTip(shape.description);
    }
    QPixmap words(kPicture);
    words.fill(Qt::white);
    QPainter painter(&words);
    painter.drawText(words.rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Une consigne pour l'enfant."));
    painter.end();
    auto *instruction =
        new QListWidgetItem(QIcon(words), QStringLiteral("mi : une consigne"), list_);
    instruction->setData(kLineRole, kInstruction);
    instruction->setData(
        kDescriptionRole,
        QStringLiteral("La consigne dite et écrite en haut des écrans qui suivent, "
                       "jusqu'à la consigne suivante."));
    description_->setWordWrap(true);
    description_->setMinimumHeight(2 * fontMetrics().height());
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Ajouter la ligne"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(description_);
    layout->addWidget(buttons);
    connect(list_, &QListWidget::currentItemChanged, this, &LineChooser::describe);
    connect(list_, &QListWidget::itemActivated, this, &LineChooser::take);
    connect(buttons, &QDialogButtonBox::accepted, this, &LineChooser::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes after the connections, so that the change of current item reaches describe() and the
    // first description shows; it also gives take() an item if the teacher accepts at once.
    list_->setCurrentRow(0);
    // Each cell is 200 + 24 = 224 pixels wide, so five columns and the margin make 1180 pixels.
    resize(kColumns * list_->gridSize().width() + 60, 3 * list_->gridSize().height() + 140);
}

QIcon LineChooser::pictureOf(const LineShape &shape, const QString &programFolder) const {
    TilvanoContext context(programFolder);
    context.currentExerciseLine = LineFields::fresh(shape).line();
    context.currentInstructionLine = QStringLiteral("mi   ") + shape.name;
    const std::unique_ptr<QDialog> screen = screens_.build(shape.code(), context);
    if (screen == nullptr) {
        return {};
    }
    // grab() renders the dialog without showing it; the dialog is destroyed when this method
    // returns.
    const QPixmap shot = screen->grab();
    // Keeping the proportions can leave the picture smaller than kPicture: an 800 by 600 screen
    // becomes about 183 by 137.
    QPixmap framed = shot.scaled(kPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&framed);
    painter.setPen(Qt::gray);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence the -1.
    painter.drawRect(framed.rect().adjusted(0, 0, -1, -1));
    return QIcon(framed);
}

void LineChooser::describe() {
    const QListWidgetItem *item = list_->currentItem();
    description_->setText(item != nullptr ? item->data(kDescriptionRole).toString() : QString());
}

void LineChooser::take() {
    if (const QListWidgetItem *item = list_->currentItem()) {
        // The line goes out before the dialog closes, and closing without a choice emits nothing.
        Q_EMIT chosen(item->data(kLineRole).toString());
        accept();
    }
}
