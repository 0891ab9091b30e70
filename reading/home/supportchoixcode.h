#pragma once

#include <array>
#include <QFrame>

class ClickLabel;
class PictureBox;
class RandomSource;

// A new child chooses a secret code among four proposals.
class SupportChoixCode : public QFrame {
    Q_OBJECT

public:
    static constexpr int kSlots = 4;

    explicit SupportChoixCode(QWidget *parent);

    // Draws a fresh code for every slot: pairwise different, none with a results
    // file in the folder (a file there counts even when it cannot be read).
    void propose(const QString &resultsFolder, RandomSource &random);
    // Highlights the slot, hides the others and returns its code.
    QString choose(int slot);
    // Shows the way on to the lessons and the warning to write the code down.
    void showWayOn();
    bool CodeUnique(const QString &code, int slot) const;

    ClickLabel *title;
    std::array<ClickLabel *, kSlots> Btn_Code{};
    ClickLabel *warning;
    PictureBox *Btn_Retour;
    ClickLabel *Btn_Quitter;
};
