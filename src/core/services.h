/*
 * Bundles references to the run's shared objects, so that a class can take one parameter in place
 * of a long list. The service types are only declared ahead, which keeps this header light: code
 * that calls a service has to include that service's own header.
 */
#pragma once

#include <QString>

namespace wire {
struct Settings;
}

namespace platform {
class Device;
class Gallery;
class HttpClient;
class Lifecycle;
class Pictures;
class Preferences;
class Random;
class Scheduler;
class SoundDevice;
class Stage;
} // namespace platform

namespace core {

class APIManager;
class AudioManager;
class BusyOverlay;
class GoogleSign;
class KeysManger;
class PopUpCanvas;
class ProfileSync;
class RecordChanges;
class SaveSystem;
class ServerClock;
class Signer;
class ToastCanvas;
struct Ports;
struct ServerLogic;

/// The services that last for the whole run. app/ owns them, and a controller gets them in its constructor.
struct Services {
    // Being references, the members must all be bound when the struct is created and can't be
    // pointed at another object later. An object may be bound before its constructor has run, but
    // must not be used until then.
    const wire::Settings &settings;
    const QString &dataDirectory;

    platform::Scheduler &scheduler;
    platform::Random &random;
    platform::Preferences &preferences;
    platform::Device &device;
    platform::Lifecycle &lifecycle;
    platform::HttpClient &http;
    platform::Pictures &pictures;
    const platform::Gallery &gallery;
    platform::SoundDevice &sound;
    platform::Stage &stage;

    SaveSystem &save;
    ServerLogic &server;
    ServerClock &clock;
    Signer &signer;
    APIManager &api;
    ProfileSync &sync;
    GoogleSign &google;
    AudioManager &audio;
    ToastCanvas &toast;
    PopUpCanvas &popup;
    BusyOverlay &busy;
    KeysManger &keyboard;
    RecordChanges &changes;

    Ports &ports;
};

} // namespace core
