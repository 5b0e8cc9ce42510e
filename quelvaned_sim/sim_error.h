#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_shared/exceptions.h"
#include "quelvane_shared/rpc_common.h"

#include <exception>
#include <string>

// A failed answer: the envelope's "errorClass" and the error object under "data".
class SimError : public std::exception {
public:
    static SimError platform(QuelvaneAPIError code, const std::string &message = {});
    static SimError sdk(QuelvaneSDKError code, const std::string &message = {});
    static SimError generic(const std::string &error, const std::string &stack = {});
    // Any error object, as a test or the control socket asks for it.
    static SimError custom(RPCErrorClass errorClass, Json data);

    RPCErrorClass errorClass() const { return m_class; }
    const Json &data() const { return m_data; }
    const char *what() const noexcept override { return m_text.c_str(); }

private:
    SimError(RPCErrorClass errorClass, Json data);

    RPCErrorClass m_class;
    Json m_data;
    std::string m_text;
};
