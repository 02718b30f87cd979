#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

/// A fuzz target is one function of the input bytes. Built with clang, it is a libFuzzer program of its
/// own; in the tests, each input that was ever worth keeping is replayed through it.
namespace fuzz {

using Target = void (*)(std::string_view input);

inline std::map<std::string, Target> &targets()
{
    static std::map<std::string, Target> all;
    return all;
}

struct Registration {
    Registration(const char *name, Target target) { targets()[name] = target; }
};

/// A property that the code under test broke. The fuzzer stops at it as it does at a crash.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

inline void expect(bool holds, const char *what)
{
    if (!holds)
        throw Broken(what);
}

} // namespace fuzz

#ifdef VELQORA_FUZZER
#define VELQORA_FUZZ_TARGET(name, function)                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)                        \
    {                                                                                                        \
        function({reinterpret_cast<const char *>(data), size});                                              \
        return 0;                                                                                            \
    }
#else
#define VELQORA_FUZZ_TARGET(name, function)                                                                  \
    static const fuzz::Registration registration_##function(name, function);
#endif
