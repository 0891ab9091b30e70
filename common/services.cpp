/*
 * Holds the services in one registry and hands out references to them. An empty slot is filled
 * with the real implementation when asked for, and a setter destroys what it replaces, so a
 * reference must not be kept across a set or a shutdown.
 */
#include "services.h"

#include "dialogs.h"
#include "documents.h"
#include "processes.h"
#include "sdlsoundchannel.h"
#include "speech.h"

namespace {

struct Registry {
    std::unique_ptr<SoundChannel> sound;
    std::unique_ptr<Speech> speech;
    std::unique_ptr<DocumentOpener> documents;
    std::unique_ptr<ProcessLauncher> processes;
};

Registry &registry() {
    static Registry instance;
    return instance;
}

template <typename Service, typename Default> Service &orDefault(std::unique_ptr<Service> &slot) {
    if (!slot) {
        slot = std::make_unique<Default>();
    }
    return *slot;
}

} // namespace

namespace Services {

SoundChannel &sound() {
    return orDefault<SoundChannel, SdlSoundChannel>(registry().sound);
}

Speech &speech() {
    auto &slot = registry().speech;
    if (!slot) {
        // Made here rather than by orDefault, since it takes the channel; this creates the sound
        // service too if needed.
        slot = std::make_unique<EspeakSpeech>(sound());
    }
    return *slot;
}

DocumentOpener &documents() {
    return orDefault<DocumentOpener, DesktopDocumentOpener>(registry().documents);
}

ProcessLauncher &processes() {
    return orDefault<ProcessLauncher, ChildProcessLauncher>(registry().processes);
}

void setSound(std::unique_ptr<SoundChannel> sound) {
    // Speech is built on the channel, so it goes first and is made again on the new one. One
    // installed with setSpeech goes too: set the sound before it.
    registry().speech.reset();
    registry().sound = std::move(sound);
}
void setSpeech(std::unique_ptr<Speech> speech) {
    registry().speech = std::move(speech);
}
void setDocuments(std::unique_ptr<DocumentOpener> documents) {
    registry().documents = std::move(documents);
}
void setProcesses(std::unique_ptr<ProcessLauncher> processes) {
    registry().processes = std::move(processes);
}

void shutDown() {
    Registry &r = registry();
    // Speech goes before the channel it was given.
    r.speech.reset();
    r.sound.reset();
    r.documents.reset();
    r.processes.reset();
    setDialogs(nullptr);
}

} // namespace Services
