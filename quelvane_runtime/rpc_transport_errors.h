#pragma once

#include <stdexcept>

// Either pipe of the service link could not be opened.
class RPCTransportConnectError : public std::runtime_error {
public:
    RPCTransportConnectError() : std::runtime_error("RPCTransportConnectError") {}
};
