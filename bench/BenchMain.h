#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <type_traits>

// Every benchmark's main: the application object it needs (a GUI one on the offscreen platform
// unless another is asked for), then the benchmarks the command line selects.
template <class Application>
int runBenchmarks(int argc, char** argv)
{
    if (!std::is_same_v<Application, QCoreApplication> &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
