#pragma once

#include "quelvaned_sim/action_log_book.h"
#include "quelvaned_sim/fault_injector.h"
#include "quelvaned_sim/pipe_host.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/request_dispatcher.h"
#include "quelvaned_sim/route_engine.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/session_manager.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_options.h"
#include "quelvaned_sim/sim_state.h"
#include "quelvaned_sim/state_store.h"
#include "quelvaned_sim/traffic_recorder.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class ControlServer;
class WebServer;

// The stand-in service in one object: the daemon runs one, and tests may run one in their
// own process on a private pipe directory. Its public operations are also what the
// control socket offers.
class QuelvanedSim {
public:
    explicit QuelvanedSim(SimOptions options);
    ~QuelvanedSim();
    QuelvanedSim(const QuelvanedSim &) = delete;
    QuelvanedSim &operator=(const QuelvanedSim &) = delete;

    // Loads the scenario and the state, starts hosting the pipes, the control socket and
    // the web endpoints. False with `error` set when the service cannot run.
    bool start(QString *error);
    // Ends every link and stops hosting; the state is written.
    void stop();

    static QString defaultStateDir();

    // --- looking in ---
    const SimState &state() const { return m_state; }
    const Scenario &scenario() const { return m_scenario; }
    const RouteEngine &routes() const { return m_routes; }
    // Whether any client is linked, and how many are.
    bool isLinked() const { return m_host.isLinked(); }
    std::size_t linkCount() const { return m_host.linkCount(); }
    std::uint16_t webPort() const;
    QString stateFilePath() const { return m_store.filePath(); }
    // Where an unreadable state file was moved at start, or empty.
    QString setAsideStatePath() const { return m_setAsidePath; }
    Json status() const;
    // Whether the gateway mode is on and what it captures.
    Json gateway() const;
    // The service routes the signed-in account stored; throws std::invalid_argument without one.
    Json serviceRoutes();
    const std::map<std::string, int> &handledProcedures() const { return m_dispatcher.handledCounts(); }
    Json recentCalls() const { return m_dispatcher.recentCalls(); }

    // --- faults and events, for tests and demos ---
    void dropRoute(std::int64_t routeId, bool permanently);
    void failNextStart(const std::string &reason);
    void invalidateToken();
    bool setPlan(const std::string &plan);
    // The mode the next client starts in, as if a client had saved it; false for an unknown mode.
    bool setApplicationMode(const std::string &mode);
    void sendDataConsumption(const std::string &threshold, double monthly, double daily,
                             const std::string &message, bool isDaily);
    FaultInjector &faults() { return m_faults; }
    // Ends every client's link; the service goes on waiting for clients.
    void endLinks() { m_host.endLinks(); }
    std::optional<std::pair<std::string, int>> totpCode(const std::string &email) const;
    // Exits the process at once by default; a test running the service in-process may
    // replace what happens.
    void crash();
    void setCrashHandler(std::function<void()> handler) { m_crashHandler = std::move(handler); }
    void setQuitHandler(std::function<void()> handler) { m_quitHandler = std::move(handler); }

private:
    void onLine(PipeHost::ClientId client, const std::string &line);
    void onRouteChanged(const SimRoute &route, RouteChange change, const std::string &detail);
    void sendEvent(const Json &data);
    void markDirty();
    void persistNow();
    void applyConfig();
    void restartService();
    std::string ssoRedirectBase() const;

    SimOptions m_options;
    Scenario m_scenario;
    SimState m_state;
    StateStore m_store;
    SimLog m_log;
    FaultInjector m_faults;
    SessionManager m_session;
    ActionLogBook m_actionLog;
    TrafficRecorder m_traffic;
    RouteEngine m_routes;
    SimContext m_ctx;
    ProcedureTable m_table;
    RequestDispatcher m_dispatcher;
    PipeHost m_host;
    std::unique_ptr<WebServer> m_web;
    std::unique_ptr<ControlServer> m_control;
    QString m_setAsidePath;
    bool m_dirty = false;
    bool m_saveScheduled = false;
    bool m_started = false;
    std::function<void()> m_crashHandler;
    std::function<void()> m_quitHandler;
    QObject m_timerContext;
};
