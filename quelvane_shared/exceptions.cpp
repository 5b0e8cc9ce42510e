/*
 * Maps error codes to names and back, and builds the exceptions that carry them. For SDK and API
 * errors, fromJson looks up the code, falls back to a fixed error when it is not known, fills in a
 * missing message and passes both to the constructor, which composes the exception's text. The
 * lookups scan two tables: kSDKErrors pairs each value with its name, while kAPIErrors relies on
 * position alone. The timeout and unreadable-answer errors reuse QuelvaneServiceError and give it
 * a composed message.
 */
#include "quelvane_shared/exceptions.h"

#include "quelvane_i18n/error_texts.h"

#include <array>
#include <utility>

namespace {

// An enumerator missing from this table would print as "no_error" and could not be found by its
// code.
constexpr std::array<std::pair<QuelvaneSDKError, const char *>, 15> kSDKErrors = {{
    {QuelvaneSDKError::no_error, "no_error"},
    {QuelvaneSDKError::system_error, "system_error"},
    {QuelvaneSDKError::internal_error, "internal_error"},
    {QuelvaneSDKError::os_error, "os_error"},
    {QuelvaneSDKError::os_permission_error, "os_permission_error"},
    {QuelvaneSDKError::io_error, "io_error"},
    {QuelvaneSDKError::tcp_error, "tcp_error"},
    {QuelvaneSDKError::connectivity_error, "connectivity_error"},
    {QuelvaneSDKError::protocol_error, "protocol_error"},
    {QuelvaneSDKError::bad_response, "bad_response"},
    {QuelvaneSDKError::no_response, "no_response"},
    {QuelvaneSDKError::platform_error, "platform_error"},
    {QuelvaneSDKError::platform_internal_error, "platform_internal_error"},
    {QuelvaneSDKError::permission_error, "permission_error"},
    {QuelvaneSDKError::platform_responded_error, "platform_responded_error"},
}};

// The index is the enumerator's numeric value in both directions, so the order must match the enum
// and a new name must take the same position in both.
constexpr std::array<const char *, 17> kAPIErrors = {"ERR_UNKNOWN",
                                                     "ERR_VALIDATION",
                                                     "ERR_EDIT_FORBIDDEN_FIELD",
                                                     "ERR_USER_NOT_PERMITTED",
                                                     "ERR_AUTH_REQUIRED",
                                                     "ERR_MFA_INVALID",
                                                     "ERR_MFA_EXPIRED",
                                                     "ERR_NODE_NOT_FOUND",
                                                     "ERR_USER_NOT_FOUND",
                                                     "ERR_USER_ALREADY_EXIST",
                                                     "ERR_USER_NOT_VERIFIED",
                                                     "ERR_USER_EMAIL_PASSWORD_INCORRECT",
                                                     "ERR_USER_NOT_ACCEPTED_TERMS",
                                                     "ERR_NETWORK",
                                                     "ERR_NOT_ENOUGH_NODES",
                                                     "ERR_SSO_NOT_CONFIGURED",
                                                     "ERR_SSO_SESSION_INVALID"};

// Builds text for reading, such as {code: io_error, message: disk full}. Nothing is quoted or
// escaped, so it is not JSON and cannot be parsed back reliably.
std::string twoEntryMap(const char *k1, const std::string &v1, const char *k2, const std::string &v2)
{
    return std::string("{") + k1 + ": " + v1 + ", " + k2 + ": " + v2 + "}";
}

std::string jsonText(const Json &value)
{
    // dump() would put quotes around a string; other values, such as numbers or objects, appear as
    // their JSON text.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

std::string toString(QuelvaneSDKError error)
{
    for (auto [value, name] : kSDKErrors) {
        if (value == error)
            return name;
    }
    return "no_error";
}

std::optional<QuelvaneSDKError> quelvaneSDKErrorFromCode(std::int64_t code)
{
    for (auto [value, name] : kSDKErrors) {
        // Compares in 64 bits, since narrowing `code` to the enum first could make an out-of-range
        // number equal to a valid one.
        if (static_cast<std::int64_t>(value) == code)
            return value;
    }
    return std::nullopt;
}

std::string toString(QuelvaneAPIError error)
{
    // The index is not checked, so `error` must be one of the values the table covers.
    return kAPIErrors[static_cast<std::size_t>(error)];
}

std::optional<QuelvaneAPIError> quelvaneAPIErrorFromName(const std::string &name)
{
    for (std::size_t i = 0; i < kAPIErrors.size(); ++i) {
        if (name == kAPIErrors[i])
            return static_cast<QuelvaneAPIError>(i);
    }
    return std::nullopt;
}

QuelvaneSDKException::QuelvaneSDKException(QuelvaneSDKError e, std::string m)
    : error(e), message(std::move(m))
{
    // Reads the members and not the parameters, because `m` has already been moved from.
    setText(twoEntryMap("code", ::toString(error), "message", message));
}

QuelvaneSDKException QuelvaneSDKException::fromJson(const Json &data)
{
    const auto code = json_reader::requireInt(data, "code");
    // A number outside the table becomes no_error and is not kept, so toJson() would not return
    // it; the message still comes through.
    const auto error = quelvaneSDKErrorFromCode(code).value_or(QuelvaneSDKError::no_error);
    // Without a message, the name of the error stands in, so the text still says something.
    auto message = json_reader::isAbsent(data, "message") ? ::toString(error) : jsonText(data.at("message"));
    return {error, std::move(message)};
}

Json QuelvaneSDKException::toJson() const
{
    return Json{{"code", static_cast<int>(error)}, {"message", message}};
}

QuelvaneAPIException::QuelvaneAPIException(QuelvaneAPIError e, std::string m)
    : error(e), message(std::move(m))
{
    setText(twoEntryMap("platform_code", ::toString(error), "message", message));
}

QuelvaneAPIException QuelvaneAPIException::fromJson(const Json &data)
{
    std::string code;
    // platform_code takes precedence. The plain "code" counts only as a string, because the SDK
    // form uses that key for an integer.
    if (!json_reader::isAbsent(data, "platform_code"))
        code = jsonText(data.at("platform_code"));
    else if (data.is_object() && data.contains("code") && data.at("code").is_string())
        code = data.at("code").get<std::string>();
    // A code that was not given stays empty, matches no name and so ends as ERR_UNKNOWN, like an
    // unfamiliar one.
    const auto error = quelvaneAPIErrorFromName(code).value_or(QuelvaneAPIError::ERR_UNKNOWN);
    std::string message;
    if (!json_reader::isAbsent(data, "message"))
        message = jsonText(data.at("message"));
    // Covers both a missing message and one sent as an empty string.
    if (message.empty())
        message = getHumanReableError(error);
    return {error, std::move(message)};
}

Json QuelvaneAPIException::toJson() const
{
    // The code goes out by name, not by number as in the SDK form, which is what fromJson looks
    // up.
    return Json{{"platform_code", ::toString(error)}, {"message", message}};
}

QuelvaneServiceError::QuelvaneServiceError(std::string e, std::string s)
    : error(std::move(e)), stack(std::move(s))
{
    setText(twoEntryMap("error", error, "stack", stack));
}

QuelvaneServiceError QuelvaneServiceError::fromJson(const Json *data)
{
    // These texts remain for a null pointer, for data that is not an object, and singly for
    // whichever key is absent.
    std::string error = "Unknown error";
    std::string stack = "Unknown stack trace";
    if (data && data->is_object()) {
        if (!json_reader::isAbsent(*data, "error"))
            error = jsonText(data->at("error"));
        if (!json_reader::isAbsent(*data, "stack"))
            stack = jsonText(data->at("stack"));
    }
    return {std::move(error), std::move(stack)};
}

// The base class is initialised before the members, so `op` is still intact when the message is
// composed and is moved into `operation` only afterwards. For "login" and 5000 ms it reads "No
// answer to login within 5000 ms".
QuelvaneRequestTimeout::QuelvaneRequestTimeout(std::string op, std::chrono::milliseconds d)
    : QuelvaneServiceError("No answer to " + op + " within " + std::to_string(d.count()) + " ms"),
      operation(std::move(op)), deadline(d)
{
}

// Relies on the same order: `p` and `r` are copied into the message before the members take them
// over.
QuelvaneUnreadableAnswer::QuelvaneUnreadableAnswer(std::string p, std::string r)
    : QuelvaneServiceError("Unreadable answer to " + p + ": " + r), procedure(std::move(p)),
      reason(std::move(r))
{
}

std::string getHumanReableError(QuelvaneAPIError error)
{
    switch (error) {
    case QuelvaneAPIError::ERR_UNKNOWN:
        return i18n_errors::unknownErrorPleaseTryAgain();
    case QuelvaneAPIError::ERR_AUTH_REQUIRED:
        return i18n_errors::sessionExpiredPleaseLoginAgain();
    case QuelvaneAPIError::ERR_USER_NOT_VERIFIED:
        return i18n_errors::accountHaveNotYetVerified();
    case QuelvaneAPIError::ERR_USER_EMAIL_PASSWORD_INCORRECT:
        return i18n_errors::incorrectEmailOrPassword();
    case QuelvaneAPIError::ERR_NETWORK:
        return i18n_errors::networkError();
    case QuelvaneAPIError::ERR_NOT_ENOUGH_NODES:
        return i18n_errors::notEnoughNodes();
    default:
        // Codes without a text of their own are shown by identifier, for example
        // "ERR_MFA_INVALID"; a new user-facing text needs a case above.
        return ::toString(error);
    }
}
