#pragma once

#include "quelvane_app/providers/single_flight.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>
#include <string>

// Runs `attempt` within the run of `ticket` until it goes through. When the service refuses
// (QuelvaneAPIException), the refusal is logged and the attempt is made again after the fetch retry
// delay; the wait is the flight's own, so cancelling the flight (a holder's reset) ends it at once and
// no further attempt is made. Any other failure ends the tries and reaches the caller.
// Answers true when an attempt went through, false when the flight was cancelled first.
QCoro::Task<bool> fetchWithRetry(SingleFlight &flight, SingleFlight::Ticket ticket,
                                 std::function<QCoro::Task<void>()> attempt);

// The same for a holder that carries on after an unexpected failure: the failure is logged and its
// message answered instead of thrown; nothing when the tries ended otherwise.
QCoro::Task<std::optional<std::string>> fetchWithRetryOrFailure(SingleFlight &flight,
                                                                SingleFlight::Ticket ticket,
                                                                std::function<QCoro::Task<void>()> attempt);
