#pragma once

#include "quelvane_runtime/main_thread.h"
#include "quelvane_runtime/rpc_desktop_windows.h"

#include <QCoro/QCoroTask>
#include <memory>

// A transport of `role` whose start runs on its own (a failed start is dropped: the tests read
// what the workers logged or whether the link came up), receiving and losing nothing of note.
inline std::shared_ptr<RPCTransportWindows>
startedTransport(RPCTransportWindows::Role role, RPCTransportWindows::Poster poster = postToMainThread)
{
    auto transport = RPCTransportWindows::create(role, std::move(poster));
    transport->onReceive([](const std::string &) {});
    transport->onDisconnectFromServer([] {});
    [](std::shared_ptr<RPCTransportWindows> t) -> QCoro::Task<void> {
        try {
            co_await t->start();
        } catch (...) {
        }
    }(transport);
    return transport;
}
