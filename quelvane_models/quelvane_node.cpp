#include "quelvane_models/quelvane_node.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

QuelvaneNode QuelvaneNode::fromJson(const Json &json)
{
    requireObject(json, "node");
    QuelvaneNode node;
    node.id = requireString(json, "_id");
    node.address = requireString(json, "address");
    node.masterCompatible = requireBool(json, "masterCompatible");
    node.active = requireBool(requireObjectMember(json, "status"), "active");
    const Json &location = requireObjectMember(json, "location");
    node.country = requireString(location, "country");
    node.continent = requireString(location, "continent");
    node.lat = requireNumber(location, "lat");
    node.lng = requireNumber(location, "lng");
    node.rawJson = json;
    return node;
}

QuelvaneNode QuelvaneNode::emptyNode(const std::string &address)
{
    QuelvaneNode node;
    node.address = address;
    return node;
}

std::string QuelvaneNode::toString() const
{
    return mapTextForm({{"id", id},
                        {"address", address},
                        {"master", boolText(masterCompatible)},
                        {"active", boolText(active)},
                        {"country", country},
                        {"continent", continent}});
}
