#pragma once

#include "quelvane_models/quelvane_entity.h"

// A signed-in user, as the user-information procedure returns it.
struct QuelvaneUser : QuelvaneEntity {
    std::string email;
    std::string cancels; // kept for the logs only
    Json rawJson = Json::object();

    static QuelvaneUser fromJson(const Json &json);
    Json toJson() const override { return rawJson; }
    std::string toString() const override;
};
