// Builds the demo program folder of Tilvano from the sources kept in demo/:
// lessons in Windows-1252 with CR LF, word pictures drawn from an emoji font,
// words and instructions spoken by espeak-ng and encoded by lame, jingles made
// by sox, star and mascot pictures drawn here.
#include "demopictures.h"
#include "demosounds.h"
#include "speech.h"
#include "textfile.h"

#include <cstdio>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

struct Row {
    QString name;
    QString spoken;
    QString shown;
};

QList<Row> readTable(const QString &path) {
    QList<Row> rows;
    for (const QString &line : TextFile::readLines(path)) {
        if (line.startsWith(u'#') || line.trimmed().isEmpty()) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        rows.append({fields.value(0), fields.value(1), fields.value(2)});
    }
    return rows;
}

bool fail(const QString &message) {
    std::fprintf(stderr, "demo: %s\n", qPrintable(message));
    return false;
}

bool buildLessons(const QString &source, const QString &target) {
    const QDir lessons(source + QStringLiteral("/Progressions"));
    for (const QString &name : lessons.entryList({QStringLiteral("LEC_*.TXT")}, QDir::Files)) {
        const QStringList lines = TextFile::readLines(lessons.filePath(name));
        if (!TextFile::write(target + QStringLiteral("/Progressions/") + name,
                             TextFile::joinLines(lines))) {
            return fail(QStringLiteral("cannot write the lesson ") + name);
        }
    }
    return true;
}

bool buildWords(const QString &source, const QString &target) {
    for (const Row &word : readTable(source + QStringLiteral("/mots.tsv"))) {
        const QString stem = target + QStringLiteral("/bases/") + word.name;
        if (!DemoPictures::emojiPicture(word.shown, QString())
                 .save(stem + QStringLiteral(".jpg"), "JPG", 90)) {
            return fail(QStringLiteral("cannot draw ") + word.name);
        }
        if (!DemoSounds::speak(word.spoken, stem + QStringLiteral(".mp3"))) {
            return fail(QStringLiteral("cannot speak ") + word.name);
        }
    }
    return true;
}

bool buildResources(const QString &source, const QString &target) {
    const QString folder = target + QStringLiteral("/Ressources/");
    for (const Row &sound : readTable(source + QStringLiteral("/sons.tsv"))) {
        if (!DemoSounds::speak(sound.spoken, folder + sound.name)) {
            return fail(QStringLiteral("cannot speak ") + sound.name);
        }
    }
    if (!DemoSounds::jingle(DemoSounds::Jingle::Success, folder + QStringLiteral("b_reussi.mp3")) ||
        !DemoSounds::jingle(DemoSounds::Jingle::Failure, folder + QStringLiteral("b_echec.mp3"))) {
        return fail(QStringLiteral("cannot make the jingles"));
    }
    return DemoPictures::star(true).save(folder + QStringLiteral("etoile_ok.jpg"), "JPG", 90) &&
           DemoPictures::star(false).save(folder + QStringLiteral("etoile_sombre.jpg"), "JPG",
                                          90) &&
           DemoPictures::emojiPicture(QStringLiteral("🦊"), QStringLiteral("Tobrin"))
               .scaled(360, 480, Qt::KeepAspectRatioByExpanding)
               .save(folder + QStringLiteral("tobrin.jpg"), "JPG", 90);
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: demo_builder <demo sources> <program folder>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/tilvano");
    const QString target = QString::fromLocal8Bit(argv[2]);
    for (const char *folder : {"Progressions", "bases", "Ressources", "Bilans"}) {
        QDir(target).mkpath(QLatin1String(folder));
    }
    if (EspeakSpeech::synthesize(QStringLiteral("a")).isEmpty()) {
        std::fprintf(stderr, "demo: no French voice from espeak-ng\n");
        return 1;
    }
    const bool built = buildLessons(source, target) && buildWords(source, target) &&
                       buildResources(source, target);
    return built ? 0 : 1;
}
