/*
 * Checks the pipe transport from both ends against raw peers, and tests the line splitter, UTF-16
 * decoder, hosting lock and read pacer on their own. A client-side link test typically builds a
 * PrivatePipeDir first, then a peer that hosts the pipes, then a Client whose callbacks collect
 * lines and disconnects. The two host-side tests prepare the pipe names themselves and open a raw
 * client instead. The callbacks fill plain members without a lock, so the tests run the event loop
 * until the expected result is there. Where something must happen once or not at all, a further
 * short wait lets a surplus event show up.
 */
#include "quelvane_config/config.h"
#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/pipe_worker_pacer.h"
#include "quelvane_runtime/rpc_desktop_windows.h"
#include "quelvane_runtime/rpc_transport_errors.h"
#include "quelvane_runtime/utf16_codec.h"
#include "tests/support/foreign_pipe_host.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/raw_client_peer.h"
#include "tests/support/raw_pipe_peer.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Bytes = std::vector<std::uint8_t>;
// Lets a reason be a column of a QTest data table, which stores its cells by metatype.
Q_DECLARE_METATYPE(RPCTransportConnectError::Reason)

namespace {

// A client transport that records what reaches its receivers.
struct Client {
    std::shared_ptr<RPCTransportWindows> transport = RPCTransportWindows::create();
    std::vector<std::string> lines;
    int disconnects = 0;

    Client()
    {
        // Both callbacks capture this, so a Client must stay where it was built: a copy would
        // share the transport, but its lines would still go to the original.
        transport->onReceive([this](const std::string &line) { lines.push_back(line); });
        transport->onDisconnectFromServer([this] { ++disconnects; });
    }
    bool start()
    {
        try {
            syncAwait(transport->start());
            return true;
        } catch (const RPCTransportConnectError &e) {
            // Kept so that a test can look at the reason after start() returned false; an
            // exception of another type passes through and fails the test.
            error = e;
            return false;
        }
    }
    std::optional<RPCTransportConnectError> error;
    bool waitForLines(std::size_t n)
    {
        // Returns as soon as n lines are there and does not notice extra ones, so callers compare
        // the whole list afterwards.
        return QTest::qWaitFor([&] { return lines.size() >= n; }, 5000);
    }
};

Bytes slice(const Bytes &b, std::size_t from, std::size_t to)
{
    // Half-open range: from 0 to 6 copies bytes 0 to 5. The caller keeps from <= to <= b.size(),
    // as nothing is checked here.
    return Bytes(b.begin() + from, b.begin() + to);
}

// A socket file bound and left behind, as by a host that died.
void leaveStaleSocket(const std::string &path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The address was zeroed and the last byte is left alone, so the path stays null-terminated.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() creates the socket file and close() does not remove it. With no listen() and no open
    // socket behind it, the path exists but nobody answers there.
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ::close(fd);
}

} // namespace

// Levels of the read worker's "Read error" lines while it lives; the worker logs from its thread.
class ReadEndLevels {
public:
    ReadEndLevels()
    {
        m_sink = logger().addEventSink([this](const LogEvent &event) {
            // Picks the worker's lines by the start of their text, so rewording that log message
            // leaves the list empty and fails the tests that compare levels.
            if (event.message.starts_with("pipeRX Read error")) {
                std::lock_guard lock(m_mutex);
                m_levels.push_back(event.level);
            }
        });
    }
    // The sink captures this, so it is removed before the mutex and the list it writes to are
    // destroyed.
    ~ReadEndLevels() { logger().removeEventSink(m_sink); }
    std::vector<LogLevel> seen() const
    {
        // Hands out a copy made under the lock, so the caller can compare it while the worker may
        // still be logging.
        std::lock_guard lock(m_mutex);
        return m_levels;
    }

private:
    int m_sink = 0;
    mutable std::mutex m_mutex;
    std::vector<LogLevel> m_levels;
};

// QTest runs the private slots as tests; a slot ending in _data is not run as a test but fills the
// table for the slot of the same name. Since Q_OBJECT stands in a .cpp file, the .moc include at
// the end is needed.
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

    void connectFailuresSayWhy_data();
    void connectFailuresSayWhy();
    void hostingIsToldByALockNotByConnecting();
    void clientDeliversWhatTheHostWritesAsTheLinkComesUp();
    void hostDeliversWhatTheClientWritesAsTheLinkComesUp();
    void hostEndsALinkWhoseOtherPipeHungUp();
    void readPacerHoldsBackOnlyAThreadThatIsBehind();
};

void TransportTest::splitter_data()
{
    // Fed one after another to the same splitter, so what it remembers between chunks is part of
    // the test.
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<int>("limit"); // 0: the real limit
    QTest::addColumn<QStringList>("lines");
    // The text still waiting for its terminator after the last chunk.
    QTest::addColumn<QString>("pending");
    QTest::addColumn<int>("dropped");
    QTest::newRow("crlf") << QStringList{"a\r\nb\r\n"} << 0 << QStringList{"a", "b"} << "" << 0;
    QTest::newRow("lf and lone cr") << QStringList{"a\nb\rc\r\n"} << 0 << QStringList{"a", "b", "c"} << ""
                                    << 0;
    // The LF that opens the second chunk belongs to the CR before it; counted as a terminator of
    // its own it would put an empty line between a and b.
    QTest::newRow("crlf split across chunks")
        << QStringList{"a\r", "\nb\r\n"} << 0 << QStringList{"a", "b"} << "" << 0;
    // The reverse case: a CR at the end of a chunk ends the line by itself, and the b that follows
    // must not be swallowed as if it were the LF.
    QTest::newRow("cr at end then text")
        << QStringList{"a\r", "b\n"} << 0 << QStringList{"a", "b"} << "" << 0;
    QTest::newRow("empty line kept") << QStringList{"a\r\n\r\nb\r\n"} << 0 << QStringList{"a", "", "b"} << ""
                                     << 0;
    QTest::newRow("line across chunks")
        << QStringList{"{\"x\":", "1}\r", "\n"} << 0 << QStringList{"{\"x\":1}"} << "" << 0;
    QTest::newRow("tail waits") << QStringList{"a\r\nbc"} << 0 << QStringList{"a"} << "bc" << 0;
    // Eight characters at a limit of 8: the limit is inclusive and the terminator does not count
    // towards it.
    QTest::newRow("a line at the limit is kept")
        << QStringList{"12345678\r\n"} << 8 << QStringList{"12345678"} << "" << 0;
    // Nine characters are one too many, and the drop must not touch the lines before and after.
    QTest::newRow("a line past the limit is dropped, the next kept")
        << QStringList{"a\r\n123456789\r\nb\r\n"} << 8 << QStringList{"a", "b"} << "" << 1;
    // "1234" still fits, "56789" brings the line to 9 characters and over the limit. All that
    // follows up to the terminator belongs to the same line, so the count is 1 and not one per
    // chunk.
    QTest::newRow("the rest of a long line is dropped across chunks")
        << QStringList{"1234", "56789", "0123456789", "tail\r", "\nok\r\n"} << 8 << QStringList{"ok"} << ""
        << 1;
    // Twelve characters pass the limit before any terminator came. The line is counted at once and
    // pending() is empty, so an endless line cannot pile up in memory.
    QTest::newRow("a long line without its end yet holds nothing")
        << QStringList{"ok\r\n", "123456789012"} << 8 << QStringList{"ok"} << "" << 1;
}

void TransportTest::splitter()
{
    QFETCH(QStringList, chunks);
    QFETCH(int, limit);
    QFETCH(QStringList, lines);
    QFETCH(QString, pending);
    QFETCH(int, dropped);
    // The rows with a small limit reach the boundary with short strings; 0 selects the limit the
    // transport's constant sets.
    LineSplitter splitter(limit > 0 ? std::size_t(limit) : kMaxLineLength);
    QStringList got;
    for (const auto &chunk : chunks) {
        for (const auto &line : splitter.feed(chunk.toStdString()))
            got << QString::fromStdString(line);
    }
    QCOMPARE(got, lines);
    QCOMPARE(QString::fromStdString(splitter.pending()), pending);
    QCOMPARE(splitter.droppedLines(), std::size_t(dropped));
}

void TransportTest::decoder_data()
{
    QTest::addColumn<QString>("text");
    // A byte offset into the UTF-16LE form, two bytes to a code unit, not a character index.
    QTest::addColumn<int>("cut");
    const QString withEmoji = QStringLiteral("ok \U0001F600 end"); // the emoji is a surrogate pair
    // h takes bytes 0 and 1, é bytes 2 and 3, so a cut at 3 parts the two bytes of é.
    QTest::newRow("inside a code unit") << QStringLiteral("héllo") << 3;
    // "ok " fills bytes 0 to 5, the high surrogate 6 and 7, the low one 8 and 9. Cuts at 7, 8 and
    // 9 therefore fall inside the first, between the two and inside the second.
    QTest::newRow("between surrogates") << withEmoji << 8;
    QTest::newRow("inside the low surrogate") << withEmoji << 9;
    QTest::newRow("inside the high surrogate") << withEmoji << 7;
    // The first call gets zero bytes, which must neither yield text nor upset the second call.
    QTest::newRow("no cut") << withEmoji << 0;
}

void TransportTest::decoder()
{
    QFETCH(QString, text);
    QFETCH(int, cut);
    const Bytes bytes = utf16::encodeLE(text.toStdString());
    utf16::StreamDecoder decoder;
    std::string out = decoder.decode(bytes.data(), cut);
    // The same decoder goes on, as it has to join the half unit or lone surrogate kept from the
    // first call with these bytes.
    out += decoder.decode(bytes.data() + cut, bytes.size() - cut);
    QCOMPARE(QString::fromStdString(out), text);
    // Equal text is not enough: a leftover byte or surrogate would spoil whatever is decoded next.
    QVERIFY(!decoder.hasPending());
}

void TransportTest::longLineArrivesWhole()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    // 5011 characters, or 10022 bytes as UTF-16; however many reads that takes, one line must come
    // out.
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
    // x takes bytes 0 and 1, the high surrogate 2 and 3, so the first write ends before the low
    // surrogate.
    QTest::newRow("surrogate pair split") << QStringLiteral("x\U0001F600y\r\n") << 4;
    // Byte 3 is the second half of the second é, so the first write holds one and a half
    // characters.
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
    QTest::qWait(60); // let the client's read return the first part on its own
    peer.write(slice(bytes, cut, bytes.size()));

    // Skipping empty parts drops the piece after the last terminator. It would hide an empty line
    // inside the text too, so a row must not contain one.
    const auto expected = text.split(QRegularExpression("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(client.waitForLines(expected.size()));
    // Time for a surplus line to arrive, such as an empty one made from a stray LF.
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
        // Sent back to back without waiting, so the order rests on the transport's own queueing.
        // The line goes in without a terminator; the peer must see CRLF after it.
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
    // A missing service must be reported right away, not after a long wait for one to appear.
    QVERIFY(timer.elapsed() < 2000);
    // Each worker that failed to open its pipe reports it once.
    QTest::qWait(20);
    QCOMPARE(client.disconnects, 2);
    client.transport->send("dropped"); // no sending worker: logged and dropped, no crash
}

void TransportTest::peerDeathEndsLinkOnce()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    QVERIFY(client.transport->isReady());
    // Built once the link is up and before the close, so it sees just the read error that ends
    // this link.
    const ReadEndLevels levels;
    peer.close();
    QVERIFY(QTest::qWaitFor([&] { return client.disconnects > 0; }, 5000));
    // Both pipes end when the peer closes; the wait gives the second one time to report wrongly.
    QTest::qWait(50);
    QCOMPARE(client.disconnects, 1);
    QVERIFY(!client.transport->isReady());
    // The service going away is worth an error line.
    QCOMPARE(levels.seen(), std::vector<LogLevel>{LogLevel::error});
}

void TransportTest::stopEndsWithoutCallbackAndTwiceIsHarmless()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    Client client;
    QVERIFY(client.start());
    QVERIFY(peer.waitForClient());
    const ReadEndLevels levels;
    syncAwait(client.transport->stop());
    QVERIFY(QTest::qWaitFor([&] { return !client.transport->isReady(); }, 5000));
    syncAwait(client.transport->stop());
    QTest::qWait(50);
    QCOMPARE(client.disconnects, 0);
    // Our own close ends the read as a debug line: nothing went wrong.
    QVERIFY(QTest::qWaitFor([&] { return !levels.seen().empty(); }, 2000));
    QCOMPARE(levels.seen(), std::vector<LogLevel>{LogLevel::debug});
    // A line written after the stop must not reach the receiver any more.
    peer.writeText("late\r\n");
    QTest::qWait(50);
    QVERIFY(client.lines.empty());
}

void TransportTest::pipesAreOwnerOnly()
{
    PrivatePipeDir dir;
    RawPipePeer peer;
    struct stat st {};
    QCOMPARE(::stat(pipe_platform::socketPath(Config::txPipeName()).c_str(), &st), 0);
    // Only the permission bits are compared; st_mode also holds the file type.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(::stat(pipe_platform::pipeDirectory().c_str(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0700);
}

void TransportTest::connectFailuresSayWhy_data()
{
    using Reason = RPCTransportConnectError::Reason;
    QTest::addColumn<QString>("situation");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<quint32>("errorNumber");
    QTest::addColumn<qint64>("peerUid"); // -1: none
    QTest::newRow("nobody hosts the pipes")
        << "none" << Reason::noService << quint32(pipe_platform::ERROR_FILE_NOT_FOUND) << qint64(-1);
    QTest::newRow("the socket files of a dead host")
        << "stale" << Reason::noService << quint32(pipe_platform::ERROR_FILE_NOT_FOUND) << qint64(-1);
    // A socket address on Linux holds a path of 108 bytes at most, and the directory name alone
    // adds 120. The system's errno is carried with SYSTEM_ERROR_BIT set, apart from the plain
    // ERROR_ codes.
    QTest::newRow("a pipe directory too long for a socket")
        << "long" << Reason::other << quint32(pipe_platform::SYSTEM_ERROR_BIT | ENAMETOOLONG) << qint64(-1);
    QTest::newRow("a host of another user")
        << "foreign" << Reason::refusedPeer << quint32(pipe_platform::ERROR_ACCESS_DENIED)
        << qint64(ForeignHost::kUid);
}

void TransportTest::connectFailuresSayWhy()
{
    QFETCH(QString, situation);
    QFETCH(RPCTransportConnectError::Reason, reason);
    QFETCH(quint32, errorNumber);
    QFETCH(qint64, peerUid);
    PrivatePipeDir dir;
    std::unique_ptr<ForeignHost> foreign;
    if (situation == "stale") {
        leaveStaleSocket(pipe_platform::socketPath(Config::txPipeName()));
        leaveStaleSocket(pipe_platform::socketPath(Config::rxPipeName()));
    } else if (situation == "long") {
        // Replaces the directory before the Client connects, as the path has to be too long by
        // then.
        qputenv("QUELVANE_PIPE_DIR", (dir.path() + "/" + QString(120, 'd')).toLocal8Bit());
    } else if (situation == "foreign") {
        if (::geteuid() != 0)
            QSKIP("only root can run a host as another user");
        foreign = std::make_unique<ForeignHost>();
        // A check that fails inside the ForeignHost constructor cannot return from this function,
        // so the failure is looked up here.
        if (QTest::currentTestFailed())
            return;
    }
    Client client;
    QVERIFY(!client.start());
    QVERIFY(client.error);
    QCOMPARE(client.error->reason, reason);
    QCOMPARE(client.error->errorNumber, errorNumber);
    QCOMPARE(client.error->peerUid ? qint64(*client.error->peerUid) : qint64(-1), peerUid);
}

void TransportTest::hostingIsToldByALockNotByConnecting()
{
    namespace pp = pipe_platform;
    PrivatePipeDir dir;
    const auto name = Config::txPipeName();
    const auto path = pp::socketPath(name);
    QVERIFY(!pp::isPipeHosted(name));
    leaveStaleSocket(path);
    QVERIFY(!pp::isPipeHosted(name)); // a socket file alone is no host

    // Another process hosting holds the lock: nobody else may host the pipe.
    const int lock = ::open(pp::hostingLockPath(name).c_str(), O_RDWR | O_CREAT, 0600);
    QVERIFY(lock >= 0);
    // A flock belongs to the open file description, so this separate open() conflicts with the
    // platform code's own even within one process and can play the other host. Closing the
    // descriptor releases it.
    QCOMPARE(::flock(lock, LOCK_EX), 0);
    QVERIFY(pp::isPipeHosted(name));
    QVERIFY(!pp::prepareNamedPipe(name));
    ::close(lock);

    // Once the lock is ours, the dead host's socket file gives way to ours.
    QVERIFY(pp::prepareNamedPipe(name));
    QVERIFY(pp::isPipeHosted(name));
    const auto instance = pp::createNamedPipe(name);
    std::atomic<bool> connected = false;
    // Runs on its own thread because connectNamedPipe() blocks until a client opens the pipe,
    // which happens further down.
    std::thread waiter([&] { connected = pp::connectNamedPipe(instance); });
    for (int i = 0; i < 3; ++i)
        QVERIFY(pp::isPipeHosted(name));
    QTest::qWait(100);
    // Had isPipeHosted() found its answer by connecting, the waiter would have taken that for a
    // client and returned by now.
    QVERIFY2(!connected, "asking whether the pipe is hosted opened it");
    const auto client = pp::createFile(name);
    QVERIFY(client >= 1);
    QVERIFY(QTest::qWaitFor([&] { return connected.load(); }, 5000));
    waiter.join();
    for (auto handle : {client, instance})
        pp::closeHandle(handle);

    pp::releaseNamedPipe(name);
    // Releasing must undo both marks of a host: the lock and the socket file.
    QVERIFY(!pp::isPipeHosted(name));
    QVERIFY(!QFile::exists(QString::fromStdString(path)));
}

void TransportTest::clientDeliversWhatTheHostWritesAsTheLinkComesUp()
{
    PrivatePipeDir dir;
    // The greeting is given at construction, so it can be written while start() is still running;
    // a line that early must not be lost.
    RawPipePeer peer("hello\r\n");
    Client client;
    QVERIFY(client.start());
    QVERIFY(client.waitForLines(1));
    QCOMPARE(client.lines, std::vector<std::string>{"hello"});
}

void TransportTest::hostDeliversWhatTheClientWritesAsTheLinkComesUp()
{
    PrivatePipeDir dir;
    QVERIFY(pipe_platform::prepareNamedPipe(Config::txPipeName()));
    QVERIFY(pipe_platform::prepareNamedPipe(Config::rxPipeName()));
    auto host = RPCTransportWindows::create(RPCTransportWindows::Role::host);
    bool ready = false;
    std::vector<std::string> seen;
    host->onReady([&] { ready = true; });
    host->onReceive([&](const std::string &line) {
        // A line delivered ahead of onReady gets a prefix, so the comparison below fails on wrong
        // order as well as on wrong text.
        seen.push_back(ready ? line : "before ready: " + line);
        host->send("answer to " + line);
    });
    host->onDisconnectFromServer([] {});
    // The start is left running because its client is opened only below. The transport is passed
    // as a parameter, which the coroutine frame keeps alive; a capture would die with the
    // temporary lambda at the end of this statement.
    [](std::shared_ptr<RPCTransportWindows> t) -> QCoro::Task<void> { co_await t->start(); }(host);

    RawClientPeer client;
    // The pipes are named from the host's side: the client reads its answers from tx and writes
    // its lines to rx.
    QVERIFY(client.open(RawClientPeer::Pipe::tx));
    QVERIFY(client.open(RawClientPeer::Pipe::rx));
    client.writeLine("first");
    client.writeLine("second");
    QVERIFY(client.waitForLines(2));
    QCOMPARE(seen, (std::vector<std::string>{"first", "second"}));
    QCOMPARE(client.lines(), (std::vector<std::string>{"answer to first", "answer to second"}));
    // The transport is stopped before the names it was serving are released.
    syncAwait(host->stop());
    pipe_platform::releaseNamedPipe(Config::txPipeName());
    pipe_platform::releaseNamedPipe(Config::rxPipeName());
}

void TransportTest::hostEndsALinkWhoseOtherPipeHungUp()
{
    PrivatePipeDir dir;
    QVERIFY(pipe_platform::prepareNamedPipe(Config::txPipeName()));
    QVERIFY(pipe_platform::prepareNamedPipe(Config::rxPipeName()));
    auto host = RPCTransportWindows::create(RPCTransportWindows::Role::host);
    int disconnects = 0;
    host->onReceive([](const std::string &) {});
    host->onDisconnectFromServer([&] { ++disconnects; });
    [](std::shared_ptr<RPCTransportWindows> t) -> QCoro::Task<void> { co_await t->start(); }(host);

    RawClientPeer client;
    QVERIFY(client.open(RawClientPeer::Pipe::tx));
    QVERIFY(client.open(RawClientPeer::Pipe::rx));
    // The hang-up must hit a finished link, not one still being set up.
    QVERIFY(QTest::qWaitFor([&] { return host->isReady(); }, 5000));
    // The client stops listening but keeps its writing pipe open: no answer could reach it.
    client.close(RawClientPeer::Pipe::tx);
    QVERIFY(QTest::qWaitFor([&] { return disconnects > 0; }, 5000));
    QTest::qWait(20);
    QCOMPARE(disconnects, 1);
    pipe_platform::releaseNamedPipe(Config::txPipeName());
    pipe_platform::releaseNamedPipe(Config::rxPipeName());
}

void TransportTest::readPacerHoldsBackOnlyAThreadThatIsBehind()
{
    using namespace std::chrono_literals;
    // The pacer is handed the time with each call, so the test moves the clock by arithmetic and
    // needs no sleeping.
    const auto t0 = ReadPacer::Clock::now();
    {
        // A thread that keeps up (one chunk on its way at most) is never held back.
        ReadPacer pacer(t0);
        // The returned handle stands for a chunk on its way; letting go of it tells the pacer that
        // the chunk was handled.
        auto onItsWay = pacer.posted(t0);
        for (int i = 0; i < 1000; ++i) {
            QVERIFY(pacer.mayPost(t0));
            // The new handle exists before the assignment drops the old one, so at mayPost() there
            // is one chunk on its way. A thousand posts at the same instant show that such a
            // thread uses up no allowance.
            onItsWay = pacer.posted(t0); // the earlier one is handled as this one goes
        }
    }
    {
        // Behind: a burst goes at once, then one chunk per interval.
        ReadPacer pacer(t0);
        // Holding on to the handles plays a thread that handles nothing.
        std::vector<std::shared_ptr<void>> unhandled;
        // The first kFreeOnTheirWay chunks are free, the next kBurst use up the burst, all at t0
        // so that no time refills it.
        for (int i = 0; i < ReadPacer::kFreeOnTheirWay + ReadPacer::kBurst; ++i) {
            QVERIFY(pacer.mayPost(t0));
            unhandled.push_back(pacer.posted(t0));
        }
        QVERIFY(!pacer.mayPost(t0));
        QVERIFY(pacer.untilNextToken(t0) > 0ms);
        // Half an interval earns nothing; a whole one earns a single chunk, which the post below
        // spends, so the same instant is refused afterwards.
        QVERIFY(!pacer.mayPost(t0 + ReadPacer::kInterval / 2));
        QVERIFY(pacer.mayPost(t0 + ReadPacer::kInterval));
        unhandled.push_back(pacer.posted(t0 + ReadPacer::kInterval));
        QVERIFY(!pacer.mayPost(t0 + ReadPacer::kInterval));
        // Once the thread has caught up, the next chunk goes at once again.
        unhandled.clear();
        // The same instant was refused just above, so it is the released handles and not passing
        // time that let this chunk go.
        QVERIFY(pacer.mayPost(t0 + ReadPacer::kInterval));
    }
}

QUELVANE_TEST_GUILESS_MAIN(TransportTest)
#include "tst_transport.moc"
