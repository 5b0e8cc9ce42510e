#pragma once

#include <optional>
#include <string>

#include "quelvane_models/json_reader.h"

enum class RPCContentType { procedure, event };
enum class RPCErrorClass { platform, sdk, generic };

std::string toString(RPCErrorClass errorClass);
std::optional<RPCErrorClass> rpcErrorClassFromName(const std::string &name);

// A request envelope as the client writes it, keys in wire order.
struct RPCRequestWrapper {
    std::string reqId;
    std::string procedure;
    Json data = Json::object();

    Json toJson() const;
    std::string toLine() const { return toJson().dump(); }
};

// A response or event envelope as the service writes it.
struct RPCResponseWrapper {
    std::string reqId;
    RPCContentType type = RPCContentType::procedure;
    std::optional<Json> data;  // none when the key is missing
    std::optional<RPCErrorClass> errorClass;

    // None when the line is not a readable envelope: not a JSON object, no text "reqId",
    // an unknown "type" or an unknown "errorClass".
    static std::optional<RPCResponseWrapper> parse(const std::string &line);
    static std::optional<RPCResponseWrapper> fromJson(const Json &json);
    Json toJson() const;
};

// A fresh random (version 4) UUID in lower-case 8-4-4-4-12 form.
std::string newRequestId();
