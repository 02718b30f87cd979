/*
 * Registers the screen with the stage for exactly as long as it lives, and passes showing, hiding
 * and closing on by id, so the stage alone holds the visible state.
 */
#include "platform/stage/screen.h"

#include "platform/stage/stage.h"

namespace platform {

Screen::Screen(Stage &stage, QString id, QString view, Layer layer)
    : m_stage(stage), m_life(stage.scheduler()), m_visit(stage.scheduler()), m_id(std::move(id))
{
    stage.add(*this, std::move(view), layer);
}

Screen::~Screen()
{
    m_stage.remove(*this);
}

bool Screen::isShown() const
{
    return m_stage.isShown(m_id);
}

void Screen::show()
{
    m_stage.show(m_id);
}

void Screen::hide()
{
    m_stage.hide(m_id);
}

void Screen::close()
{
    m_stage.close(m_id);
}

} // namespace platform
