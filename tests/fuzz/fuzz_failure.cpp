/*
 * Prints the reason to standard error and aborts the process.
 */
#include "tests/fuzz/fuzz_target.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] void fuzzing::fail(const std::string &what)
{
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::abort();
}
