#pragma once

#include "quelvane_app/screens/route_table/route_table_hop_editor.h"

#include <cstdint>
#include <optional>

// The route constraint editor inside the platform's route editor: the hops of the route being
// created or edited, kept in the platform holder until Save or Create.
class AnonymisationPlatformAdvanced : public RouteTableHopEditor {
    Q_OBJECT
public:
    explicit AnonymisationPlatformAdvanced(std::optional<std::int64_t> routeKey, QWidget *parent = nullptr);
};
