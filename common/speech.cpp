#include "speech.h"

#include "soundchannel.h"

#include <espeak-ng/speak_lib.h>
#include <QtEndian>
#include <vector>

namespace {

int sampleRate() {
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

void appendLE32(QByteArray &bytes, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void appendLE16(QByteArray &bytes, quint16 value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

QByteArray waveFile(const std::vector<short> &samples, int rate) {
    const auto dataSize = static_cast<quint32>(samples.size() * sizeof(short));
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(44 + dataSize));
    bytes.append("RIFF");
    appendLE32(bytes, 36 + dataSize);
    bytes.append("WAVEfmt ");
    appendLE32(bytes, 16);
    appendLE16(bytes, 1);
    appendLE16(bytes, 1);
    appendLE32(bytes, static_cast<quint32>(rate));
    appendLE32(bytes, static_cast<quint32>(rate) * 2);
    appendLE16(bytes, 2);
    appendLE16(bytes, 16);
    bytes.append("data");
    appendLE32(bytes, dataSize);
    for (short sample : samples) {
        appendLE16(bytes, static_cast<quint16>(sample));
    }
    return bytes;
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
    const espeak_ERROR result =
        espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, &samples);
    if (result != EE_OK || samples.empty()) {
        return {};
    }
    return waveFile(samples, rate);
}

void EspeakSpeech::speak(const QString &text) {
    const QByteArray wave = synthesize(text);
    if (!wave.isEmpty()) {
        channel_.playWave(wave);
    }
}
