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
