/*
 * Checks a button that asks an asynchronous source for a number of seconds, counts them down in
 * its label and then asks again. The fixture supplies the source and both labels, counts the
 * questions and records the label at every change, so a test sets answer first and then shows the
 * button, which starts the asking. Ticks are cut to a few milliseconds, and the tests judge
 * elapsed time by lower bounds because a busy machine can be late.
 */
#include "kit_test_support.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_config/config.h"
#include "tests/support/test_main.h"

#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QTest>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {
// Length of one counted second in these tests; the time bounds below are multiples of it.
constexpr auto kTick = 40ms;

// A countdown button wired as the reconnecting connect button is, recording each label shown.
struct Fixture {
    int asked = 0;
    std::function<std::optional<int>()> answer;
    QStringList labels;
    // Declared last and so destroyed first, while the answer and the label list its callbacks
    // reach through this still exist.
    QVCountdownButton button;

    Fixture()
    {
        // The body has no suspension point, so the question is counted and answered within the
        // call. An exception from answer() is passed through the task to whoever awaits it.
        button.setSecondsSource([this]() -> QCoro::Task<std::optional<int>> {
            ++asked;
            co_return answer();
        });
        button.setCountdownLabel([](int s) { return QStringLiteral("Retrying in %1s").arg(s); });
        button.setPlainLabel([] { return QStringLiteral("Reconnecting..."); });
        QObject::connect(&button, &QVCountdownButton::remainingSecondsChanged, &button,
                         [this] { labels << button.button()->label(); });
    }
};
} // namespace

class TestQVCountdownButton : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initKitForTests();
        // Done before the first test, so the short tick is in place before a countdown button is
        // built.
        Config::Timings timings;
        timings.countdownTick = kTick;
        Config::overrideTimingsForTests(timings);
    }

    void countsDownToThePlainLabelThenAsksAgain()
    {
        Fixture f;
        f.answer = [] { return 5; };
        QElapsedTimer clock;
        clock.start();
        f.button.show();
        QCOMPARE(f.asked, 1);
        QTRY_COMPARE(f.asked, 2);
        // Five ticks of 40 ms make 200 ms; 5 ms are allowed for timer rounding, so anything from
        // 195 ms passes.
        QVERIFY(clock.elapsed() >= 5 * kTick.count() - 5);
        // The last second shows the plain label, so an answer of 5 gives four numbered labels, one
        // plain one, and then 5 again from the second answer. Later labels are cut off, as the
        // count may have gone on.
        QCOMPARE(f.labels.mid(0, 6),
                 QStringList({QStringLiteral("Retrying in 5s"), QStringLiteral("Retrying in 4s"),
                              QStringLiteral("Retrying in 3s"), QStringLiteral("Retrying in 2s"),
                              QStringLiteral("Reconnecting..."), QStringLiteral("Retrying in 5s")}));
    }

    void missingOrFailedAnswerCountsAsOne_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("no answer") << false;
        QTest::newRow("source fails") << true;
    }

    void missingOrFailedAnswerCountsAsOne()
    {
        QFETCH(bool, throws);
        Fixture f;
        // An empty answer and an exception go through the same checks, since both have to behave
        // like an answer of 1.
        f.answer = [throws]() -> std::optional<int> {
            if (throws) {
                throw std::runtime_error("no route");
            }
            return std::nullopt;
        };
        QElapsedTimer clock;
        clock.start();
        f.button.show();
        QCOMPARE(f.button.button()->label(), QStringLiteral("Reconnecting..."));
        QCOMPARE(f.button.remainingSeconds(), 1);
        // The poll may come a tick late on a loaded machine: what matters is that the source
        // is asked again after a whole tick and not in a tight loop.
        QTRY_VERIFY(f.asked >= 2);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(elapsed >= kTick.count() - 5);
        // Bounds the number of questions by the time passed: after 85 ms, 85 / 40 gives 2, plus 2
        // allows four. A source asked in a tight loop would go far beyond that.
        QVERIFY2(f.asked <= elapsed / kTick.count() + 2, qPrintable(QString::number(f.asked)));
        QCOMPARE(f.labels.filter(QStringLiteral("Retrying")).size(), 0);
    }

    void asksOnlyWhileShown()
    {
        Fixture f;
        f.answer = [] { return 2; };
        f.button.show();
        f.button.hide();
        // An answer of 2 runs out after two ticks, so four ticks leave room for a second question
        // if hiding did not stop the countdown.
        QTest::qWait(4 * kTick.count());
        QCOMPARE(f.asked, 1);
        f.button.show();
        QCOMPARE(f.asked, 2);
    }

    void goingAwayWhileAskingIsSafe()
    {
        bool answered = false;
        auto *button = new QVCountdownButton;
        button->setSecondsSource([&answered]() -> QCoro::Task<std::optional<int>> {
            co_await QCoro::sleepFor(30ms);
            answered = true;
            co_return 3;
        });
        button->show();
        delete button;
        QTRY_VERIFY(answered);
        // Keeps the event loop running for two more ticks, so that a countdown begun by the late
        // answer would have time to show itself.
        QTest::qWait(2 * kTick.count());
    }

    void rebuildAsksTypeAndDisabledTestAgain()
    {
        Fixture f;
        f.answer = [] { return 3; };
        bool waiting = false;
        QVButtonType type = QVButtonType::secondary;
        f.button.setDisabledTest([&] { return waiting; });
        f.button.setTypeSource([&] { return type; });
        f.button.show();
        QCOMPARE(f.button.button()->type(), QVButtonType::secondary);
        QVERIFY(f.button.button()->isEnabled());
        waiting = true;
        type = QVButtonType::primary;
        // Changing the captured variables sends the button no notice; the rebuild makes it call
        // both functions again before the checks.
        f.button.rebuild();
        QCOMPARE(f.button.button()->type(), QVButtonType::primary);
        QVERIFY(!f.button.button()->isEnabled());
    }
};

QUELVANE_TEST_MAIN(TestQVCountdownButton)
#include "tst_qv_countdown_button.moc"
