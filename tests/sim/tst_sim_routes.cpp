// Routes through the stand-in service: their statuses and events, hop constraints,
// reconnection, service routes, the stored definitions and the logs they leave.
#include "tests/sim/sim_fixture.h"
#include "tests/support/test_main.h"

#include <QDateTime>
#include <QTest>
#include <set>

namespace {

constexpr auto kAlice = "qvu-demo-alice-4f1c2a7e";

// The three null members leave the hop for the service to draw.
// definitionsAreLoggedWithTheirChanges shows such a hop logged as "Automatic".
Json automaticHop()
{
    return Json{{"country", nullptr}, {"ip", nullptr}, {"continent", nullptr}};
}

// Fills in all five hops and then swaps one of them whole. constraintWith("pr", {"country":
// "Japan"}) gives four automatic hops and a "pr" that holds the country alone, its ip and
// continent absent rather than null. The hop name is not checked, so a misspelt one would add a
// sixth member and leave the real hop automatic.
Json constraintWith(const std::string &hop, const Json &hopConstraint)
{
    Json c = Json::object();
    for (const char *key : {"pu1", "pu2", "ps1", "ps2", "pr"})
        c[key] = automaticHop();
    // An empty name means no hop is pinned, and hopConstraint is then ignored. Without this test
    // the object would gain a member with an empty key.
    if (!hop.empty())
        c[hop] = hopConstraint;
    return c;
}

Json privacyStart(const Json &constraint)
{
    return Json{{"mode", "privacy"}, {"routeConstraint", constraint}};
}

// Logs out first, because init() has already opened a session for another account. The accounts
// used here share one password.
void signInAs(SimTestClient &client, const std::string &email)
{
    client.ok("do_platform_user_logout");
    client.ok("do_platform_user_login", Json{{"email", email}, {"password", "quelvane-demo"}});
}

// A stored service route of the scenario's service `id`, its tunnel's first hop pinned to `country`.
Json serviceRoute(const SimFixture &f, const std::string &id, const std::string &country = "")
{
    // The cast is there to call sim() through a const reference; the scenario is only read. An id
    // the scenario does not know gives a null pointer, and the definition then carries an empty
    // service object.
    const Json *service = const_cast<SimFixture &>(f).sim().scenario().serviceById(id);
    // With an empty country the hop name passed on is empty too, so constraintWith() drops the
    // {"country": ""} built beside it and the tunnel part stays fully automatic. The "1h" is read
    // back by serviceRoutesAreKeptPerAccount.
    return Json{
        {"quelvaneServices", service ? *service : Json::object()},
        {"quelvaneRouteConstraint", constraintWith("", {})},
        {"tunnelRouteConstraint", constraintWith(country.empty() ? "" : "pu1", Json{{"country", country}})},
        {"dataSource", "local_traffic_capture"},
        {"dataSourceFilter", ""},
        {"Route", Json::object()},
        {"refreshPeriod", "1h"},
        {"startOnBoot", false}};
}

// Goes through call() and hands back the answer as it is, because some callers expect a refusal
// and look at its errorClass.
Json storeServiceRoute(SimTestClient &client, const std::string &key, const Json &definition)
{
    return client.call("do_set_ap_service_route_constraint",
                       Json{{"command", "add"}, {"key", key}, {"apServiceRouteConstraint", definition}});
}

// Keys come back in the table's own order. serviceRoutesAreKeptPerAccount expects svc-wiki before
// svc-mail, the order of storing and not of the alphabet, so sorting here would break it.
std::vector<std::string> storedServiceKeys(SimTestClient &client)
{
    std::vector<std::string> keys;
    // The table is copied out of the temporary answer first, so that begin() and end() belong to
    // one object that outlives the loop.
    const Json table = client.ok("get_ap_service_route_constraint")["apServiceRouteConstraint"];
    for (auto it = table.begin(); it != table.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Collects the logged actions of one route in log order, which lets callers compare the whole list
// and notice an extra or repeated entry.
std::vector<std::string> actionsFor(SimTestClient &client, std::int64_t routeId)
{
    std::vector<std::string> actions;
    // Kept whole: a loop over a member of the temporary answer would read freed memory.
    const Json answer = client.ok("get_action_log");
    for (const auto &entry : answer["actionLogs"]) {
        // The route's description sits one level further in, under a second "route". An entry
        // without it falls back to an empty object and then to id -1, which matches no started
        // route.
        const Json route = entry["route"].value("route", Json::object());
        if (route.value("id", std::int64_t(-1)) == routeId)
            actions.push_back(entry["action"]);
    }
    return actions;
}

} // namespace

// Qt calls init() and cleanup() around every test function and every data row, so each of them
// works on a fixture of its own. Expected counts such as one route or three log entries rest on
// that, and no test may build on what another one stored.
class SimRoutesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void privacyRouteLifecycle();
    void hopConstraintsAreHonoured_data();
    void hopConstraintsAreHonoured();
    void impossibleConstraintIsRefused();
    void reconnectionCountsDown_data();
    void reconnectionCountsDown();
    void reconnectionGivesUpAfterTheLastAttempt();
    void lostRouteWithoutAutoRetryFails();
    void failedStartIsLogged();
    void restartRebuildsARunningRoute();
    void serviceRoutesCheckTheAccount_data();
    void serviceRoutesCheckTheAccount();
    void platformRouteFollowsItsDefinition();
    void definitionsAreLoggedWithTheirChanges();
    void trafficIsLoggedPerConnection();
    void gatewayModeNeedsOfferedDataSources();
    void startWithoutSessionIsRefused();
    void serviceRoutesAreKeptPerAccount();
    void serviceRoutesAreStoredOnlyForOwnServices_data();
    void serviceRoutesAreStoredOnlyForOwnServices();
    void serviceRouteStartsWithItsTunnelHops();
    void aSeedDrawsTheSameHopsOnEveryRun();

private:
    std::int64_t startActive(const Json &request);
    // aSeedDrawsTheSameHopsOnEveryRun replaces the fixture halfway, so references taken from
    // f->client() or f->sim() must not be kept across a reset.
    std::unique_ptr<SimFixture> f;
};

void SimRoutesTest::init()
{
    f = std::make_unique<SimFixture>();
    // QVERIFY returns from init() when the service does not come up, so no sign-in is tried, and
    // Qt then skips the test function itself.
    QVERIFY(f->up());
    f->client().signInWithToken(kAlice);
}

void SimRoutesTest::cleanup()
{
    // Destroys the old fixture before the next init(). Left to the assignment there, make_unique
    // would build the new fixture while the old one was still alive.
    f.reset();
}

// Starts a route, waits until it is active and returns its id. An answer without a routeId yields
// -1, which then fails the wait.
std::int64_t SimRoutesTest::startActive(const Json &request)
{
    const Json answer = f->client().ok("do_route_start", request);
    const auto id = answer.value("routeId", std::int64_t(-1));
    // QVERIFY contains a plain return and cannot be used in a function that returns a value, hence
    // qFail. It records the failure but does not leave the function, so the caller still gets the
    // id and runs on.
    if (!f->client().waitForRouteStatus(id, "ROUTE_ACTIVE"))
        QTest::qFail("the route did not become active", __FILE__, __LINE__);
    return id;
}

void SimRoutesTest::privacyRouteLifecycle()
{
    auto &client = f->client();
    // Posted rather than called, which keeps the request id at hand: the loop below needs it to
    // find the answer among the received lines.
    const std::string reqId = client.post("do_route_start", privacyStart(constraintWith("", {})));
    QVERIFY(QTest::qWaitFor([&] { return client.answer(reqId) != nullptr; }, 5000));
    const Json *answer = client.answer(reqId);
    const auto id = (*answer)["data"]["routeId"].get<std::int64_t>();
    QVERIFY(client.waitForRouteStatus(id, "ROUTE_ACTIVE"));

    // The answer comes before the first event of its route.
    std::size_t answerAt = 0, firstEventAt = 0;
    // Walks the lines in the order they arrived. Index 0 doubles as "no event seen yet", so if no
    // event came at all the comparison below fails, as no index is less than 0.
    for (std::size_t i = 0; i < client.lines().size(); ++i) {
        const Json &line = client.lines()[i];
        if (line.value("reqId", "") == reqId)
            answerAt = i;
        else if (!firstEventAt && line.value("type", "") == "event")
            firstEventAt = i;
    }
    QVERIFY(answerAt < firstEventAt);

    Json route = client.ok("get_route", Json{{"routeId", id}})["route"];
    QCOMPARE(route["status"], Json("ROUTE_ACTIVE"));
    QCOMPARE(route["mode"], Json("privacy"));
    // A privacy route has no service but all five hops. The tunnel route in
    // serviceRoutesCheckTheAccount is the reverse: it has a service and a null "pr".
    QVERIFY(route["service"].is_null());
    for (const char *hop : {"pu1", "pu2", "ps1", "ps2", "pr"})
        QVERIFY2(route[hop].is_string(), hop);
    QCOMPARE(client.ok("get_all_routes")["routes"].size(), std::size_t(1));

    client.ok("do_route_stop", Json{{"routeId", id}});
    QVERIFY(client.waitForRouteStatus(id, "ROUTE_INACTIVE"));
    // The full history is compared, so a status sent twice or out of turn fails here even though
    // the final one is right.
    QCOMPARE(client.routeStatuses(id),
             (std::vector<std::string>{"PENDING_START", "ROUTE_ACTIVE", "PENDING_STOP", "ROUTE_INACTIVE"}));
    // An ended route can still be asked for. It is clear_inactive_routes below that removes it,
    // after which get_route answers null.
    QCOMPARE(client.ok("get_route", Json{{"routeId", id}})["route"]["status"], Json("ROUTE_INACTIVE"));

    // Stopping again, or a route nobody knows, changes nothing and is no error.
    client.ok("do_route_stop", Json{{"routeId", id}});
    client.ok("do_route_stop", Json{{"routeId", -1}});

    client.ok("clear_inactive_routes");
    QVERIFY(client.ok("get_route", Json{{"routeId", id}})["route"].is_null());
    // Read after the route has been cleared: the log keeps its entries. The single ROUTE_STOPPED
    // also shows that the second stop of the same route left no trace.
    QCOMPARE(actionsFor(client, id),
             (std::vector<std::string>{"ROUTE_STARTED", "ROUTE_CONNECTED", "ROUTE_STOPPED"}));
}

// The four rows pin four different hops and between them use all three keys of a hop constraint:
// country, continent and ip.
void SimRoutesTest::hopConstraintsAreHonoured_data()
{
    QTest::addColumn<QString>("hop");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("holonode by country") << "pr"
                                         << "country"
                                         << "Japan";
    QTest::newRow("master by continent") << "ps1"
                                         << "continent"
                                         << "Africa";
    QTest::newRow("pu1 by address") << "pu1"
                                    << "ip"
                                    << "198.51.100.20";
    QTest::newRow("slave by country") << "ps2"
                                      << "country"
                                      << "Brazil";
}

void SimRoutesTest::hopConstraintsAreHonoured()
{
    QFETCH(QString, hop);
    QFETCH(QString, key);
    QFETCH(QString, value);
    auto &client = f->client();
    const auto id = startActive(
        privacyStart(constraintWith(hop.toStdString(), Json{{key.toStdString(), value.toStdString()}})));
    // The route names its hops by address only, so the node behind the address has to be looked up
    // to learn its country or continent.
    const std::string address = client.ok("get_route", Json{{"routeId", id}})["route"][hop.toStdString()];
    const Json &nodes = f->sim().scenario().nodes;
    // Relies on the route's hops being nodes of the scenario, since the search result is
    // dereferenced directly.
    const Json node =
        *std::find_if(nodes.begin(), nodes.end(), [&](const Json &n) { return n["address"] == address; });
    const Json where = key == "ip" ? node : node["location"];
    QCOMPARE(QString::fromStdString(where[key == "ip" ? "address" : key.toStdString()]), value);
}

void SimRoutesTest::impossibleConstraintIsRefused()
{
    // No node matches this country. The refusal comes in the answer to the start itself, unlike
    // the failure in failedStartIsLogged, and leaves no route behind.
    const Json answer =
        f->client().call("do_route_start", privacyStart(constraintWith("pr", Json{{"country", "Atlantis"}})));
    QCOMPARE(answer["errorClass"], Json("platform"));
    QCOMPARE(answer["data"]["platform_code"], Json("ERR_NOT_ENOUGH_NODES"));
    QVERIFY(f->client().ok("get_all_routes")["routes"].empty());
}

// The kill switch changes only the name of the status shown while the route waits; the countdown
// and the recovery are expected to be the same in both rows.
void SimRoutesTest::reconnectionCountsDown_data()
{
    QTest::addColumn<bool>("killSwitch");
    QTest::addColumn<QString>("waitingStatus");
    QTest::newRow("auto retry") << false << "RECONNECTING";
    QTest::newRow("auto retry with kill switch") << true << "RECONNECTING_WITH_KILLSW";
}

void SimRoutesTest::reconnectionCountsDown()
{
    QFETCH(bool, killSwitch);
    QFETCH(QString, waitingStatus);
    auto &client = f->client();
    // Auto retry has to be on for any of this to happen: without it a dropped route goes straight
    // to ROUTE_INACTIVE, as lostRouteWithoutAutoRetryFails shows.
    client.ok("do_set_connection_settings", Json{{"autoReconnect", true}, {"killSwitch", killSwitch}});
    const auto id = startActive(privacyStart(constraintWith("pr", Json{{"continent", "Europe"}})));

    // Before a loss the counter is 0 and there is no time of a last attempt. The same 0 is
    // expected again once the route has recovered.
    Json idle = client.ok("get_auto_reconnect_status", Json{{"routeId", id}});
    QCOMPARE(idle["current_attempt"], Json(0));
    QVERIFY(idle["time_of_last_attempt"].is_null());

    // Taken before the drop, as the lower bound for the time the service will report.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    f->sim().dropRoute(id, false);
    QVERIFY(client.waitForRouteStatus(id, waitingStatus.toStdString()));
    const Json status = client.ok("get_auto_reconnect_status", Json{{"routeId", id}});
    QCOMPARE(status["current_attempt"], Json(1));
    // Neither the 5 attempts nor the 150 ms delay is set in this test. They come from the settings
    // the service runs with, so a change there has to be carried over to these two lines.
    QCOMPARE(status["max_attempts"], Json(5));
    QCOMPARE(status["current_delay_ms"], Json(150));
    const QDateTime last =
        QDateTime::fromString(QString::fromStdString(status["time_of_last_attempt"]), Qt::ISODateWithMs);
    QVERIFY(last.isValid());
    // Allows the reported time to lie up to 5 ms before the drop and less than 1000 ms after it.
    // With before at 10.100 s, a time of 10.097 s passes (3 ms early) and 11.100 s fails (1000 ms
    // late).
    QVERIFY(last.msecsTo(before) <= 5 && before.msecsTo(last) < 1000);

    QVERIFY(client.waitForRouteStatus(id, "PENDING_RECONNECTION"));
    QVERIFY(client.routeStatuses(id).back() != "ROUTE_INACTIVE");
    // ROUTE_ACTIVE is already in the history from the first start, so its mere presence proves
    // nothing. The check looks at the last status and retries for up to three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(client.routeStatuses(id).back(), std::string("ROUTE_ACTIVE"), 3000);
    const auto statuses = client.routeStatuses(id);
    // Only the last three statuses are compared. The list is long enough for that, as the first
    // start has already added PENDING_START and ROUTE_ACTIVE in front of them.
    QCOMPARE(std::vector<std::string>(statuses.end() - 3, statuses.end()),
             (std::vector<std::string>{waitingStatus.toStdString(), "PENDING_RECONNECTION", "ROUTE_ACTIVE"}));
    // The rebuilt route still honours its constraint.
    const std::string holonode = client.ok("get_route", Json{{"routeId", id}})["route"]["pr"];
    const Json &nodes = f->sim().scenario().nodes;
    const Json node =
        *std::find_if(nodes.begin(), nodes.end(), [&](const Json &n) { return n["address"] == holonode; });
    QCOMPARE(node["location"]["continent"], Json("Europe"));
    // A successful attempt resets the counter, so a later loss would begin counting at 1 again.
    QCOMPARE(client.ok("get_auto_reconnect_status", Json{{"routeId", id}})["current_attempt"], Json(0));
    const auto actions = actionsFor(client, id);
    QVERIFY(std::find(actions.begin(), actions.end(), "ROUTE_RECONNECTING") != actions.end());
}

void SimRoutesTest::reconnectionGivesUpAfterTheLastAttempt()
{
    auto &client = f->client();
    // The configuration is read, changed in one member and sent back whole, so its other settings
    // go back as they were.
    Json config = client.ok("get_sdk_config");
    config["reconnectCount"] = 2;
    client.ok("do_set_sdk_config", config);
    QCOMPARE(client.ok("get_max_auto_reconnection")["maxAutoReconnect"], Json(2));
    client.ok("do_set_connection_settings", Json{{"autoReconnect", true}, {"killSwitch", false}});
    const auto id = startActive(privacyStart(constraintWith("", {})));

    // With true the reconnection attempts fail as well. With false, as in reconnectionCountsDown,
    // the first attempt brings the route back.
    f->sim().dropRoute(id, true);
    QVERIFY(client.waitForRouteStatus(id, "ROUTE_INACTIVE", 5000));
    // Each attempt adds a RECONNECTING and a PENDING_RECONNECTION. Two attempts therefore give 2 +
    // 2 * 2 + 1 = 7 statuses, the first two from the start and the last one from giving up.
    QCOMPARE(
        client.routeStatuses(id),
        (std::vector<std::string>{"PENDING_START", "ROUTE_ACTIVE", "RECONNECTING", "PENDING_RECONNECTION",
                                  "RECONNECTING", "PENDING_RECONNECTION", "ROUTE_INACTIVE"}));
    const Json log = client.ok("get_action_log")["actionLogs"];
    // New entries are added at the end of the log, so the last one is the failure that ended the
    // route.
    const Json last = log.back();
    QCOMPARE(last["action"], Json("ROUTE_FAILED"));
    QCOMPARE(last["level"], Json("ERROR"));
    QCOMPARE(last["status"], Json("FAILED"));
    // The message names the number of attempts made, which ties it to the reconnectCount of 2 set
    // above.
    QVERIFY(QString::fromStdString(last["error"]).contains("2 reconnection attempts"));
}

void SimRoutesTest::lostRouteWithoutAutoRetryFails()
{
    auto &client = f->client();
    // No connection settings are sent in this test: it relies on auto retry being off to begin
    // with. A lost route then ends without a PENDING_STOP, which belongs to a requested stop.
    const auto id = startActive(privacyStart(constraintWith("", {})));
    f->sim().dropRoute(id, false);
    QVERIFY(client.waitForRouteStatus(id, "ROUTE_INACTIVE"));
    QCOMPARE(client.routeStatuses(id),
             (std::vector<std::string>{"PENDING_START", "ROUTE_ACTIVE", "ROUTE_INACTIVE"}));
}

void SimRoutesTest::failedStartIsLogged()
{
    auto &client = f->client();
    // Must come before the start it is meant for. The start is still answered with a routeId and
    // the failure follows as an event, which is why ok() is used here and startActive() is not.
    f->sim().failNextStart("No route to the first node");
    const auto id =
        client.ok("do_route_start", privacyStart(constraintWith("", {})))["routeId"].get<std::int64_t>();
    QVERIFY(client.waitForRouteStatus(id, "ROUTE_INACTIVE"));
    QCOMPARE(client.routeStatuses(id), (std::vector<std::string>{"PENDING_START", "ROUTE_INACTIVE"}));
    // ROUTE_CONNECTED is absent because the route was never active; a failed start is logged as
    // started and then failed.
    QCOMPARE(actionsFor(client, id), (std::vector<std::string>{"ROUTE_STARTED", "ROUTE_FAILED"}));
    // Only the next start fails.
    startActive(privacyStart(constraintWith("", {})));
}

void SimRoutesTest::restartRebuildsARunningRoute()
{
    auto &client = f->client();
    const auto id = startActive(privacyStart(constraintWith("", {})));
    // The restart procedures take "routeID" with a capital D, whereas stop and get take "routeId".
    client.ok("restart_route", Json{{"routeID", id}});
    QTRY_COMPARE_WITH_TIMEOUT(client.routeStatuses(id).back(), std::string("ROUTE_ACTIVE"), 3000);
    const auto statuses = client.routeStatuses(id);
    // The status before the last one tells a rebuilt route from an untouched one: without the
    // restart, PENDING_START would stand in this place.
    QCOMPARE(statuses[statuses.size() - 2], std::string("PENDING_RECONNECTION"));
    const auto actions = actionsFor(client, id);
    QVERIFY(std::find(actions.begin(), actions.end(), "ROUTE_REFRESHING") != actions.end());

    client.ok("do_route_stop", Json{{"routeId", id}});
    QVERIFY(client.waitForRouteStatus(id, "ROUTE_INACTIVE"));
    // An ended route and an unknown id cannot be restarted, and both are refused with an error.
    // Stopping differs: privacyRouteLifecycle stops an ended and an unknown route without one.
    QCOMPARE(client.call("restart_service_route", Json{{"routeID", id}})["errorClass"], Json("sdk"));
    QCOMPARE(client.call("restart_route", Json{{"routeID", 999}})["errorClass"], Json("sdk"));
}

// An empty errorClass marks the row that must succeed. The code column holds text for both kinds
// of error, either the platform's own name for it or the SDK's number written out.
void SimRoutesTest::serviceRoutesCheckTheAccount_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("serviceId");
    QTest::addColumn<QString>("errorClass");
    QTest::addColumn<QString>("code");
    QTest::newRow("own active service") << "alice@quelvane.example"
                                        << "svc-build"
                                        << ""
                                        << "";
    QTest::newRow("service of someone else") << "carol@quelvane.example"
                                             << "svc-build"
                                             << "platform"
                                             << "ERR_USER_NOT_PERMITTED";
    QTest::newRow("offline service") << "alice@quelvane.example"
                                     << "svc-payroll"
                                     << "sdk"
                                     << "3030";
}

void SimRoutesTest::serviceRoutesCheckTheAccount()
{
    QFETCH(QString, email);
    QFETCH(QString, serviceId);
    QFETCH(QString, errorClass);
    QFETCH(QString, code);
    auto &client = f->client();
    client.ok("do_platform_user_logout");
    client.ok("do_platform_user_login", Json{{"email", email.toStdString()}, {"password", "quelvane-demo"}});
    const Json *service = f->sim().scenario().serviceById(serviceId.toStdString());
    QVERIFY(service);
    // The service is sent whole, as the scenario describes it. Carol's row therefore fails because
    // of her account, not because of an incomplete request.
    const Json answer = client.call("do_route_start", Json{{"mode", "tunnel"}, {"service", *service}});
    if (errorClass.isEmpty()) {
        // Prints the whole answer when the start is refused, since errorClass alone would not tell
        // why.
        QVERIFY2(!answer.contains("errorClass"), answer.dump().c_str());
        const auto id = answer["data"]["routeId"].get<std::int64_t>();
        QVERIFY(client.waitForRouteStatus(id, "ROUTE_ACTIVE"));
        const Json route = client.ok("get_route", Json{{"routeId", id}})["route"];
        QCOMPARE(route["mode"], Json("tunnel"));
        QCOMPARE(route["service"], *service);
        QVERIFY(route["pr"].is_null());
        QVERIFY(route["pu1"].is_string());
        // The checks below read an error's members, which a successful answer does not have.
        return;
    }
    QCOMPARE(QString::fromStdString(answer["errorClass"]), errorClass);
    const Json data = answer["data"];
    // Platform errors carry a text in "platform_code", the others a number in "code". The number
    // is turned into text so that one column serves both: 3030 becomes "3030".
    QCOMPARE(QString::fromStdString(data.contains("platform_code") ? data["platform_code"].get<std::string>()
                                                                   : std::to_string(data["code"].get<int>())),
             code);
}

void SimRoutesTest::platformRouteFollowsItsDefinition()
{
    auto &client = f->client();
    // Turns two lines of text into filter records. The definition stores the records, and the end
    // of the test prints them back, so the same two lines must survive parsing, storing and
    // printing.
    const Json filters = client.ok("get_parse_dest_filter",
                                   Json{{"destination_filters_size", 2},
                                        {"destination_filters", {"tcp;any;!80", "udp;8.8.8.8;53"}}})["list"];
    QCOMPARE(filters.size(), std::size_t(2));
    Json definition = Json{{"quelvaneRouteConstraint", constraintWith("pr", Json{{"country", "Germany"}})},
                           {"dataSource", "network_interface_eth0"},
                           {"dataSourceFilter", ""},
                           {"Route", nullptr},
                           {"refreshPeriod", "Off"},
                           {"startOnBoot", false},
                           {"Id", 4},
                           {"filterName", "Office"},
                           {"destinationFilters", filters}};
    client.ok("do_set_platform_route_constraint",
              Json{{"key", 4}, {"platformrouteConstraint", definition}, {"command", "modify"}});
    // The start request gets a copy with an empty Route, which leaves definition itself untouched
    // for storing it a second time below.
    Json start = definition;
    start["Route"] = Json::object();
    const auto id =
        client.ok("do_set_user_route_from_config", Json{{"multiRouteConstraints", start}})["routeId"]
            .get<std::int64_t>();
    // The client links the started route to its definition.
    definition["Route"] = Json{{"id", id},
                               {"pu1", nullptr},
                               {"pu2", nullptr},
                               {"ps1", nullptr},
                               {"ps2", nullptr},
                               {"pr", nullptr},
                               {"status", "PENDING_START"},
                               {"service", nullptr},
                               {"mode", "privacy"}};
    // The definition is stored again with the started route's id in it, which links the two. The
    // status is PENDING_START and the hops are null in what is sent, so an active status and a
    // "pr" read back later can only come from the service.
    client.ok("do_set_platform_route_constraint",
              Json{{"key", 4}, {"platformrouteConstraint", definition}, {"command", "modify"}});
    QVERIFY(client.waitForRouteStatus(id, "ROUTE_ACTIVE"));
    // The definition follows the event on one of the service's next turns.
    Json stored;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Assigned inside the condition, so that after the wait stored holds the very answer
            // that met it. The key was sent as the number 4 but is read as "4", because member
            // names in JSON are strings.
            stored = client.ok("get_platform_route_constraint")["platformRouteConstraint"]["4"];
            return stored["Route"]["status"] == Json("ROUTE_ACTIVE");
        },
        5000));
    QVERIFY(stored["Route"]["pr"].is_string());
    QCOMPARE(client.ok("do_serialise_dest_filter", Json{{"protocols", stored["destinationFilters"]}})["list"],
             Json::array({"tcp;any;!80", "udp;8.8.8.8;53"}));
    const Json entry = client.ok("get_action_log")["actionLogs"].back();
    // The name and data source are not part of the route itself; the service takes them from the
    // definition the route belongs to.
    QCOMPARE(entry["route"]["name"], Json("Office"));
    QCOMPARE(entry["route"]["data_source"], Json("network_interface_eth0"));
}

void SimRoutesTest::definitionsAreLoggedWithTheirChanges()
{
    auto &client = f->client();
    Json c = constraintWith("", {});
    c["start_on_boot"] = false;
    // The same "add" command creates a constraint when there is none and replaces it when there is
    // one. The log tells the two apart as ROUTE_CREATED and ROUTE_EDITED.
    client.ok("do_set_access_route_constraint", Json{{"routeConstraint", c}, {"command", "add"}});
    c["pr"] = Json{{"country", "France"}, {"ip", nullptr}, {"continent", nullptr}};
    client.ok("do_set_access_route_constraint", Json{{"routeConstraint", c}, {"command", "add"}});
    client.ok("do_set_access_route_constraint",
              Json{{"routeConstraint", c}, {"command", "add"}}); // no change
    client.ok("do_set_access_route_constraint", Json{{"routeConstraint", nullptr}, {"command", "delete"}});
    QVERIFY(client.ok("get_access_route_constraint")["routeConstraint"].is_null());
    const Json log = client.ok("get_action_log")["actionLogs"];
    // Four commands give three entries, as storing an identical constraint logs nothing. The exact
    // count also relies on the sign-in in init() leaving no entry.
    QCOMPARE(log.size(), std::size_t(3));
    QCOMPARE(log[0]["action"], Json("ROUTE_CREATED"));
    QCOMPARE(log[1]["action"], Json("ROUTE_EDITED"));
    // Only the hop that differs is listed, in readable form. The four unchanged hops and
    // start_on_boot are left out, so the comparison is against a single member.
    QCOMPARE(log[1]["changes"], (Json{{"pr", {{"old", "Automatic"}, {"new", "Country: France"}}}}));
    QCOMPARE(log[1]["impacted_features"], Json::array({"Route constraint"}));
    QCOMPARE(log[1]["user"], Json("alice@quelvane.example"));
    QCOMPARE(log[1]["connection_mode"], Json("access"));
    QCOMPARE(log[2]["action"], Json("ROUTE_DELETED"));
}

void SimRoutesTest::trafficIsLoggedPerConnection()
{
    auto &client = f->client();
    // Taken before the start, so that the whole connection lies inside the requested range.
    const auto from = QDateTime::currentMSecsSinceEpoch();
    const auto id = startActive(privacyStart(constraintWith("", {})));
    // Read while the route is still active, to compare it with the holonode named in each log
    // entry.
    const std::string holonode = client.ok("get_route", Json{{"routeId", id}})["route"]["pr"];
    // The wait has to be long enough for at least two slices, which the count below demands.
    QTest::qWait(160); // a few traffic slices
    client.ok("do_route_stop", Json{{"routeId", id}});
    QVERIFY(client.waitForRouteStatus(id, "PENDING_STOP"));
    // The range ends one second ahead, which leaves room for entries stamped while the route is
    // stopping.
    const Json log =
        client.ok("get_traffic_logs",
                  Json{{"timestampStart", from},
                       {"timestampEnd", QDateTime::currentMSecsSinceEpoch() + 1000}})["trafficLogs"];
    QCOMPARE(log["timestamp_start"], Json(from));
    std::set<std::string> uuids;
    int entries = 0;
    for (const auto &entry : log["route_entries"]) {
        if (entry["route_id"] != Json(id))
            continue;
        ++entries;
        uuids.insert(entry["route_uuid"]);
        QCOMPARE(entry["holonode"], Json(holonode));
        QVERIFY(entry["consumption"]["down_bytes"].get<double>() >= 0);
        QVERIFY(entry["timestamp_end"].get<std::int64_t>() >= entry["timestamp_start"].get<std::int64_t>());
        QVERIFY(!entry["visited"].empty());
    }
    // With one entry the check for a single uuid would hold trivially. Two or more show that the
    // slices of one connection share it.
    QVERIFY(entries >= 2);
    QCOMPARE(uuids.size(), std::size_t(1));
    // A range before the connection holds none of it.
    const Json earlier = client.ok("get_traffic_logs",
                                   Json{{"timestampStart", from - 100000}, {"timestampEnd", from - 50000}});
    for (const auto &entry : earlier["trafficLogs"]["route_entries"])
        QVERIFY(entry["route_id"] != Json(id));
}

void SimRoutesTest::gatewayModeNeedsOfferedDataSources()
{
    auto &client = f->client();
    // Three outcomes are kept apart: an empty list is a valid request answered with false, an
    // unknown source is an error, and two offered sources start the mode.
    QCOMPARE(client.ok("do_brimwall_mode_start_with_dataSources",
                       Json{{"dataSourceCount", 0}, {"datasources", Json::array()}})["startResponse"],
             Json(false));
    QCOMPARE(
        client.call("do_brimwall_mode_start_with_dataSources",
                    Json{{"dataSourceCount", 1}, {"datasources", {"network_interface_nope"}}})["errorClass"],
        Json("sdk"));
    QCOMPARE(client.ok(
                 "do_brimwall_mode_start_with_dataSources",
                 Json{{"dataSourceCount", 2},
                      {"datasources", {"network_interface_eth0", "local_traffic_capture"}}})["startResponse"],
             Json(true));
    QCOMPARE(client.ok("do_brimwall_mode_stop")["brimwallStopResponse"], Json(true));
}

void SimRoutesTest::startWithoutSessionIsRefused()
{
    auto &client = f->client();
    client.ok("do_platform_user_logout");
    const Json answer = client.call("do_route_start", privacyStart(constraintWith("", {})));
    QCOMPARE(answer["errorClass"], Json("platform"));
    QCOMPARE(answer["data"]["platform_code"], Json("ERR_AUTH_REQUIRED"));
    // The node list needs a session just as a route start does.
    QCOMPARE(client.call("get_nodes_list", Json{{"type", "pu"}})["errorClass"], Json("platform"));
}

void SimRoutesTest::serviceRoutesAreKeptPerAccount()
{
    auto &client = f->client();
    signInAs(client, "carol@quelvane.example");
    QVERIFY(!storeServiceRoute(client, "svc-wiki", serviceRoute(*f, "svc-wiki", "Germany"))
                 .contains("errorClass"));
    QVERIFY(!storeServiceRoute(client, "svc-mail", serviceRoute(*f, "svc-mail")).contains("errorClass"));
    // Both entries belong to Carol; the order is that of storing them.
    QCOMPARE(storedServiceKeys(client), (std::vector<std::string>{"svc-wiki", "svc-mail"}));
    QCOMPARE(f->sim().serviceRoutes()["svc-wiki"]["refreshPeriod"], Json("1h"));

    // Dave shares the wiki with Carol, not her settings for it; his deleteAll leaves hers.
    signInAs(client, "dave@quelvane.example");
    QVERIFY(storedServiceKeys(client).empty());
    QVERIFY(!storeServiceRoute(client, "svc-wiki", serviceRoute(*f, "svc-wiki")).contains("errorClass"));
    // Dave has stored the same key as Carol, and his table shows his own entry alone.
    QCOMPARE(storedServiceKeys(client), std::vector<std::string>{"svc-wiki"});
    client.ok("do_set_ap_service_route_constraint", Json{{"command", "deleteAll"}});
    QVERIFY(storedServiceKeys(client).empty());

    signInAs(client, "carol@quelvane.example");
    QCOMPARE(storedServiceKeys(client), (std::vector<std::string>{"svc-wiki", "svc-mail"}));
    const Json wiki = client.ok("get_ap_service_route_constraint")["apServiceRouteConstraint"]["svc-wiki"];
    // Dave stored svc-wiki without a country. Finding Germany here shows that his entry did not
    // overwrite Carol's.
    QCOMPARE(wiki["tunnelRouteConstraint"]["pu1"]["country"], Json("Germany"));

    // Kept across a restart of the service.
    QVERIFY(f->restartService());
    // The two entries are Carol's wiki and mail, as hers was the last account signed in before the
    // restart.
    QCOMPARE(f->sim().serviceRoutes().size(), std::size_t(2));
}

// In the last row Carol may use both services, yet a definition for svc-mail is refused under the
// key svc-wiki, because key and service have to agree. That is an SDK error, while a service of
// another account is a platform error.
void SimRoutesTest::serviceRoutesAreStoredOnlyForOwnServices_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("serviceId");
    QTest::addColumn<QString>("errorClass");
    QTest::newRow("own service") << "svc-mail"
                                 << "svc-mail"
                                 << "";
    QTest::newRow("service of another account") << "svc-build"
                                                << "svc-build"
                                                << "platform";
    QTest::newRow("key of another service") << "svc-wiki"
                                            << "svc-mail"
                                            << "sdk";
}

void SimRoutesTest::serviceRoutesAreStoredOnlyForOwnServices()
{
    QFETCH(QString, key);
    QFETCH(QString, serviceId);
    QFETCH(QString, errorClass);
    auto &client = f->client();
    signInAs(client, "carol@quelvane.example");
    const Json answer =
        storeServiceRoute(client, key.toStdString(), serviceRoute(*f, serviceId.toStdString()));
    // A successful answer has no errorClass, and the default "" then equals the empty text of the
    // first row.
    QCOMPARE(QString::fromStdString(answer.value("errorClass", "")), errorClass);
    // A refused definition must leave nothing in the table, hence 1 entry or 0.
    QCOMPARE(storedServiceKeys(client).size(), std::size_t(errorClass.isEmpty() ? 1 : 0));

    client.ok("do_platform_user_logout");
    // Without a session all three rows end the same way, even the one for her own service.
    QCOMPARE(
        storeServiceRoute(client, key.toStdString(), serviceRoute(*f, serviceId.toStdString()))["errorClass"],
        Json("platform"));
}

void SimRoutesTest::serviceRouteStartsWithItsTunnelHops()
{
    auto &client = f->client();
    signInAs(client, "carol@quelvane.example");
    Json definition = serviceRoute(*f, "svc-mail", "Germany");
    // The definition travels inside the start request; it has not been stored beforehand.
    const auto id = startActive(Json{{"mode", "tunnel"}, {"serviceConstraints", definition}});
    const Json route = client.ok("get_route", Json{{"routeId", id}})["route"];
    QCOMPARE(route["mode"], Json("tunnel"));
    QCOMPARE(route["service"]["_id"], Json("svc-mail"));
    const std::string pu1 = route["pu1"];
    const Json germanPu = client.ok("get_nodes_list", Json{{"type", "pu"}})["list"];
    // The list holds the pu nodes of all countries, so a node has to match the route's address and
    // lie in Germany as well.
    QVERIFY(std::any_of(germanPu.begin(), germanPu.end(), [&pu1](const Json &node) {
        return node.value("address", "") == pu1 && node["location"].value("country", "") == "Germany";
    }));

    // A privacy part the service cannot read is refused like a tunnel part.
    definition["quelvaneRouteConstraint"]["pr"] = "Germany";
    // The tunnel route has no use for this part, but it is still read: a text where an object is
    // expected refuses the whole start.
    QCOMPARE(client.call("do_route_start", Json{{"mode", "tunnel"}, {"serviceConstraints", definition}})
                 .value("errorClass", ""),
             std::string("generic"));
}

// Screenshots and before/after comparisons run the service twice and expect the same routes.
void SimRoutesTest::aSeedDrawsTheSameHopsOnEveryRun()
{
    QString error;
    bool help = false;
    // A value that is no number must give no options at all, and the message has to name the
    // option at fault.
    QVERIFY(!SimOptions::parse({QStringLiteral("--seed"), QStringLiteral("many")}, &error, &help));
    QVERIFY(error.contains(QLatin1String("--seed")));
    const auto parsed = SimOptions::parse({QStringLiteral("--seed"), QStringLiteral("7")}, &error, &help);
    QVERIFY(parsed && parsed->seed == 7u);

    std::vector<Json> drawn;
    for (int run = 0; run < 2; ++run) {
        // Ends the previous service before the next one is built, for the same reason as in
        // cleanup().
        f.reset();
        SimOptions options = SimFixture::fastOptions({});
        options.seed = 7;
        f = std::make_unique<SimFixture>(options);
        QVERIFY(f->up());
        // The new fixture knows nothing of the session init() opened, so the sign-in has to be
        // repeated.
        f->client().signInWithToken(kAlice);
        Json hops = Json::object();
        // Three routes are drawn per run, because equal first hops alone would not show that the
        // later draws follow the seed as well. The hops are kept under the route's position, not
        // its id.
        for (int route = 0; route < 3; ++route) {
            const auto id = startActive(privacyStart(constraintWith("", {})));
            const Json described = f->client().ok("get_route", Json{{"routeId", id}})["route"];
            for (const char *hop : {"pu1", "pu2", "ps1", "ps2", "pr"})
                hops[std::to_string(route)][hop] = described[hop];
        }
        drawn.push_back(hops);
    }
    QCOMPARE(drawn[0], drawn[1]);
}

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
QUELVANE_TEST_GUILESS_MAIN(SimRoutesTest)
#include "tst_sim_routes.moc"
