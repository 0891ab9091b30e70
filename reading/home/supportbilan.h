#pragma once

#include <array>
#include <QFrame>

class ClickLabel;
class PictureBox;
class QLabel;

// After a lesson: ten stars on a circle, as many lit as the note.
class SupportBilan : public QFrame {
    Q_OBJECT

public:
    static constexpr int kStars = 10;

    explicit SupportBilan(QWidget *parent);
    // Lights stars 0 to lit - 1 with the lit picture, the others with the dark
    // one; a missing picture is replaced by a drawn star.
    void showStars(int lit, const QString &ressourcesFolder);
    int litCount() const { return lit_; }

    std::array<QLabel *, kStars> Image1{};
    PictureBox *Btn_FinBilan;
    ClickLabel *Btn_Quitter;

private:
    int lit_ = 0;
};
