#pragma once

#include <atomic>
#include <chrono>
#include <memory>

// Keeps the read worker from flooding the user-interface thread without taxing answers.
// A chunk goes at once while the user-interface thread keeps up: it has at most one
// earlier chunk still to handle (an idle or keeping-up thread is never made to wait). While it is
// behind, a burst of chunks still goes at once, then at most one every 10 ms; the worker
// keeps reading meanwhile and merges what arrives into the next chunk, so nothing waits
// in the pipe.
class ReadPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFreeOnTheirWay = 2; // chunks on their way that do not count as behind
    static constexpr int kBurst = 16;
    static constexpr std::chrono::milliseconds kInterval{10}; // at most 100 chunks a second

    explicit ReadPacer(Clock::time_point now = Clock::now());

    bool mayPost(Clock::time_point now);
    // Records a chunk handed over now; the receipt travels with it and is let go once the
    // user-interface thread is done with it.
    std::shared_ptr<void> posted(Clock::time_point now);
    // How long until mayPost may turn true without the user-interface thread catching up.
    Clock::duration untilNextToken(Clock::time_point now);

private:
    void refill(Clock::time_point now);

    std::shared_ptr<std::atomic<int>> m_unhandled = std::make_shared<std::atomic<int>>(0);
    double m_tokens = kBurst;
    Clock::time_point m_refilled;
};
