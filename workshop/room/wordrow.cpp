/*
 * Edits one WordField through a text line, with a mark and a syllable strip where the line's shape
 * asks for them. field_ is the state that field() returns, and each edit updates it before
 * changed() is emitted. Cuts are kept in field_ as positions in the text, braces included, while
 * the strip counts letters only; cutsInText() and letterCuts() convert between the two. setField()
 * fills the widgets without emitting changed().
 */
#include "wordrow.h"

#include "syllableproposer.h"
#include "syllablestrip.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The shape and the proposer are kept by reference, so both must outlive the row. mark_ and strip_
// stay null when the shape does not call for them, and the other methods test for that.
WordRow::WordRow(const LineShape &shape, qsizetype index, const SyllableProposer &proposer,
                 QWidget *parent)
    : QWidget(parent), shape_(shape), proposer_(proposer), text_(new QLineEdit(this)) {
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    auto *role = new QLabel(shape.roleOf(index), this);
    role->setBuddy(text_);
    layout->addWidget(role, 0, 0, 1, 4);
    text_->setObjectName(QStringLiteral("mot"));
    text_->setAccessibleName(shape.roleOf(index));
    text_->setToolTip(QStringLiteral("Les lettres entre accolades { } sont écrites en rouge."));
    layout->addWidget(text_, 1, 0);
    auto *red = new QToolButton(this);
    red->setText(QStringLiteral("Rouge"));
    red->setToolTip(QStringLiteral("Écrire en rouge les lettres choisies"));
    layout->addWidget(red, 1, 1);
    connect(red, &QToolButton::clicked, this, &WordRow::makeRed);
    // textEdited() is not emitted by setText(), so setField() and makeRed() can fill the line
    // without typed() replacing the teacher's cuts by proposed ones.
    connect(text_, &QLineEdit::textEdited, this, &WordRow::typed);
    if (shape.answer != LineShape::Answer::None) {
        mark_ = new QCheckBox(shape.answerLabel, this);
        layout->addWidget(mark_, 1, 2);
        connect(mark_, &QCheckBox::toggled, this, [this](bool marked) {
            field_.marked = marked;
            Q_EMIT changed();
        });
    }
    if (shape.words == LineShape::Words::Several) {
        auto *remove = new QToolButton(this);
        remove->setIcon(QIcon::fromTheme(QStringLiteral("list-remove")));
        remove->setText(QStringLiteral("Retirer"));
        remove->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        remove->setToolTip(QStringLiteral("Retirer ce mot de la ligne"));
        layout->addWidget(remove, 1, 3);
        connect(remove, &QToolButton::clicked, this, &WordRow::removeAsked);
    }
    if (!shape.cutMark.isNull()) {
        strip_ = new SyllableStrip(this);
        layout->addWidget(strip_, 2, 0, 1, 4, Qt::AlignLeft);
        connect(strip_, &SyllableStrip::cutsChanged, this, &WordRow::cutAt);
    }
    layout->setColumnStretch(0, 1);
}

void WordRow::setField(const WordField &field) {
    field_ = field;
    text_->setText(field.text);
    if (mark_ != nullptr) {
        // setChecked() would emit toggled(), and loading a field would be reported as an edit.
        const QSignalBlocker quiet(mark_);
        mark_->setChecked(field.marked);
    }
    showCuts();
}

void WordRow::typed(const QString &text) {
    field_.text = text;
    if (strip_ != nullptr) {
        // Cuts proposed again for every letter typed; the teacher corrects them.
        field_.cuts = cutsInText(text, proposer_.cuts(lettersOf(text)));
        showCuts();
    }
    Q_EMIT changed();
}

// The strip has already changed and repainted its own cuts, so only the field has to follow.
void WordRow::cutAt(const QList<int> &letterCutsKept) {
    field_.cuts = cutsInText(field_.text, letterCutsKept);
    Q_EMIT changed();
}

void WordRow::makeRed() {
    if (!text_->hasSelectedText()) {
        return;
    }
    const int start = text_->selectionStart();
    const int length = text_->selectionLength();
    QString text = field_.text;
    // The closing brace goes in first, since inserting the opening one would shift the end of the
    // selection. With "is" chosen in "maison", start 2 and length 2, the text becomes "mais}on",
    // then "ma{is}on".
    text.insert(start + length, u'}');
    text.insert(start, u'{');
    // The cuts after the red letters move with them.
    for (int &cut : field_.cuts) {
        // In that example a cut at 2 stays before the opening brace, one at 3 moves to 4 past a
        // single brace, and one at 4 moves to 6 past both.
        cut += cut >= start + length ? 2 : cut > start ? 1 : 0;
    }
    field_.text = text;
    text_->setText(text);
    // setText() does not lead to typed(), so the strip has to be refreshed here.
    showCuts();
    Q_EMIT changed();
}

void WordRow::showCuts() {
    if (strip_ != nullptr) {
        strip_->setWord(lettersOf(field_.text), letterCuts(field_.text, field_.cuts));
    }
}
