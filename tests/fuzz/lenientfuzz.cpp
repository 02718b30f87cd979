#include "fuzz/fuzztarget.h"
#include "wire/lenient.h"

#include <cmath>

namespace fuzz {

namespace {

/// Reads every value the way peers' fields are read.
void readAll(const wire::Json &json)
{
    wire::toText(json);
    wire::toInt(json);
    wire::toBool(json);
    if (json.is_structured()) {
        for (const wire::Json &item : json)
            readAll(item);
    }
}

bool isFinite(const wire::Json &json)
{
    if (json.is_number_float())
        return std::isfinite(json.get<double>());
    return !json.is_structured() || std::ranges::all_of(json, isFinite);
}

void lenientText(std::string_view input)
{
    const auto strict = wire::parse(input);
    const auto lenient = wire::parseLenient(input);
    expect(!strict || lenient == strict, "the lenient reader reads JSON as JSON");
    if (!lenient)
        return;

    readAll(*lenient);
    // What we read, we can write and read back, as the envelopes that we pass on are.
    const auto again = wire::parse(wire::dump(*lenient));
    expect(again.has_value(), "what was read can be written and read again");
    expect(!isFinite(*lenient) || again == lenient, "writing and reading changes nothing");
    expect(wire::parseLenient(wire::dump(*lenient)) == again, "lenient and strict agree on our own output");
}

} // namespace

VELQORA_FUZZ_TARGET("lenient", lenientText)

} // namespace fuzz
