#pragma once

#include "centreddialog.h"

class ClickLabel;
class PictureBox;

// "ABANDONNER ?": two identical pictures, the left one crossed out in red, for a
// child who cannot read. Escape confirms.
class conf_ab : public CentredDialog {
    Q_OBJECT

public:
    explicit conf_ab(QWidget *parent = nullptr);
    // Yes: the child leaves the exercise; no: it goes on (the answer when closed).
    bool abandons() const { return abandons_; }

    ClickLabel *Etiqu;
    PictureBox *btn_annuler;
    PictureBox *btn_abandonner;
    ClickLabel *Etiqu_annuler;
    ClickLabel *Etiqu_abandonner;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void answerWith(bool abandons);

    bool abandons_ = false;
};
