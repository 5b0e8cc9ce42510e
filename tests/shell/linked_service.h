#pragma once

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"

// The client linked to a scripted service on a private pipe directory, for tests of the holders
// and screens that ask the service something. The link ends with the object.
struct LinkedService {
    PrivatePipeDir dir;
    FakeService service;
    LinkedService()
    {
        service.listen();
        syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
        service.waitForClient();
    }
    ~LinkedService() { RPCClient::instance().reset(); }
};
