/*
 * Plays one decoded sound at a time through an SDL callback. start() swaps the sound in under the
 * device's lock, the output's thread copies it out buffer by buffer, and once it is used up a
 * queued call brings the end back to the object's thread, where finished() waits for the due time
 * and emits ended. The generation number, raised by each start and stop, tells an end report
 * whether its sound is still the current one.
 */
#include "sdlsoundchannel.h"

#include "logging.h"

#include <algorithm>
#include <QTimer>
#include <SDL2/SDL.h>

namespace {

constexpr Uint16 kBufferFrames = 256; // 5.3 ms at 48 kHz
// The output's own delay: its buffer and the server's, about two buffers.
constexpr auto kOutputDelay = std::chrono::microseconds(2 * 1000000 * kBufferFrames / 48000);

SDL_AudioDeviceID openDevice(SDL_AudioCallback callback, void *user) {
    SDL_AudioSpec wanted{};
    wanted.freq = PcmSound::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = PcmSound::kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = callback;
    wanted.userdata = user;
    SDL_AudioSpec obtained{};
    // No change of format is allowed, so SDL converts for the device and the callback can count on
    // stereo floats at kRate.
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
}

} // namespace

SdlSoundChannel::SdlSoundChannel() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Lecture");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = openDevice(&SdlSoundChannel::fill, this);
    }
    if (device_ == 0) {
        // No sound device: the silent output plays in real time all the same.
        qCWarning(lcSound).noquote()
            << "aucune sortie son :" << SDL_GetError() << "- les sons seront muets";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL picks its driver at initialisation, hence the quit just before. The override
        // priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            device_ = openDevice(&SdlSoundChannel::fill, this);
        }
    }
    if (device_ != 0) {
        driver_ = QString::fromUtf8(SDL_GetCurrentAudioDriver());
        SDL_PauseAudioDevice(device_, 0);
    }
}

SdlSoundChannel::~SdlSoundChannel() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundChannel::fill(void *channel, unsigned char *stream, int length) {
    static_cast<SdlSoundChannel *>(channel)->fillFrames(
        reinterpret_cast<float *>(stream), length / int(sizeof(float) * PcmSound::kChannels));
}

void SdlSoundChannel::fillFrames(float *out, int frames) {
    // SDL does not clear the buffer, so silence goes in first; it covers idle times and the rest
    // of a sound's last buffer.
    std::fill(out, out + std::ptrdiff_t(frames) * PcmSound::kChannels, 0.0F);
    if (!current_) {
        return;
    }
    const qint64 total = current_->frames();
    if (position_ >= total) {
        // The output has taken the last samples: the sound has ended.
        if (!endReported_) {
            // Keeps the callbacks that come before finished() has run from queuing the end again.
            endReported_ = true;
            const quint64 generation = generation_;
            QMetaObject::invokeMethod(
                this, [this, generation] { finished(generation); }, Qt::QueuedConnection);
        }
        return;
    }
    // With 600 frames in all and 512 played, a buffer of 256 takes 88 and stays silent for the
    // rest; the next callback reports the end.
    const qint64 count = std::min<qint64>(frames, total - position_);
    const float left = leftGain_;
    const float right = rightGain_;
    const float *from = current_->samples.data() + position_ * PcmSound::kChannels;
    for (qint64 i = 0; i < count; ++i) {
        out[2 * i] = from[2 * i] * left;
        out[2 * i + 1] = from[2 * i + 1] * right;
    }
    position_ += count;
}

bool SdlSoundChannel::start(std::shared_ptr<const PcmSound> sound) {
    if (!sound || device_ == 0) {
        return false;
    }
    // One second of sound, 48000 frames, is due in 1010666 microseconds, 10666 of them for the
    // output's delay.
    endDue_ = std::chrono::steady_clock::now() + kOutputDelay +
              std::chrono::microseconds(sound->frames() * 1000000 / PcmSound::kRate);
    SDL_LockAudioDevice(device_);
    // The sound it replaces is let go after the lock, not while the output waits.
    sound.swap(current_);
    position_ = 0;
    ++generation_;
    endReported_ = false;
    SDL_UnlockAudioDevice(device_);
    Q_EMIT started();
    return true;
}

void SdlSoundChannel::finished(quint64 generation) {
    if (device_ == 0) {
        return;
    }
    // The output may take the samples ahead of time: the sound is heard to its end.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(endDue_ - std::chrono::steady_clock::now());
    // A timer that fires early comes back here and waits again.
    if (left.count() > 0) {
        QTimer::singleShot(left, this, [this, generation] { finished(generation); });
        return;
    }
    SDL_LockAudioDevice(device_);
    const bool same = generation == generation_;
    std::shared_ptr<const PcmSound> done;
    if (same) {
        done.swap(current_);
    }
    SDL_UnlockAudioDevice(device_);
    if (same) {
        Q_EMIT ended();
    }
}

bool SdlSoundChannel::isPlaying() const {
    if (device_ == 0) {
        return false;
    }
    SDL_LockAudioDevice(device_);
    // current_ stays set until finished() clears it, so this remains true while the last samples
    // are still being heard.
    const bool playing = current_ != nullptr;
    SDL_UnlockAudioDevice(device_);
    return playing;
}

void SdlSoundChannel::prepare(const QString &path) {
    cache_.prefetch(path);
}

void SdlSoundChannel::stopSound() {
    if (device_ == 0) {
        return;
    }
    std::shared_ptr<const PcmSound> stopped;
    SDL_LockAudioDevice(device_);
    stopped.swap(current_);
    // Makes an end report already queued for this sound stale, so that ended is not emitted twice.
    ++generation_;
    endReported_ = true;
    SDL_UnlockAudioDevice(device_);
    if (stopped) {
        Q_EMIT ended();
    }
}

bool SdlSoundChannel::startFile(const QString &path) {
    return start(cache_.get(path));
}

bool SdlSoundChannel::startWave(const QByteArray &wave) {
    return start(PcmSound::decodeWave(wave));
}

void SdlSoundChannel::applyVolume(int left, int right) {
    // Written without the device's lock, hence atomic; the output reads each gain once per buffer,
    // so a change is heard from the next one.
    leftGain_ = float(left) / 100.0F;
    rightGain_ = float(right) / 100.0F;
}
