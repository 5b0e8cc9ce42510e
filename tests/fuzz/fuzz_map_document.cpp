// The world map document reader: a broken document is refused with JsonParseError or
// std::invalid_argument (a malformed number or coordinate), never anything else.
#include "tests/fuzz/fuzz_target.h"

#include "tests/fuzz/parsed_json.h"

#include "quelvane_app/components/map/data/world_map.h"
#include "quelvane_models/json_parse_error.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto json = fuzzing::parsedJson(fuzzing::text(data, size));
    if (!json)
        return 0;
    try {
        (void)WorldMapDocument::fromJson(*json);
    } catch (const JsonParseError &) {
    } catch (const std::invalid_argument &) {
    } catch (const std::exception &e) {
        fuzzing::fail(std::string("reading the map document threw: ") + e.what());
    }
    return 0;
}
