#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>
#include <string>
#include <string_view>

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

struct RPCLineReading;

// A response or event envelope as the service writes it.
struct RPCResponseWrapper {
    std::string reqId;
    RPCContentType type = RPCContentType::procedure;
    std::optional<Json> data; // none when the key is missing
    std::optional<RPCErrorClass> errorClass;

    // None when the line is not a readable envelope: nested deeper than kMaxJsonNesting, not a
    // JSON object, no text "reqId", an unknown "type" or an unknown "errorClass".
    static std::optional<RPCResponseWrapper> parse(const std::string &line);
    // The same, and for an unreadable line why, and its "reqId" when that can still be read.
    static RPCLineReading read(std::string_view line);
    // "data" is moved out of `json`.
    static std::optional<RPCResponseWrapper> fromJson(Json &&json);
    static std::optional<RPCResponseWrapper> fromJson(const Json &json);
    Json toJson() const;
};

struct RPCLineReading {
    std::optional<RPCResponseWrapper> envelope; // none when the line is unreadable
    // The top-level "reqId" text, also of an unreadable line whenever it can be read, so that a
    // request answered with garbage need not wait for its deadline.
    std::optional<std::string> reqId;
    std::string problem; // why the line is unreadable
};

// The text of the top-level "reqId" member of a JSON object text, read without parsing it (the
// text may be broken or too deep to parse); none when there is no such member of plain text.
std::optional<std::string> topLevelRequestId(std::string_view text);

// A fresh random (version 4) UUID in lower-case 8-4-4-4-12 form.
std::string newRequestId();
