// What the loading screen says while the boot waits on a slow service, and what it says when a
// working link is lost and the service is gone.
#include "holder_states.h"
#include "quelvane_app/application/quelvane_application.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/main_app/loading_screen.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "shell_test_support.h"
#include "tests/shell/holder_states.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using namespace std::chrono_literals;

namespace {

#ifdef Q_OS_WIN
const QString kLinkLost =
    QStringLiteral("Lost connection to quelvaned service (maybe it crashed).\nPlease relaunch the app.");
const QString kServiceGone =
    QStringLiteral("Cannot connect to quelvaned service\n\n"
                   "Please open Windows Service and verify if Quelvane service is running");
#else
const QString kLinkLost =
    QStringLiteral("Lost connection to quelvaned service.\nThe client reconnects on its own as soon as the "
                   "service runs again; to start it: sudo systemctl start quelvaned");
const QString kServiceGone = QStringLiteral(
    "Cannot connect to quelvaned service\n\nThe service is not running; the client keeps trying on its own.");
#endif

// Makes the service keep a request open, which holds a boot at the step that sent it.
FakeService::Answer never()
{
    FakeService::Answer answer;
    answer.silent = true;
    return answer;
}

// The client's window without its own boot: each test starts the boot it watches.
struct BootingClient {
    MainAppOnDesktop window{false};
    BootingClient()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Can be null, as shownStep allows for. The tests that use the pointer directly compare
    // shownStep first, and that comparison fails when there is no loading screen.
    LoadingScreen *loading() const { return window.mainApp()->loadingScreen(); }
    QString shownStep() const
    {
        // The placeholder matches no expected text, so a missing loading screen shows up as a
        // readable mismatch instead of a null dereference.
        return loading() ? loading()->stepText()->text() : QStringLiteral("<no loading screen>");
    }
};

} // namespace

// The fake service is made in init but does not listen yet, so a test can register its answers
// before a client reaches it. After that a test opens the window, starts a boot or breaks a link,
// and compares the step line and the status message with the expected texts.
class TestBootSteps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(qEnvironmentVariableIsSet("QV_TEST_LOG"));
        QuelvanePreferences::initAt(m_prefs.filePath(QStringLiteral("prefs.ini")));
        QuelvanePreferences::setIpv6ManualMode(false);
    }
    void init()
    {
        resetHolders();
        m_dir = std::make_unique<PrivatePipeDir>();
        m_service = std::make_unique<FakeService>();
    }
    void cleanup()
    {
        // Ends whatever loop a test started: the pending reboot finds no service and waits long.
        Config::Timings timings;
        timings.rebootDelay = 1h;
        Config::overrideTimingsForTests(timings);
        m_service.reset();
        // Waits past a reboot that is already scheduled, 400 ms after a test with a 300 ms delay,
        // and clears the field for the next test.
        QTest::qWait(static_cast<int>(std::exchange(m_rebootDelay, 0ms).count()) + 100);
        RPCClient::instance().reset();
        m_dir.reset();
        // One test switches to German, while the others compare English texts.
        i18n::Catalogue::instance().setLocale(i18n::AppLocale::en);
    }

    // The service holds one procedure unanswered; the screen names that wait under the spinner.
    void eachStepIsNamedWhileTheServiceHoldsIt_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("configuration") << "get_sdk_config"
                                       << "Reading the service configuration…"
                                       << "Konfiguration des Dienstes wird gelesen…";
        QTest::newRow("identity") << "get_service_info"
                                  << "Checking the service identity…"
                                  << "Identität des Dienstes wird geprüft…";
        // This request and the one for the service's identity belong to the same step, so both
        // rows expect the same line.
        QTest::newRow("route table") << "get_all_routes"
                                     << "Checking the service identity…"
                                     << "Identität des Dienstes wird geprüft…";
        QTest::newRow("session") << "get_token"
                                 << "Checking your session…"
                                 << "Ihre Sitzung wird geprüft…";
        QTest::newRow("version") << "get_release_version_info"
                                 << "Checking for a new version…"
                                 << "Nach einer neuen Version wird gesucht…";
    }
    void eachStepIsNamedWhileTheServiceHoldsIt()
    {
        QFETCH(QString, held);
        QFETCH(QString, english);
        QFETCH(QString, german);
        answerAsAHealthyService();
        // Has to come after the healthy answers: the configuration, identity and route table
        // procedures already have one there, and the silent answer must take its place.
        m_service->on(held.toStdString(), never());
        m_service->listen();
        BootingClient client;
        startDetached(QuelvaneApplication::instance().boot(nullptr), "boot");
        // Once the held request has arrived the boot cannot move on, so the step line is compared
        // below without a retry.
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->requestsFor(held.toStdString()).empty(), 5000);
        QCOMPARE(client.shownStep(), english);
        QVERIFY(client.loading()->spinner()->isVisible());
        QVERIFY(client.loading()->stepText()->isVisible());

        // The line follows the language like every other text.
        i18n::Catalogue::instance().setLocale(i18n::AppLocale::de);
        QTRY_COMPARE_WITH_TIMEOUT(client.shownStep(), german, 2000);
    }

    void theFirstStepIsTheLink()
    {
        m_service->listen();
        BootingClient client;
        startDetached(QuelvaneApplication::instance().boot(nullptr), "boot");
        // The event loop does not get a turn between the start of the boot and these checks. The
        // boot must therefore set its first step, and the label must follow, before startDetached
        // returns.
        QCOMPARE(GlobalProvider::instance().bootStep(), BootStep::connecting);
        QCOMPARE(client.shownStep(), QStringLiteral("Connecting to the service…"));
    }

    // A failed boot shows its message in the card; the step line has nothing left to say.
    void aFailedBootEndsTheStep()
    {
        Config::Timings timings;
        // A long delay keeps the next boot from replacing the failure while the screen is being
        // checked.
        timings.rebootDelay = m_rebootDelay = 1h;
        Config::overrideTimingsForTests(timings);
        answerAsAHealthyService();
        // The steps before this one get good answers, so the boot fails late. The reply breaks off
        // inside its data object and cannot be parsed.
        m_service->onLines("get_release_version_info", [](const Json &request) {
            return std::vector<std::string>{R"({"reqId":")" + request["reqId"].get<std::string>() +
                                            R"(","type":"procedure","data":{"logLevel":)"};
        });
        m_service->listen();
        BootingClient client;
        startDetached(QuelvaneApplication::instance().boot(nullptr), "boot");
        QTRY_VERIFY_WITH_TIMEOUT(!statusMessage().isEmpty(), 5000);
        // Retried on its own, since the step may end slightly after the message appears.
        QTRY_COMPARE_WITH_TIMEOUT(GlobalProvider::instance().bootStep(), BootStep::none, 2000);
        QCOMPARE(client.shownStep(), QString());
        QVERIFY(client.loading()->card()->isVisible());
        // Cleanup would otherwise wait the full hour for the reboot.
        m_rebootDelay = 0ms;
    }

    // A lost link first says so in this desktop's terms; once the service is still gone at the
    // reboot, the screen says that it is not running; both come back by themselves.
    void aLostLinkSaysWhatHappensOnThisDesktop()
    {
        Config::Timings timings;
        timings.rebootDelay = m_rebootDelay = 300ms;
        Config::overrideTimingsForTests(timings);
        QuelvaneApplication::instance(); // watches the link from here on
        m_service->listen();
        // Links the client without a boot, so the first thing the application has to react to is
        // the loss of a working link.
        syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
        QVERIFY(m_service->waitForClient());
        BootingClient client;

        m_service->stopHosting();
        // The second text replaces this one when the reboot fails, about 300 ms later, so the
        // first wait has to catch its text within that gap.
        QTRY_COMPARE_WITH_TIMEOUT(statusMessage(), kLinkLost, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(statusMessage(), kServiceGone, 5000);

        // The service comes back: the next reboot reaches it without anyone's help.
        answerAsAHealthyService();
        // Holding the token request stops the new boot at the session step, where the screen can
        // be read.
        m_service->on("get_token", never());
        m_service->listen();
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->requestsFor("get_token").empty(), 5000);
        // The text of the earlier failure must be gone once a new boot is under way.
        QCOMPARE(statusMessage(), QString());
        QCOMPARE(client.shownStep(), QStringLiteral("Checking your session…"));
    }

private:
    // Answers that carry a boot up to the stored token.
    void answerAsAHealthyService()
    {
        m_service->onSuccess("get_sdk_config", {{"logLevel", "Info"}, {"isEnableDatetimeLog", false}});
        // The commit is taken from the client's own configuration, so the service appears to match
        // the client, and the null preBootError reports no failure from the service's side.
        m_service->onSuccess("get_service_info",
                             {{"ciCommitSHA", Config::CI_COMMIT_SHA()}, {"preBootError", nullptr}});
        m_service->onSuccess("get_all_routes", {{"routes", Json::array()}});
        m_service->onSuccess("get_application_mode", {{"applicationMode", "invisibleAccess"}});
    }

    QTemporaryDir m_prefs;
    std::unique_ptr<PrivatePipeDir> m_dir;
    std::unique_ptr<FakeService> m_service;
    // Set by a test that shortens or lengthens the reboot delay; cleanup reads it and puts it back
    // to zero.
    std::chrono::milliseconds m_rebootDelay{0};
};

QUELVANE_TEST_MAIN(TestBootSteps)
#include "tst_boot_steps.moc"
