#pragma once

#include "quelvane_runtime/free_memory.h"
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
// Frees `records` on the decoding thread, then gives the free memory back to the system.
template <typename T> void dispose(T records)
{
    auto held = std::make_shared<T>(std::move(records));
    pool().start([held]() mutable {
        held.reset();
        returnFreeMemoryToSystem();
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
        returnFreeMemoryToSystem();
        return decoded;
    });
    std::shared_ptr<Decoded> decoded = co_await future;
    if (decoded->failure)
        std::rethrow_exception(decoded->failure);
    co_return std::move(*decoded->response);
}

} // namespace answer_decoder
