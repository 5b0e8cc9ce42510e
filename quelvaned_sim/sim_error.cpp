/*
 * Assembles the exception for a failed answer: each factory builds the error object in the shape
 * of its class, and the private constructor stores it and composes the text.
 */
#include "quelvaned_sim/sim_error.h"

SimError::SimError(RPCErrorClass errorClass, Json data) : m_class(errorClass), m_data(std::move(data))
{
    // Reads m_data because the parameter has already been moved from. The text is stored since
    // what() returns a pointer into it.
    m_text = toString(m_class) + " " + m_data.dump();
}

SimError SimError::platform(QuelvaneAPIError code, const std::string &message)
{
    Json data = Json::object();
    data["platform_code"] = toString(code);
    data["message"] = message.empty() ? getHumanReableError(code) : message;
    return SimError(RPCErrorClass::platform, std::move(data));
}

SimError SimError::sdk(QuelvaneSDKError code, const std::string &message)
{
    Json data = Json::object();
    data["code"] = static_cast<std::int64_t>(code);
    data["message"] = message.empty() ? toString(code) : message;
    return SimError(RPCErrorClass::sdk, std::move(data));
}

SimError SimError::generic(const std::string &error, const std::string &stack)
{
    Json data = Json::object();
    data["error"] = error;
    // Without a stack the member is left out, not written as an empty string.
    if (!stack.empty())
        data["stack"] = stack;
    return SimError(RPCErrorClass::generic, std::move(data));
}

SimError SimError::custom(RPCErrorClass errorClass, Json data)
{
    return SimError(errorClass, std::move(data));
}
