/*
 * Builds node records from listed JSON: the fields the client needs are copied out, and the whole
 * object is kept behind a shared pointer. toJson returns that object, so a later change to a
 * copied field does not show in it.
 */
#include "quelvane_models/quelvane_node.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

namespace {
QuelvaneNode readFields(const Json &json)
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
    return node;
}
} // namespace

QuelvaneNode QuelvaneNode::fromJson(const Json &json)
{
    QuelvaneNode node = readFields(json);
    node.raw = std::make_shared<const Json>(json);
    return node;
}

QuelvaneNode QuelvaneNode::fromJson(Json &&json)
{
    QuelvaneNode node = readFields(json);
    // Must follow readFields, which still needs the contents of json that are moved away here.
    node.raw = std::make_shared<const Json>(std::move(json));
    return node;
}

std::shared_ptr<const Json> QuelvaneNode::emptyRaw()
{
    // One empty object serves every node without a listing, so raw can be dereferenced without a
    // null check.
    static const auto empty = std::make_shared<const Json>(Json::object());
    return empty;
}

QuelvaneNode QuelvaneNode::emptyNode(const std::string &address)
{
    QuelvaneNode node;
    // Only the address is set; toJson of such a node still gives {}.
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
