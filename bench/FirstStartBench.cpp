// The first start of a process, each in a fresh one: the runner is started with no time to
// simulate, so its whole life (loading, content checks, synthesising the sounds the start plays,
// the start-up frames to the first title-demo frame, and its exit) is timed. Within one process the content
// is loaded once, so only a fresh process shows what a player waits for.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

void BM_FirstStartFreshProcess(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "figgan-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    setenv("FIGGAN_DATA_DIR", tmpl.c_str(), 1);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    char path[] = FIGGAN_SIM_PATH;
    char seconds[] = "--seconds";
    char zero[] = "0";
    char* argv[] = {path, seconds, zero, nullptr};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, path, &quiet, nullptr, argv, environ) != 0) {
            state.SkipWithError("could not start the runner");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the runner failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
}
BENCHMARK(BM_FirstStartFreshProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
