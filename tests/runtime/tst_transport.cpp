#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>

#include "quelvane_config/config.h"
#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/rpc_desktop_windows.h"
#include "quelvane_runtime/rpc_transport_errors.h"
#include "quelvane_runtime/utf16_codec.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/raw_pipe_peer.h"
#include "tests/support/sync_await.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

// A client transport that records what reaches its receivers.
struct Client {
    std::shared_ptr<RPCTransportWindows> transport = RPCTransportWindows::create();
    std::vector<std::string> lines;
    int disconnects = 0;

    Client()
    {
        transport->onReceive([this](const std::string &line) { lines.push_back(line); });
        transport->onDisconnectFromServer([this] { ++disconnects; });
    }
    bool start()
    {
        try {
            syncAwait(transport->start());
            return true;
        } catch (const RPCTransportConnectError &) {
            return false;
        }
    }
    bool waitForLines(std::size_t n) { return QTest::qWaitFor([&] { return lines.size() >= n; }, 5000); }
};

Bytes slice(const Bytes &b, std::size_t from, std::size_t to) { return Bytes(b.begin() + from, b.begin() + to); }

}  // namespace

class TransportTest : public QObject {
    Q_OBJECT

private slots:
    void splitter_data();
    void splitter();
    void decoder_data();
    void decoder();

    void longLineArrivesWhole();
    void twoLinesInOneRead();
    void splitReadsKeepTextIntact_data();
    void splitReadsKeepTextIntact();
    void sendsArriveInOrder();
    void startFailsAtOnceWithoutService();
    void peerDeathEndsLinkOnce();
    void stopEndsWithoutCallbackAndTwiceIsHarmless();
    void pipesAreOwnerOnly();
};

void TransportTest::splitter_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("pending");
    QTest::newRow("crlf") << QStringList{"a\r\nb\r\n"} << QStringList{"a", "b"} << "";
    QTest::newRow("lf and lone cr") << QStringList{"a\nb\rc\r\n"} << QStringList{"a", "b", "c"} << "";
    QTest::newRow("crlf split across chunks") << QStringList{"a\r", "\nb\r\n"} << QStringList{"a", "b"} << "";
    QTest::newRow("cr at end then text") << QStringList{"a\r", "b\n"} << QStringList{"a", "b"} << "";
    QTest::newRow("empty line kept") << QStringList{"a\r\n\r\nb\r\n"} << QStringList{"a", "", "b"} << "";
    QTest::newRow("line across chunks") << QStringList{"{\"x\":", "1}\r", "\n"} << QStringList{"{\"x\":1}"} << "";
    QTest::newRow("tail waits") << QStringList{"a\r\nbc"} << QStringList{"a"} << "bc";
}

void TransportTest::splitter()
{
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, lines);
    QFETCH(QString, pending);
    LineSplitter splitter;
    QStringList got;
    for (const auto &chunk : chunks) {
        for (const auto &line : splitter.feed(chunk.toStdString()))
            got << QString::fromStdString(line);
    }
    QCOMPARE(got, lines);
    QCOMPARE(QString::fromStdString(splitter.pending()), pending);
}

void TransportTest::decoder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cut");
    const QString withEmoji = QStringLiteral("ok \U0001F600 end");  // the emoji is a surrogate pair
    QTest::newRow("inside a code unit") << QStringLiteral("héllo") << 3;
    QTest::newRow("between surrogates") << withEmoji << 8;
    QTest::newRow("inside the low surrogate") << withEmoji << 9;
    QTest::newRow("inside the high surrogate") << withEmoji << 7;
    QTest::newRow("no cut") << withEmoji << 0;
}

void TransportTest::decoder()
{
    QFETCH(QString, text);
    QFETCH(int, cut);
    const Bytes bytes = utf16::encodeLE(text.toStdString());
    utf16::StreamDecoder decoder;
    std::string out = decoder.decode(bytes.data(), cut);
    out += decoder.decode(bytes.data() + cut, bytes.size() - cut);
    QCOMPARE(QString::fromStdString(out), text);
    QVERIFY(!decoder.hasPending());
}

void TransportTest::longLineArrivesWhole()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    const std::string big = "{\"data\":\"" + std::string(5000, 'x') + "\"}";
    peer.writeText(big + "\r\n");
    QVERIFY(client.waitForLines(1));
    QCOMPARE(client.lines.size(), std::size_t(1));
    QCOMPARE(client.lines[0], big);
}

void TransportTest::twoLinesInOneRead()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    peer.writeText("first\r\nsecond\r\n");
    QVERIFY(client.waitForLines(2));
    QCOMPARE(client.lines, (std::vector<std::string>{"first", "second"}));
}

void TransportTest::splitReadsKeepTextIntact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cut");
    // "ab\r\n" then "c\r\n": cutting after byte 6 leaves the LF of the first terminator for the next read.
    QTest::newRow("crlf split") << QStringLiteral("ab\r\nc\r\n") << 6;
    QTest::newRow("surrogate pair split") << QStringLiteral("x\U0001F600y\r\n") << 4;
    QTest::newRow("odd byte split") << QStringLiteral("éé\r\n") << 3;
}

void TransportTest::splitReadsKeepTextIntact()
{
    QFETCH(QString, text);
    QFETCH(int, cut);
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    const Bytes bytes = utf16::encodeLE(text.toStdString());
    peer.write(slice(bytes, 0, cut));
    QTest::qWait(60);  // let the client's read return the first part on its own
    peer.write(slice(bytes, cut, bytes.size()));

    const auto expected = text.split(QRegularExpression("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(client.waitForLines(expected.size()));
    QTest::qWait(30);
    QStringList got;
    for (const auto &line : client.lines)
        got << QString::fromStdString(line);
    QCOMPARE(got, expected);
}

void TransportTest::sendsArriveInOrder()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        const std::string line = "{\"n\":" + std::to_string(i) + ",\"text\":\"zażółć\"}";
        client.transport->send(line);
        expected += line + "\r\n";
    }
    QVERIFY(peer.waitForReceived(100));
    QCOMPARE(peer.received(), expected);
}

void TransportTest::startFailsAtOnceWithoutService()
{
    PrivatePipeDir dir;
    Client client;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!client.start());
    QVERIFY(timer.elapsed() < 2000);
    // Each worker that failed to open its pipe reports it once.
    QTest::qWait(20);
    QCOMPARE(client.disconnects, 2);
    client.transport->send("dropped");  // no sending worker: logged and dropped, no crash
}

void TransportTest::peerDeathEndsLinkOnce()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    QVERIFY(client.transport->isReady());
    peer.close();
    QVERIFY(QTest::qWaitFor([&] { return client.disconnects > 0; }, 5000));
    QTest::qWait(50);
    QCOMPARE(client.disconnects, 1);
    QVERIFY(!client.transport->isReady());
}

void TransportTest::stopEndsWithoutCallbackAndTwiceIsHarmless()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    syncAwait(client.transport->stop());
    QVERIFY(QTest::qWaitFor([&] { return !client.transport->isReady(); }, 5000));
    syncAwait(client.transport->stop());
    QTest::qWait(50);
    QCOMPARE(client.disconnects, 0);
    peer.writeText("late\r\n");
    QTest::qWait(50);
    QVERIFY(client.lines.empty());
}

void TransportTest::pipesAreOwnerOnly()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    struct stat st{};
    QCOMPARE(::stat(pipe_platform::socketPath(Config::txPipeName()).c_str(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(::stat(pipe_platform::pipeDirectory().c_str(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
}

QTEST_GUILESS_MAIN(TransportTest)
#include "tst_transport.moc"
