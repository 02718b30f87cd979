#pragma once

#include "server/routing/router.h"

// One function for each family of routes, defined in that family's folder.
namespace server {

void addAccountRoutes(Router &router);
void addExtraInfoRoutes(Router &router);

inline void addAllRoutes(Router &router)
{
    addAccountRoutes(router);
    addExtraInfoRoutes(router);
}

} // namespace server
