// The reader of incoming lines: small lines are read at once, a large one away from the
// user-interface thread, and whatever the kind, envelopes come out in the order the lines came.
#include "quelvane_app/rpc_client/envelope_reader.h"

#include <QTest>
#include <string>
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
    std::shared_ptr<EnvelopeReader> reader = EnvelopeReader::create([this](EnvelopeReader::Read &&read) {
        ids.push_back(read.reading.envelope ? read.reading.envelope->reqId : "unreadable:" + read.logPrefix);
    });
};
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
};

QTEST_GUILESS_MAIN(TestEnvelopeReader)
#include "tst_envelope_reader.moc"
