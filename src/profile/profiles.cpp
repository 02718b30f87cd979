/*
 * Builds and owns the profile's controllers behind a private struct, which keeps their headers out
 * of profiles.h.
 */
#include "profile/profiles.h"

#include "profile/admin/adminconsole.h"
#include "profile/own/profilemanager.h"

namespace profile {

struct Profiles::Screens {
    core::Services &services;
    menu::MenuCanvasTransition &menu;

    // Must stay above own, whose initialiser takes a reference to it.
    PhotoEditor photo{services, menu};
    ProfileManager own{services, menu, photo};
    AdminConsole console{services, menu};
};

Profiles::Profiles(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_screens(new Screens{services, menu})
{
}

// Defined here because unique_ptr needs the complete Screens to delete it.
Profiles::~Profiles() = default;

} // namespace profile
