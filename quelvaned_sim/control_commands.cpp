// The commands of the control socket.
#include "quelvaned_sim/control_server.h"
#include "quelvaned_sim/ctl_usage.h"
#include "quelvaned_sim/quelvaned_sim.h"

#include <algorithm>
#include <map>

namespace {

using namespace json_reader;
using Handler = Json (*)(QuelvanedSim &, const Json &);

std::optional<RPCErrorClass> errorClassOf(const std::string &name)
{
    return rpcErrorClassFromName(name);
}

// Builds the error for the "fail" command from "class", "code" and an optional "message". Bad
// input throws, and runControlCommand turns the exception into the answer. The class decides the
// form of the code: a whole number for sdk, the JSON value as received for platform, and text for
// generic.
SimError chosenError(const Json &command)
{
    const std::string cls = requireString(command, "class");
    const auto errorClass = errorClassOf(cls);
    if (!errorClass)
        throw std::invalid_argument("class must be platform, sdk or generic");
    const std::string message = optionalString(command, "message").value_or("");
    const Json &code = requireMember(command, "code");
    if (*errorClass == RPCErrorClass::sdk) {
        // Accepts the code as a number or as text, so 12 and "12" both give 12. Text that does not
        // start with a number makes stoll throw.
        const auto number =
            code.is_number_integer() ? code.get<std::int64_t>() : std::stoll(code.get<std::string>());
        Json data{{"code", number}};
        if (!message.empty())
            data["message"] = message;
        return SimError::custom(RPCErrorClass::sdk, data);
    }
    if (*errorClass == RPCErrorClass::platform) {
        Json data{{"platform_code", code}};
        if (!message.empty())
            data["message"] = message;
        return SimError::custom(RPCErrorClass::platform, data);
    }
    // A code that is not text is dumped, so the number 42 becomes "42".
    return SimError::generic(code.is_string() ? code.get<std::string>() : code.dump(), message);
}

// One table serves both the dispatch and the list of names, so a command added here is at once
// callable and listed. The lambdas capture nothing, which is what lets them convert to the plain
// function pointer type Handler; whatever they need comes in through the simulator and the
// command. A handler returns its result and reports refusal by throwing.
const std::map<std::string, Handler> &handlers()
{
    static const std::map<std::string, Handler> table = {
        {"ping", [](QuelvanedSim &, const Json &) { return Json("pong"); }},
        {"status", [](QuelvanedSim &sim, const Json &) { return sim.status(); }},
        {"routes", [](QuelvanedSim &sim, const Json &) { return sim.status()["routes"]; }},
        {"gateway", [](QuelvanedSim &sim, const Json &) { return sim.gateway(); }},
        {"calls",
         [](QuelvanedSim &sim, const Json &c) {
             // Only the procedures asked for, when any are named.
             const auto wanted = c.find("procedures");
             Json calls = Json::array();
             for (const Json &call : sim.recentCalls()) {
                 // The order of the tests matters: wanted may be dereferenced only once it is
                 // known not to be end(). A missing, empty or non-array "procedures" selects all
                 // recent calls.
                 const bool named =
                     wanted == c.end() || !wanted->is_array() || wanted->empty() ||
                     std::find(wanted->begin(), wanted->end(), call["procedure"]) != wanted->end();
                 if (named)
                     calls.push_back(call);
             }
             return calls;
         }},
        {"service-routes", [](QuelvanedSim &sim, const Json &) { return sim.serviceRoutes(); }},
        {"drop-route",
         [](QuelvanedSim &sim, const Json &c) {
             // Without "permanent" the drop is passed on as not permanent.
             sim.dropRoute(requireInt(c, "routeId"), optionalBool(c, "permanent").value_or(false));
             return Json("dropped");
         }},
        {"fail-next-start",
         [](QuelvanedSim &sim, const Json &c) {
             sim.failNextStart(optionalString(c, "reason").value_or(""));
             return Json("the next route start will fail");
         }},
        {"invalidate-token",
         [](QuelvanedSim &sim, const Json &) {
             sim.invalidateToken();
             return Json("token invalidated");
         }},
        {"set-plan",
         [](QuelvanedSim &sim, const Json &c) {
             // A false result is the only sign of refusal, so it is turned into an exception here;
             // otherwise the answer would claim that the plan had changed.
             if (!sim.setPlan(requireString(c, "plan")))
                 throw std::invalid_argument("nobody is signed in");
             return Json("plan changed");
         }},
        {"mode",
         [](QuelvanedSim &sim, const Json &c) {
             const std::string mode = requireString(c, "mode");
             // The error lists the accepted names so that the user can correct the command without
             // looking them up.
             if (!sim.setApplicationMode(mode))
                 throw std::invalid_argument("unknown application mode " + mode + " (one of " +
                                             ctl_usage::modeNames() + ")");
             return Json("application mode set");
         }},
        {"consumption",
         [](QuelvanedSim &sim, const Json &c) {
             const double monthly = requireNumber(c, "monthly");
             const bool daily = optionalBool(c, "isDaily").value_or(false);
             // The default text cuts the percentage instead of rounding it: 87.9 gives "You have
             // used 87% of your monthly data." It quotes the monthly figure even when "isDaily" is
             // true.
             const std::string text =
                 optionalString(c, "message")
                     .value_or("You have used " + std::to_string(static_cast<int>(monthly)) +
                               "% of your monthly data.");
             // "threshold" and "daily" are read while the arguments are evaluated, so if either is
             // missing the exception comes before the call and no event is sent.
             sim.sendDataConsumption(requireString(c, "threshold"), monthly, requireNumber(c, "daily"), text,
                                     daily);
             return Json("event sent");
         }},
        {"latency",
         [](QuelvanedSim &sim, const Json &c) {
             // The delay is in whole milliseconds. Without "procedure" an empty name is passed on.
             sim.faults().setLatency(std::chrono::milliseconds(requireInt(c, "ms")),
                                     optionalString(c, "procedure").value_or(""));
             return Json("latency set");
         }},
        {"fail",
         [](QuelvanedSim &sim, const Json &c) {
             const std::string procedure = requireString(c, "procedure");
             // Checked against the name table first, because a misspelled procedure would
             // otherwise be answered as if the fault had been set.
             if (!rpcProcedureNameFromString(procedure))
                 throw std::invalid_argument("unknown procedure " + procedure);
             // chosenError runs before the call, so a bad class or code leaves the faults as they
             // were. A missing "times" is passed on as -1.
             sim.faults().failProcedure(procedure, chosenError(c),
                                        static_cast<int>(optionalInt(c, "times").value_or(-1)));
             return Json(procedure + " will fail");
         }},
        {"clear-faults",
         [](QuelvanedSim &sim, const Json &) {
             sim.faults().clear();
             return Json("faults cleared");
         }},
        {"commit-sha",
         [](QuelvanedSim &sim, const Json &c) {
             // The optional is assigned as it is, so a command without "sha" removes an override
             // set earlier.
             sim.faults().commitShaOverride = optionalString(c, "sha");
             return Json("commit revision set");
         }},
        {"pre-boot-error",
         [](QuelvanedSim &sim, const Json &c) {
             // A command without "text" clears the error. The answer below is chosen from the
             // stored value and so tells which of the two happened.
             sim.faults().preBootError = optionalString(c, "text");
             return Json(sim.faults().preBootError ? "pre-boot error set" : "pre-boot error cleared");
         }},
        {"end-link",
         [](QuelvanedSim &sim, const Json &) {
             sim.endLinks();
             return Json("links ended");
         }},
        {"crash",
         [](QuelvanedSim &sim, const Json &) {
             sim.crash();
             return Json("crashed");
         }},
        {"totp",
         [](QuelvanedSim &sim, const Json &c) {
             const std::string email = optionalString(c, "email").value_or("");
             // Without "email" an empty address is passed on, and the error then leaves out the
             // "for" part. On success the pair holds the code and the seconds it has left.
             const auto code = sim.totpCode(email);
             if (!code)
                 throw std::invalid_argument("no account with one-time codes" +
                                             (email.empty() ? "" : " for " + email));
             return Json{{"code", code->first}, {"secondsLeft", code->second}};
         }},
    };
    return table;
}

} // namespace

// The names come out in alphabetical order, since std::map iterates by key.
std::vector<std::string> controlCommandNames()
{
    std::vector<std::string> names;
    for (const auto &[name, handler] : handlers())
        names.push_back(name);
    return names;
}

// Looks the command up and wraps the outcome: "ok" true with "result", or "ok" false with "error".
// The command must be a JSON object, because value() throws on other kinds of JSON; onConnection
// checks this before calling.
Json runControlCommand(QuelvanedSim &sim, const Json &command)
{
    const std::string name = command.value("command", "");
    const auto it = handlers().find(name);
    if (it == handlers().end())
        return Json{{"ok", false}, {"error", "unknown command " + name}};
    try {
        // The handler runs inside the try, so its refusals and missing or mistyped arguments
        // become an error answer instead of leaving through the socket's signal handler.
        return Json{{"ok", true}, {"result", it->second(sim, command)}};
    } catch (const SimError &e) {
        // Stands before the general handler because the first matching catch is taken. The
        // "message" in the error's data is preferred, with what() as the fallback.
        return Json{{"ok", false}, {"error", e.data().value("message", e.what())}};
    } catch (const std::exception &e) {
        return Json{{"ok", false}, {"error", e.what()}};
    }
}
