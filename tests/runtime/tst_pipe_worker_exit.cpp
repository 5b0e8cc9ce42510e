// A program ends with its pipe workers: every worker still at work when main returns is ended and
// joined before the program's static objects go, whatever it was doing, so that none logs into a
// logger that is being destroyed. Whether it was ended shows in what it logged last.
#include "quelvane_config/config.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/pipe_worker_threads.h"
#include "quelvane_runtime/rpc_desktop_windows.h"
#include "tests/runtime/started_transport.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <memory>
#include <vector>

namespace {

using Transport = std::shared_ptr<RPCTransportWindows>;

} // namespace

class PipeWorkerExitTest : public QObject {
    Q_OBJECT

private slots:
    void programEndsWithItsWorkers_data();
    void programEndsWithItsWorkers();
    void stopAllEndsEveryWorkerAndLaterLinksWork();
};

void PipeWorkerExitTest::programEndsWithItsWorkers_data()
{
    QTest::addColumn<QString>("scenario");
    // What the workers log as they end, each as often as it is listed.
    QTest::addColumn<QStringList>("lastWords");
    const QString stepNine = QStringLiteral("pipe exit probe: handing over, step 9");
    QTest::newRow("a host waiting for its client")
        << "host-waiting"
        << QStringList{"pipeRX Failed to ConnectNamedPipe", "pipeTX Failed to ConnectNamedPipe"};
    QTest::newRow("workers logging as main returns") << "logging-at-exit"
                                                     << QStringList{"pipeRX Failed to ConnectNamedPipe",
                                                                    "pipeTX Failed to ConnectNamedPipe",
                                                                    stepNine,
                                                                    stepNine,
                                                                    stepNine,
                                                                    stepNine};
    QTest::newRow("a link never stopped")
        << "linked" << QStringList{"pipeRX Read error", "pipeRX Read error"};
    QTest::newRow("a link stopped as main returns")
        << "stopped-at-exit" << QStringList{"pipeRX Read error", "pipeRX Read error"};
}

void PipeWorkerExitTest::programEndsWithItsWorkers()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, lastWords);
    QProcess probe;
    probe.start(QStringLiteral(PIPE_EXIT_PROBE), {scenario});
    QVERIFY(probe.waitForFinished(20000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    const QString seen = out + QString::fromUtf8(probe.readAllStandardError());
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit, qPrintable(seen));
    QVERIFY2(probe.exitCode() == 0, qPrintable(seen));
    // Each worker ran to its end before the program did.
    QVERIFY2(out.contains(QStringLiteral("pipe exit probe: main returns")), qPrintable(seen));
    for (const QString &words : lastWords)
        QVERIFY2(out.count(words) >= lastWords.count(words), qPrintable(words + "\n" + seen));
    // The program's own end is no fault of the link. Where the program stops both ends of its
    // link itself, the end stopped second may first see the other one go (a broken pipe, an error
    // line by design: a service that goes away is worth one); that is the stop, not the exit.
    QStringList faults;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("[E]")) &&
            !(scenario == QStringLiteral("stopped-at-exit") &&
              line.contains(QStringLiteral("pipeRX Read error, result = 0, lastError = 109"))))
            faults << line;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n')) + "\n" + seen));
}

void PipeWorkerExitTest::stopAllEndsEveryWorkerAndLaterLinksWork()
{
    PrivatePipeDir pipes;
    // Hosted from the start, so that the clients of this process find the pipes at once.
    QVERIFY(pipe_platform::prepareNamedPipe(Config::txPipeName()));
    QVERIFY(pipe_platform::prepareNamedPipe(Config::rxPipeName()));
    std::vector<Transport> transports;
    transports.push_back(startedTransport(RPCTransportWindows::Role::host));
    transports.push_back(startedTransport(RPCTransportWindows::Role::client));
    QVERIFY(QTest::qWaitFor([&] { return transports[0]->isReady() && transports[1]->isReady(); }, 10000));
    transports.push_back(startedTransport(RPCTransportWindows::Role::host)); // waits for a next client
    QCOMPARE(PipeWorkerThreads::count(), std::size_t(6));

    QElapsedTimer took;
    took.start();
    PipeWorkerThreads::stopAll();
    QVERIFY(took.elapsed() < PipeWorkerThreads::kStopLimit.count()); // none was left behind
    QCOMPARE(PipeWorkerThreads::count(), std::size_t(0));
    transports.clear();
    QTest::qWait(20); // what the ended workers posted

    // The workers of links started afterwards are kept as before.
    transports.push_back(startedTransport(RPCTransportWindows::Role::host));
    transports.push_back(startedTransport(RPCTransportWindows::Role::client));
    QVERIFY(QTest::qWaitFor([&] { return transports[0]->isReady() && transports[1]->isReady(); }, 10000));
    QCOMPARE(PipeWorkerThreads::count(), std::size_t(4));
    for (const auto &transport : transports)
        transport->stop();
    pipe_platform::releaseNamedPipe(Config::txPipeName());
    pipe_platform::releaseNamedPipe(Config::rxPipeName());
}

QUELVANE_TEST_GUILESS_MAIN(PipeWorkerExitTest)
#include "tst_pipe_worker_exit.moc"
