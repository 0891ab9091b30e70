#pragma once

#include "coreservices.h"

#include <memory>

class DocumentOpener;
class ProcessLauncher;
class SoundChannel;
class Speech;

// The one place that owns the program's platform services: its sound channel,
// speech, document opener and process launcher, beside the message boxes and
// random numbers of the core. Each is made on first use; tests install recorders
// in their place.
namespace Services {

SoundChannel &sound();
Speech &speech();
DocumentOpener &documents();
ProcessLauncher &processes();

void setSound(std::unique_ptr<SoundChannel> sound);
void setSpeech(std::unique_ptr<Speech> speech);
void setDocuments(std::unique_ptr<DocumentOpener> documents);
void setProcesses(std::unique_ptr<ProcessLauncher> processes);

// Releases every service (the media player before the application goes).
void shutDown();

} // namespace Services
