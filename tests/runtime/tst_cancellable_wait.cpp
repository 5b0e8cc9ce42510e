#include "quelvane_runtime/cancellable_wait.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QTest>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {
// Records the answer of one wait, so a test can look at it while other waits go on.
QCoro::Task<void> recordAnswer(CancellableWait &wait, std::chrono::milliseconds delay,
                               std::shared_ptr<std::optional<bool>> answer)
{
    const bool elapsed = co_await wait.wait(delay);
    *answer = elapsed;
}
} // namespace

class CancellableWaitTest : public QObject {
    Q_OBJECT

private slots:
    void aWaitThatRunsOutAnswersTrue()
    {
        CancellableWait wait;
        QVERIFY(syncAwait(wait.wait(10ms)));
        QVERIFY(!wait.isWaiting());
    }

    // Whatever ends a long wait early answers false at once: cancelling, a newer wait, or the
    // owner's end (which must not leave the waiting coroutine to touch it afterwards).
    void anEndedWaitAnswersFalseAtOnce_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cancel") << QStringLiteral("cancel");
        QTest::newRow("a newer wait") << QStringLiteral("newer");
        QTest::newRow("the owner's end") << QStringLiteral("destroyed");
    }
    void anEndedWaitAnswersFalseAtOnce()
    {
        QFETCH(QString, ending);
        auto wait = std::make_unique<CancellableWait>();
        auto first = std::make_shared<std::optional<bool>>();
        auto second = std::make_shared<std::optional<bool>>();
        recordAnswer(*wait, 1h, first);
        QVERIFY(wait->isWaiting());
        if (ending == QLatin1String("cancel"))
            wait->cancel();
        else if (ending == QLatin1String("newer"))
            recordAnswer(*wait, 20ms, second);
        else
            wait.reset();
        QTRY_VERIFY_WITH_TIMEOUT(first->has_value(), 1000);
        QCOMPARE(**first, false);
        if (ending == QLatin1String("newer")) {
            QTRY_VERIFY_WITH_TIMEOUT(second->has_value(), 1000);
            QCOMPARE(**second, true);
        }
    }

    void aCancelWithoutAWaitDoesNothing()
    {
        CancellableWait wait;
        wait.cancel();
        QVERIFY(!wait.isWaiting());
        QVERIFY(syncAwait(wait.wait(1ms)));
    }
};

QUELVANE_TEST_GUILESS_MAIN(CancellableWaitTest)
#include "tst_cancellable_wait.moc"
