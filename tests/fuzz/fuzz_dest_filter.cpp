// Destination filter rules as the stand-in service reads them from a route's configuration. A
// rule either is refused with std::invalid_argument or reads back the same after printing.
#include "tests/fuzz/fuzz_target.h"

#include "quelvaned_sim/dest_filter.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Json rule;
    try {
        rule = dest_filter::parseRule(fuzzing::text(data, size));
    } catch (const std::invalid_argument &) {
        return 0;
    } catch (const std::exception &e) {
        fuzzing::fail(std::string("reading a rule threw: ") + e.what());
    }
    try {
        const std::string printed = dest_filter::serialiseRule(rule);
        if (dest_filter::parseRule(printed) != rule)
            fuzzing::fail("a rule reads back differently after printing: " + printed);
    } catch (const std::exception &e) {
        fuzzing::fail(std::string("a rule that was read cannot be printed and read again: ") + e.what());
    }
    return 0;
}
