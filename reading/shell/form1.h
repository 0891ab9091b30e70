#pragma once

#include "screentable.h"
#include "tilvanocontext.h"

#include <QWidget>

class SupportAuthentification;
class SupportBilan;
class SupportChoix;
class SupportChoixCode;
class SupportOnJoue;

// Tilvano's main window: borderless, maximised, white. Derives the folders when
// it loads, makes sure the results folder exists and leads the child from
// "On se connait ?" to the lessons and the stars, one frame at a time.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(const QString &programFolder, QWidget *parent = nullptr);

    // Shows the window over the whole available screen (a window manager may be missing).
    void showOnScreen();
    TilvanoContext &context() { return context_; }
    // Runs the lessons' exercises with another runner than the screens (tests).
    void setExerciseRunner(ExerciseRunner &runner) { runner_ = &runner; }
    // The maker's information page: $TILVANO_SITE, else a page about learning to read.
    static QString siteAddress();
    // The companion game below the program folder.
    QString companionGame() const;

Q_SIGNALS:
    // The first frame has been painted: the moment to prepare slower services.
    void firstFrameShown();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void connectHome();
    void connectCodeChoice();
    void connectKeyboard();
    void connectRewards();
    void playTag(const QWidget *label);
    void placeFrames();
    void openLessons();
    // Every cross: back to "On se connait ?".
    void Btn_Quitter(int index);

    TilvanoContext context_;
    ScreenTable screens_;
    ExerciseRunner *runner_ = &screens_;
    SupportChoix *supportChoix_;
    SupportChoixCode *supportChoixCode_;
    SupportAuthentification *supportAuthentification_;
    SupportBilan *supportBilan_;
    SupportOnJoue *supportOnJoue_;
    bool painted_ = false;
};
