/*
 * An abstract port for sending a player, named by profile id, a titled notice of some kind.
 */
#pragma once

#include "wire/hub/notices.h"

#include <QString>

namespace core {

using wire::NoticeKind;

class Notices
{
public:
    virtual ~Notices() = default;

    virtual void SendNotif(const QString &title, const QString &text, int targetProfileId,
                           NoticeKind kind) = 0;
};

} // namespace core
