/*
 * Runs the character screen by feeding the pointer to a Carousel and publishing the resulting row
 * as sprites. A press starts the fixed-step clock, whose steps read the last pointer position and
 * whose present redraws, until the finger is up and the snap has ended. Buying and choosing act on
 * the carousel's current character, through the shared ShooterState.
 */
#include "minigames/shooter/characterscroller.h"

#include "minigames/screenids.h"
#include "minigames/shooter/shooterstate.h"
#include "platform/stage/stage.h"

namespace minigames {

namespace {

/// The rules count in the pixels of a screen 1080 wide.
constexpr double pixelsPerUnit = 1080.0 / 390;

} // namespace

CharacterScroller::CharacterScroller(core::Services &services, ShooterState &state)
    : Controller(services, screens::shooterCharacters, "Minigames/shooter/CharacterView.qml"),
      m_state(state),
      m_clock([this] { step(); }, [this] { present(); })
{
}

void CharacterScroller::onShown()
{
    const int count = int(m_state.characters.characters().size());
    // Rebuilt at each showing, so browsing that ended without a choice is forgotten.
    m_row = Carousel(count, m_state.characters.SelectedIndex());
    m_held = false;
    present();
}

void CharacterScroller::press(double x)
{
    m_pointer = float(x * pixelsPerUnit);
    m_held = true;
    // Stamped with m_time, the same clock that step hands to hold, so that the two times can be
    // subtracted.
    m_row.press(m_pointer, m_time);
    m_clock.start();
}

void CharacterScroller::move(double x)
{
    m_pointer = float(x * pixelsPerUnit);
}

void CharacterScroller::release()
{
    m_held = false;
    if (m_row.release())
        m_state.sound.PlaySound(Sound::tick);
}

void CharacterScroller::step()
{
    m_time += platform::FixedStep::seconds;
    if (m_held)
        m_row.hold(m_pointer, m_time, float(platform::FixedStep::seconds));
    m_row.step(float(platform::FixedStep::seconds));
    if (!m_held && !m_row.isSnapping())
        m_clock.stop();
}

void CharacterScroller::present()
{
    std::vector<Sprite> sprites;
    const auto &places = m_row.places();
    for (int i = 0; i < int(places.size()); ++i) {
        const Carousel::Place &place = places[std::size_t(i)];
        // A place at 0 lands at 0.5, the middle of the view, and one at 13 at 13 / 26 + 0.5 = 1.
        sprites.push_back({.shown = true,
                           .x = place.x / span + 0.5,
                           .size = place.scale,
                           .look = i,
                           .number = m_state.characters.IsUnlocked(i) ? 1 : 0,
                           .phase = place.z / Carousel::movingAmount});
    }
    m_characters.publish(sprites);
    emit changed();
}

const CharacterInfo &CharacterScroller::info() const
{
    // Needs at least one character: at() throws for an empty list.
    return m_state.characters.characters().at(std::size_t(current()));
}

int CharacterScroller::coins() const
{
    return m_state.coins.Coins();
}

QString CharacterScroller::title() const
{
    return info().title;
}

int CharacterScroller::price() const
{
    return info().characterPrice;
}

bool CharacterScroller::free() const
{
    return info().isFree;
}

bool CharacterScroller::unlocked() const
{
    return m_state.characters.IsUnlocked(current());
}

bool CharacterScroller::affordable() const
{
    return coins() >= price();
}

void CharacterScroller::UnlockBtn()
{
    // Unlock also returns true for an owned character, so ownership is tested first to keep the
    // sound for a real purchase.
    if (m_state.characters.IsUnlocked(current()) || !m_state.characters.Unlock(current(), m_state.coins))
        return;
    m_state.sound.PlaySound(Sound::unlock);
    present();
}

void CharacterScroller::SelectBtn()
{
    m_state.sound.PlaySound(Sound::button);
    // Stored without an ownership test; wornIndex falls back to an owned character when this one
    // is not.
    m_state.characters.setSelectedIndex(current());
    BackBtn();
}

void CharacterScroller::BackBtn()
{
    m_state.sound.PlaySound(Sound::button);
    m_stage.transition(id(), screens::ballShooter);
}

} // namespace minigames
