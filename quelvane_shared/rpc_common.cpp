/*
 * Turns RPC envelopes into JSON and back, and reads incoming lines without throwing on malformed
 * text. A line passes a nesting check, then the parser, then a check of its envelope members, and
 * only then are its contents moved into an RPCResponseWrapper. A line that fails on the way yields
 * a problem text and, where it can be found, the request id, so the failure can still be tied to
 * its request. Error classes and request ids have small helpers of their own.
 */
#include "quelvane_shared/rpc_common.h"

#include "quelvane_models/json_text.h"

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
    // Reached only by a value outside the enumeration. The three names above must stay in step
    // with rpcErrorClassFromName, or an envelope written here would be rejected when read back.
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
    // Requests are always of type "procedure"; "event" occurs only in the response envelope.
    j["type"] = "procedure";
    j["procedure"] = procedure;
    j["data"] = data;
    return j;
}

std::optional<RPCResponseWrapper> RPCResponseWrapper::parse(const std::string &line)
{
    // Drops the problem text and the recovered id; call read() when a failure has to be reported.
    return read(line).envelope;
}

namespace {

// Why `json` is no readable envelope; empty when it is one.
std::string envelopeProblem(const Json &json)
{
    if (!json.is_object())
        return "not a JSON object";
    const auto reqId = json.find("reqId");
    if (reqId == json.end() || !reqId->is_string())
        return "no text \"reqId\"";
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string() || (*type != "procedure" && *type != "event"))
        return "an unknown \"type\"";
    const auto errorClass = json.find("errorClass");
    // A null errorClass counts as absent, while an unknown name rejects the whole envelope.
    // envelopeOf relies on this and does not check the name again.
    if (errorClass != json.end() && !errorClass->is_null() &&
        (!errorClass->is_string() || !rpcErrorClassFromName(errorClass->get<std::string>())))
        return "an unknown \"errorClass\"";
    return {};
}

// `json` is a readable envelope.
RPCResponseWrapper envelopeOf(Json &&json)
{
    RPCResponseWrapper envelope;
    envelope.reqId = json["reqId"].get<std::string>();
    // Anything but "procedure" becomes an event, which is right only because envelopeProblem has
    // already ruled out other values.
    envelope.type = json["type"] == "procedure" ? RPCContentType::procedure : RPCContentType::event;
    // Moved, not copied, since the payload can be large. An explicit null is taken over as well,
    // unlike a null errorClass, which is skipped.
    if (auto data = json.find("data"); data != json.end())
        envelope.data = std::move(*data);
    if (auto errorClass = json.find("errorClass"); errorClass != json.end() && !errorClass->is_null())
        envelope.errorClass = rpcErrorClassFromName(errorClass->get<std::string>());
    return envelope;
}

} // namespace

RPCLineReading RPCResponseWrapper::read(std::string_view line)
{
    RPCLineReading reading;
    // The library parses any depth, but copying, dumping or destroying a deep value recurses
    // once per level: a hostile line must never get that far.
    if (!jsonNestingWithin(line, kMaxJsonNesting)) {
        reading.problem = "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
        reading.reqId = topLevelRequestId(line);
        return reading;
    }
    Json json = Json::parse(line, nullptr, false);
    if (json.is_discarded()) {
        reading.problem = "not JSON";
        // There is no parsed value to ask for the id, so the raw text is scanned instead.
        reading.reqId = topLevelRequestId(line);
        return reading;
    }
    reading.problem = envelopeProblem(json);
    if (reading.problem.empty()) {
        reading.envelope = envelopeOf(std::move(json));
        // Taken from the envelope because json has been moved from by now.
        reading.reqId = reading.envelope->reqId;
    } else if (json.is_object()) {
        // The text parsed but is no valid envelope, for example because of an unknown "type"; a
        // usable id is still passed on.
        if (auto reqId = json.find("reqId"); reqId != json.end() && reqId->is_string())
            reading.reqId = reqId->get<std::string>();
    }
    return reading;
}

std::optional<RPCResponseWrapper> RPCResponseWrapper::fromJson(const Json &json)
{
    if (!envelopeProblem(json).empty())
        return std::nullopt;
    // The copy is made only after the check has passed, so a rejected value costs none.
    return envelopeOf(Json(json));
}

std::optional<RPCResponseWrapper> RPCResponseWrapper::fromJson(Json &&json)
{
    // The check only reads, so on rejection the caller's value is still whole.
    if (!envelopeProblem(json).empty())
        return std::nullopt;
    return envelopeOf(std::move(json));
}

std::optional<std::string> topLevelRequestId(std::string_view text)
{
    // Walks the text as JSON tokens: strings are skipped whole, and only a "reqId" key at depth
    // one whose value is a string without escapes counts.
    constexpr std::string_view kBlanks = " \t\r\n";
    int depth = 0;
    bool expectKey = false; // the next string at depth one is a member name
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t begin = i + 1;
            std::size_t end = begin;
            bool escaped = false;
            while (end < text.size() && text[end] != '"') {
                if (text[end] == '\\') {
                    escaped = true;
                    // Steps over the character after a backslash, so an escaped quote does not end
                    // the string. A backslash at the very end pushes end past the size, hence the
                    // >= below.
                    ++end;
                }
                ++end;
            }
            if (end >= text.size())
                return std::nullopt;
            // In {"data":{"reqId":"a"},"reqId":"b"} the first "reqId" is at depth two and is
            // passed over; the comma after the inner object sets expectKey again at depth one, so
            // the result is "b".
            const bool isKey = depth == 1 && expectKey;
            expectKey = false;
            i = end;
            if (!isKey || escaped || text.substr(begin, end - begin) != "reqId")
                continue;
            std::size_t j = text.find_first_not_of(kBlanks, end + 1);
            if (j == std::string_view::npos || text[j] != ':')
                continue;
            j = text.find_first_not_of(kBlanks, j + 1);
            // A top-level reqId that is not a string ends the search with no id; later keys are
            // not tried.
            if (j == std::string_view::npos || text[j] != '"')
                return std::nullopt;
            const std::size_t valueEnd = text.find_first_of("\"\\", j + 1);
            if (valueEnd == std::string_view::npos || text[valueEnd] != '"')
                return std::nullopt;
            return std::string(text.substr(j + 1, valueEnd - j - 1));
        }
        switch (c) {
        case '{':
            ++depth;
            // False for an inner object, whose keys must not count; the next comma back at depth
            // one turns it on again.
            expectKey = depth == 1;
            break;
        case '[':
            ++depth;
            break;
        case '}':
        case ']':
            --depth;
            break;
        case ',':
            expectKey = depth == 1;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

Json RPCResponseWrapper::toJson() const
{
    Json j = Json::object();
    j["reqId"] = reqId;
    j["type"] = type == RPCContentType::procedure ? "procedure" : "event";
    // Absent members are left out instead of being written as null, so a reader can tell a missing
    // payload from a null one.
    if (data)
        j["data"] = *data;
    if (errorClass)
        j["errorClass"] = toString(*errorClass);
    return j;
}

std::string newRequestId()
{
    // Gives 36 characters, lower-case hex digits in groups of 8-4-4-4-12 joined by hyphens. None
    // of them needs escaping in JSON, so topLevelRequestId can recover such an id from raw text.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
}
