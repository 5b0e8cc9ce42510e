#pragma once

#include <functional>

// Queues a function into the event loop of the user-interface thread. Safe from any thread.
void postToMainThread(std::function<void()> fn);
