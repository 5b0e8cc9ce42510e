/*
 * A token bucket, refilled lazily from elapsed time, limits chunks only while two or more receipts
 * are alive.
 */
#include "quelvane_runtime/pipe_worker_pacer.h"

#include <algorithm>

ReadPacer::ReadPacer(Clock::time_point now) : m_refilled(now) {}

void ReadPacer::refill(Clock::time_point now)
{
    const double earned = std::chrono::duration<double>(now - m_refilled) / kInterval;
    m_tokens = std::min<double>(kBurst, m_tokens + earned);
    m_refilled = now;
}

bool ReadPacer::mayPost(Clock::time_point now)
{
    if (*m_unhandled < kFreeOnTheirWay)
        return true;
    refill(now);
    return m_tokens >= 1.0;
}

std::shared_ptr<void> ReadPacer::posted(Clock::time_point now)
{
    refill(now);
    // Tested before the count rises, to match mayPost; the floor matters when a failed read posts
    // its last text without a token.
    if (*m_unhandled >= kFreeOnTheirWay)
        m_tokens = std::max(0.0, m_tokens - 1.0);
    ++*m_unhandled;
    // The deleter runs even for a null pointer, and its share of the counter lets receipts outlive
    // the pacer.
    return std::shared_ptr<void>(nullptr, [unhandled = m_unhandled](void *) { --*unhandled; });
}

ReadPacer::Clock::duration ReadPacer::untilNextToken(Clock::time_point now)
{
    refill(now);
    if (m_tokens >= 1.0)
        return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>((1.0 - m_tokens) * kInterval);
}
