/*
 * Builds the three requests on a profile's entry, which is addressed by profile id and title.
 * Reading goes out unsigned; inserting and deleting are signed, with no token in the body.
 */
#include "core/rest/extrainfo.h"

namespace core {

Request readExtraInfo(int profileId, const QString &title)
{
    return Request("ExtraInfo/GetInfo").json(ExtraInfoQuery{profileId, title});
}

Request writeExtraInfo(int profileId, const QString &title, const QString &json)
{
    return Request("ExtraInfo/Insert")
        .json(ExtraInfoRecord{profileId, title, json})
        .signedWith(Envelope::NoToken);
}

Request deleteExtraInfo(int profileId, const QString &title)
{
    return Request("ExtraInfo/Delete").json(ExtraInfoQuery{profileId, title}).signedWith(Envelope::NoToken);
}

} // namespace core
