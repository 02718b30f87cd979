#pragma once

#include "core/controller.h"
#include "minigames/shooter/characters.h"
#include "minigames/shooter/sprites.h"
#include "platform/async/fixedstep.h"

namespace minigames {

struct ShooterState;

/// The character screen: a carousel of the cannon's looks, to buy and to choose.
class CharacterScroller : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(minigames::SpriteModel *characters READ characters CONSTANT)
    Q_PROPERTY(int coins READ coins NOTIFY changed)
    Q_PROPERTY(int current READ current NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int price READ price NOTIFY changed)
    Q_PROPERTY(bool free READ free NOTIFY changed)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)
    /// World units of the row, as many as the view's width holds.
    Q_PROPERTY(double span MEMBER span CONSTANT)

public:
    CharacterScroller(core::Services &services, ShooterState &state);

    SpriteModel *characters() { return &m_characters; }
    int coins() const;
    int current() const { return m_row.currentCharacter(); }
    QString title() const;
    int price() const;
    bool free() const;
    bool unlocked() const;
    bool affordable() const;

    // The pointer, in design units across the canvas.
    Q_INVOKABLE void press(double x);
    Q_INVOKABLE void move(double x);
    Q_INVOKABLE void release();

    Q_INVOKABLE void UnlockBtn();
    Q_INVOKABLE void SelectBtn();
    Q_INVOKABLE void BackBtn();

    static constexpr double span = 26;

signals:
    void changed();

private:
    void onShown() override;
    void onHidden() override { m_clock.stop(); }
    void step();
    void present();
    const CharacterInfo &info() const;

    ShooterState &m_state;
    Carousel m_row{0, 0};
    SpriteModel m_characters;
    platform::FixedStep m_clock;
    double m_time = 0;
    float m_pointer = 0;
    bool m_held = false;
};

} // namespace minigames
