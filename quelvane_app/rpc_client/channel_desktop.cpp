#include "quelvane_app/rpc_client/channel_desktop.h"

#include <stdexcept>

#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/rpc_common.h"
#include "quelvane_shared/rpc_procedure_name.h"

std::shared_ptr<MethodChannelDesktop> MethodChannelDesktop::create(std::shared_ptr<RPCTransport> transport)
{
    auto channel = std::shared_ptr<MethodChannelDesktop>(new MethodChannelDesktop(transport));
    std::weak_ptr<MethodChannelDesktop> weak = channel;
    transport->onReceive([weak](const std::string &line) {
        if (auto self = weak.lock())
            self->onLine(line);
    });
    return channel;
}

QCoro::Task<std::string> MethodChannelDesktop::invokeMethod(std::string procedure, std::string jsonData)
{
    auto self = shared_from_this();
    if (!rpcProcedureNameFromString(procedure))
        throw std::invalid_argument("Unknown procedure " + procedure);
    RPCRequestWrapper request;
    request.reqId = newRequestId();
    request.procedure = procedure;
    request.data = Json::parse(jsonData);

    Completer<std::string> answer;
    m_waiting.emplace(request.reqId, answer);
    m_transport->send(request.toLine());
    co_return co_await answer;
}

void MethodChannelDesktop::onLine(const std::string &line)
{
    const auto envelope = RPCResponseWrapper::parse(line);
    if (!envelope) {
        logger().error(std::string(name) + ": dropping an unreadable line: " + line.substr(0, 200));
        return;
    }
    if (envelope->type != RPCContentType::procedure)
        return;
    auto it = m_waiting.find(envelope->reqId);
    if (it == m_waiting.end()) {
        logger().error("MethodChannelDesktop: Cannot find completer for reqId " + envelope->reqId + ", ignoring");
        return;
    }
    Json result = Json::object();
    result["data"] = envelope->data.value_or(Json());
    if (!envelope->data)
        result.erase("data");
    if (envelope->errorClass)
        result["errorClass"] = toString(*envelope->errorClass);
    auto answer = std::move(it->second);
    m_waiting.erase(it);
    answer.complete(result.dump());
}

void MethodChannelDesktop::failAllWaiting(const std::exception_ptr &error)
{
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (auto &[reqId, answer] : waiting)
        answer.fail(error);
}

std::shared_ptr<EventChannelDesktop> EventChannelDesktop::create(std::shared_ptr<RPCTransport> transport)
{
    auto channel = std::shared_ptr<EventChannelDesktop>(new EventChannelDesktop(transport));
    std::weak_ptr<EventChannelDesktop> weak = channel;
    transport->onReceive([weak](const std::string &line) {
        if (auto self = weak.lock())
            self->onLine(line);
    });
    transport->onDisconnectFromServer([weak] {
        if (auto self = weak.lock())
            self->close();
    });
    return channel;
}

void EventChannelDesktop::receiveBroadcastStream(std::function<void(const std::string &)> onEvent,
                                                 std::function<void()> onDone)
{
    m_onEvent = std::move(onEvent);
    m_onDone = std::move(onDone);
    if (m_closed) {
        m_closed = false;  // report the end once, to this listener
        close();
    }
}

void EventChannelDesktop::onLine(const std::string &line)
{
    const auto envelope = RPCResponseWrapper::parse(line);
    if (!envelope || envelope->type != RPCContentType::event)
        return;
    if (!envelope->data || !envelope->data->is_object()) {
        logger().error(std::string(name) + ": dropping an event whose data is not an object");
        return;
    }
    if (m_onEvent)
        m_onEvent(envelope->data->dump());
}

void EventChannelDesktop::close()
{
    if (m_closed)
        return;
    m_closed = true;
    if (auto done = std::exchange(m_onDone, nullptr)) {
        m_onEvent = nullptr;
        postToMainThread(std::move(done));
    }
}
