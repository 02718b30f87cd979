#include "wire/persian.h"

namespace wire {

std::optional<char32_t> persianLetter(char32_t c)
{
    switch (c) {
    case 0x0640: // tatweel
        return std::nullopt;
    case 0x0643: // Arabic kaf
        return 0x06A9;
    case 0x0649: // alef maksura
    case 0x064A: // Arabic yeh
        return 0x06CC;
    case 0x06BE: // heh doachashmee
    case 0x06C1: // heh goal
    case 0x06D5: // ae
        return 0x0647;
    }
    return c;
}

} // namespace wire
