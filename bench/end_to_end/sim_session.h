#pragma once

#include "tests/sim/sim_launcher.h"
#include "tests/support/private_pipe_dir.h"

#include <QStringList>
#include <QTemporaryDir>

// quelvaned-sim on a private pipe directory with a generated network of `nodes` nodes, and
// the client linked to it and signed in with a demo token.
class SimSession {
public:
    explicit SimSession(int nodes, const QStringList &extraArguments = {});
    ~SimSession();
    bool ok() const { return m_ok; }

private:
    PrivatePipeDir m_pipes;
    QTemporaryDir m_state;
    SimLauncher m_sim;
    bool m_ok = false;
};
