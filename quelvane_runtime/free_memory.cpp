#include "quelvane_runtime/free_memory.h"

// Any C library header tells which C library this is.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void returnFreeMemoryToSystem()
{
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

void limitRetainedFreeMemory()
{
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    ::mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}
