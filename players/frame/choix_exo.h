#pragma once

#include "centreddialog.h"

#include <array>
#include <optional>

class ClickLabel;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
struct PlayerState;

// The choice of an exercise: the exercise files that name this player, sorted by
// level, subject or title, with the details of the selected one, its teaching
// sheet, and the deletion of a file after the password.
class Choix_exo : public CentredDialog {
    Q_OBJECT

public:
    Choix_exo(PlayerState &state, QWidget *parent = nullptr);

    // The line of the list for a file, in one of the three sort orders.
    static QString listLine(int sort, const QString &titre, const QString &niveau,
                            const QString &discipline, const QString &path);
    // The password that guards deletion: $PLAYERS_DELETE_PASSWORD, else the usual word.
    static QString deletionPassword();
    void RemplitListe(int sort);
    // The exercise file chosen with Ok; none after Annuler or Escape.
    const std::optional<QString> &chosen() const { return chosen_; }

    std::array<QRadioButton *, 3> Option_tri{};
    QListWidget *Liste_titres;
    QLabel *Etiqu_titre;
    QLabel *Etiqu_niveau;
    QLabel *Etiqu_discipline;
    QLabel *Etiqu_competences;
    QLabel *Etiqu_descriptif;
    QLabel *Etiqu_auteur;
    QLabel *Etiqu_nomfic;
    QPushButton *btn_fiche_peda;
    QPushButton *btn_annuler;
    QPushButton *btn_Ok;
    ClickLabel *logo_ztr;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void showDetails(int row);
    void clearDetails();
    void deleteSelected();
    void openTeachingSheet();
    QString selectedPath() const;

    PlayerState &state_;
    std::optional<QString> chosen_;
    // The teaching sheet that the selected exercise names, as it names it.
    QString teachingSheet_;
};
