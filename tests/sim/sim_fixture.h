#pragma once

#include "quelvaned_sim/quelvaned_sim.h"
#include "tests/sim/sim_test_client.h"
#include "tests/support/private_pipe_dir.h"

#include <QTemporaryDir>
#include <memory>

// The stand-in service running in the test's own process on a private pipe directory and
// a private state directory, with short delays, and a client linked to it.
class SimFixture {
public:
    // Delays short enough for tests, long enough that statuses arrive one by one.
    static SimOptions fastOptions(const QString &stateDir);

    explicit SimFixture(SimOptions options);
    SimFixture() : SimFixture(fastOptions({})) {}
    ~SimFixture();

    // Starts the service (if needed) and links the client; false when either fails.
    bool up();
    // Stops the service object and starts a new one on the same state directory.
    bool restartService();

    QuelvanedSim &sim() { return *m_sim; }
    SimTestClient &client() { return m_client; }
    QString stateDir() const { return m_stateDir.path(); }

private:
    PrivatePipeDir m_pipes;
    QTemporaryDir m_stateDir;
    SimOptions m_options;
    std::unique_ptr<QuelvanedSim> m_sim;
    SimTestClient m_client;
};
