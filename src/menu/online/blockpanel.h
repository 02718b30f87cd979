#pragma once

#include "core/clock/countdown.h"
#include "core/controller.h"
#include "core/rest/request.h"
#include "menu/online/ruletexts.h"

namespace menu {

class MenuCanvasTransition;
struct BlockStatus;

/// Counts a chat block down, and sells a way out of it.
class BlockPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(menu::PenaltyTexts texts READ texts CONSTANT)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY changed)
    Q_PROPERTY(bool shortOfCoins MEMBER m_shortOfCoins NOTIFY changed)

public:
    BlockPanel(core::Services &services, MenuCanvasTransition &menu);

    PenaltyTexts texts() const { return ruleTexts().block; }
    QString timeLeft() const;

    /// `enter` goes on to wherever the player was heading, once the block is over.
    void open(const BlockStatus &block, std::function<void()> enter);
    platform::Task<core::Reply> requestUnblock();

    Q_INVOKABLE void btnUnblock() { Unblock(); }
    Q_INVOKABLE void goShop();

signals:
    void changed();

private:
    void onHidden() override { m_countdown.stop(); }
    platform::Task<> Unblock();
    void lift();

    MenuCanvasTransition &m_menu;
    core::Countdown m_countdown;
    std::function<void()> m_enter;
    int m_shownBehind = 0; ///< Seconds by which the count shown trails the wait.
    bool m_shortOfCoins = false;
};

} // namespace menu
