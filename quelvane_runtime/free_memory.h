#pragma once

// The heap keeps what a large answer freed for later: the pages of its free chunks stay
// resident, so the process grows by the peak of each large answer and never gives it back.
// This hands them back to the system (glibc; elsewhere it does nothing). It walks the free
// chunks of every arena with the arena's lock held (some 15 to 20 ms after a refresh of 5,000
// nodes), so it runs on a worker thread in a quiet moment: the window waits only if it allocates
// memory meanwhile.
void returnFreeMemoryToSystem();

// Keeps the allocator from holding on to what large answers freed, for the whole process; called
// first thing. By default the C library raises the size from which a block gets pages of its own
// each time such a block is freed (up to 32 MiB): after one large answer, the next ones land in
// the heap of the thread that read them, whose top neither freeing nor returnFreeMemoryToSystem
// hands back. Fixed thresholds keep large blocks on pages of their own, returned when freed.
void limitRetainedFreeMemory();
