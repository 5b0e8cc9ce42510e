// The web session holder against a scripted web server (and a scripted service for the user list).
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/providers/web_mode.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/shell/linked_service.h"
#include "tests/support/fake_web_server.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QTest>

namespace {
// The one instance outlives every case, so what a case leaves in it is there for the next unless
// init() resets it.
WebAuthenticationProvider &web()
{
    return WebAuthenticationProvider::instance();
}

// The operator's entry has no isAdmin at all, so it also covers a missing flag, which must read as
// not an administrator.
Json adminAndOperator()
{
    return Json{{"credentialsList",
                 Json::array({Json{{"username", "admin"}, {"isAdmin", true}, {"hashedPassword", std::string(64, 'a')}},
                              Json{{"username", "operator"}, {"hashedPassword", std::string(64, 'b')}}})}};
}

// Blocks until the login has ended, so the holder's state can be checked right after the call.
LoginResult login(const QString &name, const QString &password)
{
    return syncAwait(web().login(name, password));
}
} // namespace

class TestWebAuthenticationProvider : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        logger().setStandardOutputEnabled(false);
        // The expected messages below are the English texts, so the locale is fixed and does not
        // depend on the machine.
        i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
    }
    void init()
    {
        // Drops the session and user of the previous data row. The server is new for each row as
        // well, so its address has to be set again each time.
        web().reset();
        m_server = std::make_unique<FakeWebServer>();
        web().setServerUrl(m_server->url());
    }
    void cleanup() { m_server.reset(); }

    void loginOutcomes_data();
    void loginOutcomes();
    void loginWithoutServer();
    void sessionCookieReachesLaterRequests();
    void currentUserIsTheListedOne_data();
    void currentUserIsTheListedOne();
    void logoutForgetsUserAndListWhateverTheServerSays();
    void serverAddresses_data();
    void serverAddresses();

private:
    // Made in init() and destroyed in cleanup(), so scripted answers and recorded requests never
    // reach the next data row.
    std::unique_ptr<FakeWebServer> m_server;
};

// A refusal in readable JSON shows the server's message if that is text, and otherwise the general
// one about wrong credentials. An answer that is not JSON, or a redirect, counts as a connection
// error. An empty expected message stands for no message.
void TestWebAuthenticationProvider::loginOutcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    QTest::newRow("200") << 200 << QByteArray(R"({"username":"admin","isAdmin":true})") << true << QString();
    // The markup must come through unchanged in the result, neither stripped nor escaped.
    QTest::newRow("401 with message") << 401 << QByteArray(R"({"message":"Account <b>locked</b>"})") << false
                                      << QStringLiteral("Account <b>locked</b>");
    QTest::newRow("401 with {}") << 401 << QByteArray("{}") << false
                                 << QStringLiteral("Invalid username or password");
    // A message that is a number is ignored, as if it were missing, and not turned into text.
    QTest::newRow("401, message not text") << 401 << QByteArray(R"({"message":42})") << false
                                           << QStringLiteral("Invalid username or password");
    QTest::newRow("not JSON") << 401 << QByteArray("<html>nope</html>") << false
                              << QStringLiteral("Connection error. Please try again.");
    // The status alone does not make this a wrong password: with a 302 and no body the user is
    // told about the connection.
    QTest::newRow("redirect") << 302 << QByteArray() << false
                              << QStringLiteral("Connection error. Please try again.");
}

void TestWebAuthenticationProvider::loginOutcomes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(QString, message);
    m_server->answer("/api/login", {status, body, {}});
    int notices = 0;
    // The lambda holds a reference to a local variable while the holder lives on. It is therefore
    // disconnected right after the login, before the first check that could return early.
    connect(&web(), &Provider::changed, this, [&notices] { ++notices; });
    const LoginResult result = login(QStringLiteral("admin"), QStringLiteral(" pass word "));
    disconnect(&web(), nullptr, this, nullptr);

    QCOMPARE(result.success, success);
    // No message and an empty one compare equal here, as QCOMPARE treats a null and an empty
    // QString alike.
    QCOMPARE(result.message.value_or(QString()), message);
    QCOMPARE(web().authenticated(), success);
    QCOMPARE(web().username().has_value(), success);
    QVERIFY(!web().loading());
    QCOMPARE(notices, 2); // loading, then the outcome
    const auto *request = m_server->lastRequest("/api/login");
    // A failed QVERIFY returns, so the pointer is not followed when no request arrived.
    QVERIFY(request);
    QCOMPARE(request->method, std::string("POST"));
    QCOMPARE(request->headers.at("content-type"), std::string("application/json"));
    // The password goes as typed, blanks and all.
    QVERIFY(Json::parse(request->body.toStdString()) == (Json{{"username", "admin"}, {"password", " pass word "}}));
}

void TestWebAuthenticationProvider::loginWithoutServer()
{
    // The holder keeps the address set in init(), where nothing listens any more, so the login
    // fails without any answer. It must still end, with loading switched off and the same text as
    // for an unreadable answer.
    m_server->close();
    const LoginResult result = login(QStringLiteral("admin"), QStringLiteral("quelvane-admin"));
    QVERIFY(!result.success);
    QCOMPARE(*result.message, QStringLiteral("Connection error. Please try again."));
    QVERIFY(!web().authenticated());
    QVERIFY(!web().loading());
}

void TestWebAuthenticationProvider::sessionCookieReachesLaterRequests()
{
    // Path and HttpOnly are instructions to the client. Only the name and value before the first
    // semicolon may come back in the Cookie header, as the checks below require.
    m_server->answer("/api/login", {200, "{}", {{"Set-Cookie", "quelvane_session=s3cr3t; Path=/; HttpOnly"}}});
    m_server->answer("/api/me", {200, R"({"username":"admin"})", {}});
    m_server->answer("/api/logout", {200, "{}", {}});
    QVERIFY(login(QStringLiteral("admin"), QStringLiteral("quelvane-admin")).success);
    // Two different requests follow the login, a GET and a POST, to show that the session goes
    // along with both.
    syncAwait(web().getCurrentAuthUser());
    syncAwait(web().logout());
    const auto *me = m_server->lastRequest("/api/me");
    const auto *logout = m_server->lastRequest("/api/logout");
    QVERIFY(me && logout);
    QCOMPARE(me->method, std::string("GET"));
    QCOMPARE(me->headers.at("cookie"), std::string("quelvane_session=s3cr3t"));
    QCOMPARE(me->headers.at("accept"), std::string("application/json"));
    QCOMPARE(logout->method, std::string("POST"));
    QCOMPARE(logout->headers.at("cookie"), std::string("quelvane_session=s3cr3t"));
    // A reset starts without the old session.
    web().reset();
    syncAwait(web().getCurrentAuthUser());
    // lastRequest() gives the newest request to this path. Had the reset kept the session, or had
    // no new request gone out, the one found would carry the cookie and the check would fail.
    QVERIFY(m_server->lastRequest("/api/me")->headers.count("cookie") == 0);
}

// The name comes from the server's answer, the administrator's right only from the user list.
void TestWebAuthenticationProvider::currentUserIsTheListedOne_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("authenticated");
    QTest::addColumn<QString>("username");
    QTest::addColumn<bool>("admin");
    QTest::newRow("listed administrator") << 200 << QByteArray(R"({"username":"admin"})") << true
                                          << QStringLiteral("admin") << true;
    // The answer claims isAdmin, but the list does not give the operator that right, and the list
    // wins.
    QTest::newRow("listed user") << 200 << QByteArray(R"({"username":"operator","isAdmin":true})") << true
                                 << QStringLiteral("operator") << false;
    // Someone missing from the list is still signed in under the name from the answer, but has no
    // current user entry and no administrator's right.
    QTest::newRow("not listed") << 200 << QByteArray(R"({"username":"ghost"})") << true << QStringLiteral("ghost")
                                << false;
    QTest::newRow("signed out") << 401 << QByteArray(R"({"message":"Not signed in"})") << false << QString()
                                << false;
    // A status of 200 is not enough: without a readable body the user counts as signed out.
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << false << QString() << false;
}

void TestWebAuthenticationProvider::currentUserIsTheListedOne()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, authenticated);
    QFETCH(QString, username);
    QFETCH(bool, admin);
    LinkedService linked;
    linked.service.onSuccess("get_all_auth_user", adminAndOperator());
    // The list is loaded before the current user is asked for, so there are entries to match the
    // name against.
    syncAwait(web().getAuthUserList());
    QCOMPARE(web().users().size(), std::size_t(2));
    // Signed in as the administrator before: a failed answer must not leave that behind.
    m_server->answer("/api/me", {200, R"({"username":"admin"})", {}});
    syncAwait(web().getCurrentAuthUser());
    QVERIFY(web().isCurrentUserAdmin());

    // Replaces the answer scripted above for the same path, so the second query sees the row's
    // status and body.
    m_server->answer("/api/me", {status, body, {}});
    syncAwait(web().getCurrentAuthUser());
    QCOMPARE(web().authenticated(), authenticated);
    QCOMPARE(QString::fromStdString(web().username().value_or("")), username);
    QCOMPARE(web().isCurrentUserAdmin(), admin);
    // Only the two listed names yield an entry; "ghost" and the empty name of a signed out user do
    // not.
    QCOMPARE(web().currentUser().has_value(), username == QLatin1String("admin") || username == QLatin1String("operator"));
    QVERIFY(!web().loading());
}

void TestWebAuthenticationProvider::logoutForgetsUserAndListWhateverTheServerSays()
{
    LinkedService linked;
    linked.service.onSuccess("get_all_auth_user", adminAndOperator());
    m_server->answer("/api/login", {200, "{}", {}});
    m_server->answer("/api/me", {200, R"({"username":"admin"})", {}});
    // The server fails the logout with a 500 and a body that is not JSON, yet everything must be
    // forgotten on this side.
    m_server->answer("/api/logout", {500, "oops", {}});
    QVERIFY(login(QStringLiteral("admin"), QStringLiteral("quelvane-admin")).success);
    syncAwait(web().getAuthUserList());
    syncAwait(web().getCurrentAuthUser());
    // Makes sure there is a user to forget, as the checks after the logout would otherwise pass
    // without showing anything.
    QVERIFY(web().currentUser());
    syncAwait(web().logout());
    QVERIFY(!web().authenticated());
    QVERIFY(!web().username());
    QVERIFY(!web().currentUser());
    QVERIFY(web().users().empty());
}

// Plain http is taken only for the machine itself, by name or by IPv4 or IPv6 loopback address,
// while https may go to another host. An address in the local network is refused over http like
// any other.
void TestWebAuthenticationProvider::serverAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("taken");
    QTest::newRow("http loopback") << QStringLiteral("http://127.0.0.1:8787") << true;
    QTest::newRow("http localhost") << QStringLiteral("http://localhost:8787") << true;
    QTest::newRow("http IPv6 loopback") << QStringLiteral("http://[::1]:8787") << true;
    QTest::newRow("https elsewhere") << QStringLiteral("https://console.example.org/quelvane") << true;
    QTest::newRow("http elsewhere") << QStringLiteral("http://192.168.1.10:8787") << false;
    QTest::newRow("http named host") << QStringLiteral("http://quelvane.example") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1") << false;
    // A name and password inside the address are refused even with https.
    QTest::newRow("user info") << QStringLiteral("https://user:pw@console.example.org") << false;
    // Without a scheme in front, the text does not yield a URL with a host.
    QTest::newRow("no host") << QStringLiteral("127.0.0.1:8787") << false;
}

void TestWebAuthenticationProvider::serverAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, taken);
    // No problem reported means the address is taken. Strict parsing keeps QUrl from quietly
    // repairing a malformed address before it is judged.
    QCOMPARE(!WebMode::serverUrlProblem(QUrl(url, QUrl::StrictMode)).has_value(), taken);
    // The path is appended to the server's own: "/base/" and "/api/me" give "/base/api/me", with
    // one slash at the joint. Resolving "/api/me" as a relative reference would lose "/base".
    QCOMPARE(WebMode::endpoint(QUrl(QStringLiteral("https://h.example/base/")), QStringLiteral("/api/me")),
             QUrl(QStringLiteral("https://h.example/base/api/me")));
}

QUELVANE_TEST_MAIN(TestWebAuthenticationProvider)
#include "tst_web_authentication_provider.moc"
