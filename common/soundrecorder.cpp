/*
 * Records from the default input into memory and hands the result back as a wave file. start()
 * opens an SDL device whose audio thread feeds collect(); stop() closes it and converts the
 * samples. That thread and the caller share the sample vector, hence the mutex, and a non-zero
 * device number means a recording is under way.
 */
#include "soundrecorder.h"

#include "wavefile.h"

#include <SDL2/SDL.h>

namespace {

// A microphone, not the silent stand-ins that SDL offers on a machine without
// sound ("dummy", "disk").
bool isRealDriver() {
    const char *driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && qstrcmp(driver, "dummy") != 0 && qstrcmp(driver, "disk") != 0;
}

} // namespace

SoundRecorder::~SoundRecorder() {
    stop();
}

bool SoundRecorder::start(QString *error) {
    stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = QStringLiteral("Le son de cet ordinateur ne répond pas.");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SoundRecorder::collect;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The system's default input: a microphone, or what the sound server names so.
    if (isRealDriver()) {
        device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    }
    if (device_ == 0) {
        // Balances the init above, since stop() returns early while device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        *error = QStringLiteral("Aucun micro n'est branché à cet ordinateur : importez un son "
                                "enregistré ailleurs.");
        return false;
    }
    {
        const std::lock_guard<std::mutex> guard(mutex_);
        samples_.clear();
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SoundRecorder::collect(void *recorder, unsigned char *stream, int length) {
    auto *self = static_cast<SoundRecorder *>(recorder);
    const auto *samples = reinterpret_cast<const short *>(stream);
    const std::size_t count = std::size_t(length) / sizeof(short);
    const std::lock_guard<std::mutex> guard(self->mutex_);
    // The size never passes 22050 * 30 = 661500 samples, so this unsigned subtraction cannot wrap;
    // once full, room is 0 and further sound is dropped.
    const std::size_t room = std::size_t(kRate) * kLongestSeconds - self->samples_.size();
    self->samples_.insert(self->samples_.end(), samples, samples + std::min(count, room));
}

QByteArray SoundRecorder::stop() {
    if (device_ == 0) {
        return {};
    }
    // Closing waits for a running callback, so it comes before the lock: with the mutex held,
    // collect() could block and closing with it.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const std::lock_guard<std::mutex> guard(mutex_);
    const bool heard = std::any_of(samples_.cbegin(), samples_.cend(),
                                   [](short sample) { return std::abs(int(sample)) > 328; });
    return heard ? WaveFile::of(samples_, kRate) : QByteArray();
}
