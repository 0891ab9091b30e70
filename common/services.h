#pragma once

#include <memory>

class Dialogs;
class DocumentOpener;
class ProcessLauncher;
class RandomSource;
class SoundChannel;
class Speech;

// The one place that owns the program's platform services: its sound channel,
// speech, document opener, process launcher, message boxes and random numbers.
// Each is made on first use; tests install recorders in their place.
namespace Services {

SoundChannel &sound();
Speech &speech();
DocumentOpener &documents();
ProcessLauncher &processes();
Dialogs &dialogs();
RandomSource &random();

void setSound(std::unique_ptr<SoundChannel> sound);
void setSpeech(std::unique_ptr<Speech> speech);
void setDocuments(std::unique_ptr<DocumentOpener> documents);
void setProcesses(std::unique_ptr<ProcessLauncher> processes);
void setDialogs(std::unique_ptr<Dialogs> dialogs);

// Releases every service (the media player before the application goes).
void shutDown();

} // namespace Services
