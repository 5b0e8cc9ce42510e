/*
 * Takes a request line through a fixed chain of checks, from nesting depth and JSON syntax to
 * envelope and procedure name, and answers with an error at the first one that fails. A request
 * that passes is counted, recorded with its secrets redacted, and given to its handler from the
 * table unless a forced failure takes its place. Exceptions derived from std::exception become
 * error answers. The caller sends the line after the outcome's delay and then runs afterSend.
 */
#include "quelvaned_sim/request_dispatcher.h"

#include "quelvane_models/json_text.h"
#include "quelvane_runtime/log_redaction.h"
#include "quelvaned_sim/fault_injector.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_log.h"

namespace {

// Limits the memory used by recentCalls(): the 501st recorded request pushes out the oldest.
constexpr std::size_t kRecentCallsKept = 500;

// Successes and errors share this envelope; an empty errorClass marks a success.
std::string answerLine(const std::string &reqId, Json data, const std::optional<RPCErrorClass> &errorClass)
{
    RPCResponseWrapper envelope;
    envelope.reqId = reqId;
    envelope.type = RPCContentType::procedure;
    envelope.data = std::move(data);
    envelope.errorClass = errorClass;
    return envelope.toJson().dump();
}

std::string errorLine(const std::string &reqId, const SimError &error)
{
    return answerLine(reqId, error.data(), error.errorClass());
}

} // namespace

RequestDispatcher::RequestDispatcher(const ProcedureTable &table, FaultInjector &faults, SimLog &log,
                                     std::function<void()> persist)
    : m_table(table), m_faults(faults), m_log(log), m_persist(std::move(persist))
{
}

Json RequestDispatcher::recentCalls() const
{
    Json calls = Json::array();
    for (const Json &call : m_recent)
        calls.push_back(call);
    return calls;
}

RequestDispatcher::Outcome RequestDispatcher::handle(const std::string &line)
{
    // Checked on the text: a hostile nesting depth never reaches the recursive parts of the
    // JSON library. Nothing of such a line can be read, its "reqId" included.
    if (!jsonNestingWithin(line, kMaxJsonNesting)) {
        m_log.warning("Unreadable request line dropped: nested deeper than " +
                      std::to_string(kMaxJsonNesting));
        return {errorLine("", SimError::generic("Malformed request: nested deeper than " +
                                                    std::to_string(kMaxJsonNesting) + " levels",
                                                "request envelope"))};
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    Json request = Json::parse(line, nullptr, false);
    if (request.is_discarded() || !request.is_object()) {
        m_log.warning("Unreadable request line dropped: not a JSON object");
        return {errorLine("", SimError::generic("Malformed request: not a JSON object", "request envelope"))};
    }
    const auto reqIdIt = request.find("reqId");
    // Read before the other members, so that later errors can carry it back to the client. If it
    // is missing or not a string, the error goes out with an empty one.
    const std::string reqId =
        reqIdIt != request.end() && reqIdIt->is_string() ? reqIdIt->get<std::string>() : "";
    if (reqIdIt == request.end() || !reqIdIt->is_string())
        return {errorLine(
            reqId, SimError::generic("Malformed request: \"reqId\" must be a string", "request envelope"))};
    const auto typeIt = request.find("type");
    if (typeIt == request.end() || *typeIt != "procedure")
        return {errorLine(reqId, SimError::generic("Malformed request: \"type\" must be \"procedure\"",
                                                   "request envelope"))};
    const auto procedureIt = request.find("procedure");
    if (procedureIt == request.end() || !procedureIt->is_string())
        return {errorLine(reqId, SimError::generic("Malformed request: \"procedure\" must be a string",
                                                   "request envelope"))};
    const std::string procedure = procedureIt->get<std::string>();
    const auto name = rpcProcedureNameFromString(procedure);
    // Null both for a name that is no known procedure and for a known one without a handler; the
    // client gets the same error.
    const ProcedureHandler *handler = name ? m_table.find(*name) : nullptr;
    if (!handler)
        return {errorLine(reqId, SimError::generic("Unknown procedure: " + procedure, "request envelope"))};
    // Counted only after the lookup, so made-up names cannot add keys to the map. Requests that
    // fail below, by bad data or a forced failure, still count.
    ++m_handled[procedure];
    const auto dataIt = request.find("data");
    // Missing and null data both become an empty object, so a handler is always given an object.
    const Json data = dataIt == request.end() || dataIt->is_null() ? Json::object() : std::move(*dataIt);
    Outcome outcome;
    // Set before the data is checked, so errors from here on are delayed like successes, while the
    // envelope errors above leave with no delay.
    outcome.delay = m_faults.latencyFor(procedure);
    if (!data.is_object()) {
        outcome.line =
            errorLine(reqId, SimError::generic("Malformed request: \"data\" must be an object", procedure));
        return outcome;
    }
    // Asks the log first, to spare redacting and dumping the data when debug lines are not
    // written.
    if (m_log.writes(SimLog::Level::Debug))
        m_log.debug("<- " + procedure + " " + redactSecrets(data).dump());
    m_recent.push_back(Json{{"procedure", procedure}, {"data", redactSecrets(data)}});
    if (m_recent.size() > kRecentCallsKept)
        m_recent.pop_front();

    // Taken after recording but before the handler, so a forced failure shows up in recentCalls()
    // yet changes nothing the handler would have changed.
    if (auto forced = m_faults.takeFailure(procedure)) {
        outcome.line = errorLine(reqId, *forced);
        return outcome;
    }
    // The specific types are caught before std::exception. A SimError keeps its own data and error
    // class, while the others are wrapped as generic errors that carry their message.
    try {
        Reply reply = (*handler)(data);
        outcome.line = answerLine(reqId, std::move(reply.data), std::nullopt);
        outcome.afterSend = std::move(reply.afterSend);
    } catch (const SimError &e) {
        m_log.info(procedure + " refused: " + e.data().dump());
        outcome.line = errorLine(reqId, e);
    } catch (const JsonParseError &e) {
        outcome.line = errorLine(
            reqId,
            SimError::generic(std::string("Invalid request for ") + procedure + ": " + e.what(), procedure));
    } catch (const std::exception &e) {
        m_log.error(procedure + " failed: " + e.what());
        outcome.line = errorLine(reqId, SimError::generic(e.what(), procedure));
    }
    // Reached after a handler that threw as well, because it may have changed the state before it
    // failed.
    m_persist();
    return outcome;
}
