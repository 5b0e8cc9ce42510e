#pragma once

#include <chrono>

// Every delay the stand-in service waits through, so that tests can shorten them all.
struct SimTimings {
    std::chrono::milliseconds startDelay{1500};         // PENDING_START until ROUTE_ACTIVE
    std::chrono::milliseconds stopDelay{800};           // PENDING_STOP until ROUTE_INACTIVE
    std::chrono::milliseconds reconnectDelay{5000};     // first wait before a reconnection attempt
    std::chrono::milliseconds maxReconnectDelay{60000}; // the wait doubles per attempt up to this
    std::chrono::milliseconds inactiveRetention{60000}; // an inactive route is listed this long
    std::chrono::milliseconds trafficSlice{60000};      // one traffic-log entry per slice of a connection
    std::chrono::milliseconds restartDelay{100};        // answer of do_restart_service until the link ends
    std::chrono::milliseconds mfaLifetime{300000};
    std::chrono::milliseconds ssoLifetime{600000};
    std::chrono::milliseconds webSessionLifetime{8 * 3600 * 1000};
};
