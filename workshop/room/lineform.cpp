#include "lineform.h"

#include "wordrow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The display options that the screens read.
const QList<std::pair<QChar, QString>> kOptions{
    {QChar(), QStringLiteral("Aucune")},
    {u'm', QStringLiteral("m : un modèle écrit")},
    {u'h', QStringLiteral("h : en écriture cursive")},
    {u'k', QStringLiteral("k : les lettres cachées")},
};

} // namespace

LineForm::LineForm(const SyllableProposer &proposer, QWidget *parent)
    : QWidget(parent), proposer_(proposer), title_(new QLabel(this)),
      description_(new QLabel(this)), rows_(new QVBoxLayout),
      addWord_(new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")),
                               QStringLiteral("Ajouter un mot"), this)),
      option_(new QComboBox(this)) {
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    description_->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(description_);
    layout->addLayout(rows_);
    layout->addWidget(addWord_, 0, Qt::AlignLeft);
    auto *options = new QFormLayout;
    options->addRow(QStringLiteral("Option d'affichage :"), option_);
    layout->addLayout(options);
    layout->addStretch(1);
    connect(addWord_, &QPushButton::clicked, this, &LineForm::addWord);
    connect(option_, &QComboBox::activated, this, [this] {
        fields_.option = option_->currentData().toChar();
        Q_EMIT changed();
    });
}

void LineForm::setFields(const LineFields &fields) {
    fields_ = fields;
    qDeleteAll(wordRows_);
    wordRows_.clear();
    const bool shaped = fields.shape != nullptr;
    title_->setText(shaped ? QStringLiteral("%1 (%2)").arg(fields.shape->name, fields.code)
                           : QStringLiteral("Ligne sans écran"));
    description_->setText(shaped ? fields.shape->description
                                 : QStringLiteral("Cette ligne n'est pas un exercice : "
                                                  "modifiez-la dans la ligne écrite."));
    if (shaped) {
        for (const WordField &word : fields.words) {
            addRow(word);
        }
    }
    addWord_->setVisible(shaped && fields.shape->words == LineShape::Words::Several);
    addWord_->setEnabled(shaped && fields.words.size() < fields.shape->maxWords);
    option_->setEnabled(shaped);
    showOption();
}

LineFields LineForm::fields() const {
    return fields_;
}

void LineForm::addRow(const WordField &field) {
    auto *row = new WordRow(*fields_.shape, wordRows_.size(), proposer_, this);
    row->setField(field);
    rows_->addWidget(row);
    wordRows_.append(row);
    connect(row, &WordRow::changed, this, &LineForm::rowsChanged);
    connect(row, &WordRow::removeAsked, this, [this, row] { removeRow(row); });
}

void LineForm::addWord() {
    WordField empty;
    fields_.words.append(empty);
    addRow(empty);
    addWord_->setEnabled(fields_.words.size() < fields_.shape->maxWords);
    Q_EMIT changed();
}

void LineForm::removeRow(WordRow *row) {
    // Rows are built again: each word's role depends on its place.
    fields_.words.removeAt(wordRows_.indexOf(row));
    row->hide();
    row->deleteLater();
    wordRows_.removeOne(row);
    setFields(fields_);
    Q_EMIT changed();
}

void LineForm::rowsChanged() {
    for (qsizetype at = 0; at < wordRows_.size(); ++at) {
        fields_.words[at] = wordRows_.at(at)->field();
    }
    Q_EMIT changed();
}

void LineForm::showOption() {
    option_->clear();
    for (const auto &[letter, caption] : kOptions) {
        option_->addItem(caption, letter);
    }
    int index = option_->findData(fields_.option);
    if (index < 0) {
        option_->addItem(QStringLiteral("%1 : une autre lettre").arg(fields_.option),
                         fields_.option);
        index = option_->count() - 1;
    }
    option_->setCurrentIndex(index);
}
