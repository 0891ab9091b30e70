#pragma once

#include "flow.h"
#include "picturesahead.h"
#include "screenorder.h"
#include "soundchannel.h"

#include <functional>
#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QWidget>

class ClickLabel;
class InputHold;
class ExerciseFile;
class ExerciseReport;
struct Finding;
class QLabel;
struct PlayerScreen;
struct ScreenResult;
struct PlayerState;

// What makes one player differ from another around the same window.
struct PlayerDesign {
    QString name;          // the window's name and title: "Quivet"
    QString resultsSuffix; // the results window's caption after "Bilan - "
    QRect replayZone;      // design places of Zone_expliquer and Zone_quitter
    QRect quitZone;
    bool showsScore = true; // the success rate at the end of game mode
    QString noBackground;   // a screen background that stands for none ("Pas de fond")
    // The resource sounds that answer the child's clicks, made ready with each screen.
    QStringList feedbackSounds;
};

// A player's main window: the black window with the 640 x 480 picture area in its
// middle, the written instruction and its sound, the quit and replay zones, the
// success rate, the results record of an exercise from its start to its end in
// choice or game mode, the abandon and the pauses. The pauses are the timed steps
// of one flow, during which the window holds the child's clicks back (but for the
// quit zone); Escape or the quit zone asks the abandon at any time. Every screen is
// shown the same way (AfficheEcran): cleared, its instruction played, its
// background and zones shown, then the player's own items. An exercise that cannot
// be played as its file is written is refused before any screen shows, by the
// rules that the checker applies. A player states how it reads its
// screens, how it shows and plays their items, and how it scores a screen.
class PlayerWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kPictureArea{9600, 7200};
    // chooser answers the next exercise to run (ChoisitExercice): "" ends the program.
    using Chooser = std::function<QString()>;

    PlayerWindow(PlayerState &state, PlayerDesign design, Chooser chooser,
                 QWidget *parent = nullptr);

    // Places the control at a rectangle value "left|top|width|height" and shows it,
    // or hides it when the value is empty.
    static void PlaceZone(QWidget *control, const QString &value);

    void DemarreExercice(const QString &fileName);
    const QString &record() const { return record_; }
    int currentScreen() const { return current_; }
    // A pause of the play is under way: the child's clicks are held back.
    bool isWaiting() const;
    // How many pictures were not ready when their screen showed them.
    int picturesDecodedAtOnce() const { return pictures_.decodedAtOnce(); }

    ClickLabel *Support_Fond;
    ClickLabel *Etiqu_consigne;
    ClickLabel *Zone_expliquer;
    ClickLabel *Zone_quitter;
    QLabel *Etiqu_score;

protected:
    enum class Pause { BeforeNextScreen, Always };

    // Reads the player's screens from the file and answers their order.
    virtual ExerciseScreens::Order readExercise(const ExerciseFile &file) = 0;
    // Checks the exercise just read by the player's rules.
    virtual void checkExercise(ExerciseReport &report) const = 0;
    // Screen 1 to 10, or 11 for the end marker.
    virtual PlayerScreen &screen(int number) = 0;
    // Places and shows the player's own items of the screen being shown.
    virtual void showItems() = 0;
    // Starts the child's work on the screen once it is shown.
    virtual void startScreen() {}
    // Hides and resets the player's own items of the screen.
    virtual void clearItems() = 0;

    PlayerState &state() { return state_; }
    Flow &flow() { return flow_; }
    // The player's items and the written instruction hidden and reset.
    void EffaceEcran();
    // A picture file read by its content, whatever its name says, at its own size;
    // null when unreadable. The items of the screen were decoded ahead.
    QImage readPicture(const QString &path);
    // The pictures of the player's own items on a screen, named as in the file.
    virtual QStringList itemPictures([[maybe_unused]] int number) { return {}; }
    // The written instruction, the frame's zones and the success rate over the
    // player's own items.
    void raiseFrame();
    void addToRecord(const QString &lines) { record_ += lines; }
    // The shown screen is finished: its record lines and score are kept, then comes
    // the next screen of the order after a pause of the ticks, or the end of the
    // exercise.
    void TermineEcran(const ScreenResult &result, int ticks, Pause pause);
    // Tells the user when a file for the companion game could not be written.
    void handedOff(bool written);
    void play(const QString &path);
    // Plays the sound; the flow's next step comes at its end.
    void playToEnd(const QString &path);
    void FinExercice();

    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void AfficheEcran(int number);
    // The spoken instruction of the screen, or "magie2.wav" when it has none or it
    // is not a sound.
    void playInstruction(const PlayerScreen &shown);
    // The background, the written instruction and the zones that the screen gives.
    void showScreenFrame(const PlayerScreen &shown);
    // False when the picture cannot be read (the area is then left black).
    bool showPicture(const QString &path);
    void AfficheResultat(bool won);
    void abandon();
    void replay();
    void clearExercise();
    void showResultsAndChooseAgain();
    void centre();
    void showWrittenInstruction(const PlayerScreen &shown);
    // The exercise is not played: the message says why and where to mend it; the
    // child chooses another, or the companion game hears that nothing was won.
    void refuse(const QString &fileName, const Finding &why);
    // A screen's background, items and spoken instruction, decoded on threads while
    // the child works on the screen before it (or while the first one is prepared).
    void decodeAhead(int number);

    PlayerState &state_;
    PlayerDesign design_;
    Chooser chooser_;
    ExerciseScreens::Order order_;
    QString record_;
    QDateTime started_;
    int current_ = 11;
    PicturesAhead pictures_;
    Flow flow_;
    InputHold *hold_;
};
