#pragma once

#include "core/controller.h"
#include "minigames/rps/rpsrules.h"

#include <QVariantList>

namespace minigames {

/// Rock-paper-scissors against the clock: the computer shows its hand, the player answers as fast as they
/// can. Wins add time and build a streak; the final score turns into chat messages.
class GameControllerpaper : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
    Q_PROPERTY(double remainingTime MEMBER remainingTime NOTIFY ticked)
    Q_PROPERTY(double availableTime MEMBER availableTime CONSTANT)
    Q_PROPERTY(int score MEMBER score NOTIFY changed)
    Q_PROPERTY(int bestScore READ bestScore NOTIFY changed)
    Q_PROPERTY(int streak MEMBER scoreStreak NOTIFY changed)
    /// -1 while the hand is away.
    Q_PROPERTY(int cpuHand READ cpuHand NOTIFY handsChanged)
    Q_PROPERTY(int playerHand READ playerHand NOTIFY handsChanged)
    Q_PROPERTY(bool footerShown MEMBER m_footerShown NOTIFY handsChanged)
    /// The hands of the three buttons, in their shuffled order.
    Q_PROPERTY(QVariantList footerOrder READ footerOrder NOTIFY handsChanged)
    /// The chats that the score earns, and of them what was credited below the largest count.
    Q_PROPERTY(int chats READ chats NOTIFY changed)
    Q_PROPERTY(int creditedChats MEMBER m_creditedChats NOTIFY changed)
    Q_PROPERTY(bool record MEMBER m_record NOTIFY changed)

public:
    enum Phase { Idle, Starting, Playing, Finished };
    Q_ENUM(Phase)

    static constexpr double availableTime = 25;
    static constexpr int bonusTime = 2;
    static constexpr int lossTime = 3;
    static constexpr platform::Duration frame = std::chrono::milliseconds(16);
    static constexpr platform::Duration slideTime = std::chrono::milliseconds(250);

    explicit GameControllerpaper(core::Services &services);

    int bestScore() const;
    int cpuHand() const { return m_cpuOut ? cpuHandIndex : -1; }
    int playerHand() const { return m_playerOut ? playerHandIndex : -1; }
    QVariantList footerOrder() const;
    int chats() const { return rps::chatsFor(score); }

    Q_INVOKABLE void OnStartBtn();
    Q_INVOKABLE void OnFooterBtns(int hand);
    Q_INVOKABLE void click_paper_video();
    Q_INVOKABLE void leave();

signals:
    void changed();
    void ticked();
    void handsChanged();
    void judged(int result);

private:
    void onShown() override;
    void onHidden() override;
    void reset();
    void startTheGame();
    platform::Task<> runTimerBar();
    platform::Task<> cpuMove();
    platform::Task<> playHand(int hand);
    void checkResult(int player, int computer);
    void tail();
    void setScore(int points);
    void setGameFinish();
    void FooterAnimation();
    void getRewrad();

    Phase m_phase = Idle;
    double remainingTime = availableTime;
    int score = 0;
    int scoreStreak = 0;
    int cpuHandIndex = 0;
    int playerHandIndex = 0;
    bool m_cpuOut = false;
    bool cpuHandInsideScene = false;
    bool m_playerOut = false;
    bool m_moved = false;
    bool m_footerShown = false;
    bool m_record = false;
    int m_creditedChats = 0;
    std::array<int, 3> m_footer{rps::Rock, rps::Paper, rps::Scissors};
    /// Everything of one game: cancelled when the screen closes or a replay begins.
    platform::Scope m_round;
};

} // namespace minigames
