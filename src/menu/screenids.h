/*
 * Gives the ids of screens as constants, so that one feature can open or close another's screen
 * without including its header. OnlineGate and Progression pass them to the menu, and OnlineGate
 * also to the stage.
 */
#pragma once

/// The screens that are opened from outside their own feature.
namespace menu::screens {

// Being inline, each name is one array for the whole program instead of a copy in every source
// file.
inline constexpr char home[] = "playGameCanvas";
inline constexpr char onboarding[] = "TutorialCanvas";
inline constexpr char offers[] = "panel_Activity";
inline constexpr char settings[] = "settingCanvas";
inline constexpr char faq[] = "panel_FAQ";
// The spelling is part of the id: a change has to be made wherever the same text is written out.
inline constexpr char bottleChoice[] = "panle_BottleChoose";
inline constexpr char chatChoice[] = "panle_ChatChoose";

inline constexpr char packChoice[] = "chooseQuestionCanvas";

inline constexpr char publicRooms[] = "PanelListPublicRooms";
// OnlineGate sets the room's name before it opens this one.
inline constexpr char chatRoom[] = "RoomChat";
inline constexpr char chatSettings[] = "panel_settingChat";

inline constexpr char friends[] = "PanelFreindsChat";
inline constexpr char clans[] = "PanelOnlineGame";
inline constexpr char clanPet[] = "Panel_bottle";
inline constexpr char likes[] = "LikeCanvas";

// Closed again when OnlineGate leads on to the friends.
inline constexpr char ownProfile[] = "panel_Profile";
inline constexpr char adminConsole[] = "hiddenPanel";

inline constexpr char store[] = "StoreCanvas";
inline constexpr char vip[] = "VipCanvas";
inline constexpr char supporter[] = "panel_Donate";
inline constexpr char calendar[] = "panel_Daily";
inline constexpr char missions[] = "MissionCanvas";
inline constexpr char scratchGame[] = "scratchGame";
inline constexpr char colorGame[] = "colorGame";
inline constexpr char spinnerGame[] = "spinnerGame";
inline constexpr char codeGame[] = "codeGame";
// Progression opens this only while isSpin() holds.
inline constexpr char prizeWheel[] = "panel_spinner";
inline constexpr char plusShop[] = "PlusCanvas";
inline constexpr char cash[] = "panel_cash";
inline constexpr char converter[] = "tarazoPanel";

// For a banned account, OnlineGate opens the ban panel instead.
inline constexpr char tournament[] = "panel_tournoment";
inline constexpr char axeGame[] = "panel_axegame";
inline constexpr char leaderboards[] = "leaderboardCanvas";

inline constexpr char rockPaperScissors[] = "rockPaperScissors";
inline constexpr char webGames[] = "webGames";
inline constexpr char ballShooter[] = "ballShooter";

} // namespace menu::screens
