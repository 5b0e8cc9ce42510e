/*
 * Carries requests to the service and its events back over one current transport. start() builds a
 * method and an event channel on that transport, a request then runs through the method channel
 * and comes back as JSON or a typed exception, and events are sorted by their type to three
 * broadcasters. m_transport also tells which link is current: code that resumes late compares its
 * own transport with it and backs off if they differ. Requests before start() or after a drop fail
 * at once with a lost connection error.
 */
#include "quelvane_app/rpc_client/rpc_client.h"

#include "quelvane_app/rpc_client/answer_decoder.h"
#include "quelvane_app/rpc_client/envelope_reader.h"
#include "quelvane_app/rpc_client/request_deadline.h"
#include "quelvane_i18n/error_texts.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"
#include "quelvane_shared/rpc_common.h"

namespace {

bool answersWithSignIn(RPCProcedureName name)
{
    // The result picks the redaction for both the logged text and the digest of an answer, so a
    // procedure that answers with sign-in data must be listed here.
    return name == RPCProcedureName::do_platform_user_login ||
           name == RPCProcedureName::do_platform_user_response_mfa ||
           name == RPCProcedureName::do_platform_user_sso_get_token;
}

} // namespace

RPCClient &RPCClient::instance()
{
    static RPCClient client;
    return client;
}

QCoro::Task<void> RPCClient::start(std::shared_ptr<RPCTransport> transport)
{
    dropLink();
    // A new link: the first answers on it are written in full, to show where things stand.
    m_trafficLog.forgetAnswers();
    m_transport = transport;
    m_methodChannel = MethodChannelDesktop::create(transport);
    m_eventChannel = EventChannelDesktop::create(transport);
    // Lines may come as soon as the pipes are open, before this coroutine resumes: the event
    // channel keeps the events until the listener below takes them.
    connectChannels(*transport, m_methodChannel, m_eventChannel);
    try {
        co_await transport->start();
    } catch (...) {
        // A stop, a reset or a newer start may have run during the wait; only a link that is still
        // current is dropped, so a late failure cannot tear down its successor.
        if (m_transport == transport)
            dropLink();
        throw;
    }
    if (m_transport != transport)
        co_return; // reset while connecting
    m_eventChannel->receiveBroadcastStream([this](const Json &event) { onEvent(event); },
                                           [this, transport] { onStreamEnded(transport); });
}

QCoro::Task<void> RPCClient::stop()
{
    // Kept locally because dropLink() clears the member. With the member cleared first, the
    // stream's end no longer matches in onStreamEnded(), so a wanted stop does not report a lost
    // link. Event subscribers stay, unlike in reset().
    auto transport = m_transport;
    dropLink();
    if (transport)
        co_await transport->stop();
}

void RPCClient::reset()
{
    if (auto transport = m_transport) {
        dropLink();
        transport->stop(); // starts the stop; nothing to wait for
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
    Json data = request.toJson();
    LinkTrafficLog::Exchange exchange = m_trafficLog.requestSent(procedure, data);

    // The local copy keeps the channel alive while the answer is awaited, even if dropLink() lets
    // go of the member meanwhile.
    auto channel = m_methodChannel;
    if (!channel) {
        m_trafficLog.failed(exchange);
        throw QuelvaneServiceError(i18n_errors::lostConnection());
    }
    RPCAnswer answer;
    try {
        answer = co_await channel->invokeMethod(procedure, std::move(data), requestDeadlineFor(name));
    } catch (...) {
        m_trafficLog.failed(exchange);
        throw;
    }
    // An answer of megabytes is compared with the last one away from the window's thread.
    std::optional<std::uint64_t> digest;
    // From 262144 bytes on the digest is worked out on the decoder's pool; at 262143 it stays
    // empty and answered() computes it on this thread.
    if (m_trafficLog.isCollapsing() && answer.lineLength >= EnvelopeReader::kOffThreadBytes) {
        const RPCAnswer *held = &answer;
        const bool signIn = answersWithSignIn(name);
        auto working = QtConcurrent::run(&answer_decoder::pool(),
                                         [held, signIn] { return LinkTrafficLog::digestOf(*held, signIn); });
        const std::uint64_t worked = co_await working;
        digest = worked;
    }
    // Logged before the checks below, so that unreadable and failed answers reach the log too.
    m_trafficLog.answered(exchange, answer, answersWithSignIn(name), digest);

    // Every answer's data is an object (or absent); anything else is no answer of this service.
    if (answer.data && !answer.data->is_null() && !answer.data->is_object())
        throw QuelvaneUnreadableAnswer(procedure, "its data is not a JSON object");
    if (!answer.errorClass)
        co_return std::move(answer.data).value_or(Json());
    switch (*answer.errorClass) {
    case RPCErrorClass::platform:
        throw QuelvaneAPIException::fromJson(answer.data.value_or(Json()));
    case RPCErrorClass::sdk:
        throw QuelvaneSDKException::fromJson(answer.data.value_or(Json()));
    case RPCErrorClass::generic:
        throw QuelvaneServiceError::fromJson(answer.data ? &*answer.data : nullptr);
    }
    // Reached only by an error class outside the three cases, since each of them throws.
    co_return Json();
}

void RPCClient::onEvent(const Json &event)
{
    m_trafficLog.eventReceived(event);
    const auto typeIt = event.find("type");
    const std::string type =
        typeIt != event.end() && typeIt->is_string() ? typeIt->get<std::string>() : std::string();
    // A parse error costs only this event, and later ones still arrive. An event whose type
    // matches none of the three is logged and goes no further.
    try {
        if (type == UserRouteEventArgs::type)
            routeStatusEvent.broadcast(UserRouteEventArgs::fromJson(event));
        else if (type == TokenManagerEventArgs::type)
            tokenStatusEvent.broadcast(TokenManagerEventArgs::fromJson(event));
        else if (type == DataConsumptionEventArgs::type)
            dataConsumptionEvent.broadcast(DataConsumptionEventArgs::fromJson(event));
    } catch (const JsonParseError &e) {
        logger().error(std::string("Dropping a malformed event: ") + e.what());
    }
}

void RPCClient::onStreamEnded(const std::shared_ptr<RPCTransport> &transport)
{
    if (m_transport != transport)
        return; // an old link: a newer start or a reset has replaced it
    // The handler runs before the reset, while isConnected() is still true and the event
    // subscribers are still attached.
    if (m_linkLost)
        m_linkLost();
    reset();
}
