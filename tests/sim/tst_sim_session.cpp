// Sign-in and the account session through the stand-in service, and the local users of
// the web mode.
#include "quelvaned_sim/digest.h"
#include "quelvaned_sim/totp.h"
#include "tests/sim/sim_fixture.h"
#include "tests/support/test_main.h"

#include <QDateTime>
#include <QTest>

namespace {

// Password shared by the sign-ins that should succeed. The two near-miss rows in
// passwordSignIn_data are spelled out by hand from it, so change them together with it.
constexpr auto kPassword = "quelvane-demo";

// Works out the code for the present moment, moved by offsetSeconds: -600 gives the code of ten
// minutes ago. The decoded secret is dereferenced at once, so the argument has to be valid base32.
std::string currentCode(const std::string &base32Secret, std::int64_t offsetSeconds = 0)
{
    return totp::code(*totp::base32Decode(base32Secret), QDateTime::currentSecsSinceEpoch() + offsetSeconds);
}

} // namespace

class SimSessionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void passwordSignIn_data();
    void passwordSignIn();
    void oneTimeCodeSignIn();
    void singleSignOnIsPendingThenSignsIn();
    void singleSignOnErrors();
    void pastedTokens_data();
    void pastedTokens();
    void invalidatedTokenAndPlanChangeAreAnnounced();
    void signOutForgetsTheToken();
    void localUsers();

private:
    // Empty between cleanup and the next init, so only code running inside a test may use it.
    std::unique_ptr<SimFixture> f;
};

void SimSessionTest::init()
{
    f = std::make_unique<SimFixture>();
    // A failure here makes Qt Test skip the test function, so test bodies may rely on a running
    // fixture.
    QVERIFY(f->up());
}

void SimSessionTest::cleanup()
{
    f.reset();
}

// An empty platformCode means that the sign-in must succeed; any other value is the exact code
// expected in the refusal.
void SimSessionTest::passwordSignIn_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("platformCode");
    QTest::newRow("right password") << "alice@quelvane.example" << kPassword << "";
    // The address is matched without regard to case or outer blanks. The password is not trimmed,
    // as the row with a trailing blank shows.
    QTest::newRow("address in other case and blanks") << "  ALICE@quelvane.example " << kPassword << "";
    QTest::newRow("wrong password") << "alice@quelvane.example"
                                    << "quelvane-dem0"
                                    << "ERR_USER_EMAIL_PASSWORD_INCORRECT";
    QTest::newRow("password with a blank") << "alice@quelvane.example"
                                           << "quelvane-demo "
                                           << "ERR_USER_EMAIL_PASSWORD_INCORRECT";
    // An unknown address and a single sign-on account get the same code as a wrong password, so
    // the answer does not tell whether the address exists.
    QTest::newRow("unknown account") << "mallory@quelvane.example" << kPassword
                                     << "ERR_USER_EMAIL_PASSWORD_INCORRECT";
    QTest::newRow("single sign-on account")
        << "erin@sso.quelvane.example" << kPassword << "ERR_USER_EMAIL_PASSWORD_INCORRECT";
}

void SimSessionTest::passwordSignIn()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, platformCode);
    auto &client = f->client();
    const Json answer = client.call(
        "do_platform_user_login", Json{{"email", email.toStdString()}, {"password", password.toStdString()}});
    if (!platformCode.isEmpty()) {
        QCOMPARE(answer["errorClass"], Json("platform"));
        QCOMPARE(QString::fromStdString(answer["data"]["platform_code"]), platformCode);
        // A refused sign-in must leave the session without a token.
        QVERIFY(client.ok("get_token")["token"].is_null());
        return;
    }
    // call returns the whole answer, so the token sits under "data"; ok, used for the later
    // requests, returns that payload directly.
    const std::string token = answer["data"]["value"];
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    QVERIFY(token.rfind("qvu", 0) == 0);
    QCOMPARE(client.ok("get_token")["token"], Json(token));
    const Json user = client.ok("get_platform_user_info");
    QCOMPARE(user["email"], Json("alice@quelvane.example"));
    QCOMPARE(user["plan"], Json("Duskel"));
    QVERIFY(user.contains("_id") && user.contains("name") && user.contains("cancels"));
}

// Sign-in takes two steps: the password yields an mfaId instead of a token, and that id together
// with a valid code yields the token. The wrong attempts come first to prove that they do not use
// up the request.
void SimSessionTest::oneTimeCodeSignIn()
{
    auto &client = f->client();
    // Read from the scenario so that the codes computed here match the account the service checks
    // against.
    const std::string secret = f->sim().scenario().userByEmail("bob@quelvane.example")->totpSecret;
    const Json step =
        client.ok("do_platform_user_login", Json{{"email", "bob@quelvane.example"}, {"password", kPassword}});
    QVERIFY(!step.contains("value"));
    QCOMPARE(step["mfaTypes"], Json::array({"totp"}));
    const std::string mfaId = step["mfaId"];
    QVERIFY(client.ok("get_token")["token"].is_null());

    Json wrong =
        client.call("do_platform_user_response_mfa",
                    Json{{"mfaId", mfaId}, {"mfaType", "totp"}, {"mfaResponse", currentCode(secret, -600)}});
    QCOMPARE(wrong["data"]["platform_code"], Json("ERR_MFA_INVALID"));
    // The code is right this time but the id is unknown, which gives the same error as a request
    // that was already used.
    wrong =
        client.call("do_platform_user_response_mfa",
                    Json{{"mfaId", "made-up"}, {"mfaType", "totp"}, {"mfaResponse", currentCode(secret)}});
    QCOMPARE(wrong["data"]["platform_code"], Json("ERR_MFA_EXPIRED"));

    // Blanks around the code are tolerated, unlike blanks in a password. The same mfaId still
    // works after the stale code above.
    const Json done = client.ok(
        "do_platform_user_response_mfa",
        Json{{"mfaId", mfaId}, {"mfaType", "totp"}, {"mfaResponse", " " + currentCode(secret) + " "}});
    QCOMPARE(client.ok("get_token")["token"], done["value"]);
    QCOMPARE(client.ok("get_platform_user_info")["plan"], Json("Vireth-annual"));
    // A code request is used once.
    QCOMPARE(client.call("do_platform_user_response_mfa",
                         Json{{"mfaId", mfaId},
                              {"mfaType", "totp"},
                              {"mfaResponse", currentCode(secret)}})["data"]["platform_code"],
             Json("ERR_MFA_EXPIRED"));
    // The demo command shows the code that the sign-in accepts.
    QCOMPARE(f->sim().totpCode("bob@quelvane.example")->first, currentCode(secret));
}

// The client starts a session and then polls with its id. Pending polls succeed with an empty
// object, and the poll that returns a value also signs the client in, with no separate set_token.
void SimSessionTest::singleSignOnIsPendingThenSignsIn()
{
    auto &client = f->client();
    const Json session =
        client.ok("do_platform_user_sso_login", Json{{"email", "erin@sso.quelvane.example"}});
    QCOMPARE(session["type"], Json("oidc"));
    QVERIFY(QString::fromStdString(session["redirectUri"])
                .contains(QString::fromStdString(session["ssoSessionId"])));
    // The id is returned as "ssoSessionId" but has to be sent as "sessionID".
    const Json poll{{"sessionID", session["ssoSessionId"]}};
    // The count comes from the scenario: with 2, two polls return an empty object and the third
    // returns the token.
    for (int i = 0; i < f->sim().scenario().ssoPendingPolls; ++i)
        QCOMPARE(client.ok("do_platform_user_sso_get_token", poll), Json::object());
    const Json done = client.ok("do_platform_user_sso_get_token", poll);
    QVERIFY(done.contains("value"));
    QCOMPARE(client.ok("get_platform_user_info")["email"], Json("erin@sso.quelvane.example"));
    // Handing out the token ends the session, so the same poll is now an error.
    QCOMPARE(client.call("do_platform_user_sso_get_token", poll)["data"]["platform_code"],
             Json("ERR_SSO_SESSION_INVALID"));
}

void SimSessionTest::singleSignOnErrors()
{
    auto &client = f->client();
    QCOMPARE(client.call("do_platform_user_sso_login",
                         Json{{"email", "alice@quelvane.example"}})["data"]["platform_code"],
             Json("ERR_SSO_NOT_CONFIGURED"));
    QCOMPARE(
        client.call("do_platform_user_sso_get_token", Json{{"sessionID", "nope"}})["data"]["platform_code"],
        Json("ERR_SSO_SESSION_INVALID"));
}

// The two error columns hold the errorClass expected from the user query and the device query,
// with empty meaning success. The rows mirror each other: a user token answers only the first
// query, a device token only the second.
void SimSessionTest::pastedTokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("userError");
    QTest::addColumn<QString>("deviceError");
    QTest::newRow("user token") << "qvu-demo-alice-4f1c2a7e"
                                << ""
                                << "sdk";
    QTest::newRow("device token") << "qvd-demo-lobby-kiosk-9b27"
                                  << "sdk"
                                  << "";
}

void SimSessionTest::pastedTokens()
{
    QFETCH(QString, token);
    QFETCH(QString, userError);
    QFETCH(QString, deviceError);
    auto &client = f->client();
    // The "qvu" prefix alone is not enough: an unknown token is refused with code 3020 and is not
    // stored.
    const Json unknown = client.call("set_token", Json{{"token", "qvu-not-a-real-token"}});
    QCOMPARE(unknown["errorClass"], Json("sdk"));
    QCOMPARE(unknown["data"]["code"], Json(3020));
    QVERIFY(client.ok("get_token")["token"].is_null());

    client.signInWithToken(token.toStdString());
    QCOMPARE(client.ok("get_token")["token"], Json(token.toStdString()));
    // value falls back to an empty string when the answer has no errorClass, which is how a
    // success matches an empty column.
    QCOMPARE(QString::fromStdString(client.call("get_platform_user_info").value("errorClass", "")),
             userError);
    const Json device = client.call("get_device_current");
    QCOMPARE(QString::fromStdString(device.value("errorClass", "")), deviceError);
    if (deviceError.isEmpty()) {
        QCOMPARE(device["data"]["deviceInfo"]["tenant"], Json("Northwind Labs"));
        QCOMPARE(device["data"]["deviceInfo"]["plan"], Json("Monra-device"));
    }
}

void SimSessionTest::invalidatedTokenAndPlanChangeAreAnnounced()
{
    auto &client = f->client();
    client.signInWithToken("qvu-demo-alice-4f1c2a7e");

    // The plan is changed while the token is still valid, because the user query below fails once
    // the token is invalidated.
    QVERIFY(f->sim().setPlan("Monra-monthly"));
    QVERIFY(client.waitForEvent(
        [](const Json &e) { return e["type"] == "UserTokenStatus" && e["hasSamePlan"] == false; }));
    QCOMPARE(client.ok("get_platform_user_info")["plan"], Json("Monra-monthly"));

    f->sim().invalidateToken();
    // Requiring hasSamePlan to be true keeps the earlier plan-change event, where it is false,
    // from satisfying this wait.
    QVERIFY(client.waitForEvent([](const Json &e) {
        return e["type"] == "UserTokenStatus" && e["isTokenValid"] == false && e["hasSamePlan"] == true;
    }));
    const Json refused = client.call("get_platform_user_info");
    QCOMPARE(refused["errorClass"], Json("sdk"));
    QCOMPARE(refused["data"]["code"], Json(3020));
    // The verify request itself succeeds and reports the bad token as a false result, whereas the
    // user query above fails with an error.
    QCOMPARE(client.ok("do_verify_user_token")["result"], Json(false));

    // Sent after the token was invalidated, so this also shows that consumption events do not
    // depend on a valid token.
    f->sim().sendDataConsumption("WARNING", 80, 12.5, "You have used 80% of your monthly data.", false);
    QVERIFY(client.waitForEvent([](const Json &e) {
        return e["type"] == "UserDataConsumptionStatus" && e["threshold"] == "WARNING" &&
               e["monthlyPercentUsed"] == 80.0 && e["isDaily"] == false && e.contains("dailyPercentUsed") &&
               e.contains("message");
    }));
}

void SimSessionTest::signOutForgetsTheToken()
{
    auto &client = f->client();
    const std::string token = client.ok("do_platform_user_login", Json{{"email", "carol@quelvane.example"},
                                                                       {"password", kPassword}})["value"];
    client.ok("do_platform_user_logout");
    QVERIFY(client.ok("get_token")["token"].is_null());
    // Having no token is a platform error, unlike an invalidated token, which gives an sdk error
    // with code 3020.
    QCOMPARE(client.call("get_platform_user_info")["data"]["platform_code"], Json("ERR_AUTH_REQUIRED"));
    // A token that was signed out is not taken back.
    QCOMPARE(client.call("set_token", Json{{"token", token}})["errorClass"], Json("sdk"));
}

void SimSessionTest::localUsers()
{
    auto &client = f->client();
    // Asks the service again on each call and keeps its order, so the comparisons below check
    // order as well as content.
    const auto names = [&] {
        std::vector<std::string> out;
        const Json answer = client.ok("get_all_auth_user");
        for (const auto &u : answer["credentialsList"])
            out.push_back(u["username"]);
        return out;
    };
    QCOMPARE(names(), (std::vector<std::string>{"admin", "operator"}));
    // Local users are stored with a SHA-256 hex digest instead of the password, and the plain text
    // sent for heidi further down is refused.
    const std::string digest = sha256Hex("a long enough password");
    client.ok("add_auth_user",
              Json{{"user", {{"username", "grace"}, {"isAdmin", false}, {"hashedPassword", digest}}}});
    QCOMPARE(names(), (std::vector<std::string>{"admin", "operator", "grace"}));
    // User names clash regardless of case, so GRACE counts as a duplicate of grace.
    QCOMPARE(client.call("add_auth_user",
                         Json{{"user", {{"username", "GRACE"}, {"hashedPassword", digest}}}})["errorClass"],
             Json("sdk"));
    QCOMPARE(
        client.call("add_auth_user",
                    Json{{"user", {{"username", "heidi"}, {"hashedPassword", "plain text"}}}})["errorClass"],
        Json("sdk"));

    const std::string next = sha256Hex("another long password");
    // The old hash sent here is the new one, not the stored digest, so the change is refused. The
    // next request succeeds only if this one left the stored digest alone.
    const Json wrongOld =
        client.call("change_current_auth_user_password",
                    Json{{"username", "grace"}, {"oldPasswordHash", next}, {"newPasswordHash", next}});
    QCOMPARE(wrongOld["errorClass"], Json("sdk"));
    client.ok("change_current_auth_user_password",
              Json{{"username", "grace"}, {"oldPasswordHash", digest}, {"newPasswordHash", next}});
    // Index 2 is grace, since new users are listed after admin and operator.
    QCOMPARE(client.ok("get_all_auth_user")["credentialsList"][2]["hashedPassword"], Json(next));

    client.ok("delete_auth_user", Json{{"username", "grace"}});
    QCOMPARE(names(), (std::vector<std::string>{"admin", "operator"}));
    // Deleting a user that is already gone is an error, not a silent success.
    QCOMPARE(client.call("delete_auth_user", Json{{"username", "grace"}})["errorClass"], Json("sdk"));
}

QUELVANE_TEST_GUILESS_MAIN(SimSessionTest)
#include "tst_sim_session.moc"
