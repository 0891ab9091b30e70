#pragma once

#include "linefields.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SyllableProposer;
class WordRow;

// The form of one exercise line for its screen: the screen's name and what the
// child does there, a row for each word, and the display option.
class LineForm : public QWidget {
    Q_OBJECT

public:
    explicit LineForm(const SyllableProposer &proposer, QWidget *parent = nullptr);

    // Shows the fields; a line that no screen takes shows no form.
    void setFields(const LineFields &fields);
    LineFields fields() const;
    // No line is chosen.
    void setNothing();

Q_SIGNALS:
    // The teacher changed a field.
    void changed();

private:
    void addRow(const WordField &field);
    void addWord();
    void removeRow(WordRow *row);
    void rowsChanged();
    void showOption();

    const SyllableProposer &proposer_;
    LineFields fields_;
    QLabel *title_;
    QLabel *description_;
    QVBoxLayout *rows_;
    QList<WordRow *> wordRows_;
    QPushButton *addWord_;
    QComboBox *option_;
    QFormLayout *options_;
};
