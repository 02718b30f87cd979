/*
 * Turns one JSON row from the server into the player record that lists and cards use. Just the
 * level and photo keys vary by caller, and the name goes through the chat filter on its way in.
 */
#include "social/lists/listedplayer.h"

#include "core/text/chatfilter.h"

namespace social {

core::FreindRequest playerOf(const core::ChatFilter &filter, const wire::Json &row, const char *levelKey,
                             const char *photoKey)
{
    const auto number = [&](const char *key) { return wire::toInt(wire::member(row, key)); };
    const auto text = [&](const char *key) { return wire::fromJson<QString>(wire::member(row, key)); };
    // Designated initialisers must follow the order in which FreindRequest declares its fields, or
    // this does not compile.
    return {.ProfileId = number("tblProfile_ID"),
            .avatar = number("tblProfile_AvatarID"),
            .Hami = number("tblhami_Index"),
            .Vip = number("vip_Type"),
            .DateVip = text("vip_Time"),
            .Level = number(levelKey),
            .InviteCode = text("tblReferralCode"),
            .Username = filter.Mask(text("tblProfile_UserName")),
            .urlImage = text(photoKey)};
}

} // namespace social
