/*
 * Starts the simulator on its own state directory, then links the process-wide client to it and
 * sets a token; ok() turns true only after these three steps succeed in that order.
 */
#include "bench/end_to_end/sim_session.h"

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/support/sync_await.h"

SimSession::SimSession(int nodes, const QStringList &extraArguments)
{
    logger().setStandardOutputEnabled(false);
    if (!m_sim.start(m_state.path(),
                     QStringList{"--quiet", "--nodes", QString::number(nodes)} + extraArguments))
        return;
    auto &client = RPCClient::instance();
    try {
        syncAwait(client.start(getRPCTransportCurrentPlatform()));
        syncAwait(client.setToken("qvu-demo-alice-4f1c2a7e"));
        m_ok = true;
    } catch (const std::exception &e) {
        logger().error(std::string("Cannot link to quelvaned-sim: ") + e.what());
    }
}

SimSession::~SimSession()
{
    // The client is shared by the whole process and is reset while the simulator still runs.
    RPCClient::instance().reset();
    m_sim.stop();
}
