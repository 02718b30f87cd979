/*
 * Runs the player search: it checks the form, asks the server and fills the result list.
 * Submitting the name and retrying a failed list both lead to search(), which builds the form anew
 * from the current filter, text and choice. Its checks go from the form to VIP status to the
 * player's own profile, and the first that fails ends the search. Then ask() posts the body and
 * replaces the rows.
 */
#include "social/search/usersearch.h"

#include "core/clock/serverclock.h"
#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

using namespace std::chrono_literals;
using platform::RowModel;

namespace social {

namespace {
constexpr int maxResults = 200;
}

UserSearch::UserSearch(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_services(services), m_menu(menu), inputFilter(services.keyboard), m_asking(services.scheduler)
{
    connect(&inputFilter, &core::TextEntry::submitted, this, &UserSearch::search);
    connect(&items, &RowModel::retryRequested, this, &UserSearch::search);
}

void UserSearch::onchangevalue(int filter)
{
    m_filter = Filter(filter);
    emit formChanged();
}

void UserSearch::choose(int position)
{
    // Stored under the current filter, so each filter gets back its own choice when the player
    // returns to it.
    m_choices[m_filter] = position;
    emit formChanged();
}

void UserSearch::search()
{
    const SearchForm form{m_filter, inputFilter.text(), choice()};
    if (const QString problem = formProblem(form); !problem.isEmpty())
        return m_services.toast.negative(problem);
    if (isForVip() && !m_services.clock.isVip())
        return m_menu.OpenActivityUser(menu::pages::needsVip);

    // Cleared after the form and VIP checks, so a search refused by those leaves the earlier
    // result counted as held.
    m_holdsResult = false;
    const core::DataKeeper &own = m_services.save.gameData;
    if (const QString problem = ownDataProblem(m_filter, own); !problem.isEmpty())
        return m_services.toast.negative(problem, 2500ms);

    inputFilter.dismiss();
    // The earlier question is cancelled before the new one is asked, so that two replies do not
    // compete for one list.
    m_asking.cancel();
    ask(searchBody(form, own));
}

void UserSearch::detailUser(int position)
{
    // The position is used as an index as it stands, so it must be that of a current row.
    m_services.ports.profileCards->OpenFreindsPanel(items.rows().at(position).player,
                                                    core::ProfileCards::Origin::List);
}

void UserSearch::clear()
{
    // Cancelled first, so that a reply on its way does not refill the emptied list. The filter,
    // the name and the choices are kept.
    m_asking.cancel();
    m_holdsResult = false;
    items.reset();
    items.setStatus(RowModel::Ready);
}

// The body is taken by value: a coroutine keeps its own copy, while a reference would outlive the
// caller's temporary.
platform::Task<> UserSearch::ask(ProfileSearchFilter body)
{
    const auto busy = m_services.busy.hold();
    items.setStatus(RowModel::Loading);
    const core::Request request = core::Request("ChatRequest/SearchFilter/" + QString::number(maxResults))
                                      .json(body)
                                      .header("SenderID", QString::number(m_services.save.profile.profileId))
                                      .header("Appid", QString::number(m_services.api.AppId));
    const core::Reply reply = co_await m_asking(m_services.api.Post(request));

    // An empty array is an answer too: it shows an empty list as Ready. Anything but an array is a
    // failure, and the earlier rows are not replaced.
    m_holdsResult = reply.json().is_array();
    items.setStatus(m_holdsResult ? RowModel::Ready : RowModel::Failed);
    if (!m_holdsResult)
        co_return m_services.toast.serverError();

    QList<ListedPlayer> found;
    for (const wire::Json &row : reply.json())
        found.append({playerOf(m_menu.chatFilter, row)});
    items.reset(found);
}

} // namespace social
