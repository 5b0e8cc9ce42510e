// The web mode's sign-in endpoints of the stand-in service.
#include "tests/sim/sim_fixture.h"
#include "tests/support/test_main.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QTest>

namespace {

// The outcome of one HTTP exchange. A request that got no response leaves status at 0, which
// matches none of the codes the tests expect.
struct Answer {
    int status = 0;
    Json body;
    QByteArray setCookie;
};

} // namespace

// Each test speaks plain HTTP to the web port of a service started just for it. The network
// manager plays the browser: the session cookie lives in its jar, so a new manager means a visitor
// who is signed out.
class SimWebTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signInShowsTheUserUntilSignOut();
    void refusedSignIns_data();
    void refusedSignIns();
    void deletedUserLosesTheSession();
    void singleSignOnPageCompletesTheSignIn();

private:
    Answer request(const QByteArray &method, const QString &path, const QByteArray &body = {});
    std::unique_ptr<SimFixture> f;
    std::unique_ptr<QNetworkAccessManager> http;
};

void SimWebTest::init()
{
    SimOptions options = SimFixture::fastOptions({});
    // The requests take their port from webPort(), and the check below makes sure that a real one
    // has replaced this 0.
    options.webPort = 0;
    f = std::make_unique<SimFixture>(options);
    QVERIFY(f->up());
    QVERIFY(f->sim().webPort() != 0);
    http = std::make_unique<QNetworkAccessManager>();
}

void SimWebTest::cleanup()
{
    // The client goes before the service it is connected to.
    http.reset();
    f.reset();
}

// Sends one request and runs the event loop until it finishes, for at most five seconds. Cookies
// set by earlier answers go along by themselves, so the order of calls within a test matters.
Answer SimWebTest::request(const QByteArray &method, const QString &path, const QByteArray &body)
{
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(f->sim().webPort()).arg(path)));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = http->sendCustomRequest(req, method, body);
    (void)QTest::qWaitFor([&] { return reply->isFinished(); }, 5000);
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Exceptions are off here: a body that is not JSON gives a discarded value instead of
    // throwing.
    answer.body = Json::parse(reply->readAll().toStdString(), nullptr, false);
    answer.setCookie = reply->rawHeader("Set-Cookie");
    reply->deleteLater();
    return answer;
}

void SimWebTest::signInShowsTheUserUntilSignOut()
{
    QCOMPARE(request("GET", "/api/me").status, 401);
    const Answer login =
        request("POST", "/api/login", R"({"username": "admin", "password": "quelvane-admin"})");
    QCOMPARE(login.status, 200);
    QCOMPARE(login.body["username"], Json("admin"));
    QVERIFY(login.setCookie.contains("HttpOnly"));
    QVERIFY(login.setCookie.contains("SameSite=Strict"));
    // The session id follows the first '='. In "sid=abc" that sign is at index 3, so the copy
    // starts at 4; a header with fewer than 64 characters left gives a shorter id and fails the
    // size check.
    const QByteArray id = login.setCookie.mid(login.setCookie.indexOf('=') + 1, 64);
    QCOMPARE(id.size(), 64);

    const Answer me = request("GET", "/api/me");
    QCOMPARE(me.status, 200);
    QCOMPARE(me.body["username"], Json("admin"));
    QCOMPARE(me.body["isAdmin"], Json(true));

    // Signing out must end the session for the same cookie jar. The two requests after that tell a
    // known path with the wrong method (405) from an unknown path (404).
    QCOMPARE(request("POST", "/api/logout").status, 200);
    QCOMPARE(request("GET", "/api/me").status, 401);
    QCOMPARE(request("GET", "/api/login").status, 405);
    QCOMPARE(request("GET", "/elsewhere").status, 404);
}

// Well-formed credentials that match no user give 401, while a body that lacks the needed fields
// or is not JSON gives 400.
void SimWebTest::refusedSignIns_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("wrong password") << QByteArray(R"({"username": "admin", "password": "wrong"})") << 401;
    QTest::newRow("unknown user") << QByteArray(R"({"username": "root", "password": "quelvane-admin"})")
                                  << 401;
    QTest::newRow("user name in other case")
        << QByteArray(R"({"username": "ADMIN", "password": "quelvane-admin"})") << 401;
    QTest::newRow("digest instead of password")
        << QByteArray(
               R"({"username": "admin", "password": "e2e27a2f0258c7665324561fe6d23953c9b80e74960ae60d2531c4c1211af750"})")
        << 401;
    QTest::newRow("not JSON") << QByteArray("username=admin") << 400;
    QTest::newRow("no password") << QByteArray(R"({"username": "admin"})") << 400;
}

// Runs once per row, with init() and cleanup() around each, so no session carries over from one
// row to the next.
void SimWebTest::refusedSignIns()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const Answer answer = request("POST", "/api/login", body);
    QCOMPARE(answer.status, status);
    QVERIFY(answer.setCookie.isEmpty());
    QVERIFY(!answer.body.value("message", "").empty());
    // One message for a wrong password and for an unknown user, so the answer does not reveal
    // which names exist.
    if (status == 401)
        QCOMPARE(answer.body["message"], Json("Invalid username or password"));
    QCOMPARE(request("GET", "/api/me").status, 401);
}

void SimWebTest::deletedUserLosesTheSession()
{
    QCOMPARE(
        request("POST", "/api/login", R"({"username": "operator", "password": "operator-demo-pass"})").status,
        200);
    QCOMPARE(request("GET", "/api/me").body["isAdmin"], Json(false));
    // Only an administrator's session allows deleting users.
    QCOMPARE(f->client().call("delete_auth_user", Json{{"username", "operator"}})["errorClass"], Json("sdk"));
    // The operator's cookie stays in the manager set aside here. The move leaves http null, so a
    // new manager has to be in place before the next request.
    auto operatorJar = std::move(http);
    http = std::make_unique<QNetworkAccessManager>();
    QCOMPARE(request("POST", "/api/login", R"({"username": "admin", "password": "quelvane-admin"})").status, 200);
    f->client().ok("delete_auth_user", Json{{"username", "operator"}});
    // This drops the administrator's manager and brings back the operator's cookie. The 401 below
    // therefore comes from the service having ended the session, not from a lost cookie.
    http = std::move(operatorJar);
    QCOMPARE(request("GET", "/api/me").status, 401);
}

void SimWebTest::singleSignOnPageCompletesTheSignIn()
{
    auto &client = f->client();
    const Json session =
        client.ok("do_platform_user_sso_login", Json{{"email", "erin@sso.quelvane.example"}});
    const QUrl redirect(QString::fromStdString(session["redirectUri"]));
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(request("GET", redirect.path() + "?" + redirect.query()).status, 200);
    // Once the page was visited, the next poll signs in.
    QVERIFY(client.ok("do_platform_user_sso_get_token", Json{{"sessionID", session["ssoSessionId"]}})
                .contains("value"));
    QCOMPARE(request("GET", "/sso/authorize?session=unknown").status, 404);
}

QUELVANE_TEST_GUILESS_MAIN(SimWebTest)
#include "tst_sim_web.moc"
