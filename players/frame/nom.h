#pragma once

#include "centreddialog.h"

#include <optional>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

// Whose work is it: a learner's name typed or picked from the names already used
// on this computer (ZTR_ELV.TXT in the user's temporary folder, shared by the
// players and written at every closing).
class Nom : public CentredDialog {
    Q_OBJECT

public:
    Nom(const QString &incoming, QWidget *parent = nullptr);
    ~Nom() override;

    // The chosen name, trimmed; none when the user cancelled (a child may well be
    // called anything, "annulation" too).
    std::optional<QString> name() const { return name_; }
    static QString listPath();

    QLineEdit *Saisie_nom;
    QPushButton *btn_ajouter;
    QListWidget *Liste_utilisateurs;
    QPushButton *btn_annuler;
    QPushButton *btn_Ok;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void ajouter();
    void removeSelected();
    // The names of the list file, blank lines left out.

    std::optional<QString> name_;
    // The names when the window opened, to tell this window's changes from others'.
    QStringList opened_;
    bool saved_ = false;
};

// The position of the first line that begins with the text, whatever the case; -1
// when none does. An empty text matches the first line.
int ChercheDansListe(const QListWidget *list, const QString &text);
