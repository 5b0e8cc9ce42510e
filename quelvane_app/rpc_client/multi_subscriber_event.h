#pragma once

#include <functional>
#include <vector>

// An ordered list of handlers; broadcasting calls each in subscription order.
template<typename Args>
class MultiSubscriberEvent {
public:
    using Handler = std::function<void(const Args *)>;

    void subscribe(Handler handler) { m_handlers.push_back(std::move(handler)); }
    void unsubscribeAll() { m_handlers.clear(); }
    std::size_t subscriberCount() const { return m_handlers.size(); }

    void broadcast(const Args &args) const
    {
        const auto handlers = m_handlers;  // a handler may subscribe or reset
        for (const auto &handler : handlers)
            handler(&args);
    }

private:
    std::vector<Handler> m_handlers;
};
