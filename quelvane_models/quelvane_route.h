#pragma once

#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_mode.h"
#include "quelvane_models/quelvane_tenant_access.h"
#include "quelvane_models/user_route_status.h"

#include <cstdint>
#include <optional>
#include <string>

// One route as the service reports it; the hop fields hold node addresses.
struct QuelvaneRoute {
    std::int64_t id = 0;
    std::optional<std::string> pu1;
    std::optional<std::string> pu2;
    std::optional<std::string> ps1; // master
    std::optional<std::string> ps2; // slave
    std::optional<std::string> pr;  // holonode
    UserRouteStatus status = UserRouteStatus::ROUTE_INACTIVE;
    std::optional<QuelvaneTenantAccess> service;
    QuelvaneMode mode = QuelvaneMode::privacy;

    static QuelvaneRoute fromJson(const Json &json);
    Json toJson() const;
    std::string toString() const { return toJson().dump(); }

    const std::optional<std::string> &hopAddress(NodeRole role) const;
    // The device-wide privacy route (Invisible Access, or Brimwall's): no service, and a
    // Holonode or the privacy mode.
    bool isPrivacy() const;
};
