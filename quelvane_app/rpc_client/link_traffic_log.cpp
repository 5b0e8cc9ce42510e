#include "quelvane_app/rpc_client/link_traffic_log.h"

#include "quelvane_app/rpc_client/channel_desktop.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_redaction.h"
#include "quelvane_runtime/log_repeat_filter.h"

#include <utility>

namespace {

const std::string kPrefix = "✨ [RPCClient] ";
// Link traffic in the log is cut here: a node list of thousands of entries would otherwise cost
// the user-interface thread more to log than to read.
constexpr std::size_t kLoggedJsonLimit = 2048;

// `json` as compact text with its secrets redacted, cut after kLoggedJsonLimit characters.
std::string loggedJson(const Json &json, bool signInAnswer = false)
{
    RedactedDump dump = redactedDump(json, kLoggedJsonLimit, signInAnswer);
    if (!dump.complete)
        dump.text += "… (cut)";
    return std::move(dump.text);
}

// The answer as {"data": ..., "errorClass": ...}, cut like loggedJson with the length of the
// whole answer line noted.
std::string loggedAnswer(const RPCAnswer &answer, bool signInAnswer)
{
    std::string text = "{";
    if (answer.data) {
        RedactedDump dump = redactedDump(*answer.data, kLoggedJsonLimit, signInAnswer);
        text += "\"data\":" + dump.text;
        if (!dump.complete)
            return text + "… (cut; the answer line has " + std::to_string(answer.lineLength) + " bytes)";
    }
    if (answer.errorClass)
        text +=
            std::string(answer.data ? "," : "") + "\"errorClass\":\"" + toString(*answer.errorClass) + "\"";
    return text + "}";
}

std::uint64_t combine(std::uint64_t seed, std::uint64_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Equal for two answers whose logged texts would be equal: what the log would show of them.
std::uint64_t answerDigest(const RPCAnswer &answer, bool signInAnswer)
{
    std::uint64_t digest = answer.data ? redactedDigest(*answer.data, signInAnswer) : 1;
    return combine(digest, answer.errorClass ? static_cast<std::uint64_t>(*answer.errorClass) + 2 : 0);
}

std::string unchangedLine(const std::string &procedure, std::size_t bytes)
{
    return kPrefix + procedure + " answer unchanged, " + std::to_string(bytes) + " bytes";
}

} // namespace

LinkTrafficLog::Exchange LinkTrafficLog::requestSent(const std::string &procedure, const Json &data)
{
    Exchange exchange{procedure, combine(std::hash<std::string>{}(procedure), redactedDigest(data)), {}};
    std::string line =
        kPrefix + "invokeMethod<String>(" + procedure + ", { \"json_data\": " + loggedJson(data) + " })";
    const auto known = m_memory.find(exchange.key);
    if (m_collapsing && known != m_memory.end()) {
        // Asked before: written only if the answer has something new to say, and then with
        // the time it was sent, for it is written later.
        exchange.heldRequestLine = std::move(line) + ", sent at " + currentLogTime();
    } else {
        logger().debug(line);
    }
    return exchange;
}

std::uint64_t LinkTrafficLog::digestOf(const RPCAnswer &answer, bool signInAnswer)
{
    return answerDigest(answer, signInAnswer);
}

void LinkTrafficLog::answered(Exchange &exchange, const RPCAnswer &answer, bool signInAnswer,
                              std::optional<std::uint64_t> knownDigest)
{
    if (!m_collapsing) {
        logger().debug(kPrefix + exchange.procedure + " ==> " + loggedAnswer(answer, signInAnswer));
        return;
    }
    const std::uint64_t digest = knownDigest ? *knownDigest : answerDigest(answer, signInAnswer);
    const auto now = m_clock();
    auto known = m_memory.find(exchange.key);
    if (known != m_memory.end() && known->second.answerDigest == digest) {
        Memory &memory = known->second;
        memory.bytes = answer.lineLength;
        if (memory.quiet && now - memory.reportedAt < m_quietReportPeriod) {
            ++memory.unreported;
            return;
        }
        // The first of a run, or the first after a report period: written, with the count of
        // those in between.
        memory.quiet = true;
        logger().debug(unchangedLine(exchange.procedure, memory.bytes) + countSuffix(memory));
        memory.unreported = 0;
        memory.reportedAt = now;
        memory.reportedAtText = currentLogTime();
        return;
    }
    if (known != m_memory.end()) {
        endQuietRun(exchange.procedure, known->second);
    } else {
        if (m_memory.size() >= kRemembered)
            m_memory.clear();
        known = m_memory.emplace(exchange.key, Memory{}).first;
    }
    writeHeldRequest(exchange);
    logger().debug(kPrefix + exchange.procedure + " ==> " + loggedAnswer(answer, signInAnswer));
    known->second.answerDigest = digest;
}

void LinkTrafficLog::failed(Exchange &exchange)
{
    if (const auto known = m_memory.find(exchange.key); known != m_memory.end())
        endQuietRun(exchange.procedure, known->second);
    writeHeldRequest(exchange);
}

void LinkTrafficLog::eventReceived(const Json &event)
{
    logger().debug("Received real-time event: " + loggedJson(event));
}

void LinkTrafficLog::forgetAnswers()
{
    m_memory.clear();
}

std::string LinkTrafficLog::countSuffix(const Memory &memory)
{
    return memory.unreported > 0 ? repeatedSuffix(memory.unreported, memory.reportedAtText) : std::string();
}

void LinkTrafficLog::endQuietRun(const std::string &procedure, Memory &memory)
{
    if (memory.unreported > 0)
        logger().debug(unchangedLine(procedure, memory.bytes) + countSuffix(memory));
    memory.unreported = 0;
    memory.quiet = false;
}

void LinkTrafficLog::writeHeldRequest(Exchange &exchange)
{
    if (!exchange.heldRequestLine.empty())
        logger().debug(std::exchange(exchange.heldRequestLine, {}));
}
