/*
 * Runs the simulated service and one client inside the test process. The constructor fills an
 * empty state directory with a temporary one, and up() builds the service on first use and then
 * links the client. restartService() drops both and goes through up() again, so the new service
 * gets the same options.
 */
#include "tests/sim/sim_fixture.h"

#include <QTest>

SimOptions SimFixture::fastOptions(const QString &stateDir)
{
    SimOptions options;
    options.stateDir = stateDir;
    options.webPort = -1;
    options.timings.startDelay = std::chrono::milliseconds(40);
    options.timings.stopDelay = std::chrono::milliseconds(40);
    options.timings.reconnectDelay = std::chrono::milliseconds(150);
    options.timings.maxReconnectDelay = std::chrono::milliseconds(400);
    options.timings.restartDelay = std::chrono::milliseconds(10);
    options.timings.trafficSlice = std::chrono::milliseconds(50);
    return options;
}

SimFixture::SimFixture(SimOptions options) : m_options(std::move(options))
{
    if (m_options.stateDir.isEmpty())
        m_options.stateDir = m_stateDir.path();
}

SimFixture::~SimFixture()
{
    // The client goes first, so its link is closed while the service still exists.
    m_client.disconnect();
    m_sim.reset();
}

bool SimFixture::up()
{
    if (!m_sim) {
        m_sim = std::make_unique<QuelvanedSim>(m_options);
        m_sim->setCrashHandler([this] { m_sim->endLinks(); });
        m_sim->setQuitHandler([] {});
        QString error;
        if (!m_sim->start(&error)) {
            qWarning("quelvaned-sim did not start: %s", qPrintable(error));
            return false;
        }
    }
    return m_client.connect();
}

bool SimFixture::restartService()
{
    m_client.disconnect();
    m_sim.reset();
    return up();
}
