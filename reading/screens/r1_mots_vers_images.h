#pragma once

#include "exercisescreen.h"
#include "matchmodel.h"
#include "worddisplay.h"

#include <array>
#include <QStringList>

class ClickLabel;

// Words to pictures: two or three pictures in a row, an empty drop zone under
// each, and their words in another order below; the child picks a word, then the
// zone under its picture.
class R1_mots_vers_images : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int kWords = 3;

    R1_mots_vers_images(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;
    const MatchModel &model() const { return model_; }

    std::array<QLabel *, kWords> Illustration{};
    std::array<ClickLabel *, kWords> Dest{};
    std::array<RichTextBox *, kWords> boxes{};

private:
    void clickWord(int word);
    void clickZone(int zone);
    void clickOk();
    // Places, borders and arrows as the model has them.
    void refresh();
    void showCleared() override;
    void showJudged(bool right) override;
    QList<ScreenClick> clicksOf(const QList<std::pair<int, int>> &drops) const;

    QList<QPoint> homes_;
    MatchModel model_;
};
