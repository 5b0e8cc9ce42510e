#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_models/quelvane_plan.h"

#include <optional>
#include <string>

// What a signed-in user and a signed-in device have in common.
struct QuelvaneEntity {
    virtual ~QuelvaneEntity() = default;

    std::string id;
    std::string name;
    QuelvanePlanType planType = QuelvanePlanType::Pexa;
    std::optional<std::string> planSuffix; // what follows the plan name, after the first "-"

    // Fills plan type and suffix from a plan text such as a plan name, "-" and a variant.
    void parsePlan(const std::string &text);
    std::string fullPlanName() const;
    // {"_id", "name", "plan": fullPlanName}
    Json baseJson() const;

    virtual Json toJson() const = 0;
    virtual std::string toString() const = 0;

protected:
    QuelvaneEntity() = default;
    QuelvaneEntity(const QuelvaneEntity &) = default;
    QuelvaneEntity(QuelvaneEntity &&) = default;
    QuelvaneEntity &operator=(const QuelvaneEntity &) = default;
    QuelvaneEntity &operator=(QuelvaneEntity &&) = default;
};
