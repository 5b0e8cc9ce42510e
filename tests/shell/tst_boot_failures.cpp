// A boot that the link fails: what the loading screen says for each reason, and that a service
// which never answers, or answers unreadably, ends in the reboot loop instead of a wait forever.
#include "holder_states.h"
#include "quelvane_app/application/boot_failure_message.h"
#include "quelvane_app/application/quelvane_application.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_models/json_parse_error.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_runtime/rpc_transport_errors.h"
#include "quelvane_shared/exceptions.h"
#include "tests/shell/holder_states.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/test_main.h"

#include <QTemporaryDir>
#include <QTest>
#include <utility>

using namespace std::chrono_literals;

// The error column of the table below stores exceptions in a QVariant, which needs this
// registration.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

const QString kCannotConnectLead = QStringLiteral("Cannot connect to quelvaned service\n\n");
const QString kTryAgain = QStringLiteral("\n\nThe client tries again in a few seconds.");
const QString kNoAnswer = QStringLiteral("The service did not answer in time.") + kTryAgain;
const QString kUnreadable =
    QStringLiteral("The service answered something the client cannot read.") + kTryAgain;
#ifdef Q_OS_WIN
const QString kNotRunning =
    QStringLiteral("Please open Windows Service and verify if Quelvane service is running");
const QString kAnythingElse = kCannotConnectLead + kNotRunning;
#else
const QString kNotRunning = QStringLiteral("The service is not running; the client keeps trying on its own.");
const QString kAnythingElse = kCannotConnectLead + QStringLiteral("The client tries again in a few seconds.");
#endif

// Everything the log receives while it lives.
struct LogCapture {
    QString text;
    int sink;
    LogCapture()
        : sink(logger().addSink([this](const std::string &, const std::string &plain) {
              text += QString::fromStdString(plain) + '\n';
          }))
    {
    }
    // The body runs before the members are destroyed, so the sink is gone by the time text is.
    ~LogCapture() { logger().removeSink(sink); }
};

} // namespace

// The first test checks the mapping from an exception to its screen text and log line without any
// boot. The others boot the application against a pipe directory made for that test and watch the
// status message. Timings, holders and the RPC client are shared by the whole process, so init and
// cleanup have to put them back between tests.
class TestBootFailures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        logger().setStandardOutputEnabled(qEnvironmentVariableIsSet("QV_TEST_LOG"));
        QuelvanePreferences::initAt(m_prefs.filePath(QStringLiteral("prefs.ini")));
        QuelvanePreferences::setIpv6ManualMode(false);
    }
    void init()
    {
        resetHolders();
        m_dir = std::make_unique<PrivatePipeDir>();
    }
    void cleanup()
    {
        // Ends the loop a test started: the pending reboot finds no service and waits long.
        Config::Timings timings;
        timings.rebootDelay = 1h;
        Config::overrideTimingsForTests(timings);
        m_service.reset();
        // Outlasts a reboot that was already scheduled with the test's short delay: after a 400 ms
        // test this waits 500 ms. The exchange also clears the field, so a following test that
        // sets no delay costs 100 ms here.
        QTest::qWait(static_cast<int>(std::exchange(m_rebootDelay, 0ms).count()) + 100);
        RPCClient::instance().reset();
        m_dir.reset();
    }

    void eachReasonHasItsText_data()
    {
        using R = RPCTransportConnectError::Reason;
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        QTest::newRow("nobody hosts the pipes")
            << std::make_exception_ptr(RPCTransportConnectError(R::noService, 2))
            << kCannotConnectLead + kNotRunning << "error number 2, peer uid unknown";
        QTest::newRow("another user hosts them")
            << std::make_exception_ptr(RPCTransportConnectError(R::refusedPeer, 5, 1042))
            << kCannotConnectLead +
                   QStringLiteral(
                       "The service pipes belong to another user (uid 1042), so the client does not "
                       "use them.")
            << "reason refusedPeer, error number 5, peer uid 1042";
        // No uid is passed here, so the message drops the bracketed part and the log line says
        // that it is unknown.
        QTest::newRow("another user, uid unknown")
            << std::make_exception_ptr(RPCTransportConnectError(R::refusedPeer, 5))
            << kCannotConnectLead +
                   QStringLiteral(
                       "The service pipes belong to another user, so the client does not use them.")
            << "peer uid unknown";
        QTest::newRow("the pipes cannot be opened")
            << std::make_exception_ptr(RPCTransportConnectError(R::other, 231))
            << kCannotConnectLead + QStringLiteral("The service pipes cannot be opened (error 231).")
            << "reason other, error number 231";
        // The limit is given as 30 s and logged in milliseconds, hence 30000 in the expected line.
        QTest::newRow("no answer in time")
            << std::make_exception_ptr(QuelvaneRequestTimeout("get_sdk_config", 30s)) << kNoAnswer
            << "No answer to get_sdk_config within 30000 ms";
        QTest::newRow("unreadable answer")
            << std::make_exception_ptr(QuelvaneUnreadableAnswer("get_token", "not JSON")) << kUnreadable
            << "Unreadable answer to get_token: not JSON";
        QTest::newRow("answer that breaks its record")
            << std::make_exception_ptr(JsonParseError("logLevel", "missing")) << kUnreadable << "logLevel";
        // An error without a text of its own gets the general one. On Windows that is the same
        // text as for a service that is not running.
        QTest::newRow("the service's own fault")
            << std::make_exception_ptr(QuelvaneServiceError("boom")) << kAnythingElse << "boom";
    }
    void eachReasonHasItsText()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        QCOMPARE(linkFailureMessage(error), message);
        const QString line = QString::fromStdString(linkFailureLogLine(error));
        QVERIFY2(line.startsWith(QStringLiteral("Exception on application boot: ")), qPrintable(line));
        // The logged column holds a fragment, so the wording around it may change without breaking
        // the row.
        QVERIFY2(line.contains(logged), qPrintable(line));
    }

    void noServiceShowsItsText()
    {
        Config::Timings timings;
        // The delay is also kept in the field, because cleanup has to wait that long for the
        // pending reboot.
        timings.rebootDelay = m_rebootDelay = 100ms;
        Config::overrideTimingsForTests(timings);
        startDetached(QuelvaneApplication::instance().boot(nullptr), "boot");
        QTRY_COMPARE_WITH_TIMEOUT(statusMessage(), kCannotConnectLead + kNotRunning, 5000);
        QCOMPARE(AppRouterProvider::instance().current(), AppRoute::loading);
    }

    // A service that never answers, or answers what the client cannot read: the boot fails
    // within its deadline and the client reboots; the link of the failed boot is dropped.
    void badServicesEndInTheRebootLoop_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("requestDeadlineMs");
        QTest::addColumn<int>("bootDeadlineMs");
        QTest::addColumn<QString>("message");
        // One deadline is short and the other is 60 s in both silent rows. Since the test waits 5
        // s for the message, only the short one can have ended the boot: the request's 100 ms
        // here, the whole boot's 150 ms in the next row.
        QTest::newRow("silent, request deadline") << "silent" << 100 << 60000 << kNoAnswer;
        QTest::newRow("silent, boot deadline") << "silent" << 60000 << 150 << kNoAnswer;
        QTest::newRow("unknown errorClass") << "alien" << 60000 << 60000 << kUnreadable;
        QTest::newRow("text that is not JSON") << "garbage" << 60000 << 60000 << kUnreadable;
        // The test has no branch for this name and registers no answer, so the row depends on what
        // the fake service replies by default.
        QTest::newRow("data that breaks the record") << "empty" << 60000 << 60000 << kUnreadable;
    }
    void badServicesEndInTheRebootLoop()
    {
        QFETCH(QString, service);
        QFETCH(int, requestDeadlineMs);
        QFETCH(int, bootDeadlineMs);
        QFETCH(QString, message);
        Config::Timings timings;
        timings.requestDeadline = std::chrono::milliseconds(requestDeadlineMs);
        timings.bootDeadline = std::chrono::milliseconds(bootDeadlineMs);
        timings.rebootDelay = m_rebootDelay = 400ms;
        Config::overrideTimingsForTests(timings);

        m_service = std::make_unique<FakeService>();
        if (service == "silent") {
            FakeService::Answer never;
            never.silent = true;
            m_service->on("get_sdk_config", never);
        } else if (service == "alien" || service == "garbage") {
            const bool alien = service == "alien";
            // Both replies echo the request's id, so they belong to the waiting call. The first is
            // well-formed JSON with an errorClass the client does not know; the second stops right
            // after "logLevel": and leaves its braces open. The flag is captured by value because
            // the handler runs after this block has ended.
            m_service->onLines("get_sdk_config", [alien](const Json &request) {
                const std::string id = request["reqId"];
                return std::vector<std::string>{
                    alien ? R"({"reqId":")" + id + R"(","type":"procedure","data":{},"errorClass":"alien"})"
                          : R"({"reqId":")" + id + R"(","type":"procedure","data":{"logLevel":)"};
            });
        }
        m_service->listen();
        // Registered before the boot starts, so the line logged on failure cannot be missed.
        LogCapture log;
        startDetached(QuelvaneApplication::instance().boot(nullptr), "boot");
        QVERIFY(m_service->waitForRequests(1));
        QTRY_COMPARE_WITH_TIMEOUT(statusMessage(), message, 5000);
        QVERIFY(log.text.contains(QStringLiteral("Exception on application boot: ")));

        // The reboot drops the link; the next boot asks the service again.
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isConnected(), 5000);
        // Hosting starts again once the first link is gone, which gives the next boot a service to
        // reach.
        m_service->listen();
        // The failed boot's request is counted too, so a second one proves that another boot ran.
        QTRY_VERIFY_WITH_TIMEOUT(m_service->requestsFor("get_sdk_config").size() >= 2, 5000);
    }

    void aBootDeadlineDropsTheLinkAtOnce()
    {
        Config::Timings timings;
        timings.bootDeadline = 150ms;
        // An hour keeps the reboot out of this test, so a dropped link can only be the work of the
        // deadline itself. m_rebootDelay stays zero, and cleanup therefore does not wait for that
        // hour.
        timings.rebootDelay = 1h;
        Config::overrideTimingsForTests(timings);
        m_service = std::make_unique<FakeService>();
        FakeService::Answer never;
        never.silent = true;
        m_service->on("get_sdk_config", never);
        m_service->listen();
        startDetached(QuelvaneApplication::instance().boot(nullptr), "boot");
        QVERIFY(m_service->waitForRequests(1));
        QTRY_COMPARE_WITH_TIMEOUT(statusMessage(), kNoAnswer, 5000);
        // These three checks do not retry: by the time the message is on the screen, the boot must
        // have ended, the link must be closed and the unanswered request must have left the
        // waiting list.
        QVERIFY(!QuelvaneApplication::instance().isBooting());
        QVERIFY(!RPCClient::instance().isConnected());
        QCOMPARE(RPCClient::instance().waitingRequestCount(), std::size_t(0));
    }

private:
    QTemporaryDir m_prefs;
    std::unique_ptr<PrivatePipeDir> m_dir;
    std::unique_ptr<FakeService> m_service;
    std::chrono::milliseconds m_rebootDelay{0}; // of the boots a test started
};

QUELVANE_TEST_MAIN(TestBootFailures)
#include "tst_boot_failures.moc"
