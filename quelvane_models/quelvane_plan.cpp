/*
 * Converts plan tiers to and from their names and wraps an optional tier for the service.
 */
#include "quelvane_models/quelvane_plan.h"

#include "quelvane_models/enum_names.h"

using namespace json_reader;

namespace {
constexpr auto kPlanNames = enumNames<QuelvanePlanType>("Pexa", "Monra", "Vireth", "Duskel");
}

std::string toString(QuelvanePlanType type)
{
    return kPlanNames.name(type);
}

std::optional<QuelvanePlanType> quelvanePlanTypeFromName(std::string_view name)
{
    // Takes whole names only: "Vireth" is found but "Vireth-x" is not, unlike in
    // QuelvaneEntity::parsePlan, which accepts a name as a prefix.
    return kPlanNames.exact(name);
}

QuelvanePlan QuelvanePlan::fromJson(const Json &json)
{
    requireObject(json, "plan");
    QuelvanePlan plan;
    if (auto name = optionalString(json, "plan"))
        plan.plan = quelvanePlanTypeFromName(*name).value_or(QuelvanePlanType::Pexa);
    return plan;
}

Json QuelvanePlan::toJson() const
{
    return Json{{"plan", plan ? Json(toString(*plan)) : Json()}};
}
