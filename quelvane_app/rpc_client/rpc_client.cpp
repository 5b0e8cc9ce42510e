#include "quelvane_app/rpc_client/rpc_client.h"

#include "quelvane_i18n/error_texts.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_redaction.h"
#include "quelvane_shared/exceptions.h"
#include "quelvane_shared/rpc_common.h"

namespace {

const std::string kPrefix = "✨ [RPCClient] ";

bool answersWithSignIn(RPCProcedureName name)
{
    return name == RPCProcedureName::do_platform_user_login ||
           name == RPCProcedureName::do_platform_user_response_mfa ||
           name == RPCProcedureName::do_platform_user_sso_get_token;
}

}  // namespace

RPCClient &RPCClient::instance()
{
    static RPCClient client;
    return client;
}

QCoro::Task<void> RPCClient::start(std::shared_ptr<RPCTransport> transport)
{
    dropLink();
    m_transport = transport;
    m_methodChannel = MethodChannelDesktop::create(transport);
    m_eventChannel = EventChannelDesktop::create(transport);
    auto methodChannel = m_methodChannel;
    try {
        co_await transport->start();
    } catch (...) {
        if (m_transport == transport)
            dropLink();
        throw;
    }
    if (m_transport != transport)
        co_return;  // reset while connecting
    m_eventChannel->receiveBroadcastStream([this](const std::string &text) { onEvent(text); },
                                           [this, transport] { onStreamEnded(transport); });
}

QCoro::Task<void> RPCClient::stop()
{
    auto transport = m_transport;
    auto methodChannel = m_methodChannel;
    dropLink();
    if (transport)
        co_await transport->stop();
}

void RPCClient::reset()
{
    if (auto transport = m_transport) {
        dropLink();
        transport->stop();  // starts the stop; nothing to wait for
    }
    routeStatusEvent.unsubscribeAll();
    tokenStatusEvent.unsubscribeAll();
    dataConsumptionEvent.unsubscribeAll();
}

void RPCClient::dropLink()
{
    if (m_methodChannel) {
        m_methodChannel->failAllWaiting(
            std::make_exception_ptr(QuelvaneServiceError(i18n_errors::lostConnection())));
    }
    m_transport.reset();
    m_methodChannel.reset();
    m_eventChannel.reset();
}

QCoro::Task<Json> RPCClient::_makeRPCRequest(const IProcedureRequest &request)
{
    const RPCProcedureName name = request.name();
    const std::string procedure(toString(name));
    const std::string jsonText = request.toJson().dump();
    logger().debug(kPrefix + "invokeMethod<String>(" + procedure + ", { \"json_data\": " +
                   redactSecretsInText(jsonText) + " })");

    auto channel = m_methodChannel;
    if (!channel)
        throw QuelvaneServiceError(i18n_errors::lostConnection());
    const std::string responseText = co_await channel->invokeMethod(procedure, jsonText);
    logger().debug(kPrefix + procedure + " ==> " + redactSecretsInText(responseText, answersWithSignIn(name)));

    const Json response = Json::parse(responseText);
    const auto dataIt = response.find("data");
    const Json data = dataIt == response.end() ? Json() : *dataIt;
    const auto errorClassIt = response.find("errorClass");
    if (errorClassIt == response.end() || errorClassIt->is_null())
        co_return data;
    switch (*rpcErrorClassFromName(errorClassIt->get<std::string>())) {
    case RPCErrorClass::platform:
        throw QuelvaneAPIException::fromJson(data);
    case RPCErrorClass::sdk:
        throw QuelvaneSDKException::fromJson(data);
    case RPCErrorClass::generic:
        throw QuelvaneServiceError::fromJson(dataIt == response.end() ? nullptr : &data);
    }
    co_return data;
}

void RPCClient::onEvent(const std::string &text)
{
    logger().debug("Received real-time event: " + text);
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        return;
    const auto type = json.value("type", Json()).is_string() ? json["type"].get<std::string>() : std::string();
    try {
        if (type == UserRouteEventArgs::type)
            routeStatusEvent.broadcast(UserRouteEventArgs::fromJson(json));
        else if (type == TokenManagerEventArgs::type)
            tokenStatusEvent.broadcast(TokenManagerEventArgs::fromJson(json));
        else if (type == DataConsumptionEventArgs::type)
            dataConsumptionEvent.broadcast(DataConsumptionEventArgs::fromJson(json));
    } catch (const JsonParseError &e) {
        logger().error(std::string("Dropping a malformed event: ") + e.what());
    }
}

void RPCClient::onStreamEnded(const std::shared_ptr<RPCTransport> &transport)
{
    if (m_transport != transport)
        return;  // an old link: a newer start or a reset has replaced it
    if (m_linkLost)
        m_linkLost();
    reset();
}
