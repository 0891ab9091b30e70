/*
 * Plays files and in-memory waves through one media player, which ensurePlayer() creates when
 * needed and replaces after an error. Both start methods load a source and hand over to
 * startPlayer(); the player's own signals then become started() and ended().
 */
#include "mediasoundchannel.h"

#include "fileservices.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

MediaSoundChannel::MediaSoundChannel() = default;

MediaSoundChannel::~MediaSoundChannel() {
    if (player_) {
        // Disconnected first, or stop() would still emit ended() from an object being destroyed.
        player_->disconnect(this);
        player_->stop();
    }
}

void MediaSoundChannel::warmUp() {
    ensurePlayer();
}

void MediaSoundChannel::ensurePlayer() {
    if (player_ && broken_) {
        player_->disconnect(this);
        // Deleted from the event loop, not at once: this may be reached while the old player is
        // still emitting a signal.
        player_.release()->deleteLater();
        output_.release()->deleteLater();
        broken_ = false;
    }
    if (player_) {
        return;
    }
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(volume_);
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this,
            &MediaSoundChannel::reportStart);
    connect(player_.get(), &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                if (state == QMediaPlayer::StoppedState) {
                    Q_EMIT ended();
                } else {
                    reportStart();
                }
            });
    connect(player_.get(), &QMediaPlayer::errorOccurred, this, [this] {
        // The failed pipeline may still report errors later: the next sound gets a
        // fresh player, so that they cannot stop it.
        broken_ = true;
        // The next player has no source yet: with the path forgotten, the same file is loaded
        // again.
        currentPath_.clear();
        player_->stop();
        Q_EMIT ended();
    });
}

bool MediaSoundChannel::isPlaying() const {
    // A broken player counts as silent, whatever state it still reports.
    return player_ && !broken_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

void MediaSoundChannel::stopSound() {
    if (player_) {
        player_->stop();
    }
}

bool MediaSoundChannel::startFile(const QString &path) {
    if (!FichierExiste(path)) {
        return false;
    }
    ensurePlayer();
    if (path != currentPath_) {
        // A source already loaded is replayed without decoding it again.
        currentPath_ = path;
        player_->setSource(QUrl::fromLocalFile(path));
    }
    startPlayer();
    return true;
}

bool MediaSoundChannel::startWave(const QByteArray &wave) {
    ensurePlayer();
    // The player is about to lose its file, so startFile() must not take the same path for one
    // already loaded.
    currentPath_.clear();
    // The player lets go of the buffer before its content changes; QBuffer refuses new data while
    // open, hence the close.
    player_->setSource(QUrl());
    wave_.close();
    wave_.setData(wave);
    wave_.open(QIODevice::ReadOnly);
    player_->setSourceDevice(&wave_, QUrl(QStringLiteral("speech.wav")));
    startPlayer();
    return true;
}

void MediaSoundChannel::startPlayer() {
    startReported_ = false;
    player_->setPosition(0);
    player_->play();
    reportStart();
}

// Called from both player signals and from startPlayer(), since loading and playing may come in
// either order; the flag keeps started() to one per sound.
void MediaSoundChannel::reportStart() {
    const auto status = player_->mediaStatus();
    const bool ready = status == QMediaPlayer::LoadedMedia ||
                       status == QMediaPlayer::BufferedMedia ||
                       status == QMediaPlayer::BufferingMedia;
    if (!startReported_ && ready && player_->playbackState() == QMediaPlayer::PlayingState) {
        startReported_ = true;
        Q_EMIT started();
    }
}

void MediaSoundChannel::applyVolume(int left, int right) {
    // Qt's audio output has one volume: the louder channel sets it.
    volume_ = static_cast<float>(std::max(left, right)) / 100.0F;
    if (output_) {
        output_->setVolume(volume_);
    }
}
