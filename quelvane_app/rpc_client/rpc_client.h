#pragma once

#include "quelvane_app/rpc_client/channel_desktop.h"
#include "quelvane_app/rpc_client/link_traffic_log.h"
#include "quelvane_app/rpc_client/multi_subscriber_event.h"
#include "quelvane_models/json_reader.h"
#include "quelvane_models/quelvane_node_pool.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_shared/rpc_events.h"
#include "quelvane_shared/rpc_procedure.h"
#include "quelvane_shared/rpc_procedures.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

// The client's side of the service link: one operation per procedure, typed errors for
// failed answers, and the service's events as three typed events.
class RPCClient {
public:
    static RPCClient &instance();

    // Sets up the channels on `transport` and opens it; throws RPCTransportConnectError.
    QCoro::Task<void> start(std::shared_ptr<RPCTransport> transport);
    // Stops the current transport and waits for that call.
    QCoro::Task<void> stop();
    // Stops the current transport without waiting and drops every event subscriber.
    void reset();

    // Runs when the link to the service is lost (not after stop or reset).
    void setLinkLostHandler(std::function<void()> handler) { m_linkLost = std::move(handler); }
    // Runs as a stop of one route is sent, so that its end is known to be asked for.
    void setStopAskedHandler(std::function<void(std::int64_t routeId)> handler)
    {
        m_stopAsked = std::move(handler);
    }

    // Sends one request and yields the answer's "data" (null when absent), or throws the
    // typed error of a failed answer: QuelvaneRequestTimeout past the procedure's deadline,
    // QuelvaneUnreadableAnswer for an answer that cannot be read.
    QCoro::Task<Json> _makeRPCRequest(const IProcedureRequest &request);

    template <typename Response> QCoro::Task<Response> request(const IProcedureRequest &req)
    {
        Json data = co_await _makeRPCRequest(req);
        co_return Response::fromJson(std::move(data));
    }

    // --- procedure operations (one per procedure the client sends) ---
    // Each operation reads its arguments before its first suspension, so they may be
    // temporaries. (With GCC 12, build an aggregate argument such as WebAuthCredentials in a
    // named variable rather than as a braced temporary inside a co_await expression: the
    // compiler moves such temporaries into the coroutine frame bitwise.)
    // Service and configuration
    QCoro::Task<ServiceInfo> getServiceInfo();
    QCoro::Task<SDKConfig> getSDKConfig();
    QCoro::Task<void> setSDKConfig(const SDKConfig &config);
    QCoro::Task<ServiceLog> getServiceLog();
    QCoro::Task<void> restartService();
    QCoro::Task<void> setIpv6(bool enabled);
    QCoro::Task<void> setIpv6ManualMode(bool enabled);
    QCoro::Task<std::vector<std::string>> getDnsServers();
    // Sends only the first address; an empty list is refused with std::invalid_argument.
    QCoro::Task<void> setDnsServers(const std::vector<std::string> &servers);
    QCoro::Task<std::string> getRefreshPeriod();
    QCoro::Task<void> setRefreshPeriod(const std::string &refreshPeriod);
    QCoro::Task<std::int64_t> getMaxAutoReconnect();
    QCoro::Task<void> setConnectionSettings(const QuelvaneSDKConnSettings &settings);

    // Session and account
    QCoro::Task<PlatformSigninResponse> userSignin(const std::string &email, const std::string &password);
    QCoro::Task<PlatformSigninResponse> userResponseMFA(const std::string &mfaId, const std::string &code);
    QCoro::Task<void> userSignout();
    QCoro::Task<SSOSession> userSSOLogin(const std::string &email);
    QCoro::Task<SSOGetTokenResponse> userSSOGetToken(const std::string &sessionId);
    QCoro::Task<QuelvaneUser> getCurrentUser();
    QCoro::Task<QuelvaneDeviceInfo> getCurrentDevice();
    QCoro::Task<void> setToken(const std::string &token);
    QCoro::Task<std::optional<std::string>> getToken();
    QCoro::Task<void> setQuelvanePlan(const std::optional<QuelvanePlan> &plan);
    QCoro::Task<ReleaseVersions> getAllReleaseVersion();
    QCoro::Task<std::vector<QuelvaneTenantAccess>> getUserInvisibleServices();
    // Sends no procedure: opens the account console's sign-up page in the browser, through the
    // opener the window side installs (the link itself knows no desktop); false without one.
    bool userSignup();
    using LinkOpener = std::function<bool(const std::string &url)>;
    void setLinkOpener(LinkOpener opener) { m_openLink = std::move(opener); }

    // Local users of the web mode
    QCoro::Task<std::vector<WebAuthCredentials>> getAllAuthUser();
    QCoro::Task<void> addAuthUser(const WebAuthCredentials &credentials);
    QCoro::Task<void> deleteAuthUser(const std::string &username);
    QCoro::Task<void> changeAuthUserPassword(const std::string &username, const std::string &oldPasswordHash,
                                             const std::string &newPasswordHash);

    // Logs
    QCoro::Task<PackedActionLogs> getActionLogs();
    QCoro::Task<std::string> getActionLogFilePath();
    QCoro::Task<void> setActionLogFilePath(const std::string &path);
    QCoro::Task<TrafficLog> getTrafficLogs(std::int64_t timestampStartMs, std::int64_t timestampEndMs);

    // Nodes and routes
    QCoro::Task<std::vector<QuelvaneNode>> getListSnodes();
    QCoro::Task<std::vector<QuelvaneNode>> getListMaster();
    QCoro::Task<std::vector<QuelvaneNode>> getListHolo();
    // The three lists above, all asked for before the first answer is awaited.
    QCoro::Task<QuelvaneNodePool> getNodePool();
    QCoro::Task<std::vector<QuelvaneRoute>> getAllRoutes();
    // None when the service no longer knows the route.
    QCoro::Task<std::optional<QuelvaneRoute>> getRoute(std::int64_t routeId);
    QCoro::Task<RouteStartResponse> startPrivacyRoute(const QuelvaneRouteConstraint &constraint);
    QCoro::Task<RouteStartResponse>
    startTunnelRouteWithConstraints(const QuelvaneAnonServiceConstraint &constraint);
    QCoro::Task<RouteStartResponse> startTunnelRoute(const QuelvaneTenantAccess &service);
    QCoro::Task<void> stopRoute(std::int64_t routeId);
    QCoro::Task<void> stopRoutes(std::int64_t routeId);
    // Stops every route the service lists, all at once; fails with the first failure once
    // every stop has ended.
    QCoro::Task<void> stopAllRoutes();
    QCoro::Task<void> restartRoute(std::int64_t routeId);
    QCoro::Task<void> restartApServiceRoute(std::int64_t routeId);
    QCoro::Task<void> clearInactiveRoutes();
    QCoro::Task<AutoReconnectStatus> getAutoReconnectStatus(std::int64_t routeId);
    QCoro::Task<void> saveApplicationMode(ApplicationMode mode);
    QCoro::Task<ApplicationMode> getApplicationMode();

    // Invisible Access
    QCoro::Task<std::optional<QuelvaneRouteConstraint>> getAccessRoute();
    QCoro::Task<void> setAccessRoute(SetPlatformConstraintCommand command,
                                     const std::optional<QuelvaneRouteConstraint> &constraint);
    QCoro::Task<AutoRetryParams> getInvAccessAutoRetryParams();
    QCoro::Task<void> setInvAccessAutoRetryParams(const AutoRetryParams &params,
                                                  AutoRetrySettingType settingType);

    // Anonymisation Platform
    QCoro::Task<std::map<std::int64_t, QuelvanePlatformRouteConstraint>> getPlatformRoute();
    // Takes a ModifyPlatformRouteRequest or a DeletePlatformRouteRequest.
    QCoro::Task<void> setPlatformRoute(const PSetPlatformRoutesRequest &change);
    QCoro::Task<RouteStartResponse>
    startPrivacyRouteFromConfig(const QuelvanePlatformRouteConstraint &constraint);
    QCoro::Task<AutoRetryParams> getAutoRetryParams();
    QCoro::Task<void> setAutoRetryParams(const AutoRetryParams &params, AutoRetrySettingType settingType);
    QCoro::Task<std::vector<QuelvanePlatformDestinationConstraints>>
    parseDestinationFilter(std::int64_t count, const std::vector<std::string> &lines);
    QCoro::Task<std::vector<std::string>>
    serialiseDestinationFilters(const std::vector<QuelvanePlatformDestinationConstraints> &filters);

    // Anonymisation Services
    QCoro::Task<std::map<std::string, QuelvaneAnonServiceConstraint>> getAPServiceRoute();
    QCoro::Task<void>
    setAPServiceRoute(SetPlatformConstraintCommand command,
                      const std::optional<QuelvaneAnonServiceConstraint> &constraint = std::nullopt,
                      const std::optional<std::string> &key = std::nullopt);
    QCoro::Task<AutoRetryParams> getAPServiceAutoRetryParams();
    QCoro::Task<void> setAPServiceAutoRetryParams(const AutoRetryParams &params,
                                                  AutoRetrySettingType settingType);

    // Brimwall and data sources
    QCoro::Task<std::optional<BrimwallRouteConstraint>> getBrimwallRoute();
    QCoro::Task<void> setBrimwallRoute(const BrimwallRouteConstraint &constraint);
    QCoro::Task<bool> setstartBrimwallWithDataSources(std::int64_t count,
                                                      const std::vector<std::string> &dataSources);
    QCoro::Task<bool> setStopBrimwallMode();
    QCoro::Task<std::vector<std::string>> getDataSources();
    // The data sources in display form, ordered for the pickers.
    QCoro::Task<std::vector<std::string>> getDataSourcePool();
    // --- end of procedure operations ---

    MultiSubscriberEvent<UserRouteEventArgs> routeStatusEvent;
    MultiSubscriberEvent<TokenManagerEventArgs> tokenStatusEvent;
    MultiSubscriberEvent<DataConsumptionEventArgs> dataConsumptionEvent;

    // What the log is told of the link's traffic.
    LinkTrafficLog &trafficLog() { return m_trafficLog; }

    bool isConnected() const { return m_transport != nullptr; }
    std::size_t waitingRequestCount() const { return m_methodChannel ? m_methodChannel->waitingCount() : 0; }

private:
    RPCClient() = default;
    void onEvent(const Json &event);
    void onStreamEnded(const std::shared_ptr<RPCTransport> &transport);
    void dropLink();

    std::shared_ptr<RPCTransport> m_transport;
    std::shared_ptr<MethodChannelDesktop> m_methodChannel;
    std::shared_ptr<EventChannelDesktop> m_eventChannel;
    std::function<void()> m_linkLost;
    std::function<void(std::int64_t)> m_stopAsked;
    LinkOpener m_openLink;
    LinkTrafficLog m_trafficLog;
};
