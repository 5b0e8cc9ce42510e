#pragma once

#include "quelvane_runtime/free_memory.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <type_traits>

// The main of every benchmark program: the registered benchmarks run inside an application
// object of type App, which gives the code under test its event loop; programs that need a
// graphical application draw off screen. The allocator keeps the client's policy, so that memory
// figures are the client's.
template <typename App> int runBenchmarks(int argc, char **argv)
{
    limitRetainedFreeMemory();
    if constexpr (!std::is_same_v<App, QCoreApplication>)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
