#pragma once

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace social {

struct LevelLock {
    int level;
    const char *message;

    /// Whether the player has reached the level. If not, says so and explains levels.
    bool admits(core::Services &services, menu::MenuCanvasTransition &menu) const;
};

inline constexpr LevelLock levelTwo{2, "تا سطح 2 نرسی، این بخش قفل میمونه."};
inline constexpr LevelLock levelThree{3, "تا سطح ۳ نرسی، این بخش قفل میمونه."};

} // namespace social
