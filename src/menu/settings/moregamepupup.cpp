/*
 * Picks the list and link for the current store once, in the constructor, and serves them to QML
 * from then on. Automatic scrolling ends through an event filter on the whole application: the
 * first press anywhere clears isAutoScroll, removes the filter and tells QML.
 */
#include "menu/settings/moregamepupup.h"

#include "core/rest/apimanager.h"
#include "platform/content.h"
#include "platform/device/links.h"
#include "wire/settings.h"

#include <QCoreApplication>

namespace menu {

namespace {

// The member names are the keys of the lists in the JSON table.
struct MoreGameLists {
    QList<MoreGameData> bazaar;
    QList<MoreGameData> myket;
    QList<MoreGameData> playstore;
    WIRE_RECORD(bazaar, myket, playstore)
};

} // namespace

MoreGamePupUp::MoreGamePupUp(const core::Services &services)
{
    using core::Market;
    const auto lists = platform::loadContent<MoreGameLists>("tables/more_games.json");
    const wire::Settings &settings = services.settings;
    // Each entry leads to the maker's page in the store in use, which lists them all.
    switch (services.api.market) {
    case Market::Bazaar:
    case Market::Direct:
        moreGameData = lists.bazaar;
        moreGameUrl = QString::fromStdString(settings.bazaarDeveloperUrl);
        break;
    case Market::Myket:
        moreGameData = lists.myket;
        moreGameUrl = QString::fromStdString(settings.myketDeveloperUrl);
        break;
    // No link is set here, so moreGameUrl stays empty and OnGameClick() does nothing.
    case Market::playstore:
        moreGameData = lists.playstore;
        break;
    }
}

QVariantList MoreGamePupUp::games() const
{
    QVariantList list;
    for (const MoreGameData &game : moreGameData)
        list.append(QVariantMap{{"GameName", game.GameName}, {"emoji", game.emoji}});
    return list;
}

// Once scrolling has stopped, even watchTouches(true) takes the removing branch, so showing the
// strip again does not revive it. Qt ignores the removal of a filter that is not installed.
void MoreGamePupUp::watchTouches(bool watching)
{
    if (watching && isAutoScroll)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

void MoreGamePupUp::OnGameClick(int index) const
{
    // The index is only checked for range, since it does not affect which page opens.
    if (index >= 0 && index < int(moreGameData.size()) && !moreGameUrl.isEmpty())
        platform::OpenUrl(moreGameUrl);
}

bool MoreGamePupUp::eventFilter(QObject *watched, QEvent *event)
{
    if (isAutoScroll && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        isAutoScroll = false;
        watchTouches(false);
        emit autoScrollStopped();
    }
    // The press is not consumed, so the control under the finger still receives it.
    return QObject::eventFilter(watched, event);
}

} // namespace menu
