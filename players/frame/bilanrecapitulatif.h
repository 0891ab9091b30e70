#pragma once

#include "centreddialog.h"

#include <array>
#include <QWidget>

class ClickLabel;
class PictureBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct PlayerState;

// The results record of an exercise: scrolled, abridged, with or without colours,
// and printed on an A4 or an exercise-book page after naming the learner.
class BilanRecapitulatif : public CentredDialog {
    Q_OBJECT

public:
    // The caption is "Bilan - " followed by the player's suffix.
    BilanRecapitulatif(PlayerState &state, const QString &record, const QString &suffix,
                       QWidget *parent = nullptr);

    // The record as the window shows and prints it (abridged, without colours).
    QString shownRecord() const;
    const QString &record() const { return record_; }

    QWidget *Support_BilanGeneral;
    QScrollBar *Defilement_bilan;
    QCheckBox *Coche_BilanAllege;
    QCheckBox *Coche_impressionCouleur;
    std::array<QRadioButton *, 2> Option_taille{};
    QPushButton *btn_imprimerBilan;
    QLabel *Etiqu_note;
    PictureBox *btn_terminer;

Q_SIGNALS:
    // The learner was named and the record printed (into the PDF, when there is no printer).
    void printed(const QString &pdfPath);

private:
    void redraw();
    void imprimer();

    PlayerState &state_;
    QString record_;
};
