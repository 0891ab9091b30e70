/*
 * Makes one sound file in a target folder in three ways: speech from a written text, a microphone
 * recording or an imported file. `setTarget` gives the folder and the stem from which the paths
 * are built. A success emits `made` with the bare file name, and a failure shows a warning
 * instead. Recording takes two toggles of one button, with `recorder_` holding the sound between
 * them.
 */
#include "instructionsound.h"

#include "roomdialogs.h"
#include "wordmedia.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

namespace {

const QString kRecord = QStringLiteral("Enregistrer au micro");

} // namespace

InstructionSound::InstructionSound(std::function<QString()> writtenText, QWidget *parent)
    : QWidget(parent), writtenText_(std::move(writtenText)),
      speak_(new QPushButton(QIcon::fromTheme(QStringLiteral("audio-volume-high")),
                             QStringLiteral("Faire dire"), this)),
      record_(new QPushButton(QIcon::fromTheme(QStringLiteral("media-record")), kRecord, this)),
      import_(new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")),
                              QStringLiteral("Choisir un son…"), this)) {
    speak_->setObjectName(QStringLiteral("btn_faire_dire"));
    speak_->setToolTip(QStringLiteral("La voix française dit la consigne écrite."));
    record_->setObjectName(QStringLiteral("btn_enregistrer_consigne"));
    record_->setCheckable(true);
    record_->setToolTip(QStringLiteral("Un clic pour commencer à dire la consigne, un autre "
                                       "pour arrêter."));
    import_->setObjectName(QStringLiteral("btn_choisir_son"));
    // Two rows: the side panel of the room stays narrow enough for 1280 pixels.
    auto *rows = new QGridLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(speak_, 0, 0);
    rows->addWidget(record_, 0, 1);
    rows->addWidget(import_, 1, 0);
    rows->setColumnStretch(2, 1);
    connect(speak_, &QPushButton::clicked, this, &InstructionSound::speak);
    connect(record_, &QPushButton::toggled, this, &InstructionSound::record);
    connect(import_, &QPushButton::clicked, this, &InstructionSound::import);
    // Without a folder the three buttons start disabled, until `setTarget` is given one.
    setTarget(QString(), QString());
}

void InstructionSound::setTarget(const QString &folder, const QString &stem) {
    folder_ = folder;
    stem_ = stem;
    for (QPushButton *button : {speak_, import_}) {
        button->setEnabled(!folder_.isEmpty());
    }
    // Stays enabled during a recording even if the folder becomes empty, since the second click on
    // this button is what stops the recorder.
    record_->setEnabled(!folder_.isEmpty() || recorder_.isRecording());
}

// The stem "fruits_consigne01" with "wav" gives "fruits_consigne01.wav". This bare name is what
// `made` carries, while `pathFor` puts the folder before it.
QString InstructionSound::nameFor(const QString &extension) const {
    return stem_ + u'.' + extension;
}

QString InstructionSound::pathFor(const QString &extension) const {
    return QDir(folder_).filePath(nameFor(extension));
}

void InstructionSound::warn(const QString &text) {
    RoomDialogs::warn(this, QStringLiteral("Consigne dite"), text);
}

void InstructionSound::speak() {
    // The text is asked for at the moment of the click, so the voice says what is written now, not
    // what was there when the buttons were built.
    const QString text = writtenText_().trimmed();
    if (text.isEmpty()) {
        warn(QStringLiteral("Écrivez d'abord la consigne que la voix dira."));
        return;
    }
    QString error;
    if (!WordMedia::speak(text, pathFor(QStringLiteral("wav")), &error)) {
        warn(error);
        return;
    }
    Q_EMIT made(nameFor(QStringLiteral("wav")));
}

void InstructionSound::record(bool start) {
    if (start) {
        QString error;
        if (folder_.isEmpty() || !recorder_.start(&error)) {
            // With signals on, unchecking the button would call `record(false)`, which would stop
            // a recording that never began and warn that nothing was heard.
            const QSignalBlocker quiet(record_);
            record_->setChecked(false);
            // Without a folder the recorder is not even tried, so the error is empty and no
            // warning appears.
            if (!error.isEmpty()) {
                warn(error);
            }
            return;
        }
        record_->setText(QStringLiteral("Arrêter l'enregistrement"));
        return;
    }
    record_->setText(kRecord);
    const QByteArray wave = recorder_.stop();
    QString error;
    if (wave.isEmpty()) {
        warn(QStringLiteral("Le micro n'a rien entendu : rien n'est enregistré."));
    } else if (!WordMedia::saveWave(wave, pathFor(QStringLiteral("wav")), &error)) {
        warn(error);
    } else {
        Q_EMIT made(nameFor(QStringLiteral("wav")));
    }
}

void InstructionSound::import() {
    auto *dialog = new QFileDialog(this, QStringLiteral("La consigne dite"), QDir::homePath(),
                                   QStringLiteral("Sons (*.mp3 *.wav *.MP3 *.WAV)"));
    // `open` returns at once, so the dialog has to delete itself when it closes, and the import
    // happens in the handler. A cancelled dialog emits no `fileSelected` and leaves everything as
    // it was.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &source) {
        // Kept in its own kind: an mp3 stays an mp3, a wave file is written as one.
        const QString extension = QFileInfo(source).suffix().toLower() == u"mp3"
                                      ? QStringLiteral("mp3")
                                      : QStringLiteral("wav");
        QString error;
        if (!WordMedia::importSound(source, pathFor(extension), &error)) {
            warn(error);
            return;
        }
        Q_EMIT made(nameFor(extension));
    });
    dialog->open();
}
