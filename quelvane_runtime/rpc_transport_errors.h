#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// Either pipe of the service link could not be opened. It says why, so that the loading
// screen can tell "no service is running" from "the pipes belong to someone else".
class RPCTransportConnectError : public std::runtime_error {
public:
    enum class Reason {
        noService,    // nobody hosts the pipes
        refusedPeer,  // the pipes are hosted by a process of another user: refused
        other,        // any other failure to open (errorNumber says which)
    };

    explicit RPCTransportConnectError(Reason reason = Reason::noService, std::uint32_t errorNumber = 0,
                                      std::optional<std::uint32_t> peerUid = std::nullopt)
        : std::runtime_error(describe(reason, errorNumber, peerUid)),
          reason(reason),
          errorNumber(errorNumber),
          peerUid(peerUid)
    {
    }

    Reason reason;
    std::uint32_t errorNumber;            // the pipe layer's error number (Win32 values)
    std::optional<std::uint32_t> peerUid; // the user id of a refused peer, when known

private:
    static std::string describe(Reason reason, std::uint32_t errorNumber, std::optional<std::uint32_t> peerUid)
    {
        std::string text = "RPCTransportConnectError: ";
        switch (reason) {
        case Reason::noService:
            text += "no service hosts the pipes";
            break;
        case Reason::refusedPeer:
            text += "the pipes are hosted by another user";
            break;
        case Reason::other:
            text += "the pipes cannot be opened";
            break;
        }
        text += " (error " + std::to_string(errorNumber);
        if (peerUid)
            text += ", peer uid " + std::to_string(*peerUid);
        return text + ")";
    }
};
