#pragma once

#include <QFrame>
#include <QList>

class ClickLabel;
class PictureBox;

// A known child types the secret code on a big keyboard of 20 keys.
class SupportAuthentification : public QFrame {
    Q_OBJECT

public:
    SupportAuthentification(QWidget *parent, const QString &resultsFolder);

    // Builds keys 1 to 19 beside key 0, in two rows, all enabled, and empties the code.
    void buildKeyboard();
    // Destroys keys 1 to 19 and hides key 0, the erase key and the two pictures.
    void RetireClavier();
    // Enables the keys again, empties the code, hides the two pictures.
    void efface();
    const QString &typedCode() const { return code_; }
    bool codeIsKnown() const;
    // The two characters typed are the code of a known child: the child may work.
    bool accepts() const { return accepted_; }

    ClickLabel *title;
    QList<ClickLabel *> Clavier; // 20 keys while the keyboard is built, key 0 alone else
    ClickLabel *AfficheCode;
    ClickLabel *Btn_Efface;
    PictureBox *Btn_Travailler;
    PictureBox *Btn_Bilan;
    ClickLabel *Btn_Quitter;

private:
    void type(int key);
    ClickLabel *makeKey(int index, const QRect &twips);

    QString resultsFolder_;
    QString code_;
    bool accepted_ = false;
};
