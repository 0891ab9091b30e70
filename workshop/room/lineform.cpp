/*
 * Shows one lesson line as editable fields and holds the edited copy in fields_. setFields() loads
 * a line and builds a row for each word; an edit in a row, in the list of rows or in the option
 * box is first written to fields_, then announced by changed(), after which the owner can read
 * fields(). Loading a line emits nothing, so only the teacher's edits are announced. The entries
 * of fields_.words and wordRows_ must stay in the same order and number, since rows are matched to
 * words by index.
 */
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

// What a line that opens no screen does in the lesson, by its code.
std::pair<QString, QString> lineWithoutScreen(const QString &code) {
    const QString asText = QStringLiteral("Modifiez-la dans la ligne écrite, plus bas.");
    if (code == u"ti") {
        return {QStringLiteral("Le titre de la leçon"),
                QStringLiteral("Il est montré dans la liste des leçons et écrit dans les "
                               "résultats de l'enfant. ") +
                    asText};
    }
    if (code == u"mi") {
        return {QStringLiteral("Une consigne"),
                QStringLiteral("Elle est écrite en haut des écrans qui suivent, et dite quand elle "
                               "commence par le nom d'un son enregistré, comme « _CONS01_ ». ") +
                    asText};
    }
    if (code == u"vv") {
        return {QStringLiteral("Des lignes passées"),
                QStringLiteral("Les lignes qui suivent ne sont pas jouées, jusqu'à la ligne qui "
                               "commence par « == ». ") +
                    asText};
    }
    // Also reached for an empty or unknown code, so each line without a screen gets some
    // explanation.
    return {QStringLiteral("Une ligne que Tilvano ne joue pas"),
            QStringLiteral("Une remarque, une ligne vide ou une fin de bloc : Tilvano la passe. ") +
                asText};
}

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
    options_ = new QFormLayout;
    options_->addRow(QStringLiteral("Option d'affichage :"), option_);
    layout->addLayout(options_);
    layout->addStretch(1);
    connect(addWord_, &QPushButton::clicked, this, &LineForm::addWord);
    // activated comes only from the teacher's choice, so the refilling in showOption() does not
    // pass for an edit.
    connect(option_, &QComboBox::activated, this, [this] {
        fields_.option = option_->currentData().toChar();
        Q_EMIT changed();
    });
}

void LineForm::setFields(const LineFields &fields) {
    fields_ = fields;
    // Deletes the old rows at once, so a row that is still sending a signal must be taken out of
    // wordRows_ before this runs, as removeRow() does.
    qDeleteAll(wordRows_);
    wordRows_.clear();
    const bool shaped = fields.shape != nullptr;
    if (shaped) {
        title_->setText(QStringLiteral("%1 (%2)").arg(fields.shape->name, fields.code));
        description_->setText(fields.shape->description);
    } else {
        const auto [title, description] = lineWithoutScreen(fields.code);
        title_->setText(title);
        description_->setText(description);
    }
    // addRow() dereferences the shape, so words are shown only when there is one.
    if (shaped) {
        for (const WordField &word : fields.words) {
            addRow(word);
        }
    }
    addWord_->setVisible(shaped && fields.shape->words == LineShape::Words::Several);
    // With a maximum of 4 words, the button works at 3 and is greyed at 4.
    addWord_->setEnabled(shaped && fields.words.size() < fields.shape->maxWords);
    options_->setRowVisible(option_, shaped);
    showOption();
}

void LineForm::setNothing() {
    // Clears rows and option through the usual path; the texts set there for a line without a
    // screen are then replaced.
    setFields(LineFields());
    title_->setText(QStringLiteral("Aucune ligne choisie"));
    description_->setText(QStringLiteral("Ouvrez une leçon, puis choisissez une de ses lignes."));
}

LineFields LineForm::fields() const {
    return fields_;
}

void LineForm::addRow(const WordField &field) {
    // The row's place is the count before it is appended: 0 for the first word, 1 for the second.
    auto *row = new WordRow(*fields_.shape, wordRows_.size(), proposer_, this);
    row->setField(field);
    rows_->addWidget(row);
    wordRows_.append(row);
    // Connected after setField(), so that filling the row is not taken for an edit.
    connect(row, &WordRow::changed, this, &LineForm::rowsChanged);
    connect(row, &WordRow::removeAsked, this, [this, row] { removeRow(row); });
}

void LineForm::addWord() {
    WordField empty;
    // The word is added before its row, so that rowsChanged() finds an entry for each row.
    fields_.words.append(empty);
    addRow(empty);
    addWord_->setEnabled(fields_.words.size() < fields_.shape->maxWords);
    Q_EMIT changed();
}

void LineForm::removeRow(WordRow *row) {
    // Rows are built again: each word's role depends on its place.
    fields_.words.removeAt(wordRows_.indexOf(row));
    row->hide();
    // The row asked for its own removal and is still inside its signal, so it is deleted later.
    // Removing B from A, B, C leaves the words A and C; setFields() then deletes the rows of A and
    // C and builds new ones at places 0 and 1.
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
    // Refilled each time, so that a letter added for an earlier line does not stay in the list.
    option_->clear();
    for (const auto &[letter, caption] : kOptions) {
        option_->addItem(caption, letter);
    }
    int index = option_->findData(fields_.option);
    // A letter outside the four known choices gets an entry of its own, so showing the line does
    // not alter it: with 'z', the entry is added at index 4 and selected.
    if (index < 0) {
        option_->addItem(QStringLiteral("%1 : une autre lettre").arg(fields_.option),
                         fields_.option);
        index = option_->count() - 1;
    }
    option_->setCurrentIndex(index);
}
