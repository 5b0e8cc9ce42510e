#pragma once

#include <QTemporaryDir>
#include <sys/types.h>

// Both pipes hosted by a process that runs as another user (only root can make one): it binds
// and listens on the two sockets in a pipe directory of its own, which QUELVANE_PIPE_DIR names
// from then on, and never serves anyone. A test's checks in the constructor fail the test when
// the host cannot be made.
class ForeignHost {
public:
    static constexpr uid_t kUid = 65534;

    ForeignHost();
    ~ForeignHost();
    ForeignHost(const ForeignHost &) = delete;
    ForeignHost &operator=(const ForeignHost &) = delete;

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/qvt-foreign-XXXXXX")};
    pid_t m_pid = -1;
    int m_hold[2] = {-1, -1};
};
