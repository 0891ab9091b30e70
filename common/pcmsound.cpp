#include "pcmsound.h"

#include "fileservices.h"
#include "logging.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mpg123.h>
#include <QFile>
#include <QFileInfo>
#include <SDL2/SDL_audio.h>
#include <sndfile.h>

namespace {

// libsndfile's reading of a wave held in memory.
struct MemoryFile {
    const QByteArray &bytes;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void *user) {
    return static_cast<MemoryFile *>(user)->bytes.size();
}

sf_count_t memorySeek(sf_count_t offset, int whence, void *user) {
    auto *file = static_cast<MemoryFile *>(user);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? file->at
                                                 : file->bytes.size();
    file->at = std::clamp<sf_count_t>(base + offset, 0, file->bytes.size());
    return file->at;
}

sf_count_t memoryRead(void *buffer, sf_count_t count, void *user) {
    auto *file = static_cast<MemoryFile *>(user);
    const sf_count_t available = std::min<sf_count_t>(count, file->bytes.size() - file->at);
    std::memcpy(buffer, file->bytes.constData() + file->at, static_cast<std::size_t>(available));
    file->at += available;
    return available;
}

sf_count_t memoryWrite(const void *, sf_count_t, void *) {
    return 0;
}

sf_count_t memoryTell(void *user) {
    return static_cast<MemoryFile *>(user)->at;
}

// The samples, interleaved, converted to the output's rate and channels.
std::shared_ptr<const PcmSound> convert(const std::vector<float> &read, int channels, int rate) {
    if (read.empty() || channels < 1 || channels > 8 || rate < 1) {
        return nullptr;
    }
    SDL_AudioStream *stream = SDL_NewAudioStream(AUDIO_F32SYS, Uint8(channels), rate, AUDIO_F32SYS,
                                                 PcmSound::kChannels, PcmSound::kRate);
    if (stream == nullptr) {
        return nullptr;
    }
    // The converter holds back the last samples of its input: silence behind the
    // sound brings them out, and the result is cut to the sound's own length.
    const qint64 frames = qint64(read.size()) / channels;
    const auto expected = std::size_t(frames * PcmSound::kRate / rate) * PcmSound::kChannels;
    const std::vector<float> silence(std::size_t(channels) * 4096, 0.0F);
    auto sound = std::make_shared<PcmSound>();
    if (SDL_AudioStreamPut(stream, read.data(), int(read.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamPut(stream, silence.data(), int(silence.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        sound->samples.resize(std::size_t(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got = SDL_AudioStreamGet(stream, sound->samples.data(),
                                           int(sound->samples.size() * sizeof(float)));
        sound->samples.resize(std::min(std::size_t(std::max(got, 0)) / sizeof(float), expected));
    }
    SDL_FreeAudioStream(stream);
    if (sound->samples.empty()) {
        return nullptr;
    }
    return sound;
}

// The frames kept of a sound at this rate: its first kLongestSeconds.
qint64 framesKept(long rate) {
    return qint64(std::max(rate, 1L)) * PcmSound::kLongestSeconds;
}

void sayCut(const QString &what) {
    qCWarning(lcSound).noquote() << "son coupé après" << PcmSound::kLongestSeconds << "s :" << what;
}

// The frames of a file that libsndfile reads (wave and the like), up to the
// longest a sound may last: its header says how long it is, and the reading stops
// there whatever it says.
std::shared_ptr<const PcmSound> decodeSndfile(SNDFILE *file, const SF_INFO &info,
                                              const QString &what) {
    if (file == nullptr) {
        return nullptr;
    }
    std::vector<float> read;
    const int channels = std::max(info.channels, 1);
    const qint64 kept = framesKept(info.samplerate);
    if (info.frames > kept) {
        sayCut(what);
    }
    std::vector<float> block(std::size_t(4096) * std::size_t(channels));
    for (qint64 done = 0; done < kept;) {
        const sf_count_t frames =
            sf_readf_float(file, block.data(), std::min<sf_count_t>(4096, kept - done));
        if (frames <= 0) {
            break;
        }
        done += frames;
        read.insert(read.end(), block.begin(), block.begin() + frames * channels);
    }
    sf_close(file);
    return convert(read, info.channels, info.samplerate);
}

// An mp3 begins with its encoder's delay: 576 samples of LAME's and 529 of the
// decoder's, about 50 ms at 22 kHz. A file whose tag says so is trimmed by the
// decoder; where the tag is missing (small files at a low rate have none) or was
// not read, the usual delay is taken away when the sound's onset comes where the
// delay ends, with nothing but quiet before the encoder's pre-echo (which can be
// loud before a harsh onset).
void dropEncoderDelay(std::vector<float> &samples, int channels) {
    constexpr std::size_t kLameDelay = 576 + 529;
    constexpr std::size_t kOnsetSlack = 8; // the sound may begin a few samples early
    constexpr std::size_t kGranule = 576;  // the encoder's pre-echo comes at most this early
    const auto frames = std::size_t(std::max(channels, 1));
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // The sound's onset: its first sample at a fifth of its peak.
    const auto loud = std::find_if(samples.begin(), samples.end(),
                                   [peak](float sample) { return std::abs(sample) >= peak / 5; });
    const std::size_t onset = std::size_t(loud - samples.begin()) / frames;
    if (onset < kLameDelay - kGranule || onset > kLameDelay + kOnsetSlack) {
        return;
    }
    // Before the encoder's pre-echo, nothing but the quiet of its delay.
    const std::size_t quiet = (kLameDelay - kGranule) * frames;
    const float noise = std::max(0.02F, peak / 20);
    if (std::all_of(samples.begin(), samples.begin() + std::ptrdiff_t(quiet),
                    [noise](float sample) { return std::abs(sample) < noise; })) {
        samples.erase(samples.begin(), samples.begin() + std::ptrdiff_t(std::min(
                                                             samples.size(), kLameDelay * frames)));
    }
}

// An mp3 file, without the silence that its encoder put at its head and tail,
// so that a word starts as soon as it is played.
std::shared_ptr<const PcmSound> decodeMpeg(const QString &path) {
    static const int initialised = mpg123_init();
    if (initialised != MPG123_OK) {
        return nullptr;
    }
    int error = 0;
    mpg123_handle *decoder = mpg123_new(nullptr, &error);
    if (decoder == nullptr) {
        return nullptr;
    }
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    mpg123_format_none(decoder);
    const long *rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(decoder, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    std::vector<float> read;
    if (mpg123_open(decoder, QFile::encodeName(path).constData()) == MPG123_OK &&
        mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK) {
        std::vector<float> block(8192);
        // Counted while decoding: an mp3's header does not always say its length.
        const auto kept = std::size_t(framesKept(rate)) * std::size_t(std::max(channels, 1));
        for (;;) {
            std::size_t done = 0;
            const int result =
                mpg123_read(decoder, block.data(), block.size() * sizeof(float), &done);
            read.insert(read.end(), block.begin(), block.begin() + done / sizeof(float));
            if (read.size() >= kept) {
                read.resize(kept);
                sayCut(path);
                break;
            }
            if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
                break;
            }
        }
        // Whether or not the decoder read the tag that names the delay: a head as
        // quiet as the encoder's delay is dropped all the same.
        dropEncoderDelay(read, channels);
        mpg123_close(decoder);
    }
    mpg123_delete(decoder);
    return convert(read, channels, int(rate));
}

// MPEG audio begins with an ID3 tag or a frame's sync bits, whatever the file's name.
bool isMpeg(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(3);
    return head.startsWith("ID3") ||
           (head.size() >= 2 && uchar(head.at(0)) == 0xFF && (uchar(head.at(1)) & 0xE0) == 0xE0);
}

} // namespace

std::shared_ptr<const PcmSound> PcmSound::decodeFile(const QString &path) {
    const QString refused = refusedFile(path, FileLimits::kSound);
    if (!refused.isEmpty()) {
        if (QFileInfo::exists(path)) {
            qCWarning(lcSound).noquote() << "son refusé :" << path << "-" << refused;
        }
        return nullptr;
    }
    if (isMpeg(path)) {
        return decodeMpeg(path);
    }
    SF_INFO info{};
    return decodeSndfile(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info), info, path);
}

bool PcmSound::isSound(const QString &path) {
    if (!refusedFile(path, FileLimits::kSound).isEmpty()) {
        return false;
    }
    if (isMpeg(path)) {
        return true;
    }
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file == nullptr) {
        return false;
    }
    sf_close(file);
    return info.frames > 0 && info.channels > 0;
}

std::shared_ptr<const PcmSound> PcmSound::decodeWave(const QByteArray &wave) {
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile memory{wave};
    SF_INFO info{};
    return decodeSndfile(sf_open_virtual(&io, SFM_READ, &info, &memory), info,
                         QStringLiteral("la voix"));
}
