/*
 * Holds the characters, keeps which are owned and chosen in the preferences, and moves the row
 * that shows them. The manager and the carousel do not know each other; the carousel works on
 * plain numbers. In it, press and hold drag the row, release picks the nearest place and sets the
 * distance to go, and step covers that distance frame by frame. Drag and snap both move the row
 * through moveAll, which keeps position, scale and depth in agreement.
 */
#include "minigames/shooter/characters.h"

#include "minigames/shooter/progress.h"
#include "platform/device/preferences.h"

#include <QRegularExpression>

namespace minigames {

CharacterManager::CharacterManager(platform::Preferences &preferences, std::vector<CharacterInfo> characters)
    : m_preferences(preferences), m_characters(std::move(characters))
{
    for (std::size_t i = 0; i < m_characters.size(); ++i) {
        m_characters[i].characterSequenceNumber = int(i);
        // The upper-case name is the key that IsUnlocked reads and Unlock writes, so another
        // conversion here would lose purchases already stored.
        m_characters[i].characterName = m_characters[i].characterName.toUpper();
    }
}

int CharacterManager::SelectedIndex() const
{
    const int stored = m_preferences.number(Selected_Character_Key);
    return std::clamp(stored, 0, std::max(0, int(m_characters.size()) - 1));
}

int CharacterManager::wornIndex() const
{
    const int stored = m_preferences.number(Selected_Character_Key);
    // The range is tested first because IsUnlocked throws for an index outside the list.
    if (stored >= 0 && stored < int(m_characters.size()) && IsUnlocked(stored))
        return stored;
    for (int index = 0; index < int(m_characters.size()); ++index) {
        if (IsUnlocked(index))
            return index;
    }
    return 0;
}

void CharacterManager::setSelectedIndex(int index)
{
    m_preferences.setNumber(Selected_Character_Key, index);
}

bool CharacterManager::IsUnlocked(int index) const
{
    const CharacterInfo &character = m_characters.at(index);
    return character.isFree || m_preferences.number(character.characterName) == 1;
}

bool CharacterManager::Unlock(int index, CoinManagerdrenvo &coins)
{
    // Returning here keeps an owned or free character from being paid for again.
    if (IsUnlocked(index))
        return true;
    const CharacterInfo &character = m_characters.at(index);
    if (coins.Coins() < character.characterPrice)
        return false;
    m_preferences.setNumber(character.characterName, 1);
    coins.RemoveCoins(character.characterPrice);
    return true;
}

std::vector<Vec> outlineFromSvg(const QByteArray &svg)
{
    static const QRegularExpression attribute(R"(points="([^"]*)\")");
    std::vector<Vec> outline;
    const QStringList numbers = attribute.match(QString::fromUtf8(svg))
                                    .captured(1)
                                    .split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
    // Takes the numbers in pairs and drops a last one without a partner. The point "150,80"
    // becomes 50, -20.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        outline.push_back({numbers[i].toFloat() - 100, numbers[i + 1].toFloat() - 100});
    return outline;
}

Carousel::Carousel(int count, int selected) : m_places(std::size_t(std::max(count, 0)))
{
    // With three characters and 1 selected, the places become -10, 0 and 10.
    const int index = std::clamp(selected, 0, std::max(count - 1, 0));
    for (int i = 0; i < count; ++i)
        m_places[std::size_t(i)].x = spaceBetweenCharacters * float(i - index);
    m_current = index;
    if (count > 0)
        m_places[std::size_t(index)] = {0, maxCharacterScale, movingAmount};
}

void Carousel::press(float x, double time)
{
    firstPos = x;
    firstTime = time;
    isMoving = false;
    m_held = true;
}

void Carousel::hold(float x, double time, float frameTime)
{
    if (!m_held)
        return;
    // firstPos stays put until a move is accepted, so a slow drag adds up to the threshold.
    const float dx = std::abs(firstPos - x);
    // A sample with no time since the last gives no speed, so it waits for the next.
    if (dx < thresholdX || time <= firstTime)
        return;
    isMoving = true;
    const float direction = firstPos - x >= 0 ? -1.0f : 1.0f;
    // 20 pixels to the right in 0.02 s give 20 / 0.02 / 10 = 100; a frame of 0.02 s then moves the
    // row by 100 * 0.25 * 0.02 = 0.5.
    const float speed = dx / float(time - firstTime) / 10;
    moveAll(direction * speed * scrollingSpeed * frameTime);
    firstPos = x;
    firstTime = time;
}

bool Carousel::release()
{
    m_held = false;
    if (!isMoving || m_places.empty())
        return false;
    // The current character changes at the release, before the row has come to rest on it.
    m_current = GetNearestCharacter();
    m_snapDistance = -m_places[std::size_t(m_current)].x;
    m_moved = 0;
    m_snapping = true;
    return true;
}

void Carousel::step(float frameTime)
{
    if (!m_snapping)
        return;
    const float distance = std::abs(m_snapDistance);
    if (std::abs(m_moved) >= distance) {
        m_snapping = false;
        return;
    }
    const float sign = m_snapDistance < 0 ? -1.0f : 1.0f;
    const float rest = distance - std::abs(m_moved);
    // The speed grows with the distance, so a snap takes about 0.3 s however far it goes; the rest
    // caps the last move against overshooting.
    const float move = sign * std::min(distance / snappingTime * frameTime, rest);
    moveAll(move);
    m_moved += move;
}

void Carousel::moveAll(float step)
{
    constexpr float half = spaceBetweenCharacters / 2;
    for (Place &place : m_places) {
        place.x += step;
        const float d = std::abs(place.x);
        // Halfway to the edge of the middle zone, at 2.5 of 5, f is 0.5, the scale 1.25 and z 1.
        const float f = d < half ? std::clamp(1 - d / half, 0.0f, 1.0f) : 0.0f;
        place.scale = minCharacterScale + f * (maxCharacterScale - minCharacterScale);
        place.z = f * movingAmount;
    }
}

int Carousel::GetNearestCharacter() const
{
    int nearest = 0;
    for (int i = 1; i < int(m_places.size()); ++i) {
        if (std::abs(m_places[std::size_t(i)].x) < std::abs(m_places[std::size_t(nearest)].x))
            nearest = i;
    }
    return nearest;
}

} // namespace minigames
