#pragma once

#include "quelvane_models/json_reader.h"

#include <functional>
#include <memory>
#include <string>

// One node of the network as the service lists it. The address is the node's key:
// equality and hashing look at nothing else.
struct QuelvaneNode {
    std::string id;
    std::string address;
    bool masterCompatible = false;
    bool active = false;
    std::string country = "unknown";
    std::string continent = "unknown";
    double lat = 0;
    double lng = 0;
    // The node as listed, unknown keys included, written back unchanged. Shared and never
    // changed: a listing runs to thousands of nodes and is copied into several pools.
    std::shared_ptr<const Json> raw = emptyRaw();
    const Json &rawJson() const { return *raw; }

    static QuelvaneNode fromJson(const Json &json);
    // Same, moving `json` into the record's raw form instead of copying it.
    static QuelvaneNode fromJson(Json &&json);
    // The placeholder used when a looked-up address matches no listed node.
    static QuelvaneNode emptyNode(const std::string &address = {});

    Json toJson() const { return *raw; }
    std::string toString() const;

    bool operator==(const QuelvaneNode &other) const { return address == other.address; }

private:
    static std::shared_ptr<const Json> emptyRaw();
};

template <> struct std::hash<QuelvaneNode> {
    std::size_t operator()(const QuelvaneNode &node) const noexcept
    {
        return std::hash<std::string>()(node.address);
    }
};
