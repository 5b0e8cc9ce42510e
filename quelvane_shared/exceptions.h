#pragma once

#include "quelvane_models/json_reader.h"

#include <chrono>
#include <exception>
#include <optional>
#include <string>

// The service's own error kinds; the service sends the number.
enum class QuelvaneSDKError {
    no_error = 0,
    system_error = 1000,
    internal_error = 1010,
    os_error = 1020,
    os_permission_error = 1021,
    io_error = 1030,
    tcp_error = 1031,
    connectivity_error = 1040,
    protocol_error = 2000,
    bad_response = 2010,
    no_response = 2020,
    platform_error = 3000,
    platform_internal_error = 3010,
    permission_error = 3020,
    platform_responded_error = 3030,
};

// The platform's error codes, sent and read by name.
enum class QuelvaneAPIError {
    ERR_UNKNOWN,
    ERR_VALIDATION,
    ERR_EDIT_FORBIDDEN_FIELD,
    ERR_USER_NOT_PERMITTED,
    ERR_AUTH_REQUIRED,
    ERR_MFA_INVALID,
    ERR_MFA_EXPIRED,
    ERR_NODE_NOT_FOUND,
    ERR_USER_NOT_FOUND,
    ERR_USER_ALREADY_EXIST,
    ERR_USER_NOT_VERIFIED,
    ERR_USER_EMAIL_PASSWORD_INCORRECT,
    ERR_USER_NOT_ACCEPTED_TERMS,
    ERR_NETWORK,
    ERR_NOT_ENOUGH_NODES,
    ERR_SSO_NOT_CONFIGURED,
    ERR_SSO_SESSION_INVALID,
};

std::string toString(QuelvaneSDKError error);
std::optional<QuelvaneSDKError> quelvaneSDKErrorFromCode(std::int64_t code);
std::string toString(QuelvaneAPIError error);
std::optional<QuelvaneAPIError> quelvaneAPIErrorFromName(const std::string &name);

// Base of the errors a service request can end with; what() is the text form.
class QuelvaneError : public std::exception {
public:
    const char *what() const noexcept override { return m_text.c_str(); }
    const std::string &toString() const { return m_text; }

protected:
    void setText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

// The service itself failed ("sdk").
class QuelvaneSDKException : public QuelvaneError {
public:
    QuelvaneSDKException(QuelvaneSDKError error, std::string message);
    static QuelvaneSDKException fromJson(const Json &data);
    Json toJson() const;

    QuelvaneSDKError error;
    std::string message;
};

// The network's platform refused the request ("platform").
class QuelvaneAPIException : public QuelvaneError {
public:
    QuelvaneAPIException(QuelvaneAPIError error, std::string message);
    static QuelvaneAPIException fromJson(const Json &data);
    Json toJson() const;

    QuelvaneAPIError error;
    std::string message;
};

// The service hit an unexpected fault ("generic"), or the link to it failed.
class QuelvaneServiceError : public QuelvaneError {
public:
    QuelvaneServiceError(std::string error, std::string stack = "Unknown stack trace");
    // `data` may be absent (nullptr or not an object): the defaults apply.
    static QuelvaneServiceError fromJson(const Json *data);

    std::string error;
    std::string stack;
};

// No answer within the deadline: the request (or the whole boot) is given up. A late answer is
// dropped. `operation` names the procedure, or "boot".
class QuelvaneRequestTimeout : public QuelvaneServiceError {
public:
    QuelvaneRequestTimeout(std::string operation, std::chrono::milliseconds deadline);

    std::string operation;
    std::chrono::milliseconds deadline;
};

// The service answered a request with something the client cannot read: an envelope it does not
// understand, text that is not JSON, or data that is not an object.
class QuelvaneUnreadableAnswer : public QuelvaneServiceError {
public:
    QuelvaneUnreadableAnswer(std::string procedure, std::string reason);

    std::string procedure;
    std::string reason;
};

// The human-readable text of a platform error, in the current language.
std::string getHumanReableError(QuelvaneAPIError error);
