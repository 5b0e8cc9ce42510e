// The reader of incoming lines: small lines are read at once, a large one away from the
// user-interface thread on the readers' one worker thread, and whatever the kind, envelopes come
// out in the order the lines came.
#include "quelvane_app/rpc_client/envelope_reader.h"
#include "tests/support/test_main.h"

#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {
std::string answerLine(const std::string &reqId, std::size_t padding)
{
    Json data = Json::object();
    data["list"] = Json::array();
    data["padding"] = std::string(padding, 'x');
    return Json{{"reqId", reqId}, {"type", "procedure"}, {"data", data}, {"errorClass", nullptr}}.dump();
}

std::string eventLine(const std::string &reqId)
{
    return Json{{"reqId", reqId}, {"type", "event"}, {"data", Json::object()}}.dump();
}

struct Collected {
    std::vector<std::string> ids;
    std::vector<std::thread::id> readOn;
    std::shared_ptr<EnvelopeReader> reader = EnvelopeReader::create([this](EnvelopeReader::Read &&read) {
        ids.push_back(read.reading.envelope ? read.reading.envelope->reqId : "unreadable:" + read.logPrefix);
        readOn.push_back(read.readOn);
    });
};

// Long enough to be read for a while after it was handed over.
constexpr std::size_t kSlowLineBytes = 8 * 1024 * 1024;
} // namespace

class TestEnvelopeReader : public QObject {
    Q_OBJECT
private slots:
    void smallLinesAreReadAtOnce()
    {
        Collected c;
        c.reader->feed(eventLine("e1"));
        c.reader->feed("not json");
        QCOMPARE(c.ids, (std::vector<std::string>{"e1", "unreadable:not json"}));
        QCOMPARE(c.reader->waitingCount(), std::size_t(0));
    }

    void linesBehindALargeOneWaitTheirTurn()
    {
        Collected c;
        c.reader->feed(eventLine("before"));
        c.reader->feed(answerLine("big", EnvelopeReader::kOffThreadBytes));
        c.reader->feed(eventLine("after"));
        c.reader->feed(answerLine("big2", EnvelopeReader::kOffThreadBytes * 2));
        c.reader->feed(answerLine("small", 10));
        // Only what came before the large line is out; the rest follows in order.
        QCOMPARE(c.ids, std::vector<std::string>{"before"});
        QTRY_COMPARE(c.ids, (std::vector<std::string>{"before", "big", "after", "big2", "small"}));
        QCOMPARE(c.reader->waitingCount(), std::size_t(0));
    }

    void aReaderGoneBeforeItsLargeLineIsReadIsNoHarm()
    {
        {
            Collected c;
            c.reader->feed(answerLine("big", EnvelopeReader::kOffThreadBytes));
        }
        QTest::qWait(200);
    }

    void largeLinesAreReadInTurnOnOneWorkerThread()
    {
        Collected first;
        Collected second;
        std::vector<std::string> expectedFirst;
        std::vector<std::string> expectedSecond;
        for (int i = 0; i < 8; ++i) {
            const std::string id = "big" + std::to_string(i);
            first.reader->feed(answerLine(id, EnvelopeReader::kOffThreadBytes + i * 1000));
            expectedFirst.push_back(id);
            if (i % 3 == 0) {
                first.reader->feed(eventLine("small" + std::to_string(i)));
                expectedFirst.push_back("small" + std::to_string(i));
            }
            second.reader->feed(answerLine("other" + std::to_string(i), EnvelopeReader::kOffThreadBytes));
            expectedSecond.push_back("other" + std::to_string(i));
        }
        QTRY_COMPARE(first.ids, expectedFirst);
        QTRY_COMPARE(second.ids, expectedSecond);

        // Every large line of both readers on the same thread, not the caller's; small ones at once.
        std::set<std::thread::id> workers;
        for (std::size_t i = 0; i < first.ids.size(); ++i) {
            if (first.ids[i].rfind("small", 0) == 0)
                QCOMPARE(first.readOn[i], std::this_thread::get_id());
            else
                workers.insert(first.readOn[i]);
        }
        workers.insert(second.readOn.begin(), second.readOn.end());
        QCOMPARE(workers.size(), std::size_t(1));
        QVERIFY(*workers.begin() != std::this_thread::get_id());
        QVERIFY(EnvelopeReader::workerRunning());
    }

    void aReaderGoneWhileItsLargeLinesAreReadDropsThem()
    {
        auto handed = std::make_shared<int>(0);
        {
            auto reader = EnvelopeReader::create([handed](EnvelopeReader::Read &&) { ++*handed; });
            for (int i = 0; i < 4; ++i)
                reader->feed(answerLine("slow" + std::to_string(i), kSlowLineBytes));
            QVERIFY(EnvelopeReader::workerRunning());
        }
        // The last reader took the worker with it: no thread is left behind.
        QVERIFY(!EnvelopeReader::workerRunning());
        QTest::qWait(100);
        QCOMPARE(*handed, 0);

        // A new reader starts a new worker.
        Collected c;
        c.reader->feed(answerLine("again", EnvelopeReader::kOffThreadBytes));
        QTRY_COMPARE(c.ids, std::vector<std::string>{"again"});
    }
};

QUELVANE_TEST_GUILESS_MAIN(TestEnvelopeReader)
#include "tst_envelope_reader.moc"
