/*
 * Splits a plan text into type and suffix and joins them again for the JSON common to users and
 * devices.
 */
#include "quelvane_models/quelvane_entity.h"

void QuelvaneEntity::parsePlan(const std::string &text)
{
    planType = QuelvanePlanType::Pexa;
    for (QuelvanePlanType type : kAllPlanTypes) {
        // A prefix match, so "Vireth-a-b" gives Vireth, with "a-b" as suffix; text matching no
        // name stays Pexa.
        if (text.starts_with(::toString(type))) {
            planType = type;
            break;
        }
    }
    const auto dash = text.find('-');
    if (dash == std::string::npos)
        planSuffix.reset();
    else
        planSuffix = text.substr(dash + 1);
}

std::string QuelvaneEntity::fullPlanName() const
{
    std::string text = ::toString(planType);
    if (planSuffix && !planSuffix->empty())
        text += "-" + *planSuffix;
    return text;
}

Json QuelvaneEntity::baseJson() const
{
    return Json{{"_id", id}, {"name", name}, {"plan", fullPlanName()}};
}
