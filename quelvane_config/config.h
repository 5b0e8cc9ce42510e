#pragma once

#include <chrono>
#include <string>

// Build-time constants shared by the client and the stand-in service.
struct Config {
    // Base name of the service transmit pipe; the receive pipe has a name of its own.
    static constexpr const char *RPC_PATH = R"(\\.\pipe\quelvaned)";
    static constexpr const char *RPC_RX_PATH = R"(\\.\pipe\quelvaned_rx)";

    // The application's one identity on the desktop: the name of its menu entry, metadata, icon
    // and start-at-log-on entry, and the entry its windows and notifications belong to.
    static constexpr const char *APP_ID = "org.quelvane.Ornet";

    static std::string SOURCE_REVISION(); // 40 hex digits
    static std::string CI_COMMIT_SHA();   // first 6 digits of the revision
    static std::string APP_VERSION();
    static std::string CONSOLE_URL();
    static std::string PLAN_PAGE_PATH();
    static std::string SUPPORT_EMAIL();
    static std::string WEB_SERVER_URL();

    static std::string txPipeName() { return std::string(RPC_PATH) + "_tx"; }
    static std::string rxPipeName() { return RPC_RX_PATH; }

    // Durations that drive the client's timers. Tests shorten them through
    // overrideTimingsForTests so that no test sleeps through the real waits.
    struct Timings {
        std::chrono::milliseconds waitingStatus{10000}; // TIMEOUT_FOR_WAITING_STATUS
        std::chrono::milliseconds rebootDelay{5000};
        std::chrono::milliseconds fetchRetryDelay{5000};
        std::chrono::milliseconds multiRouteStagger{100};
        std::chrono::milliseconds ssoPollInterval{2000};
        std::chrono::milliseconds closeSettleDelay{200};
        std::chrono::milliseconds closeServiceBound{2000};
        std::chrono::milliseconds autoRefreshPeriod{30000};
        std::chrono::milliseconds countdownTick{1000};    // one step of a counting-down button
        std::chrono::milliseconds alertDuration{4000};    // how long an in-window alert stays
        std::chrono::milliseconds requestDeadline{30000}; // an unanswered request fails after this
        // The same for procedures that wait on the network or the system before they answer
        // (route starts and stops, service restart, sign-on polling; see request_deadline.cpp).
        std::chrono::milliseconds longRequestDeadline{120000};
        std::chrono::milliseconds bootDeadline{60000}; // a boot that has not finished fails
    };
    static const Timings &timings();
    static std::chrono::milliseconds TIMEOUT_FOR_WAITING_STATUS() { return timings().waitingStatus; }
    static void overrideTimingsForTests(const Timings &timings);
};
