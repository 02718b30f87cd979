#pragma once

#include "core/state/profile.h"

namespace core {

struct Question {
    QString Statement;
    bool isDare = false;
    bool isCustom = false;
    WIRE_RECORD(Statement, isDare, isCustom)
};

struct CustomPlayer {
    QString playerName;
    int avatarName = 0;
    int playerScore = 0;
    WIRE_RECORD(playerName, avatarName, playerScore)
};

struct ListTags {
    QString name;
    int index = 0; ///< Of its colour.
    WIRE_RECORD(name, index)
};

/// The daily calendar.
struct Shop {
    static constexpr int days = 14;

    int Daily = 0;
    QList<bool> ReciveDaily;
    int Daily_purchase = 0;
    QList<bool> PurchareDaily;
    int Daily_video = 0;
    WIRE_RECORD(Daily, ReciveDaily, Daily_purchase, PurchareDaily, Daily_video)
};

struct TaskM {
    int id = 0;
    int task = 0; ///< Progress.
    bool RewradSubmit = false;
    WIRE_RECORD(id, task, RewradSubmit)
};

struct DailyMission {
    static constexpr int taskCount = 20;

    QString Timer;
    int Dontask = 0; ///< Rewards claimed today.
    int Day = 0;
    bool RewradSubmit = false;
    QList<TaskM> task;
    WIRE_RECORD(Timer, Dontask, Day, RewradSubmit, task)
};

struct TaskPet {
    int id = 0;
    int task = 0;
    WIRE_RECORD(id, task)
};

/// The clan pet's side missions.
struct DailyMissionPet {
    int Day = 0;
    QList<TaskPet> task;
    WIRE_RECORD(Day, task)
};

struct Tournoment {
    int Day = 0;
    bool RewradSubmit = false;
    int Level = 0;
    int CountPlay = 0;
    WIRE_RECORD(Day, RewradSubmit, Level, CountPlay)
};

/// The whole persistent state: what the save file and the cloud copy hold.
struct DataKeeper {
    QList<Question> CustomQuestions;
    QList<CustomPlayer> CustomPlayers;
    QList<ListTags> Listtags;
    QString TimeUnlimitedPackLock;
    bool MusicMute = false;
    bool SoundEffectsMute = false;
    core::Profile Profile;
    Shop shop;
    QString TimeRewardcoin;
    QString TimeRewardVideoCoin;
    QString TimeSpinner;
    /// The prize wheel's result that is yet to be paid, or -1. Saved with the spin's time, so that the game
    /// pays it even when it ends during the spin.
    int SpinnerResult = -1;
    QString TimeRewardSpinner;
    QString TimeDaily;
    QString TimeDaily_video;
    QString TimeVip;
    QString TimeBooster;
    DailyMission dailyMission;
    Tournoment tournoment;
    DailyMissionPet petMission;
    QString TimeMissionPet;

    WIRE_RECORD(CustomQuestions, CustomPlayers, Listtags, TimeUnlimitedPackLock, MusicMute, SoundEffectsMute,
                Profile, shop, TimeRewardcoin, TimeRewardVideoCoin, TimeSpinner, SpinnerResult,
                TimeRewardSpinner, TimeDaily, TimeDaily_video, TimeVip, TimeBooster, dailyMission, tournoment,
                petMission, TimeMissionPet)
    static std::string jsonKey(const std::string &name) { return '<' + name + ">k__BackingField"; }
    /// The names that earlier versions saved these members under. A state that holds them is still read,
    /// and is written back under the present names.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> formerNames{
        {{"petMission", "labubuMission"}, {"TimeMissionPet", "TimeMissionlabubu"}}};
};

} // namespace core
