// The stand-in service's end of the link against raw clients: several clients are served at
// once, each gets its own answers whatever order the clients open their pipes in and however
// soon they write, every client follows the events, a client that left never holds the line,
// and no line a client sends takes the service down.
#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/rpc_desktop_windows.h"
#include "quelvane_runtime/utf16_codec.h"
#include "tests/sim/sim_fixture.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/raw_client_peer.h"
#include "tests/support/test_main.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <set>

using Pipe = RawClientPeer::Pipe;

namespace {

// The caller picks the id, which lets a test tell whose request an answer belongs to. dump()
// without an indent puts the whole request on one line.
std::string requestLine(const std::string &reqId)
{
    return Json{
        {"reqId", reqId}, {"type", "procedure"}, {"procedure", "get_service_info"}, {"data", Json::object()}}
        .dump();
}

// The answers among the lines a client received ("reqId" of each procedure answer).
std::vector<std::string> answeredIds(const RawClientPeer &peer)
{
    std::vector<std::string> ids;
    for (const auto &line : peer.lines()) {
        // Events and unparsable lines are skipped. An answer without an id is kept as "?", so it
        // still counts and makes the comparison with the expected ids fail.
        const Json json = Json::parse(line, nullptr, false);
        if (json.is_object() && json.value("type", "") == "procedure")
            ids.push_back(json.value("reqId", "?"));
    }
    return ids;
}

// Runs the steps of one row: "NAME:action". A peer's process is named by the first letter
// of its name: "A1" and "A2" are two clients of one program.
class LinkScript {
public:
    // QVERIFY in a helper returns from that helper only. The failure state is therefore checked
    // after each step, so later steps do not run on a broken set-up and the log names the step
    // that failed.
    void run(const QStringList &steps)
    {
        for (const auto &step : steps) {
            const auto parts = step.split(':');
            QVERIFY2(parts.size() == 2, qPrintable(step));
            act(parts[0].toStdString(), parts[1]);
            if (QTest::currentTestFailed()) {
                qWarning("failed at step %s", qPrintable(step));
                return;
            }
        }
    }

private:
    // Peers are created when a step first names them. With "A1" present, "A2" finds it by the
    // letter A and is made in the same process. A peer that has left stays in the map, so it can
    // still lend its process to the next one.
    RawClientPeer &peer(const std::string &name)
    {
        if (auto it = m_peers.find(name); it != m_peers.end())
            return *it->second;
        auto sameProcess = std::find_if(m_peers.begin(), m_peers.end(),
                                        [&](const auto &entry) { return entry.first[0] == name[0]; });
        auto made = sameProcess == m_peers.end()
                        ? std::make_unique<RawClientPeer>()
                        : std::make_unique<RawClientPeer>(RawClientPeer::SameProcessAs{*sameProcess->second});
        return *m_peers.emplace(name, std::move(made)).first->second;
    }

    // Every request of the peer answered once, and nothing answered that it did not ask.
    bool hasItsOwnAnswers(const std::string &name)
    {
        auto ids = answeredIds(peer(name));
        // Multisets ignore the order of answers but not their number. For requests A-0 and A-1,
        // the answers A-1, A-0 pass, while A-0, A-0 or a third answer fail.
        std::multiset<std::string> got(ids.begin(), ids.end());
        std::multiset<std::string> sent(m_sent[name].begin(), m_sent[name].end());
        return got == sent;
    }

    void act(const std::string &name, const QString &action)
    {
        if (action == "tx" || action == "rx") {
            QVERIFY(peer(name).open(action == "tx" ? Pipe::tx : Pipe::rx));
        } else if (action == "req") {
            // Ids are numbered by what the peer has sent so far: the first two requests of A are
            // "A-0" and "A-1". The name in the id makes an answer delivered to the wrong client
            // visible.
            const std::string reqId = name + "-" + std::to_string(m_sent[name].size());
            m_sent[name].push_back(reqId);
            peer(name).writeLine(requestLine(reqId));
        } else if (action == "close-tx") {
            peer(name).close(Pipe::tx);
        } else if (action == "leave") {
            peer(name).leave();
        } else if (action == "answered") {
            // Waiting for "at least" as many lets surplus answers end the wait too; the exact
            // comparison below then rejects them. The count covers the whole script, so a second
            // "A:answered" expects the earlier answers as well.
            QVERIFY(
                QTest::qWaitFor([&] { return answeredIds(peer(name)).size() >= m_sent[name].size(); }, 5000));
            QTest::qWait(20); // a wrong extra answer would come right behind
            QVERIFY2(hasItsOwnAnswers(name),
                     peer(name).lines().empty() ? "" : peer(name).lines().back().c_str());
        } else if (action == "unanswered") {
            QTest::qWait(150);
            QVERIFY(answeredIds(peer(name)).empty());
        } else {
            QFAIL(qPrintable("unknown action " + action));
        }
    }

    std::map<std::string, std::unique_ptr<RawClientPeer>> m_peers;
    // The ids each peer has asked for, in sending order. They are never removed, because the
    // received lines they are compared with also cover the whole script.
    std::map<std::string, std::vector<std::string>> m_sent;
};

} // namespace

// Runs the service in the test's process, which lets tests read its link count and change its
// state directly. init() and cleanup() run around each test function and each data row, so rows
// share neither pipes nor saved state.
class SimLinkTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clientsGetTheirOwnAnswers_data();
    void clientsGetTheirOwnAnswers();
    void interleavedClientsAreServedTogether();
    void everyClientFollowsTheEvents_data();
    void everyClientFollowsTheEvents();
    void aClientBeyondTheLinkLimitWaitsForAFreeLink();
    void hostileLinesLeaveTheServiceUp_data();
    void hostileLinesLeaveTheServiceUp();

private:
    void startService();
    // A fresh client links and gets its answer: the service is alive and hosting.
    void verifyNextClientIsServed();

    // The service uses both directories, so they are created before it and removed after it.
    std::unique_ptr<PrivatePipeDir> m_pipes;
    std::unique_ptr<QTemporaryDir> m_state;
    std::unique_ptr<QuelvanedSim> m_sim;
};

void SimLinkTest::init()
{
    m_pipes = std::make_unique<PrivatePipeDir>();
    m_state = std::make_unique<QTemporaryDir>();
}

void SimLinkTest::cleanup()
{
    // The service goes before the directories it runs on. The line limit is process-wide for the
    // test, so it is put back here, where it is reached even when a row fails early; 0 restores
    // the real limit.
    m_sim.reset();
    RPCTransportWindows::overrideMaxLineLengthForTests(0);
    m_state.reset();
    m_pipes.reset();
}

void SimLinkTest::startService()
{
    m_sim = std::make_unique<QuelvanedSim>(SimFixture::fastOptions(m_state->path()));
    // The service shares the test's process, so its crash and quit handlers are replaced with ones
    // that do nothing.
    m_sim->setCrashHandler([] {});
    m_sim->setQuitHandler([] {});
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
}

// Uses an unrelated peer, so that whatever the clients before it did, the service must still
// accept a new link. Exactly one answer may arrive, and the peer is destroyed on return.
void SimLinkTest::verifyNextClientIsServed()
{
    RawClientPeer next;
    QVERIFY(next.open(Pipe::tx));
    QVERIFY(next.open(Pipe::rx));
    next.writeLine(requestLine("probe"));
    QVERIFY(QTest::qWaitFor([&] { return !answeredIds(next).empty(); }, 5000));
    QCOMPARE(answeredIds(next), std::vector<std::string>{"probe"});
}

void SimLinkTest::clientsGetTheirOwnAnswers_data()
{
    QTest::addColumn<QStringList>("steps");
    // The two requests follow at once, without waiting for the service to notice the link, so
    // early lines must not be lost.
    QTest::newRow("request written the instant the link is up")
        << QStringList{"A:tx", "A:rx", "A:req", "A:req", "A:answered"};
    // D never opens its receive pipe, so the service is left with half a link that must not be
    // paired with A's pipes.
    QTest::newRow("a client that left after opening the transmit pipe only")
        << QStringList{"D:tx", "D:leave", "A:tx", "A:rx", "A:req", "A:answered"};
    // Here both clients belong to one process, so the process alone does not tell the abandoned
    // pipe from the new client's.
    QTest::newRow("the same, in the process of the next client")
        << QStringList{"A1:tx", "A1:leave", "A2:tx", "A2:rx", "A2:req", "A2:answered"};
    // Unlike D above, H stays with one pipe open while A links and is served.
    QTest::newRow("a half-open client does not hold the line")
        << QStringList{"H:tx", "A:tx", "A:rx", "A:req", "A:answered"};
    QTest::newRow("a client that hangs up one pipe ends its link") << QStringList{
        "A:tx", "A:rx", "A:req", "A:answered", "A:close-tx", "B:tx", "B:rx", "B:req", "B:answered"};
    // A asks again after B was served, which shows that the second link did not replace the first.
    QTest::newRow("a second client is served while the first is linked") << QStringList{
        "A:tx", "A:rx", "A:req", "A:answered", "B:tx", "B:rx", "B:req", "B:answered", "A:req", "A:answered"};
    QTest::newRow("a client that leaves leaves the other served")
        << QStringList{"A:tx",       "A:rx",       "B:tx",    "B:rx",  "A:req",     "B:req",
                       "A:answered", "B:answered", "A:leave", "B:req", "B:answered"};
    // A still has its receive pipe open when its transmit pipe closes. B must stay served, and C
    // must be able to link afterwards.
    QTest::newRow("a client that hangs up one pipe leaves the other served")
        << QStringList{"A:tx",       "A:rx", "B:tx", "B:rx",  "A:close-tx", "B:req",
                       "B:answered", "C:tx", "C:rx", "C:req", "C:answered"};
    // B is gone before its answer is awaited, and A leaves while the request of C may still be
    // open. B's answers are not checked, since B no longer reads.
    QTest::newRow("a client that leaves right after asking holds nobody up")
        << QStringList{"A:tx",    "A:rx", "A:req", "A:answered", "B:tx",    "B:rx",      "B:req",
                       "B:leave", "C:tx", "C:rx",  "C:req",      "A:leave", "C:answered"};
    QTest::newRow("two links of one program, one after the other") << QStringList{
        "A1:tx", "A1:rx", "A1:req", "A1:answered", "A1:leave", "A2:tx", "A2:rx", "A2:req", "A2:answered"};
}

void SimLinkTest::clientsGetTheirOwnAnswers()
{
    QFETCH(QStringList, steps);
    startService();
    {
        // The inner scope destroys the script and its peers before the final probe, so the probe
        // also covers clients that were still linked when the row ended.
        LinkScript script;
        script.run(steps);
        // A failure inside the script does not leave this function by itself, so it is checked
        // here to keep the probe from running after a failed row.
        if (QTest::currentTestFailed())
            return;
    } // every client of the row leaves
    verifyNextClientIsServed();
}

void SimLinkTest::interleavedClientsAreServedTogether()
{
    startService();
    RawClientPeer a;
    RawClientPeer b;
    // The order is a-transmit, b-transmit, b-receive, a-receive. Pairing connections purely by
    // arrival would join a's transmit pipe to b's receive pipe and send the answers to the wrong
    // client.
    QVERIFY(a.open(Pipe::tx));
    QVERIFY(b.open(Pipe::tx));
    QVERIFY(b.open(Pipe::rx));
    QVERIFY(a.open(Pipe::rx));
    a.writeLine(requestLine("a-0"));
    b.writeLine(requestLine("b-0"));
    // Both are linked at once, each to its own two connections, whichever completed first.
    QVERIFY(QTest::qWaitFor([&] { return !answeredIds(a).empty() && !answeredIds(b).empty(); }, 5000));
    QTest::qWait(20); // a wrong extra answer would come right behind
    QCOMPARE(answeredIds(a), std::vector<std::string>{"a-0"});
    QCOMPARE(answeredIds(b), std::vector<std::string>{"b-0"});
    // Two clients with four connections must count as two complete links.
    QCOMPARE(m_sim->linkCount(), std::size_t(2));
}

void SimLinkTest::everyClientFollowsTheEvents_data()
{
    QTest::addColumn<int>("clients");
    QTest::addColumn<int>("leaver");  // the client that leaves before the event; -1: none
    QTest::addColumn<int>("starter"); // the client that starts a route; -1: the service changes the plan
    QTest::newRow("a route the first client starts") << 2 << -1 << 0;
    QTest::newRow("a route the second client starts") << 2 << -1 << 1;
    QTest::newRow("a plan the service changes") << 2 << -1 << -1;
    QTest::newRow("three clients") << 3 << -1 << 2;
    QTest::newRow("a route started after the other client left") << 2 << 1 << 0;
    // Client 0 is the one that signs in, and it leaves before client 2 starts the route. The row
    // thus needs the sign-in to outlast the link it was made on.
    QTest::newRow("a route started after the first client left") << 3 << 0 << 2;
}

void SimLinkTest::everyClientFollowsTheEvents()
{
    QFETCH(int, clients);
    QFETCH(int, leaver);
    QFETCH(int, starter);
    startService();
    // Clients of one program link one after the other.
    std::vector<std::unique_ptr<SimTestClient>> linked;
    for (int i = 0; i < clients; ++i) {
        linked.push_back(std::make_unique<SimTestClient>());
        QVERIFY(linked.back()->connect());
    }
    QCOMPARE(m_sim->linkCount(), std::size_t(clients));
    // One sign-in serves all clients: in several rows the route is started by a client that never
    // signed in itself.
    linked.front()->signInWithToken("qvu-demo-alice-4f1c2a7e");
    if (leaver >= 0) {
        linked[leaver]->disconnect();
        // The service learns of the departure some time after the client closes. Waiting for the
        // lower count, for example 2 of 3, makes sure the event is sent when the client is really
        // gone.
        QVERIFY(QTest::qWaitFor([&] { return m_sim->linkCount() == std::size_t(clients - 1); }, 5000));
    }

    std::function<bool(const Json &)> matches;
    if (starter >= 0) {
        const Json automatic{{"country", nullptr}, {"ip", nullptr}, {"continent", nullptr}};
        const Json hops{{"pu1", automatic},
                        {"pu2", automatic},
                        {"ps1", automatic},
                        {"ps2", automatic},
                        {"pr", automatic}};
        const Json started =
            linked[starter]->ok("do_route_start", Json{{"mode", "privacy"}, {"routeConstraint", hops}});
        // The two fallbacks differ on purpose in effect: a missing id in the answer gives -1 and
        // in an event -2, so two missing ids can never match each other.
        const std::int64_t routeId = started.value("routeId", std::int64_t(-1));
        matches = [routeId](const Json &event) {
            return event.value("type", "") == "UserRouteStatus" &&
                   event.value("routeId", std::int64_t(-2)) == routeId &&
                   event.value("status", "") == "ROUTE_ACTIVE";
        };
    } else {
        // This row has no requesting client: the change is made directly on the service object, so
        // the event cannot be a side effect of someone's request.
        QVERIFY(m_sim->setPlan("Pexa"));
        matches = [](const Json &event) { return event.value("type", "") == "UserTokenStatus"; };
    }
    for (int i = 0; i < clients; ++i) {
        if (i == leaver)
            continue;
        // The clients are checked one after another, but the event loop serves them all during the
        // first wait. An event that reached a later client meanwhile is found in its history.
        QVERIFY2(linked[i]->waitForEvent(matches, 10000), qPrintable(QStringLiteral("client %1").arg(i)));
        // Still served: a request of its own is answered to it.
        QCOMPARE(linked[i]->ok("get_service_info").value("ciCommitSHA", "").empty(), false);
    }
}

// Fills all links, adds one more client and shows that its request stays unanswered until another
// client leaves.
void SimLinkTest::aClientBeyondTheLinkLimitWaitsForAFreeLink()
{
    startService();
    std::vector<std::unique_ptr<SimTestClient>> linked;
    for (std::size_t i = 0; i < PipeHost::kMaxLinks; ++i) {
        linked.push_back(std::make_unique<SimTestClient>());
        QVERIFY(linked.back()->connect());
    }
    // The links are counted on the service's side, which may lag behind the clients' own view, so
    // the full count is waited for.
    QVERIFY(QTest::qWaitFor([&] { return m_sim->linkCount() == PipeHost::kMaxLinks; }, 5000));
    SimTestClient extra;
    QVERIFY(extra.connect()); // its pipes open; its link waits
    const std::string reqId = extra.post("get_service_info");
    // Nothing signals that an answer will not come, so a fixed pause stands in for it before the
    // check.
    QTest::qWait(150);
    QVERIFY(extra.answer(reqId) == nullptr);
    QCOMPARE(m_sim->linkCount(), PipeHost::kMaxLinks);
    linked.front()->disconnect();
    // The request was sent while the client was still waiting and is not sent again, so the
    // service must pick it up once a link is free.
    QVERIFY(QTest::qWaitFor([&] { return extra.answer(reqId) != nullptr; }, 5000));
    // A client that was linked all along is still served after the change of places.
    QCOMPARE(linked.back()->ok("get_service_info").value("ciCommitSHA", "").empty(), false);
}

void SimLinkTest::hostileLinesLeaveTheServiceUp_data()
{
    QTest::addColumn<QByteArray>("bytes");    // what the client writes, UTF-16LE
    QTest::addColumn<bool>("leaves");         // the client closes right after
    QTest::addColumn<int>("lineLimit");       // 0: the real limit
    QTest::addColumn<QString>("answerError"); // the error answered at once, or none

    auto utf16 = [](const std::string &text) {
        const auto bytes = utf16::encodeLE(text);
        // The size is passed explicitly because UTF-16 text in plain Latin letters has a zero in
        // every second byte, and a length found by searching for a zero would stop after the first
        // letter.
        return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    };
    // Opening and closing brackets balance, so the line is well-formed JSON and just its depth is
    // out of the ordinary. The service answers with an error and does not drop the line silently.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    QTest::newRow("nested 100,000 deep")
        << utf16(R"({"reqId":"deep","type":"procedure","procedure":"get_token","data":)" + deep + "}\r\n")
        << false << 0 << "nested deeper than";
    // About 100,000 characters against a limit of 65,536. The line is discarded without an answer,
    // hence the empty error text.
    QTest::newRow("a line past the limit")
        << utf16(R"({"reqId":"long","data":")" + std::string(100000, 'x') + "\"}\r\n") << false << 65536
        << "";
    // The line has 60,053 characters including its ending, which is below 65,536, but takes
    // 120,106 bytes in UTF-16. Its being read shows that the limit does not count bytes. The error
    // comes from the made-up procedure name.
    QTest::newRow("a line just within the limit is read")
        << utf16(R"({"reqId":"long","type":"procedure","procedure":"x)" + std::string(60000, 'y') + "\"}\r\n")
        << false << 65536 << "Unknown procedure";
    // Forty million letters make about 80 MB in UTF-16, sent with the limit left as it is.
    QTest::newRow("a 40 MB line against the real limit")
        << utf16(R"({"reqId":"huge","data":")" + std::string(40'000'000, 'x') + "\"}\r\n") << false << 0
        << "";
    // Three bytes are one whole UTF-16 unit and half of the next, with no line ending. The
    // explicit length is needed because the literal contains a zero byte.
    QTest::newRow("an odd byte count, then gone") << QByteArray("{\0\"", 3) << true << 0 << "";
}

void SimLinkTest::hostileLinesLeaveTheServiceUp()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, leaves);
    QFETCH(int, lineLimit);
    QFETCH(QString, answerError);
    // The limit is set before the service starts, so it applies from the first byte received. A
    // row with 0 leaves the real limit alone.
    if (lineLimit > 0)
        RPCTransportWindows::overrideMaxLineLengthForTests(static_cast<std::size_t>(lineLimit));
    startService();

    RawClientPeer hostile;
    QVERIFY(hostile.open(Pipe::tx));
    QVERIFY(hostile.open(Pipe::rx));
    // The bytes go out as they are and not through writeLine(), because the rows bring their own
    // line endings and one of them deliberately has none.
    hostile.write(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // Large lines take a while to drain. Waiting also ensures that the client in the last row
    // leaves after its bytes were written, not before.
    QVERIFY(hostile.waitForWritten(30000));
    if (leaves) {
        hostile.leave();
    } else {
        // The link stays up: the same client's next request is answered, after the answer
        // to the hostile line if it has one.
        hostile.writeLine(requestLine("probe"));
        // The probe was sent last, so once its answer is the latest one, an answer to the first
        // line must already be in the list. The long timeout leaves room for the largest line.
        QVERIFY(QTest::qWaitFor(
            [&] { return !answeredIds(hostile).empty() && answeredIds(hostile).back() == "probe"; }, 30000));
        const auto ids = answeredIds(hostile);
        if (answerError.isEmpty()) {
            // A discarded line leaves no trace among the answers: the probe's is the only one.
            QCOMPARE(ids, std::vector<std::string>{"probe"});
        } else {
            // The rejected line gets exactly one answer of its own, ahead of the probe's. It
            // carries the class "generic" and the reason as text in the "error" field of its data.
            QCOMPARE(ids.size(), std::size_t(2));
            const Json answer = Json::parse(hostile.lines().front());
            QCOMPARE(answer.value("errorClass", ""), std::string("generic"));
            QVERIFY2(QString::fromStdString(answer["data"].value("error", "")).contains(answerError),
                     answer.dump().c_str());
        }
        hostile.leave();
    }
    // Both branches end with the client gone, and the service must then accept an ordinary one.
    verifyNextClientIsServed();
}

QUELVANE_TEST_GUILESS_MAIN(SimLinkTest)
#include "tst_sim_link.moc"
