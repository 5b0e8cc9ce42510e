/*
 * Checks the shape of route constraints with the json_reader helpers, whose exceptions pass
 * straight to the caller at the first bad member.
 */
#include "quelvaned_sim/request_checks.h"

namespace request_checks {

using namespace json_reader;

void checkRouteConstraint(const Json &constraint, const char *context)
{
    requireObject(constraint, context);
    // Each hop must be present as an object, though it may be empty.
    for (const char *hop : {"pu1", "pu2", "ps1", "ps2", "pr"}) {
        const Json &hopConstraint = requireObjectMember(constraint, hop);
        for (const char *key : {"country", "ip", "continent"}) {
            if (!isAbsent(hopConstraint, key))
                requireString(hopConstraint, key);
        }
    }
    if (!isAbsent(constraint, "start_on_boot"))
        requireBool(constraint, "start_on_boot");
}

void checkOptionalConstraint(const Json &definition, const char *key)
{
    // Tested first because operator[] on a const Json requires the key to exist.
    if (!isAbsent(definition, key))
        checkRouteConstraint(definition[key], key);
}

} // namespace request_checks
