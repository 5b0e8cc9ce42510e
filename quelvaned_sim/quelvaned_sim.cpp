/*
 * Joins the simulator's parts into one service and runs its life cycle. A line from a pipe client
 * goes through onLine to the dispatcher, and the answer goes back to that client alone. Route
 * changes come in through onRouteChanged, which broadcasts them and updates the stored routes, the
 * traffic and the action log. Changes to m_state are flagged by markDirty and written by
 * persistNow. Delayed work runs on m_timerContext, so it needs a running Qt event loop.
 */
#include "quelvaned_sim/quelvaned_sim.h"

#include "quelvane_config/config.h"
#include "quelvane_models/application_mode.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvaned_sim/control_server.h"
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/sim_events.h"
#include "quelvaned_sim/start_on_boot.h"
#include "quelvaned_sim/stored_route_sync.h"
#include "quelvaned_sim/web_server.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>

namespace {

// A null result means the change gets no entry in the action log. The switch has no default, so a
// compiler can warn when a new RouteChange is not handled.
const char *actionOf(RouteChange change)
{
    switch (change) {
    case RouteChange::started:
        return "ROUTE_STARTED";
    case RouteChange::connected:
        return "ROUTE_CONNECTED";
    case RouteChange::stopped:
        return "ROUTE_STOPPED";
    case RouteChange::failed:
        return "ROUTE_FAILED";
    case RouteChange::reconnecting:
        return "ROUTE_RECONNECTING";
    case RouteChange::refreshing:
        return "ROUTE_REFRESHING";
    case RouteChange::stopping:
    case RouteChange::reconnectAttempt:
        return nullptr;
    }
    return nullptr;
}

} // namespace

// The callbacks handed to the parts read members when they are called, not now, so they see later
// values of m_state and m_web. While m_web is null the administrator check answers true.
// m_timerContext is declared last and so destroyed first, which cancels pending timers before the
// members they use are gone.
QuelvanedSim::QuelvanedSim(SimOptions options)
    : m_options(std::move(options)),
      m_store(m_options.stateDir.isEmpty() ? defaultStateDir() : m_options.stateDir),
      m_session(m_scenario, m_state, m_options.timings, [this] { markDirty(); }),
      m_actionLog(
          m_state, [this] { return m_session.actor(); }, [this] { markDirty(); }),
      m_traffic(m_state, m_options.timings, [this] { markDirty(); }),
      m_routes(
          m_scenario, m_options.timings, [this] { return m_state.nextRouteId++; },
          [this] {
              // Read at each call, so a changed setting counts from then on. A stored 3 gives 3, a
              // stored 0 or -2 gives 1, and a missing or non-integer value gives 5.
              const Json count = m_state.sdkConfig.value("reconnectCount", Json(nullptr));
              return count.is_number_integer() ? std::max(1, count.get<int>()) : 5;
          }),
      m_ctx{m_scenario,
            m_state,
            m_options.timings,
            m_log,
            m_session,
            m_routes,
            m_actionLog,
            m_traffic,
            m_faults,
            [this] { markDirty(); },
            [this](const Json &data) { sendEvent(data); },
            [this] { applyConfig(); },
            [this] { restartService(); },
            [this] {
                // Quitting waits 50 ms in the event loop instead of happening inside the call, so
                // the handler that asked for it can return first. The handler is looked up when
                // the timer fires, so one set meanwhile is used.
                QTimer::singleShot(50, &m_timerContext, [this] {
                    if (m_quitHandler)
                        m_quitHandler();
                });
            },
            [this] { return ssoRedirectBase(); },
            [this] { return !m_web || m_web->hasAdministratorSession(); }},
      m_dispatcher(m_table, m_faults, m_log, [this] { persistNow(); }),
      m_crashHandler([] { std::_Exit(70); }), m_quitHandler([] { QCoreApplication::quit(); })
{
    m_log.setEcho(m_options.echoLog);
    if (m_options.seed) {
        m_routes.seed(*m_options.seed);
        m_traffic.seed(*m_options.seed);
    }
    // The dispatcher was built with a reference to m_table, so procedures added now are visible to
    // it.
    registerAllProcedures(m_table, m_ctx);
    m_routes.setObserver([this](const SimRoute &route, RouteChange change, const std::string &detail) {
        onRouteChanged(route, change, detail);
    });
    m_host.onLine([this](PipeHost::ClientId client, const std::string &line) { onLine(client, line); });
    m_host.onLinkChanged([this](PipeHost::ClientId client, bool linked) {
        m_log.info("Client " + std::to_string(client) + (linked ? " linked" : " link ended") + " (" +
                   std::to_string(m_host.linkCount()) + " linked)");
    });
}

QuelvanedSim::~QuelvanedSim()
{
    // Does nothing after an explicit stop() or when start() never succeeded.
    stop();
}

QString QuelvanedSim::defaultStateDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quelvaned-sim");
}

// The order matters: the scenario is needed to load the state, and the pipes are checked before
// the state file is touched, so a second instance gives up without reading or writing it. A
// control socket or pipe that fails ends the start; a busy web port does not.
bool QuelvanedSim::start(QString *error)
{
    try {
        m_scenario = m_options.scenarioFile.isEmpty()
                         ? Scenario::builtIn()
                         : Scenario::fromFile(m_options.scenarioFile.toStdString());
    } catch (const std::exception &e) {
        *error = QStringLiteral("cannot use the scenario: ") + QString::fromStdString(e.what());
        return false;
    }
    // A count above zero replaces the scenario's own nodes; zero or less keeps them.
    if (m_options.nodeCount > 0)
        m_scenario.nodes = generatedNodes(m_options.nodeCount);
    if (pipe_platform::isPipeHosted(Config::txPipeName()) ||
        pipe_platform::isPipeHosted(Config::rxPipeName())) {
        *error = QStringLiteral("another service already hosts the pipes in ") +
                 QString::fromStdString(pipe_platform::pipeDirectory());
        return false;
    }
    StateStore::Loaded loaded = m_store.load(m_scenario);
    m_state = std::move(loaded.state);
    // Kept for setAsideStatePath(); it stays empty when no file was moved.
    m_setAsidePath = loaded.setAsidePath;
    if (!loaded.setAsidePath.isEmpty() || !loaded.problem.isEmpty()) {
        m_log.warning("The state file could not be read (" + loaded.problem.toStdString() +
                      "); it was kept as " + loaded.setAsidePath.toStdString() +
                      " and the service starts fresh");
    }
    // Needs the loaded state, because the log settings come from m_state.sdkConfig.
    applyConfig();
    if (loaded.fresh)
        markDirty();
    // Writes only if something is dirty, which is why a fresh state is marked first. A failed
    // write is logged and does not stop the start.
    persistNow();

    if (m_options.controlSocket) {
        m_control = std::make_unique<ControlServer>(*this);
        if (!m_control->listen(error))
            return false;
    }
    // A negative port turns the web endpoints off.
    if (m_options.webPort >= 0) {
        m_web = std::make_unique<WebServer>(m_state, m_session, m_options.timings, m_log);
        if (!m_web->listen(static_cast<std::uint16_t>(m_options.webPort))) {
            m_log.warning("Web-mode endpoints are off: port " + std::to_string(m_options.webPort) +
                          " is not free");
            // With m_web null again, webPort() gives 0 and ssoRedirectBase() uses its fixed
            // address.
            m_web.reset();
        }
    }
    if (!m_host.start()) {
        *error = QStringLiteral("cannot create the pipes in ") +
                 QString::fromStdString(pipe_platform::pipeDirectory());
        return false;
    }
    // Set only once the pipes are hosted, so stop() after a failed start neither writes the state
    // nor ends anything.
    m_started = true;
    m_log.info("quelvaned-sim " + Config::CI_COMMIT_SHA() + " serving pipes in " +
               pipe_platform::pipeDirectory() + ", state " + m_store.filePath().toStdString() +
               (m_web ? ", web endpoints on 127.0.0.1:" + std::to_string(m_web->port()) : ""));
    startRoutesOnBoot(m_ctx);
    return true;
}

void QuelvanedSim::stop()
{
    if (!m_started)
        return;
    // Cleared first, so a second call, such as the one from the destructor, returns at once.
    m_started = false;
    m_traffic.endAll();
    // Comes after the traffic has ended, so that what this changes in the state is part of the
    // last write. It is called directly because the save that markDirty schedules would need
    // another turn of the event loop.
    persistNow();
    m_host.stopHosting();
    m_control.reset();
    m_web.reset();
}

std::uint16_t QuelvanedSim::webPort() const
{
    return m_web ? m_web->port() : 0;
}

void QuelvanedSim::onLine(PipeHost::ClientId client, const std::string &line)
{
    RequestDispatcher::Outcome outcome = m_dispatcher.handle(line);
    // The answer goes to the client that asked, and is dropped if it has gone meanwhile.
    auto deliver = [this, client, line = std::move(outcome.line), after = std::move(outcome.afterSend)] {
        m_host.send(client, line);
        // Runs even when the client has gone and the line was dropped, since the work that follows
        // an answer can concern other clients too.
        if (after)
            after();
    };
    // The handler has already run by now; only the answer and its follow-up work wait. A request
    // delayed by 200 ms can thus be answered after a later one without delay, so clients have to
    // match answers by "reqId".
    if (outcome.delay.count() > 0)
        QTimer::singleShot(outcome.delay, &m_timerContext, deliver);
    else
        deliver();
}

void QuelvanedSim::sendEvent(const Json &data)
{
    // Every client follows the routes and the account, whoever changed them.
    m_host.broadcast(sim_events::envelopeLine(data));
}

// Runs for each change the route engine reports. The clients are told first, then the stored
// routes, traffic and action log follow, all from the same state of the route.
void QuelvanedSim::onRouteChanged(const SimRoute &route, RouteChange change, const std::string &detail)
{
    const Json routeJson = route.toJson();
    sendEvent(sim_events::routeStatus(route.id, route.status));
    syncStoredRoutes(m_state, routeJson);
    // Traffic is recorded only while a route is connected. Any other change ends it, so a
    // reconnecting route begins again at its next connected change.
    if (change == RouteChange::connected)
        m_traffic.begin(route);
    else
        m_traffic.end(route.id);
    if (const char *action = actionOf(change)) {
        ActionLogBook::Outcome outcome;
        outcome.details = Json{{"routeId", route.id}, {"mode", route.spec.mode}, {"hops", route.hops}};
        if (!detail.empty())
            outcome.details["message"] = detail;
        // Changes other than failed and reconnecting keep the default level and status of the
        // outcome.
        if (change == RouteChange::failed) {
            outcome.level = "ERROR";
            outcome.status = "FAILED";
            outcome.error = detail;
        } else if (change == RouteChange::reconnecting) {
            outcome.level = "WARNING";
        }
        // Works on a copy, so adding "route" leaves the snapshot in the route's spec as it was.
        Json snapshot = route.spec.snapshot;
        snapshot["route"] = routeJson;
        m_actionLog.add(action, snapshot, route.spec.connectionMode, outcome);
    }
    m_log.info("Route " + std::to_string(route.id) + " " + route.status +
               (detail.empty() ? "" : ": " + detail));
    markDirty();
}

// Gathers changes into one write: ten calls in the same turn of the event loop set one timer. If
// persistNow() runs directly before it fires, the timer finds nothing dirty and writes nothing.
void QuelvanedSim::markDirty()
{
    m_dirty = true;
    if (m_saveScheduled)
        return;
    m_saveScheduled = true;
    QTimer::singleShot(0, &m_timerContext, [this] {
        // Cleared before the write, so a change made from then on can schedule a save of its own.
        m_saveScheduled = false;
        persistNow();
    });
}

void QuelvanedSim::persistNow()
{
    if (!m_dirty)
        return;
    QString error;
    // A failed write leaves m_dirty set, so the next call tries again; no retry is scheduled here.
    if (m_store.save(m_state, &error))
        m_dirty = false;
    else
        m_log.error("Cannot write the state file: " + error.toStdString());
}

// Missing settings count as level Info without timestamps. Changes to sdkConfig reach the log only
// when this runs.
void QuelvanedSim::applyConfig()
{
    SimLog::Level level = SimLog::Level::Info;
    SimLog::levelFromName(m_state.sdkConfig.value("logLevel", "Info"), level);
    m_log.setLevel(level);
    m_log.setTimestamps(m_state.sdkConfig.value("isEnableDatetimeLog", false));
}

// Imitates a restart inside the same process: the pipes stay hosted, the web and control servers
// keep running, and the scenario and state are not loaded again. Routes end before the links do,
// so status events sent meanwhile can still reach the clients.
void QuelvanedSim::restartService()
{
    QTimer::singleShot(m_options.timings.restartDelay, &m_timerContext, [this] {
        m_log.info("Restarting");
        m_routes.endAll("service restart");
        m_traffic.endAll();
        m_host.endLinks();
        applyConfig();
        persistNow();
        startRoutesOnBoot(m_ctx);
    });
}

std::string QuelvanedSim::ssoRedirectBase() const
{
    // Takes the port from the running server, not from the options.
    if (m_web)
        return "http://127.0.0.1:" + std::to_string(m_web->port());
    return "https://sso.quelvane.example";
}

Json QuelvanedSim::status() const
{
    Json routes = Json::array();
    for (const SimRoute *route : m_routes.all())
        routes.push_back(route->toJson());
    return Json{{"linked", m_host.isLinked()},
                {"clients", m_host.linkCount()},
                {"pipeDirectory", pipe_platform::pipeDirectory()},
                {"stateFile", m_store.filePath().toStdString()},
                {"webPort", webPort()},
                {"signedIn", m_session.actor()},
                {"applicationMode", m_state.applicationMode},
                {"gateway", gateway()},
                {"routes", routes}};
}

Json QuelvanedSim::gateway() const
{
    return Json{{"on", m_state.brimwallModeOn}, {"dataSources", m_state.brimwallDataSources}};
}

Json QuelvanedSim::serviceRoutes()
{
    // Null while nobody is signed in, so it is checked before its id is used.
    const ScenarioAccount *account = m_session.currentAccount();
    if (!account)
        throw std::invalid_argument("nobody is signed in");
    return m_state.serviceRoutesOf(account->id);
}

void QuelvanedSim::dropRoute(std::int64_t routeId, bool permanently)
{
    m_routes.drop(routeId, permanently);
}

void QuelvanedSim::failNextStart(const std::string &reason)
{
    m_routes.failNextStart(reason);
}

// The session changes before the event goes out, so a client that asks again on receiving it meets
// the new state. setPlan() keeps the same order.
void QuelvanedSim::invalidateToken()
{
    m_session.invalidateToken();
    sendEvent(sim_events::tokenStatus(false, true));
    m_log.info("Token invalidated");
}

bool QuelvanedSim::setPlan(const std::string &plan)
{
    // A refused plan sends no event and logs nothing.
    if (!m_session.changePlan(plan))
        return false;
    sendEvent(sim_events::tokenStatus(true, false));
    m_log.info("Plan changed to " + plan);
    return true;
}

bool QuelvanedSim::setApplicationMode(const std::string &mode)
{
    // An unknown name is turned down before the state is touched. This writes m_state directly, so
    // it has to call markDirty() itself.
    if (!applicationModeFromName(mode))
        return false;
    m_state.applicationMode = mode;
    markDirty();
    m_log.info("Application mode: " + mode);
    return true;
}

// Only broadcasts the given figures; the state and the recorded traffic stay as they are.
void QuelvanedSim::sendDataConsumption(const std::string &threshold, double monthly, double daily,
                                       const std::string &message, bool isDaily)
{
    sendEvent(sim_events::dataConsumption(threshold, monthly, daily, message, isDaily));
}

std::optional<std::pair<std::string, int>> QuelvanedSim::totpCode(const std::string &email) const
{
    return m_session.currentCode(email);
}

// The default handler is std::_Exit, which runs no destructors, so stop() is skipped and changes
// not yet written are lost.
void QuelvanedSim::crash()
{
    m_crashHandler();
}
