#pragma once

#include "pointingexercise.h"

#include <array>
#include <functional>
#include <QDateTime>
#include <QWidget>

class ClickLabel;
class QLabel;
struct PlayerState;

// Quivet's main window: the black window with the 640 x 480 picture area in its
// middle, the zones of the current screen, their marks, the written instruction,
// the replay and quit zones and the final score.
class Quivet : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kPictureArea{9600, 7200};

    // chooser answers the next exercise to run (ChoisitExercice): "" ends the program.
    Quivet(PlayerState &state, std::function<QString()> chooser, QWidget *parent = nullptr);

    void DemarreExercice(const QString &fileName);
    const QString &record() const { return record_; }
    int currentScreen() const { return current_; }

    ClickLabel *Support_Fond;
    std::array<ClickLabel *, 26> bouton{};
    std::array<QWidget *, 26> repere_gagne{};
    std::array<QWidget *, 26> repere_perduD{};
    std::array<QWidget *, 26> repere_perduG{};
    QLabel *Etiqu_consigne;
    ClickLabel *Zone_expliquer;
    ClickLabel *Zone_quitter;
    QLabel *Etiqu_score;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void AfficheEcran(int screen);
    void EffaceEcran();
    void VerifieEcran();
    void FinExercice();
    void AfficheResultat(bool won);
    void clickZone(int index);
    void clickBeside();
    void abandon();
    void replay();
    void showPicture(const QString &path);
    void clearExercise();
    void showResultsAndChooseAgain();
    void centre();
    void play(const QString &path, bool wait = false);
    PointingScreen &screen() { return exercise_.screens[static_cast<std::size_t>(current_)]; }

    PlayerState &state_;
    std::function<QString()> chooser_;
    PointingExercise exercise_;
    QString record_;
    QDateTime started_;
    int current_ = 11;
    bool allToFind_ = true;
    int outsideClicks_ = 0;
};
