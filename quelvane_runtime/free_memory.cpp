#include "quelvane_runtime/free_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void returnFreeMemoryToSystem()
{
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}
