/*
 * Forks a child that changes to another user, listens on both sockets and then sleeps. Two pipes
 * tie it to the parent: one byte on the first reports that both sockets are listening, and closing
 * the second lets the child go.
 */
#include "tests/support/foreign_pipe_host.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/pipe_platform.h"

#include <QTest>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

ForeignHost::ForeignHost()
{
    // Its own pipe directory, where the other user may create its sockets.
    QVERIFY(m_dir.isValid());
    const QByteArray dir = m_dir.path().toLocal8Bit();
    QVERIFY(::chown(dir.constData(), kUid, kUid) == 0);
    qputenv("QUELVANE_PIPE_DIR", dir);
    sockaddr_un addrs[2]{};
    // Worked out before the fork, so that the child needs nothing but system calls.
    const std::string paths[2] = {pipe_platform::socketPath(Config::txPipeName()),
                                  pipe_platform::socketPath(Config::rxPipeName())};
    for (int i = 0; i < 2; ++i) {
        addrs[i].sun_family = AF_UNIX;
        std::strncpy(addrs[i].sun_path, paths[i].c_str(), sizeof addrs[i].sun_path - 1);
    }
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    QVERIFY(::pipe(m_hold) == 0);
    m_pid = ::fork();
    if (m_pid == 0) {
        // A fork of a threaded process: plain system calls only.
        ::dup2(ready[1], 3);
        ::dup2(m_hold[0], 4);
        ::close_range(5, ~0u, 0);
        // The group goes first, since after setuid the process may no longer change it.
        if (::setgid(kUid) != 0 || ::setuid(kUid) != 0)
            ::_exit(1);
        for (const auto &addr : addrs) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0 ||
                ::listen(fd, 4) != 0)
                ::_exit(1);
        }
        [[maybe_unused]] auto w = ::write(3, "r", 1);
        char c;
        [[maybe_unused]] auto r = ::read(4, &c, 1); // until the test is done
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(m_hold[0]);
    char c = 0;
    // A child that fails exits without writing, so this read returns 0 and the check fails.
    QVERIFY(::read(ready[0], &c, 1) == 1);
    ::close(ready[0]);
}

ForeignHost::~ForeignHost()
{
    ::close(m_hold[1]);
    // The closed pipe ends the child's read, so this wait finishes.
    if (m_pid > 0)
        ::waitpid(m_pid, nullptr, 0);
}
