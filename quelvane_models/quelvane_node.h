#pragma once

#include "quelvane_models/json_reader.h"

#include <functional>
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
    Json rawJson = Json::object(); // written back unchanged, unknown keys included

    static QuelvaneNode fromJson(const Json &json);
    // The placeholder used when a looked-up address matches no listed node.
    static QuelvaneNode emptyNode(const std::string &address = {});

    Json toJson() const { return rawJson; }
    std::string toString() const;

    bool operator==(const QuelvaneNode &other) const { return address == other.address; }
};

template <> struct std::hash<QuelvaneNode> {
    std::size_t operator()(const QuelvaneNode &node) const noexcept
    {
        return std::hash<std::string>()(node.address);
    }
};
