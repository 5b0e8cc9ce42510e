#pragma once

#include "quelvane_models/json_reader.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

struct RPCAnswer;

// What the client writes to the log about its link: each request, each answer and each event,
// secrets redacted and big values cut. A screen refreshes by asking the same questions every
// half minute and mostly hears the same answers; written in full every time, they made the
// daily file grow by tens of megabytes a day. So the first answer to a request, and any answer
// that differs from the last one to the same request, is written in full after its request,
// while an answer that is the same is written as one short line, "<procedure> answer unchanged,
// N bytes", and a run of them only once per report period, with the count of those in between.
// The request of such an exchange is written only if its answer turns out different or fails.
class LinkTrafficLog {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kQuietReportPeriod = std::chrono::minutes(5);
    // Requests remembered at most; requests that differ every time (a time range) would grow
    // the memory without end.
    static constexpr std::size_t kRemembered = 256;

    // A request on its way: what its answer is compared under, and its line if that was held.
    struct Exchange {
        std::string procedure;
        std::uint64_t key = 0;
        std::string heldRequestLine; // empty: written when sent
    };

    Exchange requestSent(const std::string &procedure, const Json &data);
    // `digest` is the answer's digestOf, when it was worked out already (away from the window's
    // thread, for an answer of megabytes).
    void answered(Exchange &exchange, const RPCAnswer &answer, bool signInAnswer,
                  std::optional<std::uint64_t> digest = std::nullopt);
    // What answers are compared by: equal for two answers whose logged texts would be equal.
    static std::uint64_t digestOf(const RPCAnswer &answer, bool signInAnswer);
    bool isCollapsing() const { return m_collapsing; }
    // No answer will come (deadline, lost link): the request is written if it was held.
    void failed(Exchange &exchange);
    void eventReceived(const Json &event);
    // The next answer to every request is written in full again (a new link).
    void forgetAnswers();

    // Off: every request and answer is written in full.
    void setCollapsing(bool on) { m_collapsing = on; }
    // Zero: every unchanged answer is written as its short line.
    void setQuietReportPeriod(Clock::duration period) { m_quietReportPeriod = period; }
    void setClock(std::function<Clock::time_point()> clock) { m_clock = std::move(clock); }

private:
    struct Memory {
        std::uint64_t answerDigest = 0;
        bool quiet = false;         // the run of unchanged answers has had its first line
        std::size_t unreported = 0; // unchanged answers since the last line
        std::size_t bytes = 0;      // of the last answer line
        Clock::time_point reportedAt;
        std::string reportedAtText;
    };

    static std::string countSuffix(const Memory &memory);
    // Writes the count of a run of unchanged answers still unwritten, and ends the run.
    static void endQuietRun(const std::string &procedure, Memory &memory);
    static void writeHeldRequest(Exchange &exchange);

    bool m_collapsing = true;
    Clock::duration m_quietReportPeriod = kQuietReportPeriod;
    std::function<Clock::time_point()> m_clock = [] { return Clock::now(); };
    std::unordered_map<std::uint64_t, Memory> m_memory;
};
