// Builds the demo folders of Tilvano, the players and Tobrin from the sources kept in
// demo/: lessons and exercises in Windows-1252 with CR LF, pictures drawn from an
// emoji font, words and instructions spoken by espeak-ng (mp3 by lame), tunes
// made by sox, star and mascot pictures drawn here.
#include "demopictures.h"
#include "demosounds.h"
#include "demotable.h"
#include "pictures.h"
#include "playerdemo.h"
#include "speech.h"
#include "textfile.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Returns false so that a build step can report and give up in one return statement.
bool fail(const QString &message) {
    std::fprintf(stderr, "demo: %s\n", qPrintable(message));
    return false;
}

bool buildLessons(const QString &source, const QString &target) {
    const QDir lessons(source + QStringLiteral("/Progressions"));
    for (const QString &name : lessons.entryList({QStringLiteral("LEC_*.TXT")}, QDir::Files)) {
        const QStringList lines = TextFile::readLines(lessons.filePath(name));
        // The lines are read and joined again rather than copied, so the line ends and encoding in
        // the demo come from TextFile, not from the source file.
        if (!TextFile::write(target + QStringLiteral("/Progressions/") + name,
                             TextFile::joinLines(lines))) {
            return fail(QStringLiteral("cannot write the lesson ") + name);
        }
    }
    return true;
}

bool buildWords(const QString &source, const QString &target) {
    for (const QStringList &word : readDemoTable(source + QStringLiteral("/mots.tsv"))) {
        // Columns are file stem, spoken text and emoji: "chat", "le chat" and a cat make
        // bases/chat.jpg and bases/chat.mp3. value() gives an empty string for a missing column,
        // so a row without spoken text stops the build, as nothing can be synthesised from it.
        const QString stem = target + QStringLiteral("/bases/") + word.value(0);
        if (!DemoPictures::emojiPicture(word.value(2), QString())
                 .save(stem + QStringLiteral(".jpg"), "JPG", 90)) {
            return fail(QStringLiteral("cannot draw ") + word.value(0));
        }
        if (!DemoSounds::speak(word.value(1), stem + QStringLiteral(".mp3"))) {
            return fail(QStringLiteral("cannot speak ") + word.value(0));
        }
    }
    return true;
}

bool buildResources(const QString &source, const QString &target) {
    const QString folder = target + QStringLiteral("/Ressources/");
    for (const QStringList &sound : readDemoTable(source + QStringLiteral("/sons.tsv"))) {
        // The first column is a file name with its extension, which decides between wave and mp3;
        // the second is the sentence to say.
        if (!DemoSounds::speak(sound.value(1), folder + sound.value(0))) {
            return fail(QStringLiteral("cannot speak ") + sound.value(0));
        }
    }
    // Success: a bright rising arpeggio; failure: two low falling notes.
    if (!DemoSounds::tune({QStringLiteral("C5"), QStringLiteral("E5"), QStringLiteral("G5"),
                           QStringLiteral("C6")},
                          0.12, QStringLiteral("pluck"), folder + QStringLiteral("b_reussi.mp3")) ||
        !DemoSounds::tune({QStringLiteral("E3"), QStringLiteral("C3")}, 0.25,
                          QStringLiteral("triangle"), folder + QStringLiteral("b_echec.mp3"))) {
        return fail(QStringLiteral("cannot make the jingles"));
    }
    // The star pictures differ by the flag alone. The fox picture saved last is also the source of
    // the copy that buildTobrin() makes, so this step has to run before that one.
    return Pictures::star(true, 128).save(folder + QStringLiteral("etoile_ok.jpg"), "JPG", 90) &&
           Pictures::star(false, 128)
               .save(folder + QStringLiteral("etoile_sombre.jpg"), "JPG", 90) &&
           DemoPictures::emojiPicture(QStringLiteral("🦊"), QStringLiteral("Tobrin"))
               .scaled(360, 480, Qt::KeepAspectRatioByExpanding)
               .save(folder + QStringLiteral("tobrin.jpg"), "JPG", 90);
}

// Tobrin's demo folder: its settings, its picture and its sound effects.
bool buildTobrin(const QString &sources, const QString &demo) {
    // A folder beside tilvano, not inside it: demo is the output folder itself.
    const QString target = demo + QStringLiteral("/tobrin/");
    // mkpath() creates the missing parents too, so this one call also makes the folder for the
    // settings and the picture.
    QDir(target).mkpath(QStringLiteral("sons"));
    const QString settings = QStringLiteral("reglages.txt");
    const QStringList lines = TextFile::readLines(sources + QStringLiteral("/tobrin/") + settings);
    if (!TextFile::write(target + settings, TextFile::joinLines(lines))) {
        return fail(QStringLiteral("cannot write Tobrin's settings"));
    }
    const QString picture = target + QStringLiteral("tobrin.jpg");
    // QFile::copy() refuses to overwrite, so a picture left by an earlier build has to go first.
    // The result is ignored because on a first build there is nothing to remove.
    QFile::remove(picture);
    if (!QFile::copy(demo + QStringLiteral("/tilvano/Ressources/tobrin.jpg"), picture)) {
        return fail(QStringLiteral("cannot copy Tobrin's picture"));
    }
    // The die rolling, a step, and the fanfare of a success.
    const bool tuned =
        DemoSounds::tune({QStringLiteral("G4"), QStringLiteral("D5"), QStringLiteral("A4"),
                          QStringLiteral("E5"), QStringLiteral("B4")},
                         0.06, QStringLiteral("pluck"), target + QStringLiteral("sons/de.wav")) &&
        DemoSounds::tune({QStringLiteral("C6")}, 0.07, QStringLiteral("sine"),
                         target + QStringLiteral("sons/pas.wav")) &&
        DemoSounds::tune({QStringLiteral("C5"), QStringLiteral("E5"), QStringLiteral("G5"),
                          QStringLiteral("C6"), QStringLiteral("G5"), QStringLiteral("C6")},
                         0.14, QStringLiteral("pluck"),
                         target + QStringLiteral("sons/fanfare.wav"));
    // fail() returns false, so a failed tune both prints the message and makes the step fail.
    return tuned || fail(QStringLiteral("cannot make Tobrin's sounds"));
}

// A player's demo folder: its exercises, their scenes and voices, its own sounds.
bool buildPlayer(const QString &sources, const QString &demo, const QString &player) {
    // The player's name is used as the folder name on both sides: its sources under demo sources,
    // its result under the demo folder.
    return buildPlayerDemo(sources + u'/' + player, demo + u'/' + player) ||
           fail(QStringLiteral("cannot build the demo of ") + player);
}

} // namespace

int main(int argc, char *argv[]) {
    // Must exist before any picture is made, because Qt needs it to load fonts and draw text, even
    // into an image.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: demo_builder <demo sources> <demo folder> [player...]\n");
        // Exit codes: 2 for a wrong call, 1 for a failed build, 0 when everything was made.
        return 2;
    }
    const QString sources = QString::fromLocal8Bit(argv[1]);
    const QString source = sources + QStringLiteral("/tilvano");
    const QString target = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/tilvano");
    // The later steps open files by path and do not create these folders themselves. Bilans is
    // created although the three tilvano steps put nothing in it.
    for (const char *folder : {"Progressions", "bases", "Ressources", "Bilans"}) {
        QDir(target).mkpath(QLatin1String(folder));
    }
    // A trial synthesis of one letter, so that a missing voice is reported once and before any
    // file is written, instead of as a failure on the first word. It also loads the engine that
    // the later calls reuse.
    if (EspeakSpeech::synthesize(QStringLiteral("a")).isEmpty()) {
        std::fprintf(stderr, "demo: no French voice from espeak-ng\n");
        return 1;
    }
    // Each step runs only if those before it succeeded, and what they wrote stays on disk after a
    // failure.
    bool built = buildLessons(source, target) && buildWords(source, target) &&
                 buildResources(source, target);
    built = built && buildTobrin(sources, QString::fromLocal8Bit(argv[2]));
    // Player names start at the third argument; without any, the loop does not run. The first
    // player that fails ends it.
    for (int player = 3; built && player < argc; ++player) {
        built = buildPlayer(sources, QString::fromLocal8Bit(argv[2]),
                            QString::fromLocal8Bit(argv[player]));
    }
    return built ? 0 : 1;
}
