/*
 * Declares the function by which each family registers its routes, and calls them all on one
 * router. Router::add throws when two routes have the same method and shape, so a clash between
 * families shows at startup. A new family needs both a declaration and a call here, or its paths
 * answer 404.
 */
#pragma once

#include "server/routing/router.h"

// One function for each family of routes, defined in that family's folder.
namespace server {

void addAccountRoutes(Router &router);
void addBackupRoutes(Router &router);
void addReleaseRoutes(Router &router);
void addBlockRoutes(Router &router);
void addCodeRoutes(Router &router);
void addAdvertRoutes(Router &router);
void addBoardRoutes(Router &router);
void addExtraInfoRoutes(Router &router);
void addRewardRoutes(Router &router);
void addFriendRoutes(Router &router);
void addLikeRoutes(Router &router);
void addPlayerRoutes(Router &router);
void addPhotoRoutes(Router &router);
void addTransferRoutes(Router &router);
void addReportRoutes(Router &router);
void addClanRoutes(Router &router);
void addPrizeShopRoutes(Router &router);
void addWebGameRoutes(Router &router);

// Order counts where patterns of different shape overlap, such as "a/{id}" and "a/b": the router
// takes the first that matches.
inline void addAllRoutes(Router &router)
{
    addAccountRoutes(router);
    addBackupRoutes(router);
    addReleaseRoutes(router);
    addBlockRoutes(router);
    addCodeRoutes(router);
    addAdvertRoutes(router);
    addBoardRoutes(router);
    addExtraInfoRoutes(router);
    addRewardRoutes(router);
    addFriendRoutes(router);
    addLikeRoutes(router);
    addPlayerRoutes(router);
    addPhotoRoutes(router);
    addTransferRoutes(router);
    addReportRoutes(router);
    addClanRoutes(router);
    addPrizeShopRoutes(router);
    addWebGameRoutes(router);
}

} // namespace server
