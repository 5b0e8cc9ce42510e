#pragma once

// How long a test waits for the service, the window or a process before it fails (milliseconds):
// ample for a loaded machine, and spent whole only by a test that fails.
inline constexpr int kWait = 10000;
