/*
 * Converts destination rules between a line of text, "protocol;addresses;ports", and JSON, and
 * checks them on the way. parseRule splits the line, reads both value lists with parseValues and
 * puts range ends in order with orderRanges; serialiseRule goes back through valuesText. Both
 * directions run addresses through parseAddress and addressText, so they come out in one spelling.
 * Input that breaks a rule ends in std::invalid_argument with a message meant to be shown.
 */
#include "quelvaned_sim/dest_filter.h"

#include "quelvaned_sim/plain_text.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace dest_filter {
namespace {

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part. The
// callers depend on this to count fields and to report empty values.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto pos = text.find(separator, start);
        parts.push_back(
            trimmed(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start), " \t\r"));
        if (pos == std::string::npos)
            return parts;
        start = pos + 1;
    }
}

// Being noreturn, it can end a branch that would otherwise have to return a value.
[[noreturn]] void fail(const std::string &message)
{
    throw std::invalid_argument(message);
}

bool isAny(const std::string &value)
{
    return value == "*" || asciiLower(value) == "any";
}

// An IPv4 address as a 32-bit number; the text must be four decimal parts of 0 to 255.
std::uint32_t parseAddress(const std::string &text)
{
    const auto parts = split(text, '.');
    if (parts.size() != 4)
        fail("'" + text + "' is not an IPv4 address");
    std::uint32_t value = 0;
    for (const auto &part : parts) {
        // The length and digit checks come before std::stoi, which would accept a sign or trailing
        // text and throw its own exception on a huge number. Leading zeros are allowed and read as
        // decimal, so "010" is 10.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos)
            fail("'" + text + "' is not an IPv4 address");
        const int octet = std::stoi(part);
        if (octet > 255)
            fail("'" + text + "' is not an IPv4 address");
        value = (value << 8) | static_cast<std::uint32_t>(octet);
    }
    return value;
}

std::string addressText(std::uint32_t value)
{
    return std::to_string(value >> 24) + "." + std::to_string((value >> 16) & 0xFF) + "." +
           std::to_string((value >> 8) & 0xFF) + "." + std::to_string(value & 0xFF);
}

int parsePort(const std::string &text)
{
    // Five digits are let through so that 70000 gets the clearer out-of-range message below.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        fail("'" + text + "' is not a port number");
    const int port = std::stoi(text);
    if (port > 65535)
        fail("port " + text + " is out of range (0-65535)");
    return port;
}

// Parses one value list into {"any", "include", "exclude"}; `bound` turns a text into
// the JSON bound (an address text or a port number) and checks it.
template <typename ParseBound> Json parseValues(const std::string &field, const char *what, ParseBound bound)
{
    // Tested before the split, which would turn an empty field into one empty value and give the
    // less helpful message.
    if (field.empty())
        fail(std::string("the ") + what + " field is empty (use any)");
    Json out{{"any", false}, {"include", Json::array()}, {"exclude", Json::array()}};
    for (const auto &raw : split(field, ',')) {
        if (raw.empty())
            fail(std::string("empty value in the ") + what + " field");
        // Sets only the flag and adds no range. "!any" does not match here; it goes on to `bound`,
        // which refuses it.
        if (isAny(raw)) {
            out["any"] = true;
            continue;
        }
        const bool exclude = raw[0] == '!';
        const std::string value = trimmed(exclude ? raw.substr(1) : raw, " \t\r");
        // Only the first dash splits, so in "1-2-3" the second half "2-3" reaches `bound` and is
        // refused.
        const auto dash = value.find('-');
        Json range = Json::object();
        if (dash == std::string::npos) {
            // A single value is kept as a range with equal ends, so later steps have just one
            // shape to handle.
            range["from"] = bound(value);
            range["to"] = range["from"];
        } else {
            range["from"] = bound(trimmed(value.substr(0, dash), " \t\r"));
            range["to"] = bound(trimmed(value.substr(dash + 1), " \t\r"));
        }
        out[exclude ? "exclude" : "include"].push_back(range);
    }
    // Has to wait until the loop is done, since any may stand before or after the other values.
    // Exclusions may go with it: "any,!22" is every port but 22.
    if (out["any"].get<bool>() && !out["include"].empty())
        fail(std::string("any cannot be combined with other ") + what);
    return out;
}

// The user's own example writes a range high end first: a range is kept low end first.
template <typename Order> void orderRanges(Json &values, Order order)
{
    for (const char *side : {"include", "exclude"}) {
        for (auto &range : values[side]) {
            if (order(range["to"]) < order(range["from"]))
                std::swap(range["from"], range["to"]);
        }
    }
}

// Undoes parseValues. The JSON may not come from parseRule, so its shape is checked on the way.
// Items are written as any, then inclusions, then exclusions, so "!5,1-10" comes back as
// "1-10,!5".
template <typename Text> std::string valuesText(const Json &values, Text text)
{
    if (!values.is_object())
        fail("expected an object of values");
    std::vector<std::string> items;
    if (values.value("any", false))
        items.emplace_back("any");
    for (const char *side : {"include", "exclude"}) {
        // A missing side counts as empty; one that is there but is no list is an error.
        const auto list = values.find(side);
        if (list == values.end())
            continue;
        if (!list->is_array())
            fail(std::string(side) + " must be a list");
        for (const auto &range : *list) {
            if (!range.is_object() || !range.contains("from") || !range.contains("to"))
                fail("a range needs from and to");
            std::string item = text(range["from"]);
            if (range["to"] != range["from"])
                item += "-" + text(range["to"]);
            items.push_back(std::string(std::string(side) == "exclude" ? "!" : "") + item);
        }
    }
    // An object that lists nothing means any, as an empty field would not be accepted by
    // parseRule.
    if (items.empty())
        return "any";
    std::string joined;
    for (const auto &item : items)
        joined += (joined.empty() ? "" : ",") + item;
    return joined;
}

} // namespace

Json parseRule(const std::string &line)
{
    const auto fields = split(line, ';');
    if (fields.size() != 3)
        fail("a rule needs protocols, addresses and ports separated by ';'");
    const std::string protocol = isAny(fields[0]) ? "any" : asciiLower(fields[0]);
    // Comes before the check for known protocols, so "tcp,udp" is told that only one is allowed
    // rather than that it is unknown.
    if (fields[0].find(',') != std::string::npos)
        fail("only a single protocol is allowed");
    if (protocol != "tcp" && protocol != "udp" && protocol != "icmp" && protocol != "any")
        fail("unknown protocol '" + fields[0] + "' (tcp, udp, icmp or any)");

    Json addresses = parseValues(fields[1], "addresses",
                                 [](const std::string &v) { return addressText(parseAddress(v)); });
    orderRanges(addresses, [](const Json &v) { return parseAddress(v.get<std::string>()); });
    Json ports = parseValues(fields[2], "ports", [](const std::string &v) { return parsePort(v); });
    orderRanges(ports, [](const Json &v) { return v.get<int>(); });
    // Exclusions are refused as well, so for icmp the ports field can only be any.
    if (protocol == "icmp" && (!ports["include"].empty() || !ports["exclude"].empty()))
        fail("icmp has no ports (use any)");

    return Json{{"protocols", {{"protocol", protocol}}}, {"addresses", addresses}, {"ports", ports}};
}

// Addresses or ports that are missing or null are written as any, but the protocol has to be there
// as text. With protocol "tcp" and nothing else the result is "tcp;any;any".
std::string serialiseRule(const Json &rule)
{
    if (!rule.is_object())
        fail("a rule must be an object");
    const auto protocols = rule.find("protocols");
    if (protocols == rule.end() || !protocols->is_object() || !protocols->contains("protocol") ||
        !(*protocols)["protocol"].is_string())
        fail("protocols must name a protocol");
    const auto addresses = rule.find("addresses");
    const auto ports = rule.find("ports");
    const std::string addressPart =
        addresses == rule.end() || addresses->is_null() ? "any" : valuesText(*addresses, [](const Json &v) {
            // Without this test a wrong type would raise the JSON library's own exception instead
            // of std::invalid_argument.
            if (!v.is_string())
                fail("an address must be text");
            // Parsing and writing again both checks the address and gives it the usual spelling.
            return addressText(parseAddress(v.get<std::string>()));
        });
    const std::string portPart =
        ports == rule.end() || ports->is_null() ? "any" : valuesText(*ports, [](const Json &v) {
            if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 65535)
                fail("a port must be a number from 0 to 65535");
            return std::to_string(v.get<int>());
        });
    return (*protocols)["protocol"].get<std::string>() + ";" + addressPart + ";" + portPart;
}

} // namespace dest_filter
