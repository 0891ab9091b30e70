#pragma once

#include "linefields.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class SyllableProposer;
class SyllableStrip;

// One word of an exercise line in its form: what it is for the screen, its
// letters (braces for red letters), its syllables, and its mark.
class WordRow : public QWidget {
    Q_OBJECT

public:
    WordRow(const LineShape &shape, qsizetype index, const SyllableProposer &proposer,
            QWidget *parent = nullptr);

    void setField(const WordField &field);
    WordField field() const { return field_; }

Q_SIGNALS:
    void changed();
    void removeAsked();

private:
    void typed(const QString &text);
    void cutAt(const QList<int> &letterCuts);
    void makeRed();
    void showCuts();

    const LineShape &shape_;
    const SyllableProposer &proposer_;
    WordField field_;
    QLineEdit *text_;
    SyllableStrip *strip_ = nullptr;
    QCheckBox *mark_ = nullptr;
};
