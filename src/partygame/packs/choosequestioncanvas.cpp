/*
 * Fills the pack screen from a fixed table and starts the pack that is chosen. A locked pack is
 * paid for and unlocked first, and then its mode decides whether the bank, the quick game or the
 * player list opens. The row number links the screen, packTable and the loaded texts, so the table
 * and the texts must keep the same order.
 */
#include "partygame/packs/choosequestioncanvas.h"

#include "core/ports/adverts.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "partygame/partytexts.h"
#include "partygame/players/addpayer.h"
#include "partygame/screenids.h"
#include "platform/random.h"
#include "platform/stage/stage.h"

using core::Profile;
using core::QuestionPack;

namespace partygame {

namespace {

enum class Mode { FastBottle, Match, OwnQuestions };

struct Pack {
    Mode mode;
    const char *picture;
    QuestionPack questions = QuestionPack::Default;
    int minShownSize = 0;
    int maxShownSize = 0;
    int price = 0;
    // Points to the profile flag that unlocks the pack, and is null for a pack that needs no
    // unlocking.
    bool Profile::*unlocked = nullptr;

    // The null test comes first because a null member pointer must not be followed. The pack
    // priced 55 costs that until its flag is set, and 0 afterwards.
    int priceFor(const Profile &profile) const { return unlocked && !(profile.*unlocked) ? price : 0; }
};

constexpr std::array packTable{
    Pack{Mode::FastBottle, "bottles/0"},
    Pack{Mode::Match, "🎉", QuestionPack::Default, 200, 229},
    Pack{Mode::Match, "🤣", QuestionPack::Type2, 150, 184, 55, &Profile::Type2Questions},
    Pack{Mode::Match, "🤝", QuestionPack::Type3, 100, 129, 155, &Profile::Type3Questions},
    Pack{Mode::Match, "👻", QuestionPack::Type4, 40, 79, 255, &Profile::Type4Questions},
    Pack{.mode = Mode::OwnQuestions, .picture = "📝", .price = 55, .unlocked = &Profile::CustomQuestions},
};

} // namespace

ChooseQuestionCanvas::ChooseQuestionCanvas(core::Services &services, menu::MenuCanvasTransition &menu,
                                           core::QuestionDatabase &questions, AddPayer &players)
    : Controller(services, screens::packChoice, "PartyGame/packs/PacksView.qml"),
      m_menu(menu),
      m_questions(questions),
      m_players(players)
{
}

QStringList ChooseQuestionCanvas::teasers() const
{
    return partyTexts().footer;
}

void ChooseQuestionCanvas::choose(int row)
{
    const Pack &pack = platform::entryAt(packTable, row);
    if (const int price = pack.priceFor(m_profile); price > 0) {
        if (!m_menu.spendCoins(price))
            return;
        // A price above 0 comes only from a pack with a flag, so the pointer is not null here. The
        // flag is set after the payment succeeds, which makes later choices free.
        m_profile.*pack.unlocked = true;
    }

    // Leaves before the loading step, since the bank loads the custom questions itself when its
    // start button is pressed.
    if (pack.mode == Mode::OwnQuestions)
        return m_stage.transition(id(), screens::bank);
    m_questions.LoadQuestions(pack.questions);
    if (pack.mode == Mode::FastBottle)
        return m_stage.show(screens::fastBottle);
    m_players.OpenAddPlayer(id());
    // Packs that have a flag get this sound each time they are opened, not just on the purchase.
    if (pack.unlocked)
        m_services.audio.PlaySoundEffect("special");
}

void ChooseQuestionCanvas::onBackButton()
{
    m_stage.transition(id(), screens::home);
}

void ChooseQuestionCanvas::onShown()
{
    m_ports.adverts->HideBannerAd();
    QList<PackRow> rows;
    for (const Pack &pack : packTable) {
        // The number of rows so far is the index of the current pack, and at requires a text for
        // it.
        const PackText &text = partyTexts().packs.at(rows.size());
        // The + 1 lets the maximum come up, as range leaves out its upper bound: 200 and 229 give
        // 200 to 229, while 0 and 0 give 0.
        rows.append({text.title, text.subtitle, text.help, pack.picture, pack.priceFor(m_profile),
                     m_services.random.range(pack.minShownSize, pack.maxShownSize + 1)});
    }
    m_packs.assign(rows);
}

} // namespace partygame
