#pragma once

#include "quelvane_models/quelvane_route.h"

#include <QString>
#include <chrono>
#include <cstdint>

// Puts the state holders back to a fresh start, as a reboot does, with nobody signed in.
void resetHolders();

// Lets the work a reset leaves behind come to its end: requests the reset failed resume and
// unwind; retry and poll loops that sleep up to `sleepers` wake, find they are no longer
// current and return. A test program that ends without it can end with those coroutines still
// suspended (the leak checker reports them).
void settleAfterReset(std::chrono::milliseconds sleepers = std::chrono::milliseconds(0));

// A route of the table: a privacy route (with a holonode address) or a service route.
QuelvaneRoute testRoute(std::int64_t id, UserRouteStatus status, bool privacy = true);

// The status message the client shows (empty when there is none).
QString statusMessage();
