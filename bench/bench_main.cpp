// The benchmark program's entry. The window benchmarks need a QApplication;
// one held in a function's static would be destroyed among the exit handlers,
// after Qt's own globals, and end the program with a crash. Held here, it
// lives exactly as long as the benchmarks run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#ifdef VANTREL_BENCH_GUI
#include <QApplication>
#endif

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#ifdef VANTREL_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = std::make_unique<QApplication>(argc, argv);
#else
    const auto application = std::make_unique<QCoreApplication>(argc, argv);
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
