/*
 * Ties a screen to a promise: ask() opens it, and answer() closes it and delivers the picture.
 */
#include "profile/photo/photostep.h"

namespace profile {

platform::Task<QImage> PhotoStep::ask()
{
    m_picture = {};
    show();
    return m_picture.task();
}

void PhotoStep::answer(const QImage &picture)
{
    close();
    m_picture.resolve(picture);
}

bool PhotoStep::onBack()
{
    cancel();
    return true;
}

} // namespace profile
