/*
 * Turns French text into a wave in memory and plays it on the sound channel. The engine is set up
 * once, on first use, and its sample rate is kept; each synthesis then gathers blocks of samples
 * through a callback into a local vector.
 */
#include "speech.h"

#include "soundchannel.h"
#include "wavefile.h"

#include <espeak-ng/speak_lib.h>
#include <vector>

namespace {

int sampleRate() {
    // Runs once: a failed setup is remembered as rate 0 and not tried again.
    static const int rate = [] {
        const int result = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (result <= 0 || espeak_SetVoiceByName("fr") != EE_OK) {
            return 0;
        }
        espeak_SetParameter(espeakRATE, 150, 0);
        return result;
    }();
    return rate;
}

int collect(short *samples, int count, espeak_EVENT *events) {
    if (samples != nullptr && count > 0 && events != nullptr) {
        auto *buffer = static_cast<std::vector<short> *>(events->user_data);
        buffer->insert(buffer->end(), samples, samples + count);
    }
    return 0;
}

} // namespace

EspeakSpeech::EspeakSpeech(SoundChannel &channel) : channel_(channel) {}

QByteArray EspeakSpeech::synthesize(const QString &text) {
    const int rate = sampleRate();
    if (rate == 0 || text.trimmed().isEmpty()) {
        return {};
    }
    std::vector<short> samples;
    espeak_SetSynthCallback(collect);
    const QByteArray utf8 = text.toUtf8();
    // Synchronous mode returns after the last callback, so the local vector outlives its use
    // through user_data. The size counts the closing zero byte.
    const espeak_ERROR result =
        espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, &samples);
    if (result != EE_OK || samples.empty()) {
        return {};
    }
    return WaveFile::of(samples, rate);
}

void EspeakSpeech::speak(const QString &text) {
    const QByteArray wave = synthesize(text);
    if (!wave.isEmpty()) {
        channel_.playWave(wave);
    }
}
