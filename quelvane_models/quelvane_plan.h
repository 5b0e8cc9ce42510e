#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>
#include <string>
#include <string_view>

// Account plans in tier order, lowest first: comparisons of the values compare tiers.
enum class QuelvanePlanType { Pexa, Monra, Vireth, Duskel };

inline constexpr QuelvanePlanType kAllPlanTypes[] = {QuelvanePlanType::Pexa, QuelvanePlanType::Monra,
                                                     QuelvanePlanType::Vireth, QuelvanePlanType::Duskel};

std::string toString(QuelvanePlanType type);
std::optional<QuelvanePlanType> quelvanePlanTypeFromName(std::string_view name); // exact

// The plan told to the service.
struct QuelvanePlan {
    std::optional<QuelvanePlanType> plan;

    // A present "plan" that names no plan exactly reads as Pexa; a missing one as none.
    static QuelvanePlan fromJson(const Json &json);
    Json toJson() const;
};
