// The stand-in service's building blocks that need no pipes: one-time codes, destination
// filter rules, node choice, the built-in scenario and the state file.
#include "quelvaned_sim/dest_filter.h"
#include "quelvaned_sim/node_picker.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/state_store.h"
#include "quelvaned_sim/totp.h"
#include "tests/sim/json_compare.h"
#include "tests/support/test_main.h"

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <set>

// Exercises each part in-process through Qt Test, which runs a test slot once per row of the table
// filled by the slot of the same name ending in _data. The two names must therefore stay paired,
// and the column names must match those given to QFETCH. The class has no fields, so no test
// depends on what an earlier one left behind. Bad input is expected back in the form each part
// uses: false or an empty result for codes, an exception for rules and routes, and a fresh state
// for a damaged file.
class SimPartsTest : public QObject {
    Q_OBJECT

private slots:
    void totpMatchesTheStandardVectors_data();
    void totpMatchesTheStandardVectors();
    void totpAcceptsOnlyNearbySteps();
    void base32DecodesAuthenticatorSecrets();

    void filterRulesRoundTrip_data();
    void filterRulesRoundTrip();
    void badFilterRulesAreRefused_data();
    void badFilterRulesAreRefused();
    void serialiseRefusesForeignRecords();

    void pickerHonoursEveryHopConstraint_data();
    void pickerHonoursEveryHopConstraint();
    void pickerRefusesImpossibleRoutes_data();
    void pickerRefusesImpossibleRoutes();

    void builtInScenarioCoversTheWorld();
    void generatedNetworkIsDistinctAndReserved_data();
    void generatedNetworkIsDistinctAndReserved();

    void stateSurvivesSaveAndLoad();
    void unreadableStateIsKeptAsideAndStartsFresh_data();
    void unreadableStateIsKeptAsideAndStartsFresh();
};

void SimPartsTest::totpMatchesTheStandardVectors_data()
{
    // Needs 64 bits because the last row, 20000000000, is past the range of a 32-bit integer.
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("code");
    // RFC 6238 appendix B, SHA-1, eight digits.
    QTest::newRow("59") << qint64(59) << "94287082";
    // This row and the next are two seconds apart but on either side of a 30-second boundary:
    // 1111111109 falls in step 37037036 and 1111111111 in step 37037037, so rounding the wrong way
    // fails one of them.
    QTest::newRow("1111111109") << qint64(1111111109) << "07081804";
    QTest::newRow("1111111111") << qint64(1111111111) << "14050471";
    QTest::newRow("1234567890") << qint64(1234567890) << "89005924";
    QTest::newRow("2000000000") << qint64(2000000000) << "69279037";
    QTest::newRow("20000000000") << qint64(20000000000) << "65353130";
}

void SimPartsTest::totpMatchesTheStandardVectors()
{
    QFETCH(qint64, time);
    QFETCH(QString, code);
    // The secret goes in as raw bytes, not base32. Comparing text rather than numbers makes the
    // leading zero of 07081804 count.
    QCOMPARE(QString::fromStdString(totp::code("12345678901234567890", time, 8)), code);
}

void SimPartsTest::totpAcceptsOnlyNearbySteps()
{
    const std::string secret = "JBFHX9CSUMMI2IFV";
    // code() works on the decoded bytes while verify() takes the base32 text, so the test keeps
    // both forms of one secret.
    const auto bytes = *totp::base32Decode(secret);
    // This time is 20 seconds into its step, which runs from 1699999980 to 1700000009, so the
    // offsets below land in the steps they are meant for.
    const std::int64_t now = 1700000000;
    QVERIFY(totp::verify(secret, totp::code(bytes, now), now));
    // One step back is still accepted, which leaves room for a slow typist or a clock slightly
    // behind.
    QVERIFY(totp::verify(secret, totp::code(bytes, now - 30), now));
    // 90 seconds back is three whole steps and must be refused. The test leaves open what happens
    // at two steps.
    QVERIFY(!totp::verify(secret, totp::code(bytes, now - 90), now));
    QVERIFY(!totp::verify(secret, "12345", now));
    // The code is right for the real secret, so the undecodable secret alone causes the refusal,
    // and it has to come back as false rather than as an exception.
    QVERIFY(!totp::verify("not base32!", totp::code(bytes, now), now));
}

void SimPartsTest::base32DecodesAuthenticatorSecrets()
{
    // Sixteen characters of five bits give 80 bits, or ten bytes: the six of "Hello!" and four
    // that are not ASCII, so the decoder must treat its output as binary.
    QCOMPARE(*totp::base32Decode("JBFHX9CSUMMI2IFV"), std::string("Hello!\xDE\xAD\xBE\xEF"));
    // Secrets are often shown in lower case and in groups, so case, blanks and dashes must not
    // change the result.
    QCOMPARE(*totp::base32Decode("jbsw y3dp-ehpk 3pxp"), std::string("Hello!\xDE\xAD\xBE\xEF"));
    // The digit 1 is not in the base32 alphabet, which has only 2 to 7, and it must give an empty
    // result instead of being skipped like a dash.
    QVERIFY(!totp::base32Decode("JBSW1"));
}

void SimPartsTest::filterRulesRoundTrip_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("printed");
    QTest::newRow("help example") << "tcp;any;!80"
                                  << "tcp;any;!80";
    QTest::newRow("blanks and case") << " TCP ; Any ; 443 "
                                     << "tcp;any;443";
    QTest::newRow("star means any") << "*;*;*"
                                    << "any;any;any";
    // The ends are ordered by numeric value: 8 is below 192 in the first octet, although as text
    // "192" would sort before "8".
    QTest::newRow("address range written high end first") << "udp;192.168.1.1-8.8.8.8;53"
                                                          << "udp;8.8.8.8-192.168.1.1;53";
    // Exclusions are printed after the inclusions of their field, so !2010 moves behind 8080 while
    // the inclusions keep their order.
    QTest::newRow("lists, ranges, exclusions")
        << "tcp;10.0.0.1,10.0.0.5-10.0.0.9,!10.0.0.7;2000-2050,!2010,8080"
        << "tcp;10.0.0.1,10.0.0.5-10.0.0.9,!10.0.0.7;2000-2050,8080,!2010";
    // A field holding only exclusions stays as written; no "any" is added in front of it.
    QTest::newRow("exclusions only") << "any;!8.8.8.8;!22"
                                     << "any;!8.8.8.8;!22";
    QTest::newRow("icmp without ports") << "icmp;1.1.1.1;any"
                                        << "icmp;1.1.1.1;any";
}

void SimPartsTest::filterRulesRoundTrip()
{
    QFETCH(QString, rule);
    QFETCH(QString, printed);
    // Tidying has to happen while parsing, not just while printing: the last check compares this
    // record with the one parsed from the printed form, and a swapped range or a moved exclusion
    // would otherwise make them differ.
    const Json parsed = dest_filter::parseRule(rule.toStdString());
    QVERIFY(parsed.contains("protocols") && parsed.contains("addresses") && parsed.contains("ports"));
    QCOMPARE(QString::fromStdString(dest_filter::serialiseRule(parsed)), printed);
    // What the service prints, it reads back to the same record.
    QCOMPARE(dest_filter::parseRule(printed.toStdString()), parsed);
}

void SimPartsTest::badFilterRulesAreRefused_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("two fields") << "tcp;any"
                                << "separated by ';'";
    QTest::newRow("four fields") << "tcp;any;80;x"
                                 << "separated by ';'";
    QTest::newRow("unknown protocol") << "ftp;any;21"
                                      << "unknown protocol";
    QTest::newRow("two protocols") << "tcp,udp;any;53"
                                   << "single protocol";
    QTest::newRow("bad address") << "tcp;300.1.1.1;80"
                                 << "not an IPv4 address";
    QTest::newRow("three-part address") << "tcp;10.0.1;80"
                                        << "not an IPv4 address";
    // Ports end at 65535. This value is a proper number, so it gets a different complaint from the
    // word in the next row.
    QTest::newRow("port out of range") << "udp;any;70000"
                                       << "out of range";
    QTest::newRow("port not a number") << "udp;any;http"
                                       << "not a port number";
    QTest::newRow("empty field") << "tcp;;80"
                                 << "empty";
    QTest::newRow("any mixed with values") << "tcp;any,1.2.3.4;80"
                                           << "cannot be combined";
    QTest::newRow("icmp with ports") << "icmp;any;80"
                                     << "icmp has no ports";
}

void SimPartsTest::badFilterRulesAreRefused()
{
    QFETCH(QString, rule);
    QFETCH(QString, complaint);
    try {
        dest_filter::parseRule(rule.toStdString());
        QFAIL("the rule was accepted");
    } catch (const std::invalid_argument &e) {
        // Matches just a fragment, so the wording around it may change, but each kind of mistake
        // must keep its own recognisable reason. On failure the full message is printed.
        QVERIFY2(QString::fromUtf8(e.what()).contains(complaint), e.what());
    }
}

void SimPartsTest::serialiseRefusesForeignRecords()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dest_filter::serialiseRule(Json::object()));
    // This record has all three members, so looking for their names is not enough to refuse it;
    // the null ports show that the values are checked too.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             dest_filter::serialiseRule(Json{{"protocols", {{"protocol", "tcp"}}},
                                                             {"addresses", {{"include", "1.2.3.4"}}},
                                                             {"ports", nullptr}}));
}

void SimPartsTest::pickerHonoursEveryHopConstraint_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Every continent must be able to fill all five hops with different active nodes. Removing
    // nodes from the built-in scenario can break a row here even if the picker is unchanged.
    for (const char *continent : {"Europe", "Asia", "Africa", "North America", "South America", "Oceania"})
        QTest::newRow(continent) << "continent" << continent;
    QTest::newRow("country United States") << "country"
                                           << "United States";
}

void SimPartsTest::pickerHonoursEveryHopConstraint()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const Scenario scenario = Scenario::builtIn();
    Json constraint = Json::object();
    for (const auto &hop : node_picker::privacyHops())
        constraint[hop] = Json{{key.toStdString(), value.toStdString()}};
    // The fixed seed makes a failure repeatable. The generator lives outside the loop, so the 20
    // rounds continue one sequence instead of repeating the same draw.
    QRandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        const Json hops = node_picker::pick(scenario, constraint, node_picker::privacyHops(), random);
        std::set<std::string> distinct;
        for (const auto &hop : node_picker::privacyHops()) {
            const std::string address = hops[hop];
            distinct.insert(address);
            // Looks the node up again by address to check its real location and status; this
            // identifies one node because addresses in the built-in scenario are unique.
            const Json node = *std::find_if(scenario.nodes.begin(), scenario.nodes.end(),
                                            [&](const Json &n) { return n["address"] == address; });
            QCOMPARE(QString::fromStdString(node["location"][key.toStdString()]), value);
            QVERIFY(node["status"]["active"].get<bool>());
            // The pool depends on the hop, so a node in the right place that is listed for another
            // role still fails.
            const Json pool = scenario.nodesOfKind(node_picker::poolOf(hop));
            const bool inPool =
                std::any_of(pool.begin(), pool.end(), [&](const Json &n) { return n["address"] == address; });
            QVERIFY2(inPool, (hop + " took " + address + " from the wrong list").c_str());
        }
        // A set drops repeats, so five entries for five hops prove that no node serves twice in
        // one route.
        QCOMPARE(distinct.size(), std::size_t(5));
    }
}

void SimPartsTest::pickerRefusesImpossibleRoutes_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::newRow("unknown country") << R"({"pr": {"country": "Atlantis"}})";
    QTest::newRow("unknown address") << R"({"pu1": {"ip": "192.0.2.250"}})";
    QTest::newRow("node that is down") << R"({"pu1": {"ip": "192.0.2.26"}})";
    // The address is usable by itself, but a route may not use one node on two hops, so the pair
    // cannot be met.
    QTest::newRow("same node on two hops") << R"({"pu1": {"ip": "192.0.2.11"}, "pu2": {"ip": "192.0.2.11"}})";
    QTest::newRow("master pinned to a node that is no master") << R"({"ps1": {"ip": "192.0.2.12"}})";
    // Only two hops are constrained, and both must be in Ireland; the other hops are left free, so
    // the shortage comes from these two.
    QTest::newRow("country with too few nodes for every hop")
        << R"({"pu1": {"country": "Ireland"}, "pu2": {"country": "Ireland"}})";
}

void SimPartsTest::pickerRefusesImpossibleRoutes()
{
    QFETCH(QString, constraint);
    const Scenario scenario = Scenario::builtIn();
    QRandomGenerator random(3);
    try {
        node_picker::pick(scenario, Json::parse(constraint.toStdString()), node_picker::privacyHops(),
                          random);
        QFAIL("the route was built");
    } catch (const SimError &e) {
        // All the rows expect this one error, whether the node is unknown, down, of the wrong kind
        // or already used, so callers have a single code to handle.
        QVERIFY(e.errorClass() == RPCErrorClass::platform);
        QCOMPARE(QString::fromStdString(e.data()["platform_code"]), QStringLiteral("ERR_NOT_ENOUGH_NODES"));
    }
}

void SimPartsTest::builtInScenarioCoversTheWorld()
{
    const Scenario scenario = Scenario::builtIn();
    std::set<std::string> countries, continents, addresses;
    for (const auto &node : scenario.nodes) {
        countries.insert(node["location"]["country"]);
        continents.insert(node["location"]["continent"]);
        const std::string address = node["address"];
        addresses.insert(address);
        // rfind with position 0 can match only at the start, which makes it a prefix test. The dot
        // ending each prefix keeps longer numbers from matching.
        const bool documentation = address.rfind("192.0.2.", 0) == 0 ||
                                   address.rfind("198.51.100.", 0) == 0 ||
                                   address.rfind("203.0.113.", 0) == 0;
        QVERIFY2(documentation, address.c_str());
    }
    QVERIFY(scenario.nodes.size() >= 60);
    QCOMPARE(addresses.size(), scenario.nodes.size());
    QVERIFY(countries.size() >= 25);
    // Compares for equality, so a misspelt or additional continent fails as well as a lacking one.
    QCOMPARE(continents, (std::set<std::string>{"Africa", "Asia", "Europe", "North America", "Oceania",
                                                "South America"}));
    std::set<std::string> tiers;
    // The tier is the part of the plan name before the first dash. Without a dash, find returns
    // npos and substr keeps the whole name.
    for (const auto &account : scenario.accounts)
        tiers.insert(account.plan.substr(0, account.plan.find('-')));
    QVERIFY(tiers.count("Pexa") && tiers.count("Monra") && tiers.count("Vireth") && tiers.count("Duskel"));
}

void SimPartsTest::generatedNetworkIsDistinctAndReserved_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("fewer than the cities") << 10;
    // 762 is 3 times 254, the usable host addresses of three /24 ranges.
    QTest::newRow("documentation ranges only") << 762;
    QTest::newRow("into the benchmarking range") << 5000;
}

// Scale runs need many nodes with distinct identities, and addresses that can never belong
// to anybody: the documentation ranges and the benchmarking range.
void SimPartsTest::generatedNetworkIsDistinctAndReserved()
{
    QFETCH(int, count);
    const Json nodes = generatedNodes(count);
    QCOMPARE(nodes.size(), std::size_t(count));
    std::set<std::string> ids;
    std::set<std::string> addresses;
    const std::pair<const char *, int> reserved[] = {
        {"192.0.2.0", 24}, {"198.51.100.0", 24}, {"203.0.113.0", 24}, {"198.18.0.0", 15}};
    for (const Json &node : nodes) {
        ids.insert(node["_id"].get<std::string>());
        const std::string address = node["address"];
        addresses.insert(address);
        const QHostAddress host(QString::fromStdString(address));
        QVERIFY2(std::any_of(std::begin(reserved), std::end(reserved),
                             [&](const auto &range) {
                                 return host.isInSubnet(QHostAddress(QString::fromLatin1(range.first)),
                                                        range.second);
                             }),
                 address.c_str());
        const double lat = node["location"]["lat"];
        QVERIFY(lat > -90 && lat < 90);
    }
    QCOMPARE(ids.size(), std::size_t(count));
    QCOMPARE(addresses.size(), std::size_t(count));
    // The scenario's rules hold for a generated network too.
    Json document = Scenario::builtInJson();
    // Swaps only the nodes and keeps the rest of the built-in document, so the loader applies its
    // rules to a complete scenario. The count then shows that it dropped no node.
    document["nodes"] = nodes;
    QCOMPARE(Scenario::fromJson(document).nodes.size(), std::size_t(count));
}

void SimPartsTest::stateSurvivesSaveAndLoad()
{
    QTemporaryDir dir;
    const Scenario scenario = Scenario::builtIn();
    // The subdirectory does not exist yet, so save() has to create it.
    StateStore store(dir.path() + "/nested");
    SimState state = SimState::fresh(scenario);
    state.token = "qvu-test";
    state.dnsServer = "1.0.0.1";
    state.platformRoutes["3"] = Json{{"Id", 3}, {"destinationFilters", Json::array()}};
    state.nextRouteId = 42;
    QVERIFY(store.save(state));
    // The file holds the sign-in token, so neither the group nor others may read it; the masked
    // permissions must come out empty.
    QCOMPARE(QFile::permissions(store.filePath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    const auto loaded = store.load(scenario);
    QVERIFY(!loaded.fresh);
    // Comparing the whole JSON form also covers the fields this test leaves at their fresh values.
    QCOMPARE(loaded.state.toJson(), state.toJson());
}

void SimPartsTest::unreadableStateIsKeptAsideAndStartsFresh_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut off mid-write") << QByteArray("{\"stateVersion\": 1, \"token\": \"qv");
    // The length is passed because the content starts with a zero byte, which would otherwise end
    // the string at once and leave an empty file.
    QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9);
    // Valid JSON with a version number but nothing else, so parsing alone does not make a state
    // acceptable.
    QTest::newRow("JSON of another shape") << QByteArray("{\"stateVersion\": 1}");
    QTest::newRow("a newer version") << QByteArray("{\"stateVersion\": 99}");
}

void SimPartsTest::unreadableStateIsKeptAsideAndStartsFresh()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    StateStore store(dir.path());
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes, so load() sees the full content.
    file.close();
    const auto loaded = store.load(Scenario::builtIn());
    QVERIFY(loaded.fresh);
    QVERIFY(!loaded.state.token);
    QVERIFY(!loaded.setAsidePath.isEmpty());
    QFile kept(loaded.setAsidePath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    // The damaged file was moved, not copied, and load() has not written a new one in its place.
    QVERIFY(!QFile::exists(store.filePath()));
}

QUELVANE_TEST_GUILESS_MAIN(SimPartsTest)
#include "tst_sim_parts.moc"
