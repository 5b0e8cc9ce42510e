#include "quelvane_shared/rpc_common.h"

#include <QUuid>

std::string toString(RPCErrorClass errorClass)
{
    switch (errorClass) {
    case RPCErrorClass::platform:
        return "platform";
    case RPCErrorClass::sdk:
        return "sdk";
    case RPCErrorClass::generic:
        return "generic";
    }
    return {};
}

std::optional<RPCErrorClass> rpcErrorClassFromName(const std::string &name)
{
    if (name == "platform")
        return RPCErrorClass::platform;
    if (name == "sdk")
        return RPCErrorClass::sdk;
    if (name == "generic")
        return RPCErrorClass::generic;
    return std::nullopt;
}

Json RPCRequestWrapper::toJson() const
{
    Json j = Json::object();
    j["reqId"] = reqId;
    j["type"] = "procedure";
    j["procedure"] = procedure;
    j["data"] = data;
    return j;
}

std::optional<RPCResponseWrapper> RPCResponseWrapper::parse(const std::string &line)
{
    Json json = Json::parse(line, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return fromJson(json);
}

std::optional<RPCResponseWrapper> RPCResponseWrapper::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    auto reqId = json.find("reqId");
    auto type = json.find("type");
    if (reqId == json.end() || !reqId->is_string() || type == json.end() || !type->is_string())
        return std::nullopt;
    RPCResponseWrapper envelope;
    envelope.reqId = reqId->get<std::string>();
    const auto typeName = type->get<std::string>();
    if (typeName == "procedure")
        envelope.type = RPCContentType::procedure;
    else if (typeName == "event")
        envelope.type = RPCContentType::event;
    else
        return std::nullopt;
    if (auto data = json.find("data"); data != json.end())
        envelope.data = *data;
    if (auto errorClass = json.find("errorClass"); errorClass != json.end() && !errorClass->is_null()) {
        if (!errorClass->is_string())
            return std::nullopt;
        envelope.errorClass = rpcErrorClassFromName(errorClass->get<std::string>());
        if (!envelope.errorClass)
            return std::nullopt;
    }
    return envelope;
}

Json RPCResponseWrapper::toJson() const
{
    Json j = Json::object();
    j["reqId"] = reqId;
    j["type"] = type == RPCContentType::procedure ? "procedure" : "event";
    if (data)
        j["data"] = *data;
    if (errorClass)
        j["errorClass"] = toString(*errorClass);
    return j;
}

std::string newRequestId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString(); }
