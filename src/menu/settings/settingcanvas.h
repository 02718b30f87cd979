/*
 * Declares the controller that the settings view binds to. The account and the strip of games are
 * members with their own QML interfaces, handed out by pointer, so they live exactly as long as
 * this object. Showing and hiding the screen switches the strip's touch watching on and off.
 */
#pragma once

#include "core/account/admins.h"
#include "core/controller.h"
#include "menu/settings/accountlink.h"
#include "menu/settings/moregamepupup.h"

namespace menu {

class MenuCanvasTransition;

/// The sound switches, the account, and the two hidden ways into the administrators' console.
class SettingCanvas : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool music READ hasMusic NOTIFY switchesChanged)
    Q_PROPERTY(bool soundEffects READ hasSoundEffects NOTIFY switchesChanged)
    Q_PROPERTY(menu::AccountLink *account READ account CONSTANT)
    Q_PROPERTY(bool hasDeveloperPage READ hasDeveloperPage CONSTANT)
    Q_PROPERTY(menu::MoreGamePupUp *moreGames READ moreGames CONSTANT)
    Q_PROPERTY(int version READ version CONSTANT)

public:
    // The menu is kept by reference and must outlive this object.
    SettingCanvas(core::Services &services, MenuCanvasTransition &menu);

    bool hasMusic() const;
    bool hasSoundEffects() const;
    AccountLink *account() { return &m_account; }
    MoreGamePupUp *moreGames() { return &m_moreGames; }
    bool hasDeveloperPage() const;
    int version() const;

    Q_INVOKABLE void onMusicButton();
    Q_INVOKABLE void onSoundEffectButton();
    Q_INVOKABLE void onMoreGamesButton();
    Q_INVOKABLE void onBackButton();
    Q_INVOKABLE void onAdminButton();
    Q_INVOKABLE void onHiddenButton();

signals:
    // Shared by both switches, so flipping one makes QML read the other again too.
    void switchesChanged();

private:
    void onShown() override;
    // Without this, a press on another screen would end the strip's scrolling before the player
    // came back to it.
    void onHidden() override { m_moreGames.watchTouches(false); }
    platform::Task<> CheckAdmin();
    void openConsole(bool asksPassword);

    MenuCanvasTransition &m_menu;
    AccountLink m_account;
    // Built from m_services, which the base class has already set when the members are
    // initialised.
    MoreGamePupUp m_moreGames{m_services};
    core::Admins m_admins;
    int hiddenCounter = 0; ///< Taps on either hidden button.
};

} // namespace menu
