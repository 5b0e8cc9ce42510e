/*
 * Checks how the route and node models read and write their JSON. The table-driven slots take rows
 * from the matching _data function: each row's text is parsed through parseOutcome, which yields
 * "ok" or "fail <key>", so a rejection is tied to the key that caused it. The other slots build
 * objects directly and compare dumps, which fixes key order as well as values. The feature
 * constraints get their objects from the sample builders and are serialised both with and without
 * encodeRoute. The slots share only the constant JSON fixtures and need no order among themselves.
 */
#include "quelvane_models/application_mode.h"
#include "quelvane_models/auto_reconnect_status.h"
#include "quelvane_models/auto_retry_params.h"
#include "quelvane_models/brimwall_route_constraint.h"
#include "quelvane_models/quelvane_anon_service_constraint.h"
#include "quelvane_models/quelvane_node.h"
#include "quelvane_models/quelvane_node_pool.h"
#include "quelvane_models/quelvane_platform_route_constraint.h"
#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"
#include "tests/models/model_test_helpers.h"
#include "tests/support/test_main.h"

#include <QTest>
#include <unordered_set>

namespace {

// A complete node that also carries a key the model has no field for, "extra", and an integer
// "lng". The parsing rows edit this text by exact substring replacement, so a change in its
// spacing or values can turn a replacement into a no-op and make a failure row parse as "ok".
const char *kNode = R"({"_id":"n1","address":"10.0.0.1","masterCompatible":true,"status":{"active":true},
    "location":{"country":"FR","continent":"Europe","lat":48.8,"lng":2},"extra":{"x":[1,2]}})";

// The written form of a constraint with nothing chosen. All three keys are present as null, in the
// order country, ip, continent, and the string serves both as input and as expected output.
const char *kAutomatic = R"({"country":null,"ip":null,"continent":null})";

// Builds a route constraint with all five hops present and empty. Only ps2 can be swapped, which
// lets a row put a wrong type there. The text must keep ending in "pr":{}} because the
// start_on_boot rows replace that tail to append their key.
QString routeConstraintJson(const QString &ps2 = "{}")
{
    return R"({"pu1":{},"pu2":{},"ps1":{},"ps2":)" + ps2 + R"(,"pr":{}})";
}

// A service record with a nested tenant and an unknown numeric key. Tests compare its whole dump
// after a round trip, so dropping either of them would show up.
const char *kService = R"({"_id":"s1","nickname":"Wiki","publicIP":"1.2.3.4","localIP":"10.1.1.1",
    "status":{"active":true},"tenant":{"name":"Acme"},"unknown":7})";

} // namespace

class RouteModelsTest : public QObject {
    Q_OBJECT

private slots:
    void nodeParsing_data();
    void nodeParsing();
    void nodeKeepsRawJsonAndIsKeyedByAddress();
    void nodeRolesAndPool();

    void nodeConstraint_data();
    void nodeConstraint();
    void routeConstraintParsing_data();
    void routeConstraintParsing();
    void routeConstraintSerialisingAndClone();
    void duplicatedNodes_data();
    void duplicatedNodes();

    void routeParsing_data();
    void routeParsing();
    void routeSerialising();

    void platformRouteConstraint_data();
    void platformRouteConstraint();
    void featureConstraintsWithoutEncodeRoute();
    void featureConstraintsWithEncodeRoute();
    void serviceAndBrimwallDefaults();

    void smallRecords();
};

// The complete row is the baseline and the others break one thing each, so the key in the outcome
// can only come from that change.
void RouteModelsTest::nodeParsing_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("outcome");
    const QString node = kNode;
    QTest::newRow("complete") << node << "ok";
    QTest::newRow("no location")
        << R"({"_id":"n","address":"a","masterCompatible":false,"status":{"active":true}})"
        << "fail location";
    QTest::newRow("no status")
        << R"({"_id":"n","address":"a","masterCompatible":false,"location":{"country":"FR","continent":"EU","lat":1,"lng":2}})"
        << "fail status";
    // Status stays an object here but loses its only member, so the failure must name the inner
    // key "active" and not "status" as in the row above.
    QTest::newRow("status without active")
        << QString(node).replace(R"({"active":true})", "{}") << "fail active";
    QTest::newRow("no address") << QString(node).replace(R"("address":"10.0.0.1",)", "") << "fail address";
    // Adding quotes turns the number into a string. It must be refused, since numeric text is not
    // converted.
    QTest::newRow("latitude as text") << QString(node).replace("48.8", "\"48.8\"") << "fail lat";
    QTest::newRow("null id") << QString(node).replace(R"("n1")", "null") << "fail _id";
}

// Runs once per row. The parsed node is thrown away because only success or the failing key
// matters here.
void RouteModelsTest::nodeParsing()
{
    QFETCH(QString, json);
    QFETCH(QString, outcome);
    QCOMPARE(parseOutcome([&] { QuelvaneNode::fromJson(j(json)); }), outcome);
}

// A node keeps the JSON it was read from, so toJson gives back the same dump including "extra".
// Equality and hashing look at the address alone.
void RouteModelsTest::nodeKeepsRawJsonAndIsKeyedByAddress()
{
    const Json raw = j(kNode);
    const QuelvaneNode node = QuelvaneNode::fromJson(raw);
    QCOMPARE(node.toJson().dump(), raw.dump());
    // The fixture writes lng as the integer 2, so this shows that whole numbers are accepted for a
    // floating-point coordinate.
    QCOMPARE(node.lng, 2.0);
    QCOMPARE(node.toString(),
             std::string(
                 "{id: n1, address: 10.0.0.1, master: true, active: true, country: FR, continent: Europe}"));

    // An empty node is a placeholder that has only an address. Country and continent read
    // "unknown" instead of being blank, and the remaining fields are empty, false or zero.
    QuelvaneNode other = QuelvaneNode::emptyNode("10.0.0.1");
    QCOMPARE(other.country, std::string("unknown"));
    QCOMPARE(other.continent, std::string("unknown"));
    QVERIFY(other.id.empty() && !other.active && !other.masterCompatible && other.lat == 0);
    QVERIFY(other == node);
    std::unordered_set<QuelvaneNode> set{node, other};
    QCOMPARE(set.size(), std::size_t(1));
    QVERIFY(!(QuelvaneNode::emptyNode("10.0.0.2") == node));
}

void RouteModelsTest::nodeRolesAndPool()
{
    std::vector<std::string> keys, labels;
    for (NodeRole role : kAllNodeRoles) {
        keys.push_back(constraintKey(role));
        labels.push_back(displayLabel(role));
    }
    // The role order puts ps2 before ps1, unlike the serialised constraint, where ps1 comes first.
    // Reading both lists by position gives ps2 as Slave and ps1 as Master, so code that pairs
    // roles with hops should use the key and not the index.
    QCOMPARE(keys, (std::vector<std::string>{"pu1", "pu2", "ps2", "ps1", "pr"}));
    QCOMPARE(labels, (std::vector<std::string>{"Pu1", "Pu2", "Slave", "Master", "Holonode"}));
    QCOMPARE(toString(QuelvaneNodeCompat::holonode), std::string("holonode"));

    const auto a = QuelvaneNode::emptyNode("a"), b = QuelvaneNode::emptyNode("b"),
               c = QuelvaneNode::emptyNode("c");
    // The lists are assigned by position: the first goes to slave, the second to master, the third
    // to holo. Swapping two of them would go unnoticed by the type system, hence one distinct
    // address per list.
    const auto pool = QuelvaneNodePool::getPoolFromRPC({{a}, {b}, {c}});
    QCOMPARE(pool.candidatesFor(NodeRole::slave).front().address, std::string("a"));
    QCOMPARE(pool.candidatesFor(NodeRole::master).front().address, std::string("b"));
    QCOMPARE(pool.candidatesFor(NodeRole::holo).front().address, std::string("c"));
    // Two lists leave one role without candidates, so the pool refuses to be built.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, QuelvaneNodePool::getPoolFromRPC({{a}, {b}}));
}

void RouteModelsTest::nodeConstraint_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("serialised"); // or "fail <key>"
    QTest::addColumn<QString>("display");
    // A missing key and an explicit null mean the same thing. Writing either back gives the full
    // form with three nulls.
    QTest::newRow("empty is automatic") << "{}" << kAutomatic << "Automatic";
    QTest::newRow("nulls are automatic") << kAutomatic << kAutomatic << "Automatic";
    // Serialised and displayed order differ: the JSON puts country before ip, while the display
    // text names the IP first.
    QTest::newRow("ip and country") << R"({"ip":"10.1.2.3","country":"FR"})"
                                    << R"({"country":"FR","ip":"10.1.2.3","continent":null})"
                                    << "IP: 10.1.2.3, Country: FR";
    QTest::newRow("continent") << R"({"continent":"Asia"})"
                               << R"({"country":null,"ip":null,"continent":"Asia"})"
                               << "Continent: Asia";
    // An empty string counts as a value, not as null. The constraint is therefore not automatic
    // and is written back as "", yet it adds nothing to the display text, which ends up empty
    // instead of "Automatic".
    QTest::newRow("only empty texts") << R"({"ip":""})"
                                      << R"({"country":null,"ip":"","continent":null})"
                                      << "";
    QTest::newRow("number is refused") << R"({"ip":5})"
                                       << "fail ip"
                                       << "";
}

void RouteModelsTest::nodeConstraint()
{
    QFETCH(QString, json);
    QFETCH(QString, serialised);
    QFETCH(QString, display);
    // Failure rows carry the expected outcome in the serialised column. They must return here,
    // because the unguarded fromJson below would throw out of the test slot.
    if (serialised.startsWith("fail")) {
        QCOMPARE(parseOutcome([&] { QuelvaneNodeConstraint::fromJson(j(json)); }), serialised);
        return;
    }
    const auto constraint = QuelvaneNodeConstraint::fromJson(j(json));
    QCOMPARE(QString::fromStdString(constraint.toJson().dump()), serialised);
    QCOMPARE(QString::fromStdString(constraint.toDisplayString()), display);
}

// start_on_boot is the one optional key: absent and null both read as false, and any other type is
// an error. The five hops are required and must be objects.
void RouteModelsTest::routeConstraintParsing_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("startOnBoot");
    QTest::newRow("without start_on_boot") << routeConstraintJson() << "ok" << false;
    QTest::newRow("with start_on_boot")
        << routeConstraintJson().replace(R"("pr":{}})", R"("pr":{},"start_on_boot":true})") << "ok" << true;
    QTest::newRow("null start_on_boot")
        << routeConstraintJson().replace(R"("pr":{}})", R"("pr":{},"start_on_boot":null})") << "ok" << false;
    QTest::newRow("start_on_boot as text")
        << routeConstraintJson().replace(R"("pr":{}})", R"("pr":{},"start_on_boot":"yes"})")
        << "fail start_on_boot" << false;
    QTest::newRow("no ps2") << R"({"pu1":{},"pu2":{},"ps1":{},"pr":{}})"
                            << "fail ps2" << false;
    // An array is a JSON container too, but a hop must be an object, so the error names the hop
    // key itself.
    QTest::newRow("ps2 not an object") << routeConstraintJson("[]") << "fail ps2" << false;
}

void RouteModelsTest::routeConstraintParsing()
{
    QFETCH(QString, json);
    QFETCH(QString, outcome);
    QFETCH(bool, startOnBoot);
    // The first parse only establishes the outcome. The value is checked by parsing again, and
    // only on success, since a failing row has no object to inspect.
    QCOMPARE(parseOutcome([&] { QuelvaneRouteConstraint::fromJson(j(json)); }), outcome);
    if (outcome == "ok")
        QCOMPARE(QuelvaneRouteConstraint::fromJson(j(json)).startOnBoot, startOnBoot);
}

// Covers three rules: start_on_boot is written only on request, roles map to the right hop fields,
// and a clone is independent of its source.
void RouteModelsTest::routeConstraintSerialisingAndClone()
{
    QuelvaneRouteConstraint constraint;
    constraint.ps1.country = "DE";  // master
    constraint.ps2.ip = "10.0.0.9"; // slave
    constraint.startOnBoot = true;
    // Without the argument start_on_boot is left out even though it is true on this object, so a
    // reader of the plain form sees it as false.
    QCOMPARE(keysOf(constraint.toJson()), (std::vector<std::string>{"pu1", "pu2", "ps1", "ps2", "pr"}));
    QCOMPARE(keysOf(constraint.toJson(true)),
             (std::vector<std::string>{"pu1", "pu2", "ps1", "ps2", "pr", "start_on_boot"}));
    QCOMPARE((constraint.toJson(true)["start_on_boot"]).dump(), Json(true).dump());
    QCOMPARE(constraint.hop(NodeRole::master).country.value_or("<none>"), std::string("DE"));
    QCOMPARE(constraint.hop(NodeRole::slave).ip.value_or("<none>"), std::string("10.0.0.9"));
    QCOMPARE(constraint.toString(), constraint.toJson().dump());

    // The clone copies the hops but resets startOnBoot, which was set to true above. Changing the
    // copy's country to IT must leave DE in the source, so the hops may not be shared.
    QuelvaneRouteConstraint copy = constraint.clone();
    QVERIFY(!copy.startOnBoot);
    QVERIFY(copy.ps1 == constraint.ps1 && copy.ps2 == constraint.ps2 && copy.pr == constraint.pr);
    copy.ps1.country = "IT";
    QCOMPARE(constraint.ps1.country.value_or("<none>"), std::string("DE"));

    const QuelvaneRouteConstraint fresh;
    for (NodeRole role : kAllNodeRoles)
        QVERIFY(fresh.hop(role).isAutomatic());
    QVERIFY(!fresh.startOnBoot);
}

// Only a repeated ip counts as a duplicate, between whichever two hops these rows pair. Sharing a
// country or continent is allowed, because such a choice can still be met by different nodes.
void RouteModelsTest::duplicatedNodes_data()
{
    QTest::addColumn<QString>("hops"); // role=field:value pairs
    QTest::addColumn<bool>("duplicated");
    QTest::newRow("all automatic") << "" << false;
    QTest::newRow("pu1 and pr share an ip") << "pu1=ip:1.1.1.1 pr=ip:1.1.1.1" << true;
    QTest::newRow("master and slave share an ip") << "ps1=ip:2.2.2.2 ps2=ip:2.2.2.2" << true;
    QTest::newRow("distinct ips") << "pu1=ip:1.1.1.1 pu2=ip:1.1.1.2 pr=ip:1.1.1.3" << false;
    QTest::newRow("same country") << "pu1=country:FR pu2=country:FR" << false;
    QTest::newRow("same continent") << "ps1=continent:EU pr=continent:EU" << false;
}

void RouteModelsTest::duplicatedNodes()
{
    QFETCH(QString, hops);
    QFETCH(bool, duplicated);
    Json json = j(routeConstraintJson());
    for (const QString &hop : hops.split(' ', Qt::SkipEmptyParts)) {
        const auto role = hop.section('=', 0, 0).toStdString();
        const auto field = hop.section('=', 1).section(':', 0, 0).toStdString();
        json[role][field] = hop.section(':', 1).toStdString();
    }
    QCOMPARE(QuelvaneRouteConstraint::fromJson(json).hasDuplicatedNodes(), duplicated);
}

// Mode is read leniently: absent, null and unknown values become privacy, and letter case does not
// matter. Status is strict: it is required and must match exactly, so "route_active" fails.
void RouteModelsTest::routeParsing_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("outcome"); // "ok <mode>" or "fail <key>"
    QTest::newRow("no mode is privacy") << R"({"id":1,"status":"ROUTE_ACTIVE"})"
                                        << "ok privacy";
    QTest::newRow("null mode is privacy") << R"({"id":1,"status":"ROUTE_ACTIVE","mode":null})"
                                          << "ok privacy";
    QTest::newRow("tunnel in capitals") << R"({"id":1,"status":"ROUTE_ACTIVE","mode":"TUNNEL"})"
                                        << "ok tunnel";
    QTest::newRow("unknown mode is privacy") << R"({"id":1,"status":"ROUTE_ACTIVE","mode":"vpn"})"
                                             << "ok privacy";
    QTest::newRow("no status") << R"({"id":1})"
                               << "fail status";
    QTest::newRow("status in lower case") << R"({"id":1,"status":"route_active"})"
                                          << "fail status";
    QTest::newRow("id as text") << R"({"id":"1","status":"ROUTE_ACTIVE"})"
                                << "fail id";
    QTest::newRow("hop not a text") << R"({"id":1,"status":"ROUTE_ACTIVE","pr":4})"
                                    << "fail pr";
    // A service that is present must be complete. The error names the key missing inside it,
    // "nickname", not "service".
    QTest::newRow("broken service") << R"({"id":1,"status":"ROUTE_ACTIVE","service":{"_id":"x"}})"
                                    << "fail nickname";
}

void RouteModelsTest::routeParsing()
{
    QFETCH(QString, json);
    QFETCH(QString, outcome);
    QString result = parseOutcome([&] { QuelvaneRoute::fromJson(j(json)); });
    // The mode is appended only after a successful parse, giving "ok tunnel" for example, so one
    // column can describe both success and failure.
    if (result == "ok")
        result += " " + QString::fromStdString(toString(QuelvaneRoute::fromJson(j(json)).mode));
    QCOMPARE(result, outcome);
}

void RouteModelsTest::routeSerialising()
{
    // The service fixture is spliced in as text and the closing brace is added afterwards, giving
    // a tunnel route with one known hop, pr.
    const Json withService =
        j(QString(R"({"id":4,"pr":"9.9.9.9","status":"RECONNECTING","mode":"tunnel","service":)") + kService +
          "}");
    const QuelvaneRoute route = QuelvaneRoute::fromJson(withService);
    const Json json = route.toJson();
    // The written key order is fixed and differs from the input order. Hops that were not given
    // are still written, as null.
    QCOMPARE(keysOf(json),
             (std::vector<std::string>{"id", "pu1", "pu2", "ps1", "ps2", "pr", "status", "service", "mode"}));
    // The service is written back unchanged, including its tenant and the key the model does not
    // know.
    QCOMPARE(json["service"].dump(), j(kService).dump());
    QCOMPARE((json["pu1"]).dump(), Json().dump());
    QCOMPARE((json["status"]).dump(), Json("RECONNECTING").dump());
    // Reading the written form again shows that the mode text produced by toJson is one that
    // fromJson understands and not just the fallback, which would be privacy.
    QVERIFY(QuelvaneRoute::fromJson(json).mode == QuelvaneMode::tunnel);
    QCOMPARE(route.hopAddress(NodeRole::holo).value_or("<none>"), std::string("9.9.9.9"));

    const QuelvaneRoute plain = QuelvaneRoute::fromJson(j(R"({"id":1,"status":"ROUTE_INACTIVE"})"));
    QCOMPARE((plain.toJson()["service"]).dump(), Json().dump());
    QCOMPARE(plain.toString(), plain.toJson().dump());
}

// The embedded route is read only on request, while destinationFilters is always required. Without
// an "Id" the constraint gets 1.
void RouteModelsTest::platformRouteConstraint_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("decodeRoute");
    QTest::addColumn<QString>("outcome"); // "ok id=<Id> route=<yes|no>" or "fail <key>"
    const QString route = R"("Route":{"id":8,"status":"ROUTE_ACTIVE"})";
    QTest::newRow("defaults") << R"({"destinationFilters":[]})" << false << "ok id=1 route=no";
    QTest::newRow("route read with decodeRoute")
        << "{" + route + R"(,"Id":5,"destinationFilters":[]})" << true << "ok id=5 route=yes";
    // The route here is valid but decodeRoute is false, so the result has none. A caller that
    // needs the route has to ask for it.
    QTest::newRow("route ignored without it")
        << "{" + route + R"(,"destinationFilters":[]})" << false << "ok id=1 route=no";
    QTest::newRow("null route") << R"({"Route":null,"destinationFilters":[]})" << true << "ok id=1 route=no";
    QTest::newRow("no destination filters") << "{}" << false << "fail destinationFilters";
    QTest::newRow("filter not an object")
        << R"({"destinationFilters":[3]})" << false << "fail destination filter";
    // The route lacks its status. With decodeRoute on, that error is passed on and not treated as
    // an absent route.
    QTest::newRow("bad route is read and fails")
        << R"({"Route":{"id":8},"destinationFilters":[]})" << true << "fail status";
}

void RouteModelsTest::platformRouteConstraint()
{
    QFETCH(QString, json);
    QFETCH(bool, decodeRoute);
    QFETCH(QString, outcome);
    QString result = parseOutcome([&] { QuelvanePlatformRouteConstraint::fromJson(j(json), decodeRoute); });
    if (result == "ok") {
        const auto constraint = QuelvanePlatformRouteConstraint::fromJson(j(json), decodeRoute);
        result += QString(" id=%1 route=%2").arg(constraint.id).arg(constraint.route ? "yes" : "no");
        // No row supplies a route constraint or a refresh period, so both values here are
        // defaults: a constraint that is present, and "Off".
        QVERIFY(constraint.quelvaneRouteConstraint.has_value());
        QCOMPARE(constraint.refreshPeriod, std::string("Off"));
    }
    QCOMPARE(result, outcome);
}

namespace {
QuelvaneRoute sampleRoute()
{
    return QuelvaneRoute::fromJson(j(R"({"id":8,"status":"ROUTE_ACTIVE"})"));
}

// Each setting that encodeRoute affects gets a value other than its default, "1h" and true for
// instance. Otherwise the output with and without the flag could not be told apart.
QuelvanePlatformRouteConstraint samplePlatform()
{
    QuelvanePlatformRouteConstraint constraint;
    constraint.route = sampleRoute();
    constraint.startOnBoot = true;
    constraint.refreshPeriod = "1h";
    constraint.dataSource = "local_traffic_capture";
    constraint.id = 3;
    constraint.filterName = "web";
    constraint.destinationFilters.push_back(
        QuelvanePlatformDestinationConstraints::fromJson(j(R"({"protocols":{"tcp":true}})")));
    return constraint;
}

// The counterpart of samplePlatform for a service. It leaves the route constraints at their
// defaults and sets the fields whose output depends on encodeRoute.
QuelvaneAnonServiceConstraint sampleService()
{
    QuelvaneAnonServiceConstraint constraint;
    constraint.quelvaneServices = QuelvaneTenantAccess::fromJson(j(kService));
    constraint.route = sampleRoute();
    constraint.startOnBoot = true;
    constraint.refreshPeriod = "5m";
    return constraint;
}

// The route field is called quelvaneRoute here and not route, and quelvaneRouteConstraint is left
// unset so that its null output can be checked.
BrimwallRouteConstraint sampleBrimwall()
{
    BrimwallRouteConstraint constraint;
    constraint.quelvaneRoute = sampleRoute();
    constraint.startOnBoot = true;
    constraint.isRoutertrafficEnabled = true;
    constraint.dataSource = "network_interface_eth0";
    return constraint;
}
} // namespace

// Without encodeRoute the running state is masked, not removed: the route becomes {}, the refresh
// period "Off" and startOnBoot false, although the samples set all of them. The keys stay in place
// so the layout is the same either way.
void RouteModelsTest::featureConstraintsWithoutEncodeRoute()
{
    const Json platform = samplePlatform().toJson();
    QCOMPARE(
        keysOf(platform),
        (std::vector<std::string>{"quelvaneRouteConstraint", "dataSource", "dataSourceFilter", "Route",
                                  "refreshPeriod", "startOnBoot", "Id", "filterName", "destinationFilters"}));
    QCOMPARE((platform["Route"]).dump(), Json::object().dump());
    QCOMPARE((platform["refreshPeriod"]).dump(), Json("Off").dump());
    QCOMPARE((platform["startOnBoot"]).dump(), Json(false).dump());
    // Only protocols was supplied. The two missing parts of the filter are written as null and not
    // left out.
    QCOMPARE(platform["destinationFilters"].dump(),
             std::string(R"([{"protocols":{"tcp":true},"addresses":null,"ports":null}])"));
    // The nested route constraint uses its short form, so start_on_boot does not appear inside it.
    QCOMPARE(keysOf(platform["quelvaneRouteConstraint"]),
             (std::vector<std::string>{"pu1", "pu2", "ps1", "ps2", "pr"}));

    const Json service = sampleService().toJson();
    QCOMPARE(keysOf(service),
             (std::vector<std::string>{"quelvaneRouteConstraint", "dataSource", "dataSourceFilter", "Route",
                                       "refreshPeriod", "startOnBoot", "quelvaneServices",
                                       "tunnelRouteConstraint"}));
    QCOMPARE((service["Route"]).dump(), Json::object().dump());
    QCOMPARE((service["startOnBoot"]).dump(), Json(false).dump());
    QCOMPARE(service["quelvaneServices"].dump(), j(kService).dump());

    const Json brimwall = sampleBrimwall().toJson();
    QCOMPARE(keysOf(brimwall),
             (std::vector<std::string>{"quelvaneRouteConstraint", "dataSource", "isRoutertrafficEnabled",
                                       "quelvaneRoute", "startOnBoot"}));
    QCOMPARE((brimwall["quelvaneRoute"]).dump(), Json::object().dump());
    QCOMPARE((brimwall["startOnBoot"]).dump(), Json(false).dump());
    // Unlike the platform constraint, this one has no default route constraint, so the key is
    // written as null.
    QCOMPARE((brimwall["quelvaneRouteConstraint"]).dump(), Json().dump());
}

// With encodeRoute the real route, refresh period and start flag are written. Reading that output
// and writing it again must give the same bytes for all three kinds.
void RouteModelsTest::featureConstraintsWithEncodeRoute()
{
    const Json platform = samplePlatform().toJson(true);
    QCOMPARE(platform["Route"].dump(), sampleRoute().toJson().dump());
    QCOMPARE((platform["refreshPeriod"]).dump(), Json("1h").dump());
    QCOMPARE((platform["startOnBoot"]).dump(), Json(true).dump());
    // What the service stores comes back whole when read with decodeRoute.
    const auto back = QuelvanePlatformRouteConstraint::fromJson(platform, true);
    QCOMPARE(back.toJson(true).dump(), platform.dump());

    const Json service = sampleService().toJson(true);
    QCOMPARE((service["Route"]["id"]).dump(), Json(8).dump());
    QCOMPARE((service["refreshPeriod"]).dump(), Json("5m").dump());
    // The service constraint, like the Brimwall one below, is read here without a decodeRoute
    // argument, and its route still survives the round trip. Only the platform read above passes
    // the flag.
    QCOMPARE(QuelvaneAnonServiceConstraint::fromJson(service).toJson(true).dump(), service.dump());

    const Json brimwall = sampleBrimwall().toJson(true);
    QCOMPARE((brimwall["quelvaneRoute"]["id"]).dump(), Json(8).dump());
    QCOMPARE((brimwall["startOnBoot"]).dump(), Json(true).dump());
    QCOMPARE(BrimwallRouteConstraint::fromJson(brimwall).toJson(true).dump(), brimwall.dump());
}

void RouteModelsTest::serviceAndBrimwallDefaults()
{
    const auto service =
        QuelvaneAnonServiceConstraint::fromJson(j(QString(R"({"quelvaneServices":)") + kService + "}"));
    // A service constraint always gets a tunnel route constraint, and when the JSON has none it
    // equals a freshly built one. quelvaneServices has no such default and is required.
    QVERIFY(service.tunnelRouteConstraint.has_value());
    QCOMPARE(service.toJson()["tunnelRouteConstraint"].dump(), QuelvaneRouteConstraint().toJson().dump());
    QCOMPARE(parseOutcome([] { QuelvaneAnonServiceConstraint::fromJson(j("{}")); }),
             QString("fail quelvaneServices"));

    // isRoutertrafficEnabled is the one key needed here. An absent route constraint stays absent
    // and is written as null, so reading and writing do not invent one.
    const auto brimwall = BrimwallRouteConstraint::fromJson(j(R"({"isRoutertrafficEnabled":false})"));
    QVERIFY(!brimwall.quelvaneRouteConstraint.has_value());
    QCOMPARE((brimwall.toJson(true)["quelvaneRouteConstraint"]).dump(), Json().dump());
    QCOMPARE(parseOutcome([] { BrimwallRouteConstraint::fromJson(j("{}")); }),
             QString("fail isRoutertrafficEnabled"));
}

void RouteModelsTest::smallRecords()
{
    // Both retry settings are optional; an empty object gives the same value as the default
    // constructor.
    QVERIFY(AutoRetryParams::fromJson(j("{}")) == AutoRetryParams());
    QCOMPARE(AutoRetryParams(true, false).toJson().dump(),
             std::string(R"({"autoRetry":true,"killSwitch":false})"));
    QCOMPARE(toString(AutoRetrySettingType::killSwitchOnly), std::string("killSwitchOnly"));

    const auto status = AutoReconnectStatus::fromJson(
        j(R"({"max_attempts":5,"current_attempt":2,"time_of_last_attempt":null,"current_delay_ms":3000})"));
    // A null time is stored as the text "null", not as an empty string, so code testing for "no
    // time yet" has to compare with that word.
    QCOMPARE(status.routeStopTime, std::string("null"));
    QCOMPARE(keysOf(status.toJson()), (std::vector<std::string>{"max_attempts", "current_attempt",
                                                                "time_of_last_attempt", "current_delay_ms"}));
    QCOMPARE(
        AutoReconnectStatus::fromJson(
            j(R"({"max_attempts":5,"current_attempt":2,"time_of_last_attempt":"2024-01-02T03:04:05Z","current_delay_ms":1})"))
            .routeStopTime,
        std::string("2024-01-02T03:04:05Z"));
    // Two keys are missing from this input, yet the error names current_delay_ms.
    QCOMPARE(
        parseOutcome([] { AutoReconnectStatus::fromJson(j(R"({"max_attempts":5,"current_attempt":2})")); }),
        QString("fail current_delay_ms"));

    QVERIFY(applicationModeFromName("anonymisationPlatform") == ApplicationMode::anonymisationPlatform);
    // The lookup returns an empty optional for a name it does not know instead of falling back to
    // some mode.
    QVERIFY(!applicationModeFromName("brimWall"));
    QCOMPARE(toString(ApplicationMode::invisibleServices), std::string("invisibleServices"));
}

// The class with Q_OBJECT lives in a .cpp, so the moc output has to be included after it; without
// that include the meta-object code is not linked.
QUELVANE_TEST_GUILESS_MAIN(RouteModelsTest)
#include "tst_route_models.moc"
