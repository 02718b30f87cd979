/*
 * Holds the long-lived services as members of one struct and wires them together through their
 * default initializers. Construction follows declaration order and many initializers take earlier
 * members, so moving a line up can hand a service an object that is not built yet. Destruction
 * runs backwards, so a service goes before those it was given. The bundle near the end is what the
 * scenes receive.
 */
#pragma once

#include "app/options.h"
#include "core/account/applicationquit.h"
#include "core/account/basenotification.h"
#include "core/account/profilesync.h"
#include "core/keyboard/keysmanger.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/popupcanvas.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/ports.h"
#include "core/rest/apimanager.h"
#include "core/rest/signer.h"
#include "core/services.h"
#include "core/signin/googlesign.h"
#include "core/sound/audiomanager.h"
#include "core/state/player.h"
#include "core/state/recordchanges.h"
#include "platform/device/device.h"
#include "platform/device/gallery.h"
#include "platform/device/lifecycle.h"
#include "platform/device/preferences.h"
#include "platform/net/localserver.h"
#include "platform/net/pictures.h"
#include "platform/random.h"
#include "platform/stage/stage.h"
#include "ui/kit.h"

namespace app {

/// The one of each service, each after those that it needs.
struct Runtime {
    // The one member that the creator supplies: Runtime{options} is aggregate initialization, and
    // the other members use their own initializers. Adding a constructor or a private data member
    // would break that form.
    const Options options;

    platform::Scheduler scheduler{options.pace};
    platform::Random random{options.seed};
    platform::Preferences preferences{options.dataDirectory};
    platform::Device device{preferences};
    platform::Lifecycle lifecycle{scheduler};
    platform::HttpClient http{scheduler};
    platform::Pictures pictures{http, scheduler, options.dataDirectory};
    platform::Gallery gallery{options.pictureFolders, options.saveFolder};
    platform::SoundDevice sound{options.soundOutput};
    platform::Stage stage{scheduler};
    // Stays null when the options name a server. The helper reads options, http and scheduler, so
    // this must come after all three.
    std::unique_ptr<platform::LocalServer> localServer = startLocalServer();
    ui::Kit kit{pictures, scheduler};

    core::SaveSystem save{options.dataDirectory, options.settings};
    core::ServerLogic server;
    core::ServerClock clock{scheduler};
    core::Player player{save, server, clock};
    core::Signer signer{options.settings, server};
    // serverUrl() looks at localServer to decide between its address and the one in the options,
    // so localServer must already be set here.
    core::APIManager api{serverUrl(), options.settings, http, scheduler, signer, save.profile};
    core::ProfileSync sync{save, api, preferences, scheduler};
    core::AudioManager audio{sound, save.gameData};
    core::ToastCanvas toast{stage};
    core::PopUpCanvas popup{stage};
    core::BusyOverlay busy{stage};
    core::KeysManger keyboard{stage, save, audio, toast};
    // The local identity is given the stage, the keyboard and the api, which is why the choice
    // waits until this point.
    std::unique_ptr<platform::IdentityProvider> identity = chooseIdentityProvider();
    core::GoogleSign google{*identity, scheduler};
    core::BaseNotification reminder{scheduler, random};
    core::RecordChanges changes;
    core::Ports ports;

    // The arguments are positional, so a service added to core::Services must be added at the
    // matching place here.
    core::Services services{options.settings,
                            options.dataDirectory,
                            scheduler,
                            random,
                            preferences,
                            device,
                            lifecycle,
                            http,
                            pictures,
                            gallery,
                            sound,
                            stage,
                            save,
                            server,
                            clock,
                            signer,
                            api,
                            sync,
                            google,
                            audio,
                            toast,
                            popup,
                            busy,
                            keyboard,
                            changes,
                            ports};
    // Takes the whole bundle, so it follows it.
    core::ApplicationQuit applicationQuit{services};

private:
    std::unique_ptr<platform::LocalServer> startLocalServer();
    QString serverUrl() const;
    std::unique_ptr<platform::IdentityProvider> chooseIdentityProvider();
};

} // namespace app
