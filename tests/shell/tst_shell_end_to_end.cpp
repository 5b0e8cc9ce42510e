// The shell against the real stand-in service: connecting, every way of signing in, signing
// out, and a service that goes away and comes back.
#include "end_to_end_session.h"
#include "holder_states.h"
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/main_app/loading_screen.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/auth/auth_card.h"
#include "quelvane_app/screens/auth/auth_screen.h"
#include "quelvane_app/screens/auth/need_to_upgrade_card.h"
#include "quelvane_app/screens/auth/sign_in_flow.h"
#include "quelvane_app/screens/auth/sign_in_forms.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "shell_test_support.h"
#include "tests/shell/client_metatypes.h"
#include "tests/sim/sim_launcher.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using namespace std::chrono_literals;

namespace {
constexpr auto kPassword = "quelvane-demo";

#ifdef Q_OS_WIN
// Compared word for word, line breaks included, so this copy and the client's text have to change
// together, in both platform branches.
const QString kCannotConnect =
    QStringLiteral("Cannot connect to quelvaned service\n\nPlease open Windows Service and "
                   "verify if Quelvane service is running");
#else
const QString kCannotConnect =
    QStringLiteral("Cannot connect to quelvaned service\n\nThe service is not running; the client keeps "
                   "trying on its own.");
#endif
#ifdef Q_OS_WIN
const QString kLostConnection =
    QStringLiteral("Lost connection to quelvaned service (maybe it crashed).\nPlease relaunch the app.");
#else
const QString kLostConnection = QStringLiteral(
    "Lost connection to quelvaned service.\nThe client reconnects on its own as soon as the service runs "
    "again; to start it: sudo systemctl start quelvaned");
#endif

AppRoute currentRoute()
{
    return AppRouterProvider::instance().current();
}

// Sets the whole text at once instead of typing it; submitting stays a separate click or Return,
// so tests can choose between the two.
void fillIn(QVInput *input, const QString &text)
{
    input->setText(text);
}

// A scenario whose release lists put this build behind a newer latest release, either still
// listed as current (the upgrade may be skipped) or not listed at all (it must be done).
QString writeReleaseScenario(const QTemporaryDir &dir, bool stillCurrent)
{
    // Builds one release entry. %1 is used three times, so the tag 99.0.0 also gives the url its
    // last folder and the _id rel-99.0.0. Both values go in with a single arg call, which keeps a
    // percent sign in the tag from being taken for a placeholder.
    const auto release = [](const QString &tag, const char *status) {
        return QStringLiteral(R"({"tag":"%1","url":"https://downloads.quelvane.example/ornet/%1/",)"
                              R"("platform":"desktop","note":"","status":"%2","_id":"rel-%1"})")
            .arg(tag, QLatin1String(status));
    };
    const QString ours = QString::fromStdString(Config::APP_VERSION());
    // With stillCurrent false nothing is inserted and the list becomes "current":[], which leaves
    // this build unlisted.
    const QString current = stillCurrent ? release(ours, "current") : QString();
    const QString text = QStringLiteral(R"({"releases":{"latest":[%1],"current":[%2],"future":[],"eol":[]}})")
                             .arg(release(QStringLiteral("99.0.0"), "latest"), current);
    const QString path = dir.filePath(QStringLiteral("scenario.json"));
    QFile file(path);
    // An empty path reports the failure to the caller. On success the QFile destructor closes and
    // flushes the file on return, so the content is complete before the simulator is given the
    // path.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return {};
    return path;
}

// Opens the single sign-on form of the demo account and submits it; the card, once it shows.
AuthCard *startSingleSignOn(EndToEnd &e)
{
    // A null result means that the card did not show within kWait, so callers verify it before
    // use. QVERIFY does not fit here, because it leaves a function with a plain return and this
    // one returns a pointer.
    if (!QTest::qWaitFor([&] { return e.card() != nullptr; }, kWait))
        return nullptr;
    AuthCard *card = e.card();
    QTest::mouseClick(card->passwordForm()->useSso, Qt::LeftButton);
    fillIn(card->ssoForm()->email, QStringLiteral("erin@sso.quelvane.example"));
    QTest::mouseClick(card->ssoForm()->submitButton(), Qt::LeftButton);
    return card;
}

QString currentCode(const QString &email)
{
    // The reply's first space-separated word is the code: "123456 rest" gives "123456". An empty
    // reply gives an empty string, which the caller has to check.
    const SimLauncher::CtlResult totp = SimLauncher::ctl({QStringLiteral("totp"), email});
    return totp.out.section(QLatin1Char(' '), 0, 0);
}
} // namespace

class TestShellEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Config::Timings timings = endToEndTimings();
        // At 30 ms, polling that went on after Cancel would have time for several rounds within
        // the 600 ms that cancellingSingleSignOnStopsPolling waits.
        timings.ssoPollInterval = 30ms;
        prepareEndToEndRun(timings);
    }
    // Runs before each test and data row. Route, sign-in status and status message live in
    // process-wide providers, while the window and the simulator belong to the EndToEnd that each
    // test creates.
    void init() { resetHolders(); }

    void connectsOnItsOwnOnceTheServiceRuns()
    {
        EndToEnd e;
        // The window opens before the simulator runs, the other way round from the other tests, so
        // the first connection has to fail. After startSim the test does nothing more, and only
        // the client's own retries can lead to sign-in.
        e.openWindow();
        // value_or turns "no message yet" into an empty string, so the comparison can be polled
        // while nothing has been reported.
        QTRY_COMPARE_WITH_TIMEOUT(GlobalProvider::instance().statusMessage().value_or(QString()),
                                  kCannotConnect, kWait);
        LoadingScreen *loading = e.window->mainApp()->loadingScreen();
        QVERIFY(loading->card()->isVisible());
        QCOMPARE(loading->errorText()->text(), QStringLiteral("Error: ") + kCannotConnect);

        QVERIFY(e.startSim());
        QTRY_COMPARE_WITH_TIMEOUT(currentRoute(), AppRoute::signin, kWait);
        // Waited for separately, since the card may appear later than the change of route.
        QTRY_VERIFY_WITH_TIMEOUT(e.card(), kWait);
        QCOMPARE(AuthProvider::instance().status(), AuthStatus::loggedOut);
    }

    void passwordSignInShowsTheAccountInTheFrame()
    {
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QVERIFY(signInWithPassword(e, QStringLiteral("alice@quelvane.example")));
        QCOMPARE(e.signedInName(), QStringLiteral("Alice Moreau"));
        QTRY_COMPARE(e.window->mainApp()->topbar()->userName(), QStringLiteral("Alice Moreau"));
        // Only the start is compared, so whatever the label shows after the plan's name may vary.
        QVERIFY(e.window->mainApp()->topbar()->planLabel().startsWith(QStringLiteral("Plan: Duskel")));
    }

    void oneTimeCodeSignIn()
    {
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(e.card(), kWait);
        AuthCard *card = e.card();
        fillIn(card->passwordForm()->email, QStringLiteral("bob@quelvane.example"));
        fillIn(card->passwordForm()->password, QString::fromLatin1(kPassword));
        QTest::keyClick(card->passwordForm()->password->lineEdit(), Qt::Key_Return);
        // QCOMPARE needs both operands to have the same type, so the concrete form is cast to the
        // base pointer that currentForm returns.
        QTRY_COMPARE_WITH_TIMEOUT(card->currentForm(), static_cast<SignInForm *>(card->mfaForm()), kWait);
        QCOMPARE(card->errorText()->text(), QString());

        // A wrong code keeps the form and the message; the code is emptied for the next try.
        const QString right = currentCode(QStringLiteral("bob@quelvane.example"));
        QVERIFY(!right.isEmpty());
        // A fixed wrong code could happen to be the valid one. If the current code is 000000,
        // 111111 is sent instead.
        const QString wrong =
            right == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        fillIn(card->mfaForm()->code, wrong);
        // The wrong code is submitted with the button and the right one with Return, so both ways
        // of sending this form are covered.
        QTest::mouseClick(card->mfaForm()->submitButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(card->errorText()->text(), QStringLiteral("Invalid code. Please try again"),
                                  kWait);
        QCOMPARE(card->currentForm(), static_cast<SignInForm *>(card->mfaForm()));
        QCOMPARE(card->mfaForm()->code->text(), QString());

        // Asked for again instead of reusing the earlier value: a time-based code expires, and the
        // failed attempt may have run into the next period.
        fillIn(card->mfaForm()->code, currentCode(QStringLiteral("bob@quelvane.example")));
        QTest::keyClick(card->mfaForm()->code->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(currentRoute(), AppRoute::invisibleAccess, kWait);
        QCOMPARE(e.signedInName(), QStringLiteral("Bob Okafor"));
    }

    void singleSignOnPollsUntilTheBrowserSignedIn()
    {
        EndToEnd e;
        // The spy has to be in place before the form is submitted, because the flow opens the
        // sign-in page by itself.
        BrowserSpy browser;
        QVERIFY(e.startSim());
        e.openWindow();
        AuthCard *card = startSingleSignOn(e);
        QVERIFY(card);
        QTRY_COMPARE_WITH_TIMEOUT(browser.opened.size(), 1, kWait);
        QVERIFY(browser.opened.first().scheme().startsWith(QStringLiteral("http")));
        // The test does nothing in the browser; the change of route has to come from the client's
        // own polling.
        QTRY_COMPARE_WITH_TIMEOUT(currentRoute(), AppRoute::invisibleAccess, kWait);
        QCOMPARE(e.signedInName(), QStringLiteral("Erin Castillo"));
    }

    void cancellingSingleSignOnStopsPolling()
    {
        EndToEnd e;
        BrowserSpy browser;
        QVERIFY(e.startSim());
        // Slows the token call down so that Cancel is pressed while the sign-in is still pending.
        // At full speed a poll could finish first and leave the sign-in screen.
        QVERIFY(SimLauncher::ctl({QStringLiteral("latency"), QStringLiteral("100"),
                                  QStringLiteral("do_platform_user_sso_get_token")})
                    .exitCode == 0);
        e.openWindow();
        AuthCard *card = startSingleSignOn(e);
        QVERIFY(card);
        QTRY_COMPARE_WITH_TIMEOUT(browser.opened.size(), 1, kWait);
        QCOMPARE(card->ssoForm()->back->label(), QStringLiteral("Cancel"));
        QTest::mouseClick(card->ssoForm()->back, Qt::LeftButton);
        // Checked without waiting: the form must be back and the flow idle as soon as the click
        // has been handled.
        QCOMPARE(card->currentForm(), static_cast<SignInForm *>(card->passwordForm()));
        QVERIFY(!card->flow()->busy());
        // A fixed wait, because there is no event to wait for. A late reply or a poll that goes on
        // would change the route or show an error in this time.
        QTest::qWait(600);
        QCOMPARE(currentRoute(), AppRoute::signin);
        QCOMPARE(card->errorText()->text(), QString());
    }

    void tokenSignInAndSignOut()
    {
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(e.card(), kWait);
        AuthCard *card = e.card();
        QTest::mouseClick(card->passwordForm()->useToken, Qt::LeftButton);
        // The two blanks in front and the one behind are deliberate: a token pasted with
        // surrounding spaces still has to sign in.
        fillIn(card->tokenForm()->token, QStringLiteral("  qvd-demo-lobby-kiosk-9b27 "));
        QTest::mouseClick(card->tokenForm()->submitButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(currentRoute(), AppRoute::invisibleAccess, kWait);
        QCOMPARE(e.signedInName(), QStringLiteral("Lobby kiosk"));

        e.window->mainApp()->onTopbarCommand(QVTopbarItem::signOut);
        QTRY_COMPARE_WITH_TIMEOUT(currentRoute(), AppRoute::signin, kWait);
        QCOMPARE(AuthProvider::instance().status(), AuthStatus::loggedOut);
        QTRY_VERIFY_WITH_TIMEOUT(e.card(), kWait);
        // The card is fetched anew instead of using the earlier pointer, since signing in and out
        // may have replaced the widget.
        QCOMPARE(e.card()->currentForm(), static_cast<SignInForm *>(e.card()->passwordForm()));
    }

    void aLostServiceIsReportedAndTheClientRecovers()
    {
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QVERIFY(signInWithPassword(e, QStringLiteral("alice@quelvane.example")));

        e.sim.stop();
        QTRY_COMPARE_WITH_TIMEOUT(currentRoute(), AppRoute::loading, kWait);
        // Compared at once and not polled, so the message has to be set by the time the route
        // reads loading. The text differs from kCannotConnect because this client did have a
        // connection.
        QCOMPARE(GlobalProvider::instance().statusMessage().value_or(QString()), kLostConnection);
        QVERIFY(e.window->mainApp()->loadingScreen()->card()->isVisible());

        // The reboot keeps trying; the stored session comes back with the service.
        QVERIFY(e.startSim());
        // No credentials are entered this time; reaching the access screen shows that the session
        // was taken up again.
        QTRY_COMPARE_WITH_TIMEOUT(currentRoute(), AppRoute::invisibleAccess, kWait);
        QCOMPARE(e.signedInName(), QStringLiteral("Alice Moreau"));
    }

    void anotherServiceRevisionIsShownAndNotRetried()
    {
        EndToEnd e;
        QVERIFY(e.startSim());
        // Set before the window opens, so that the client meets the other revision on its first
        // connection.
        QCOMPARE(SimLauncher::ctl({QStringLiteral("commit-sha"), QStringLiteral("0ff1ce")}).exitCode, 0);
        e.openWindow();
        // The service's side is the fixed 0ff1ce, while the client's side comes from Config, so
        // the text fits whatever revision the test is built from.
        const QString expected =
            QStringLiteral("The CI_COMMIT_SHA does not match\nValue of UI: %1\nValue of "
                           "Service: 0ff1ce\nHint: you may need to restart the quelvaned service.")
                .arg(QString::fromStdString(Config::CI_COMMIT_SHA()));
        QTRY_COMPARE_WITH_TIMEOUT(GlobalProvider::instance().statusMessage().value_or(QString()), expected,
                                  kWait);
        QCOMPARE(e.window->mainApp()->loadingScreen()->errorText()->text(),
                 QStringLiteral("Error: ") + expected);
        // With the service healed, a retrying client would reach the sign-in screen within a few
        // reboot delays; this one stays.
        QCOMPARE(SimLauncher::ctl({QStringLiteral("clear-faults")}).exitCode, 0);
        QTest::qWait(1000);
        QCOMPARE(currentRoute(), AppRoute::loading);
        QCOMPARE(GlobalProvider::instance().statusMessage().value_or(QString()), expected);
    }

    void upgradeCardInBothForms_data()
    {
        QTest::addColumn<bool>("stillCurrent");
        QTest::newRow("may skip") << true;
        QTest::newRow("must upgrade") << false;
    }
    void upgradeCardInBothForms()
    {
        QFETCH(bool, stillCurrent);
        EndToEnd e;
        // The file lies in the temporary directory of this EndToEnd and has to exist before
        // startSim, which passes its path to the simulator.
        const QString scenario = writeReleaseScenario(e.state, stillCurrent);
        QVERIFY(!scenario.isEmpty());
        QVERIFY(e.startSim({QStringLiteral("--scenario"), scenario}));
        e.openWindow();
        // The same newer release leads to two states, and the current list decides: listed there,
        // this build may ignore the upgrade; otherwise it must upgrade.
        QTRY_COMPARE_WITH_TIMEOUT(AuthProvider::instance().status(),
                                  stillCurrent ? AuthStatus::ignoreUpgrade : AuthStatus::mustUpgrade, kWait);
        auto *screen = e.window->findChild<AuthScreen *>();
        QVERIFY(screen);
        // The status may change before the screen swaps its content, so the cast is polled until
        // it succeeds and then repeated to get the pointer.
        QTRY_VERIFY(qobject_cast<NeedToUpgradeCard *>(screen->contentWidget()));
        auto *card = qobject_cast<NeedToUpgradeCard *>(screen->contentWidget());
        QCOMPARE(card->skipButton()->isVisible(), stillCurrent);
        QVERIFY(card->message()->text().contains(QStringLiteral("the latest version is 99.0.0")));
        // Only the skippable form offers a way on: pressing the button has to lead to the normal
        // sign-in card.
        if (stillCurrent) {
            QTest::mouseClick(card->skipButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(e.card(), kWait);
        }
    }

    // "quelvaned-sim ctl mode": a signed-in client that starts again opens the screen of the
    // service's mode, where the account's plan includes that feature.
    void startOpensTheScreenOfTheServicesMode_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<AppRoute>("shown");
        QTest::newRow("platform, Duskel") << "alice@quelvane.example"
                                          << "anonymisationPlatform" << AppRoute::anonymizationPlatform;
        // Uses the same account as the next row with another mode. Services lie outside this plan
        // and fall back to access, while brimwall opens, so it is the plan that decides and not
        // the mode alone.
        QTest::newRow("services, Monra: below the plan")
            << "frank@quelvane.example"
            << "anonymisationServices" << AppRoute::invisibleAccess;
        QTest::newRow("gateway, Monra") << "frank@quelvane.example"
                                        << "brimwall" << AppRoute::brimwall;
    }
    void startOpensTheScreenOfTheServicesMode()
    {
        QFETCH(QString, email);
        QFETCH(QString, mode);
        QFETCH(AppRoute, shown);
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QVERIFY(signInWithPassword(e, email));
        QCOMPARE(SimLauncher::ctl({QStringLiteral("mode"), mode}).exitCode, 0);

        // The client ends and starts again; the service keeps the session.
        delete std::exchange(e.window, nullptr);
        // The window is gone before the connection and the providers are reset, so no widget is
        // left to react to the states in between.
        RPCClient::instance().reset();
        resetHolders();
        // Lets the fetch retry delay pass before the second window opens, so that a retry left
        // over from the first run does not reach into the second.
        settleAfterReset(Config::timings().fetchRetryDelay);
        e.openWindow();
        // Any screen other than loading ends the wait. A wrong one then fails in the next
        // comparison at once instead of running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(currentRoute() != AppRoute::loading, kWait);
        QCOMPARE(currentRoute(), shown);
        // Nobody signs in a second time, so a name here shows that the service kept the session.
        QVERIFY(!e.signedInName().isEmpty());
    }

    void invalidTokenInInvisibleAccessSignsOut()
    {
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QVERIFY(signInWithPassword(e, QStringLiteral("alice@quelvane.example")));
        // States the precondition: the test covers a token that becomes invalid while the client
        // is in this mode.
        QVERIFY(GlobalProvider::instance().applicationMode() == ApplicationMode::invisibleAccess);
        QCOMPARE(SimLauncher::ctl({QStringLiteral("invalidate-token")}).exitCode, 0);
        // The test makes no further request; the client has to notice the invalid token by itself
        // and return to sign-in.
        QTRY_COMPARE_WITH_TIMEOUT(currentRoute(), AppRoute::signin, kWait);
        QCOMPARE(AuthProvider::instance().status(), AuthStatus::loggedOut);
        QTRY_VERIFY_WITH_TIMEOUT(e.card(), kWait);
    }

    void closingStopsTheLinkAndEnds()
    {
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        QTRY_VERIFY_WITH_TIMEOUT(e.card(), kWait);
        int exitCode = -1;
        e.window->setExitHandler([&exitCode](int code) { exitCode = code; });
        // Follows the window to its deletion. The member is still used right after close(), which
        // works because the deletion comes later, through the event loop.
        QPointer<MainAppOnDesktop> guard(e.window);
        e.window->close();
        QVERIFY(!e.window->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(exitCode, 0, kWait);
        QTRY_VERIFY(!guard);
        // The window has been deleted by closing, so the member is cleared to keep EndToEnd from
        // holding a dangling pointer.
        e.window = nullptr;
        QVERIFY(!RPCClient::instance().isConnected());
    }
};

QUELVANE_TEST_MAIN(TestShellEndToEnd)
#include "tst_shell_end_to_end.moc"
