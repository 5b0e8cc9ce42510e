/*
 * Caches the printed lines of filter sets under a key made from their JSON. lines() creates an
 * entry, and its print run leaves either lines or a failure there, while find(), isPending() and
 * hasFailed() only look at what is cached and never start a request.
 */
#include "quelvane_app/providers/destination_filter_texts.h"

#include "quelvane_app/rpc_client/rpc_client.h"

// The order of the filters is part of the key, so the same two filters swapped make a second
// entry.
std::string DestinationFilterTexts::keyOf(const Filters &filters)
{
    Json list = Json::array();
    for (const auto &filter : filters)
        list.push_back(filter.toJson());
    return list.dump();
}

std::optional<std::vector<std::string>> DestinationFilterTexts::find(const Filters &filters) const
{
    const auto it = m_entries.find(keyOf(filters));
    return it == m_entries.end() ? std::nullopt : it->second->lines;
}

bool DestinationFilterTexts::isPending(const Filters &filters) const
{
    const auto it = m_entries.find(keyOf(filters));
    return it != m_entries.end() && it->second->print.isRunning();
}

bool DestinationFilterTexts::hasFailed(const Filters &filters) const
{
    const auto it = m_entries.find(keyOf(filters));
    return it != m_entries.end() && it->second->failure;
}

QCoro::Task<std::vector<std::string>> DestinationFilterTexts::lines(Filters filters)
{
    auto &slot = m_entries[keyOf(filters)];
    if (!slot)
        slot = std::make_shared<Entry>();
    // The entry outlives a clear() that comes while it is printed.
    const std::shared_ptr<Entry> entry = slot;
    // Copies: a task's co_return moves from whatever lvalue it is given.
    if (entry->lines) {
        std::vector<std::string> known = *entry->lines;
        co_return known;
    }
    // A remembered failure is thrown again without a new request, until forgetFailures() drops the
    // entry.
    if (entry->failure)
        std::rethrow_exception(entry->failure);
    // Named: GCC 12 copies a temporary argument into the coroutine bitwise and may destroy it twice.
    SingleFlight::Work work = [this, entry, filters](SingleFlight::Ticket) { return print(entry, filters); };
    co_await entry->print.run(std::move(work));
    // Callers that joined a running print read the same entry; value() throws if the run ended
    // without lines.
    std::vector<std::string> printed = entry->lines.value();
    co_return printed;
}

QCoro::Task<void> DestinationFilterTexts::print(std::shared_ptr<Entry> entry, Filters filters)
{
    try {
        entry->lines = co_await RPCClient::instance().serialiseDestinationFilters(filters);
    } catch (...) {
        // Kept for later callers, then rethrown for those waiting now.
        entry->failure = std::current_exception();
        throw;
    }
}

void DestinationFilterTexts::forgetFailures()
{
    std::erase_if(m_entries, [](const auto &item) { return item.second->failure != nullptr; });
}
