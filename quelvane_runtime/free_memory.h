#pragma once

// The heap keeps what a large answer freed for later: the pages of its free chunks stay
// resident, so the process grows by the peak of each large answer and never gives it back.
// This hands them back to the system (glibc; elsewhere it does nothing). It walks the free
// chunks of every arena with the arena's lock held (some 15 to 20 ms after a refresh of 5,000
// nodes), so it runs on a worker thread in a quiet moment: the window waits only if it allocates
// memory meanwhile.
void returnFreeMemoryToSystem();
