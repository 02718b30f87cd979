#pragma once

#include "core/controller.h"
#include "minigames/shooter/field.h"
#include "minigames/shooter/sprites.h"
#include "platform/async/fixedstep.h"

namespace minigames {

struct ShooterState;

/// The ball shooter's game screen: the title and play button before a run, the field during it, and the end
/// of it, after which the screen starts again at the play button.
class UIManagerDrenvo : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int gameState READ gameState NOTIFY stateChanged)
    Q_PROPERTY(bool ended MEMBER m_ended NOTIFY stateChanged)
    Q_PROPERTY(double aspect READ aspect CONSTANT)
    Q_PROPERTY(int score READ score NOTIFY countsChanged)
    Q_PROPERTY(int bestScore READ bestScore NOTIFY countsChanged)
    Q_PROPERTY(bool newBest READ newBest NOTIFY countsChanged)
    Q_PROPERTY(int coins READ coins NOTIFY countsChanged)
    Q_PROPERTY(int missiles READ missiles NOTIFY countsChanged)
    Q_PROPERTY(int bombs READ bombs NOTIFY countsChanged)
    Q_PROPERTY(int lasers READ lasers NOTIFY countsChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY countsChanged)
    Q_PROPERTY(QString character READ character NOTIFY stateChanged)
    Q_PROPERTY(QPointF cannon MEMBER m_cannon NOTIFY moved)
    Q_PROPERTY(bool cannonShown READ cannonShown NOTIFY moved)
    Q_PROPERTY(int gunCount READ gunCount NOTIFY moved)
    /// Of the field's width: the cannon's size, and each barrel's place around its centre, turn and height.
    Q_PROPERTY(double cannonSize READ cannonSize CONSTANT)
    Q_PROPERTY(QVariantList barrels READ barrels CONSTANT)
    Q_PROPERTY(minigames::SpriteModel *balls READ balls CONSTANT)
    Q_PROPERTY(minigames::SpriteModel *bullets READ bullets CONSTANT)
    Q_PROPERTY(minigames::SpriteModel *items READ items CONSTANT)
    Q_PROPERTY(minigames::SpriteModel *effects READ effects CONSTANT)
    Q_PROPERTY(minigames::SpriteModel *boostUps READ boostUps CONSTANT)

public:
    enum State { Prepare, Playing, Revive, GameOver };
    Q_ENUM(State)

    UIManagerDrenvo(core::Services &services, ShooterState &state);
    ~UIManagerDrenvo() override;

    int gameState() const { return int(m_game->gameState()); }
    double aspect() const;
    int score() const;
    int bestScore() const;
    bool newBest() const;
    int coins() const;
    int missiles() const;
    int bombs() const;
    int lasers() const;
    bool muted() const;
    QString character() const;
    int gunCount() const { return m_game->player().gunCount; }
    bool cannonShown() const { return m_game->player().shown(); }
    double cannonSize() const;
    QVariantList barrels() const;
    SpriteModel *balls() { return &m_balls; }
    SpriteModel *bullets() { return &m_bullets; }
    SpriteModel *items() { return &m_items; }
    SpriteModel *effects() { return &m_effects; }
    SpriteModel *boostUps() { return &m_boostUps; }

    GameManagerdrenvo &game() { return *m_game; }

    Q_INVOKABLE void PlayBtn();
    Q_INVOKABLE void UpgradeBtn();
    Q_INVOKABLE void CharacterBtn();
    Q_INVOKABLE void MissileBtn() { m_game->CreateMissile(m_game->player().position); }
    Q_INVOKABLE void BombBtn() { m_game->CreateBomb(m_game->player().position); }
    Q_INVOKABLE void LaserBtn() { m_game->CreateLaser(m_game->player().position); }
    Q_INVOKABLE void ToggleSound();
    Q_INVOKABLE void PlayButtonSound();
    Q_INVOKABLE void leave();

    // A finger on the field, in fractions of its width and height.
    Q_INVOKABLE void press(double x, double y);
    Q_INVOKABLE void move(double x, double y);
    Q_INVOKABLE void release();
    /// Where the purse's coin is drawn, in the same fractions.
    Q_INVOKABLE void setCoinIcon(double x, double y);

    /// One frame's work: the steps that are due, then what the view shows. Public for the bench.
    void advanceFrame(int steps);

signals:
    void stateChanged();
    void countsChanged();
    void moved();

private:
    void onShown() override;
    void onHidden() override;
    void ShowGameOverUI();
    void newRun();
    void onStateChanged(GameState state);
    void present();
    void LoadScene(const QString &screen);

    ShooterState &m_state;
    FieldMapping m_mapping;
    std::unique_ptr<GameManagerdrenvo> m_game;
    platform::FixedStep m_clock;
    bool m_ended = false;
    QPointF m_cannon;
    std::tuple<QPointF, int, bool> m_pose;
    std::tuple<int, int, int, int, int, int, bool> m_counts;
    QPointF m_coinIcon{0.5, 0};
    SpriteModel m_balls;
    SpriteModel m_bullets;
    SpriteModel m_items;
    SpriteModel m_effects;
    SpriteModel m_boostUps;
    platform::Scope m_run;
};

} // namespace minigames
