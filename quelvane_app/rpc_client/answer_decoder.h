#pragma once

#include "quelvane_shared/rpc_common.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <optional>

class QThreadPool;

// Turns the data of a long answer (a log of tens of thousands of entries) into its records on
// one long-lived thread of its own, so that the window keeps turning meanwhile; the data's tree
// is freed on that thread too. Records a screen no longer needs are freed there as well, after
// which the memory they took goes back to the system instead of staying with the allocator.
namespace answer_decoder {

QThreadPool &pool();
// Gives memory the allocator holds free back to the system. It holds the allocator's locks
// while it works, so it runs when the window has just let go of a large list, not while one loads.
void releaseFreeMemory();

// Frees `records` on the decoding thread, then gives the free memory back to the system.
template <typename T> void dispose(T records)
{
    auto held = std::make_shared<T>(std::move(records));
    pool().start([held]() mutable {
        held.reset();
        releaseFreeMemory();
    });
}

// `Response::fromJson(data)` on the decoding thread; what it throws is thrown here.
template <typename Response> QCoro::Task<Response> decode(Json data)
{
    struct Decoded {
        std::optional<Response> response;
        std::exception_ptr failure;
    };
    // Shared, so that taking the result from the future copies no record.
    auto future = QtConcurrent::run(&pool(), [data = std::move(data)]() mutable {
        auto decoded = std::make_shared<Decoded>();
        try {
            decoded->response = Response::fromJson(data);
            decoded->response->dropData();
        } catch (...) {
            decoded->failure = std::current_exception();
        }
        data = Json();
        releaseFreeMemory();
        return decoded;
    });
    std::shared_ptr<Decoded> decoded = co_await future;
    if (decoded->failure)
        std::rethrow_exception(decoded->failure);
    co_return std::move(*decoded->response);
}

} // namespace answer_decoder
