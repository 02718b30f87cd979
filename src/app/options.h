#pragma once

#include "platform/async/scheduler.h"
#include "platform/sound/sounddevice.h"
#include "wire/settings.h"

#include <QStringList>

#include <random>

namespace app {

struct Options {
    QString dataDirectory;
    QString serverUrl;          ///< Empty for the local server.
    QStringList pictureFolders; ///< Where the photo picker looks.
    QString saveFolder;         ///< Where a photo that the player saves goes.
    wire::Settings settings;

    // What tests take into their own hands.
    std::uint32_t seed = std::random_device()();
    platform::Scheduler::Pace pace = platform::Scheduler::Pace::RealTime;
    platform::SoundDevice::Output soundOutput = platform::SoundDevice::Output::Speakers;
};

} // namespace app
