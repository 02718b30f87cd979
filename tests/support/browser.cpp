/*
 * Sends links of the listed schemes to this object's open method, found by its name, until the
 * destructor gives the schemes back.
 */
#include "support/browser.h"

#include <QDesktopServices>

namespace test {

namespace {
constexpr std::array schemes{"http", "https", "mailto", "bazaar", "myket", "file"};
}

Browser::Browser()
{
    for (const char *scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

Browser::~Browser()
{
    for (const char *scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace test
