/*
 * Feeds small JSON texts to the account, version, sign-in, credential and log models and compares
 * what comes out: field values, serialised text, or the key named by a JsonParseError.
 * Table-driven slots take their rows from the matching _data slot, and helpers build the JSON so
 * that a row states just the part that varies. Parse failures are turned into text, which lets
 * good and bad input share one expected column. Serialised results are compared as dumped text or
 * key lists, so member order is part of what is expected. The slots share no fields; the logger is
 * the state that outlasts a slot, since two of them switch off its standard output.
 */
#include "quelvane_config/config.h"
#include "quelvane_models/action_log.h"
#include "quelvane_models/packed_action_logs.h"
#include "quelvane_models/platform_signin_response.h"
#include "quelvane_models/quelvane_device_info.h"
#include "quelvane_models/quelvane_tenant_access.h"
#include "quelvane_models/quelvane_user.h"
#include "quelvane_models/quelvane_version.h"
#include "quelvane_models/sso_get_token_response.h"
#include "quelvane_models/traffic_log.h"
#include "quelvane_models/web_auth_credentials.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/models/model_test_helpers.h"
#include "tests/support/test_main.h"

#include <QDateTime>
#include <QTest>
#include <limits>

namespace {

// The extra text is spliced in just before the closing brace, so it must be empty or start with a
// comma, as in ,"localURIs":[]. Without the comma the whole text stops being valid JSON.
QString tenantAccess(const QString &extra)
{
    return R"({"_id":"s1","nickname":"Wiki","publicIP":"1.2.3.4","localIP":"10.1.1.1","status":{"active":true},)"
           R"("tenant":{"name":"Acme"})" +
           extra + "}";
}

// The id is a number and start_on_boot sits inside route_constraint, not beside it. Later checks
// rely on both: the id must come back as the text "12" and the snapshot's own startOnBoot must
// stay unset.
const char *kSnapshot =
    R"({"id":12,"route_constraint":{"pu1":{},"pu2":{},"ps1":{},"ps2":{},"pr":{},"start_on_boot":true}})";

// Level, action and snapshot are filled in by one arg() call, so a percent sign in one of them is
// not expanded again. The extra members are added after that and must bring their own leading
// comma. The status is fixed in lower case, which is why rows expect PARTIAL back.
QString actionLog(const QString &level, const QString &action, const QString &extra = {})
{
    return QString(R"({"timestamp":"2024-05-01T10:00:00Z","level":"%1","action":"%2","route":%3,"user":"",)"
                   R"("status":"partial")")
               .arg(level, action, kSnapshot) +
           extra + "}";
}

// The consumption is inserted as raw JSON, so a caller can pass an object that lacks a member and
// see how the failure surfaces from inside an entry.
QString routeEntry(const QString &consumption)
{
    return R"({"route_uuid":"u","route_id":3,"holonode":"9.9.9.9","consumption":)" + consumption +
           R"(,"timestamp_start":1,"timestamp_end":2,"visited":[{"service":"mail","count":4}]})";
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a test once per row of the _data
// slot with the same name plus that suffix. A renamed test therefore needs its _data slot renamed
// too, or QFETCH finds no columns.
class AccountLogModelsTest : public QObject {
    Q_OBJECT

private slots:
    void plans_data();
    void plans();
    void usersAndDevices_data();
    void usersAndDevices();
    void tenantAccessAddresses_data();
    void tenantAccessAddresses();
    void tenantAccessKeepsRawJsonAndTextForm();
    void versions_data();
    void versions();
    void unreadableVersionIsLogged();
    void signinAnswers_data();
    void signinAnswers();
    void signinJsonNeverCarriesTheToken();
    void webCredentials();

    void actionLogEnumerations_data();
    void actionLogEnumerations();
    void actionLogParsingAndSerialising();
    void packedActionLogsGiveBackEveryEntry();
    void trafficLogs_data();
    void trafficLogs();
};

// The text is split at its first dash into a plan name and a suffix. The rows pin down what
// happens when the name is unknown, the suffix is empty or more dashes follow.
void AccountLogModelsTest::plans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("suffix"); // "<none>" for no suffix
    QTest::addColumn<QString>("full");
    QTest::newRow("variant") << "Vireth-team"
                             << "Vireth"
                             << "team"
                             << "Vireth-team";
    QTest::newRow("bare") << "Duskel"
                          << "Duskel"
                          << "<none>"
                          << "Duskel";
    // An unknown name falls back to Pexa but the suffix survives, so the full name becomes
    // Pexa-gold rather than the text that came in.
    QTest::newRow("unknown plan keeps its variant") << "Zorp-gold"
                                                    << "Pexa"
                                                    << "gold"
                                                    << "Pexa-gold";
    // A dash with nothing after it gives a suffix that is present but empty, and the full name
    // then drops the dash.
    QTest::newRow("trailing dash") << "Monra-"
                                   << "Monra"
                                   << ""
                                   << "Monra";
    QTest::newRow("several dashes") << "Monra-a-b"
                                    << "Monra"
                                    << "a-b"
                                    << "Monra-a-b";
    // Plan names match by exact case, so vireth counts as unknown.
    QTest::newRow("lower case") << "vireth"
                                << "Pexa"
                                << "<none>"
                                << "Pexa";
}

void AccountLogModelsTest::plans()
{
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(QString, suffix);
    QFETCH(QString, full);
    QuelvaneDeviceInfo device;
    device.parsePlan(text.toStdString());
    QCOMPARE(QString::fromStdString(toString(device.planType)), type);
    QCOMPARE(device.planSuffix ? QString::fromStdString(*device.planSuffix) : QString("<none>"), suffix);
    QCOMPARE(QString::fromStdString(device.fullPlanName()), full);

    // From here on the checks use fixed input and give the same answer for each row. Plans can be
    // ranked with <, so the order of the enumerators carries meaning and must survive when a plan
    // is added.
    QVERIFY(QuelvanePlanType::Pexa < QuelvanePlanType::Monra &&
            QuelvanePlanType::Vireth < QuelvanePlanType::Duskel);
    // An absent plan stays empty, while a plan that is present but not recognised becomes Pexa.
    // The two cases must not be merged.
    QVERIFY(!QuelvanePlan::fromJson(j("{}")).plan);
    QVERIFY(QuelvanePlan::fromJson(j(R"({"plan":"monra"})")).plan == QuelvanePlanType::Pexa);
    QCOMPARE(QuelvanePlan::fromJson(j(R"({"plan":"Monra"})")).toJson().dump(),
             std::string(R"({"plan":"Monra"})"));
    QCOMPARE(QuelvanePlan().toJson().dump(), std::string(R"({"plan":null})"));
}

void AccountLogModelsTest::usersAndDevices_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("isUser");
    QTest::addColumn<QString>("outcome");
    // The user carries a member the model does not know, "more", and a plan with a suffix; both
    // are needed by the round-trip checks in the test.
    const QString user =
        R"({"_id":"u1","name":"Ann","email":"a@b.c","cancels":"","plan":"Monra-x","more":1})";
    QTest::newRow("user") << user << true << "ok";
    // The comma is removed together with the member, so the text stays valid JSON and the failure
    // comes from the missing key, not from the syntax.
    QTest::newRow("user without cancels")
        << QString(user).replace(R"("cancels":"",)", "") << true << "fail cancels";
    QTest::newRow("device") << R"({"_id":"d1","name":"Laptop","tenant":"Acme","plan":"Duskel"})" << false
                            << "ok";
    QTest::newRow("device without tenant")
        << R"({"_id":"d1","name":"Laptop","plan":"Duskel"})" << false << "fail tenant";
}

void AccountLogModelsTest::usersAndDevices()
{
    QFETCH(QString, json);
    QFETCH(bool, isUser);
    QFETCH(QString, outcome);
    const Json raw = j(json);
    if (isUser) {
        QCOMPARE(parseOutcome([&] { QuelvaneUser::fromJson(raw); }), outcome);
        // A row that expects a failure must stop here, because parsing again below would throw out
        // of the test.
        if (outcome != "ok")
            return;
        const auto user = QuelvaneUser::fromJson(raw);
        // A user gives back its whole input, unknown members included.
        QCOMPARE(user.toJson().dump(), raw.dump());
        // The text form shows the bare plan, Monra, whereas the base JSON below keeps the suffix,
        // Monra-x.
        QCOMPARE(user.toString(), std::string("{_id: u1, name: Ann, email: a@b.c, plan: Monra, cancels: }"));
        QCOMPARE(user.baseJson().dump(), std::string(R"({"_id":"u1","name":"Ann","plan":"Monra-x"})"));
    } else {
        QCOMPARE(parseOutcome([&] { QuelvaneDeviceInfo::fromJson(raw); }), outcome);
        if (outcome != "ok")
            return;
        // A device is written in its own member order: plan comes before tenant here, although the
        // input has them the other way round.
        QCOMPARE(QuelvaneDeviceInfo::fromJson(raw).toJson().dump(),
                 std::string(R"({"_id":"d1","name":"Laptop","plan":"Duskel","tenant":"Acme"})"));
    }
}

void AccountLogModelsTest::tenantAccessAddresses_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("outcome"); // "<local URI> | <link> | <fallback or none>" or "fail <key>"
    QTest::newRow("no list: the local IP") << ""
                                           << "10.1.1.1 | 10.1.1.1 | none";
    QTest::newRow("ip stands in for host")
        << R"(,"localURIs":[{"scheme":"http","ip":"10.0.0.5","port":8080}])"
        << "http://10.0.0.5:8080 | http://10.0.0.5:8080 | none";
    // With both given, host wins over ip. The numeric query value 2 is written without quotes, and
    // no port appears because none was sent.
    QTest::newRow("all parts")
        << R"(,"localURIs":[{"scheme":"https","host":"wiki.lan","ip":"10.0.0.5","path":"app","queries":{"a":"1","n":2},"fragment":"top"}])"
        << "https://wiki.lan/app?a=1&n=2#top | https://wiki.lan/app?a=1&n=2#top | none";
    // Empty parts must not leave their separators behind: no slash, question mark or hash follows
    // the address.
    QTest::newRow("empty parts are left out")
        << R"(,"localURIs":[{"scheme":"http","ip":"10.0.0.5","path":"","queries":{},"fragment":""}])"
        << "http://10.0.0.5 | http://10.0.0.5 | none";
    // The native URI becomes the link only for method "os" with a non-empty URI, and the plain
    // address then moves to the fallback. The next three rows each break one part of that
    // condition and get the plain address with no fallback.
    QTest::newRow("os launch with the address as fallback")
        << R"(,"clientLaunch":{"method":"os","nativeUri":"rdp://host"})"
        << "10.1.1.1 | rdp://host | 10.1.1.1";
    QTest::newRow("os launch without native URI") << R"(,"clientLaunch":{"method":"os","nativeUri":""})"
                                                  << "10.1.1.1 | 10.1.1.1 | none";
    QTest::newRow("browser launch") << R"(,"clientLaunch":{"method":"browser","nativeUri":"rdp://host"})"
                                    << "10.1.1.1 | 10.1.1.1 | none";
    // A launch that is not an object is ignored rather than refused, unlike a malformed address
    // list.
    QTest::newRow("launch given as text") << R"(,"clientLaunch":"os")"
                                          << "10.1.1.1 | 10.1.1.1 | none";
    // An empty list is an error, while a missing list falls back to the local IP.
    QTest::newRow("empty list") << R"(,"localURIs":[])"
                                << "fail localURIs";
    // The ip is required even when a host is given that would take its place in the address.
    QTest::newRow("entry without ip") << R"(,"localURIs":[{"host":"wiki.lan"}])"
                                      << "fail ip";
    QTest::newRow("port as text") << R"(,"localURIs":[{"ip":"10.0.0.5","port":"80"}])"
                                  << "fail port";
}

void AccountLogModelsTest::tenantAccessAddresses()
{
    QFETCH(QString, extra);
    QFETCH(QString, outcome);
    const Json raw = j(tenantAccess(extra));
    // The first parse only finds out whether the input is accepted. The addresses are read from a
    // second parse, and for refused input the failure text itself is compared.
    QString result = parseOutcome([&] { QuelvaneTenantAccess::fromJson(raw); });
    if (result == "ok") {
        const auto access = QuelvaneTenantAccess::fromJson(raw);
        const auto link = access.launchLink();
        result = QString::fromStdString(access.localURI.toString() + " | " + link.link + " | " +
                                        link.fallback.value_or("none"));
    }
    QCOMPARE(result, outcome);
}

void AccountLogModelsTest::tenantAccessKeepsRawJsonAndTextForm()
{
    // The member "custom" is unknown to the model and the launch has no native URI. The first must
    // survive in the JSON, and the second must show as null in the text form.
    const Json raw = j(tenantAccess(R"(,"clientLaunch":{"method":"os"},"custom":[1])"));
    const auto access = QuelvaneTenantAccess::fromJson(raw);
    QCOMPARE(access.toJson().dump(), raw.dump());
    QCOMPARE(access.toString(), std::string("{id: s1, nickname: Wiki, publicIP: 1.2.3.4, localURI: 10.1.1.1, "
                                            "tenantName: Acme, active: true, localIP: 10.1.1.1, "
                                            "clientLaunch: {method: os, nativeUri: null}}"));
    // With several keys missing, the error names nickname, so the order in which the parser asks
    // for its keys is visible to callers.
    QCOMPARE(parseOutcome([] { QuelvaneTenantAccess::fromJson(j(R"({"_id":"s"})")); }),
             QString("fail nickname"));
}

void AccountLogModelsTest::versions_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("outcome"); // "ok <number>" or "fail <key>"
    // The number is major * 1000000 + minor * 1000 + patch, so 1.2.3 gives 1000000 + 2000 + 3 =
    // 1002003.
    QTest::newRow("three parts") << R"({"tag":"1.2.3"})"
                                 << "ok 1002003";
    QTest::newRow("fourth part ignored") << R"({"tag":"1.2.3.4"})"
                                         << "ok 1002003";
    // A tag that cannot be read as three numbers is not a parse failure: the version is accepted
    // with number 0, which ranks below any readable release above 0.0.0.
    QTest::newRow("two parts") << R"({"tag":"1.2"})"
                               << "ok 0";
    QTest::newRow("not a number") << R"({"tag":"1.x.3"})"
                                  << "ok 0";
    QTest::newRow("2.0.0") << R"({"tag":"2.0.0"})"
                           << "ok 2000000";
    // The largest parts that fit give 1000000 + 999000 + 999 = 1999999, one less than 2.0.0, so
    // comparing numbers still orders the versions correctly.
    QTest::newRow("1.999.999") << R"({"tag":"1.999.999"})"
                               << "ok 1999999";
    QTest::newRow("no tag") << "{}"
                            << "fail tag";
    // A missing url is accepted and becomes empty, but an explicit null is refused.
    QTest::newRow("null url") << R"({"tag":"1.0.0","url":null})"
                              << "fail url";
    QTest::newRow("numeric note") << R"({"tag":"1.0.0","note":3})"
                                  << "fail note";
}

void AccountLogModelsTest::versions()
{
    QFETCH(QString, json);
    QFETCH(QString, outcome);
    // Rows with unreadable tags make the parser log an error, which would otherwise clutter the
    // test output.
    logger().setStandardOutputEnabled(false);
    QString result = parseOutcome([&] { QuelvaneVersion::fromJson(j(json)); });
    if (result == "ok")
        result += " " + QString::number(QuelvaneVersion::fromJson(j(json)).number);
    QCOMPARE(result, outcome);

    // The identifier is read from "_id" but written as "id", so this JSON does not have the same
    // shape as the input.
    const auto version = QuelvaneVersion::fromJson(j(R"({"tag":"1.0.0","_id":"v1","status":"eol"})"));
    QCOMPARE(version.url, std::string());
    QCOMPARE(version.toJson().dump(),
             std::string(R"({"tag":"1.0.0","url":"","platform":"","note":"","id":"v1","status":"eol"})"));
    QCOMPARE(currentAppVersion().tag, Config::APP_VERSION());
    // Since an unreadable tag gives 0, a positive number shows that the configured application
    // version has three numeric parts.
    QVERIFY(currentAppVersion().number > 0);
}

void AccountLogModelsTest::unreadableVersionIsLogged()
{
    std::vector<std::string> lines;
    logger().setStandardOutputEnabled(false);
    // The sink holds a reference to the local vector, so it must be removed before this function
    // returns; a later log line would otherwise write to a dead object. The second argument, the
    // plain text, is the one collected.
    const int sink =
        logger().addSink([&lines](const std::string &, const std::string &plain) { lines.push_back(plain); });
    QuelvaneVersion::fromJson(j(R"({"tag":"1.2"})"));
    logger().removeSink(sink);
    QCOMPARE(lines.size(), std::size_t(1));
    // Only the start and the end of the line are fixed; what stands between the level mark and the
    // message is left open.
    QVERIFY(lines[0].starts_with("[E]"));
    QVERIFY(lines[0].ends_with("Unknown version number from platform API: 1.2"));
}

void AccountLogModelsTest::signinAnswers_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("signin");  // "token", "mfa <id> <types>" or the error text
    QTest::addColumn<QString>("ssoPoll"); // "pending", "done" or "fail"
    QTest::newRow("token") << R"({"value":"qvu123"})"
                           << "token"
                           << "done";
    // A type that is not text is kept and turned into text, so the number 2 becomes "2".
    QTest::newRow("one-time code step") << R"({"mfaId":"m1","mfaTypes":["totp",2]})"
                                        << "mfa m1 totp,2"
                                        << "done";
    QTest::newRow("token wins over mfa") << R"({"value":"qvu1","mfaId":"m1"})"
                                         << "token"
                                         << "done";
    // An answer with neither a token nor an MFA step is an error for a direct sign-in, but for SSO
    // polling it just means that the user has not finished yet.
    QTest::newRow("neither") << R"({"other":1})"
                             << R"(Invalid signin response JSON: {"other":1})"
                             << "pending";
    QTest::newRow("null value, no mfa") << R"({"value":null})"
                                        << R"(Invalid signin response JSON: {"value":null})"
                                        << "pending";
    // Once mfaId is present the types are required. Polling fails here as well, rather than
    // reporting pending, because the answer did contain a step.
    QTest::newRow("mfa without types") << R"({"mfaId":"m1"})"
                                       << "error mfaTypes"
                                       << "fail";
}

void AccountLogModelsTest::signinAnswers()
{
    QFETCH(QString, json);
    QFETCH(QString, signin);
    QFETCH(QString, ssoPoll);
    QString result;
    try {
        const auto response = PlatformSigninResponse::fromJson(j(json));
        // A complete response has a token; otherwise a successful parse guarantees mfaId, which is
        // why it can be dereferenced below without a check.
        if (response.isComplete()) {
            result = "token";
        } else {
            QStringList types;
            for (const auto &type : response.mfaTypes)
                types << QString::fromStdString(type);
            result = "mfa " + QString::fromStdString(*response.mfaId) + " " + types.join(',');
        }
    } catch (const JsonParseError &e) {
        // The key mfaId marks an answer with neither token nor step, and its message quotes the
        // JSON, so the full text is compared. For other keys the key name is enough.
        result = e.key() == "mfaId" ? QString(e.what()) : "error " + QString::fromStdString(e.key());
    }
    QCOMPARE(result, signin);

    QString poll;
    try {
        poll = SSOGetTokenResponse::fromJson(j(json)).isPending() ? "pending" : "done";
    } catch (const JsonParseError &) {
        poll = "fail";
    }
    QCOMPARE(poll, ssoPoll);
}

void AccountLogModelsTest::signinJsonNeverCarriesTheToken()
{
    const auto complete = PlatformSigninResponse::fromJson(j(R"({"value":"qvu-secret"})"));
    // The token is replaced by a fixed text instead of null, so the receiver can still tell a
    // finished sign-in from one that waits for a code.
    QCOMPARE(complete.toJson().dump(),
             std::string(R"({"value":"token_is_redacted_when_sent_to_app","mfaId":null,"mfaTypes":[]})"));
    QVERIFY(
        SSOGetTokenResponse::fromJson(j(R"({"value":"qvu-secret"})")).toJson().dump().find("qvu-secret") ==
        std::string::npos);
    QCOMPARE(SSOGetTokenResponse().toJson().dump(), std::string("{}"));
    const auto step = PlatformSigninResponse::fromJson(j(R"({"mfaId":"m","mfaTypes":["totp"]})"));
    QCOMPARE(step.toJson().dump(), std::string(R"({"value":null,"mfaId":"m","mfaTypes":["totp"]})"));
}

void AccountLogModelsTest::webCredentials()
{
    const auto credentials = WebAuthCredentials::fromJson(j(R"({"username":"ann","hashedPassword":"ab12"})"));
    // A missing isAdmin means false, so admin rights have to be stated explicitly. The text form
    // further down leaves out the password hash, while the JSON keeps it.
    QVERIFY(!credentials.isAdmin);
    QCOMPARE(credentials.toJson().dump(),
             std::string(R"({"username":"ann","isAdmin":false,"hashedPassword":"ab12"})"));
    QCOMPARE(credentials.toString(), std::string("WebAuthCredentials(username: ann, isAdmin: false)"));
    QCOMPARE(parseOutcome([] { WebAuthCredentials::fromJson(j(R"({"username":"ann"})")); }),
             QString("fail hashedPassword"));
}

void AccountLogModelsTest::actionLogEnumerations_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("outcome"); // "<LEVEL> <ACTION> <STATUS> <mode>" or the error text
    QTest::newRow("capitals") << "WARNING"
                              << "ROUTE_FAILED"
                              << ""
                              << "WARNING ROUTE_FAILED PARTIAL access";
    // Levels are matched in any case and an unknown one becomes INFO, so a level alone does not
    // make an entry fail. Actions and connection modes are strict: a wrong case is refused.
    QTest::newRow("level in any case") << "Warning"
                                       << "ROUTE_STARTED"
                                       << ""
                                       << "WARNING ROUTE_STARTED PARTIAL access";
    QTest::newRow("unknown level is info") << "DEBUG"
                                           << "ROUTE_EDITED"
                                           << ""
                                           << "INFO ROUTE_EDITED PARTIAL access";
    QTest::newRow("services") << "error"
                              << "ROUTE_REFRESHING"
                              << R"(,"connection_mode":"services")"
                              << "ERROR ROUTE_REFRESHING PARTIAL services";
    QTest::newRow("action in lower case") << "INFO"
                                          << "route_created"
                                          << ""
                                          << "Unknown action: route_created";
    QTest::newRow("mode with a capital") << "INFO"
                                         << "ROUTE_CREATED"
                                         << R"(,"connection_mode":"Access")"
                                         << "fail connection_mode";
    // Each value under changes must be an object with the old and new values; a bare number is
    // refused under the key of the whole group, not under "x".
    QTest::newRow("changes must be objects") << "INFO"
                                             << "ROUTE_EDITED"
                                             << R"(,"changes":{"x":1})"
                                             << "fail changes";
    QTest::newRow("features must be texts") << "INFO"
                                            << "ROUTE_EDITED"
                                            << R"(,"impacted_features":[1])"
                                            << "fail impacted_features";
}

void AccountLogModelsTest::actionLogEnumerations()
{
    QFETCH(QString, level);
    QFETCH(QString, action);
    QFETCH(QString, extra);
    QFETCH(QString, outcome);
    QString result;
    try {
        // Rows without a connection_mode get access, and the status comes back in capitals
        // although it was sent in lower case.
        const auto entry = ActionLog::fromJson(j(actionLog(level, action, extra)));
        result = QString::fromStdString(toString(entry.level) + " " + toString(entry.action) + " " +
                                        toString(entry.status) + " " + toString(entry.connectionMode));
    } catch (const JsonParseError &e) {
        result = e.key() == "action" ? QString(e.what()) : "fail " + QString::fromStdString(e.key());
    }
    QCOMPARE(result, outcome);
}

void AccountLogModelsTest::actionLogParsingAndSerialising()
{
    const auto plain = ActionLog::fromJson(j(actionLog("INFO", "ROUTE_CREATED")));
    QCOMPARE(plain.route.id, std::string("12"));
    QCOMPARE(plain.route.name, std::string());
    QVERIFY(plain.route.routeConstraint.has_value());
    // The start_on_boot nested in the constraint must not be taken for the snapshot's own setting.
    QVERIFY(!plain.route.startOnBoot);
    // Absent details, changes, impacted features and error are left out when writing, but
    // connection_mode is written even though the input had none.
    QCOMPARE(keysOf(plain.toJson()), (std::vector<std::string>{"timestamp", "level", "action", "route",
                                                               "user", "status", "connection_mode"}));
    // A snapshot writes its basic keys even when they were not sent; only destination_filters is
    // missing here, and it appears once filters are given.
    QCOMPARE(keysOf(plain.route.toJson()),
             (std::vector<std::string>{"id", "name", "data_source", "data_source_filter", "route_constraint",
                                       "refresh_period", "start_on_boot"}));
    QCOMPARE(displayLabel(plain.action), std::string("Created"));
    QCOMPARE(displayLabel(ConnectionMode::services), std::string("Services"));

    const auto full = ActionLog::fromJson(j(actionLog(
        "INFO", "ROUTE_EDITED",
        R"(,"details":{"k":1},"changes":{"refresh_period":{"old":"Off","new":"5m"},"start_on_boot":{"new":true}},)"
        R"("impacted_features":["a"],"error":"boom")")));
    const Json json = full.toJson();
    QCOMPARE(keysOf(json),
             (std::vector<std::string>{"timestamp", "level", "action", "route", "user", "status", "details",
                                       "changes", "impacted_features", "error", "connection_mode"}));
    // A change sent without an old value is written with an explicit null, and the text form below
    // prints null on that side of the arrow.
    QCOMPARE(json["changes"].dump(),
             std::string(
                 R"({"refresh_period":{"old":"Off","new":"5m"},"start_on_boot":{"old":null,"new":true}})"));
    // Changes are kept as a list of pairs in the order they were sent, so they can be read by
    // position.
    QCOMPARE(full.changes->at(0).second.toString(), std::string("Off \u2192 5m"));
    QCOMPARE(full.changes->at(1).second.toString(), std::string("null \u2192 true"));

    const auto snapshot = RouteSnapshot::fromJson(j(R"({"name":"r","destination_filters":[{}]})"));
    // A missing id becomes the text "null", not an empty string.
    QCOMPARE(snapshot.id, std::string("null"));
    QCOMPARE(keysOf(snapshot.toJson()),
             (std::vector<std::string>{"id", "name", "data_source", "data_source_filter",
                                       "destination_filters", "refresh_period", "start_on_boot"}));
    QCOMPARE(parseOutcome([] {
                 ActionLog::fromJson(j(R"({"timestamp":"t","level":"INFO","action":"ROUTE_CREATED"})"));
             }),
             QString("fail route"));
}

// Packed in blocks, an entry comes back whole from any block, before and after packing is done,
// read in any order and from a copy; the line keeps what the table shows.
void AccountLogModelsTest::packedActionLogsGiveBackEveryEntry()
{
    // The three forms lead to three different readings: a time with a zone, a time without one and
    // a text that is no time at all.
    const char *timestamps[] = {"2026-03-01T10:00:00.250Z", "2026-03-01T10:00:00", "yesterday"};
    std::vector<Json> sent;
    // The remainders vary the entries independently. Entry 0, for example, is an ERROR and
    // ROUTE_EDITED with two changes, has the zoned timestamp and belongs to bob; the line checks
    // at the end rely on this.
    for (int i = 0; i < 150; ++i) {
        Json entry = j(actionLog(i % 7 == 0 ? "ERROR" : "INFO", i % 5 == 0 ? "ROUTE_EDITED" : "ROUTE_STARTED",
                                 i % 5 == 0 ? R"(,"changes":{"name":{"old":"a","new":"b"},"pu1":{"new":"DE"}},)"
                                              R"("impacted_features":["Name","Hops"])"
                                            : ""));
        entry["timestamp"] = timestamps[i % 3];
        entry["user"] = i % 2 ? "alice@quelvane.example" : "bob";
        entry["route"]["name"] = "Route " + std::to_string(i);
        sent.push_back(std::move(entry));
    }
    PackedActionLogs packed;
    const auto check = [&](const PackedActionLogs &logs) {
        QCOMPARE(logs.size(), sent.size());
        // The jumps go backwards and forwards on purpose, from the last entry to the first and
        // across the step from 63 to 64, so a reader that only works in sequence would fail.
        // Expected values come from parsing the sent JSON directly.
        for (std::size_t i : {std::size_t(149), std::size_t(0), std::size_t(64), std::size_t(63), std::size_t(130)})
            QCOMPARE(logs.at(i).toJson().dump(), ActionLog::fromJson(sent[i]).toJson().dump());
        std::size_t i = 0;
        for (const ActionLog &entry : logs)
            QCOMPARE(entry.route.name, "Route " + std::to_string(i++));
    };
    for (const Json &entry : sent)
        packed.append(entry);
    check(packed);
    // Sealing must not change what can be read, so the same check runs on both sides of it.
    packed.seal();
    check(packed);
    // The original is replaced right after copying, so the copy passes only if it does not depend
    // on the object it came from.
    const PackedActionLogs copy = packed;
    packed = PackedActionLogs();
    check(copy);

    // Lines answer these questions without restoring the full entry. The reference stays usable
    // because the copy lives until the end of the test.
    const ActionLogLine &edited = copy.line(0);
    QVERIFY(edited.level == ActionLogLevel::error);
    QCOMPARE(edited.changeCount, 2);
    QCOMPARE(edited.impactedFeatures, QString("Name, Hops"));
    QCOMPARE(edited.user, QString("bob"));
    QCOMPARE(edited.routeName, QString("Route 0"));
    QVERIFY(edited.written == ActionLogLine::Written::zoned);
    // The instant is in milliseconds since the epoch, and the 250 ms of the timestamp are kept.
    QCOMPARE(edited.instant, QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, 250), Qt::UTC).toMSecsSinceEpoch());
    QVERIFY(copy.line(1).written == ActionLogLine::Written::local);
    QCOMPARE(copy.line(1).changeCount, 0);
    QVERIFY(copy.line(2).written == ActionLogLine::Written::unreadable);
    QCOMPARE(copy.line(2).unreadableTimestamp, QString("yesterday"));
    // An unreadable timestamp gets the smallest possible instant, which sorts before any real one,
    // while its original text stays available.
    QCOMPARE(copy.line(2).instant, std::numeric_limits<qint64>::min());
    // Texts that repeat are kept once.
    QCOMPARE(copy.line(1).user.constData(), copy.line(3).user.constData());

    // A broken entry is refused as the entry itself refuses it.
    QCOMPARE(parseOutcome([] { PackedActionLogs().append(j(R"({"timestamp":"t","level":"INFO"})")); }),
             parseOutcome([] { ActionLog::fromJson(j(R"({"timestamp":"t","level":"INFO"})")); }));
}

void AccountLogModelsTest::trafficLogs_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("outcome");
    const QString good = routeEntry(R"({"down_bytes":10,"up_bytes":2.5})");
    QTest::newRow("complete") << R"({"timestamp_start":0,"timestamp_end":9,"route_entries":[)" + good + "]}"
                              << "ok";
    // The first entry is good and the second is not: one bad entry makes the whole log fail, and
    // the error names the innermost key.
    QTest::newRow("entry without up_bytes") << R"({"timestamp_start":0,"timestamp_end":9,"route_entries":[)" +
                                                   good + "," + routeEntry(R"({"down_bytes":1})") + "]}"
                                            << "fail up_bytes";
    QTest::newRow("no entries") << R"({"timestamp_start":0,"timestamp_end":9})"
                                << "fail route_entries";
    // A count sent as text is refused, not converted, even though "4" would be readable as a
    // number.
    QTest::newRow("visit count as text") << R"({"timestamp_start":0,"timestamp_end":9,"route_entries":[)" +
                                                QString(good).replace(R"("count":4)", R"("count":"4")") + "]}"
                                         << "fail count";
}

void AccountLogModelsTest::trafficLogs()
{
    QFETCH(QString, json);
    QFETCH(QString, outcome);
    QCOMPARE(parseOutcome([&] { TrafficLog::fromJson(j(json)); }), outcome);
    if (outcome != "ok")
        return;
    const auto log = TrafficLog::fromJson(j(json));
    QCOMPARE(log.routeEntries.at(0).consumption.downBytes, 10.0);
    QCOMPARE(keysOf(log.routeEntries.at(0).toJson()),
             (std::vector<std::string>{"route_uuid", "route_id", "holonode", "consumption", "timestamp_start",
                                       "timestamp_end", "visited"}));
    // What a log writes must be accepted by its own parser and give the same text again, so a
    // written key that the parser does not know under that name would show up here.
    QCOMPARE(TrafficLog::fromJson(log.toJson()).toJson().dump(), log.toJson().dump());
}

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it. The test runs without a GUI application.
QUELVANE_TEST_GUILESS_MAIN(AccountLogModelsTest)
#include "tst_account_log_models.moc"
