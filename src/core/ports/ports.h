#pragma once

namespace core {

class Adverts;
class ChatHub;
class ClanRoom;
class Missions;
class Notices;
class Products;
class ProfileCards;
class Rewards;
class Rooms;
class Scores;

/// How features reach each other. app/ connects every port once the main scene's features are built,
/// so a constructor must not call through one.
struct Ports {
    Adverts *adverts = nullptr;
    Products *products = nullptr;
    Rewards *rewards = nullptr;
    Missions *missions = nullptr;
    Scores *scores = nullptr;

    ChatHub *chatHub = nullptr;
    Notices *notices = nullptr;
    Rooms *rooms = nullptr;
    ClanRoom *clanRoom = nullptr;

    ProfileCards *profileCards = nullptr;
};

} // namespace core
