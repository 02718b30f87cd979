#include "figures.h"
#include "menu/screenids.h"
#include "platform/stage/stage.h"
#include "support/world.h"

namespace bench {

TEST(Screens, OpenQuickly)
{
    test::World world;
    platform::Stage &stage = world.addPlayer("سارا").services().stage;
    report("Opening the pack choice", millisecondsOf([&] { stage.show(menu::screens::packChoice); }), 50,
           "ms");
}

} // namespace bench
