// Whole processes, from their start to their end, as a user waits for
// them: the main dialog's start-up to its first painted frame next to a
// plain Qt dialog of the same widgets, the batch tool's worked example with
// its PNG next to the matplotlib script a student would write instead, and
// the peak memory of the main dialog after the worked example.
//
// The programs to start are given by the build (see CMakeLists.txt); the
// peer's interpreter is $KALMEROSTIN_PEER_PYTHON, Debian's python3 by
// default, whose matplotlib the peer needs.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    long maxRssKiB = 0;
};

// Starts the program with the environment plus QT_QPA_PLATFORM=offscreen,
// its output thrown away, and waits for it.
Run run(const std::vector<std::string>& argv) {
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    }
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &files, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return {};

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

// The pictures the runs write go to a directory of their own, removed at the end.
const std::filesystem::path& outputDir() {
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/kalmerostin-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        return std::filesystem::path(made);
    }();
    return dir;
}

std::string outputPng(const char* name) { return (outputDir() / name).string(); }

std::string peerPython() {
    const char* python = std::getenv("KALMEROSTIN_PEER_PYTHON");
    return python != nullptr && *python != '\0' ? python : "/usr/bin/python3";
}

void measure(benchmark::State& state, const std::vector<std::string>& argv) {
    Run last;
    for (auto _ : state) {
        last = run(argv);
        if (!last.ok) {
            state.SkipWithError(("failed: " + argv[0]).c_str());
            break;
        }
    }
    state.counters["max_rss_kib"] = static_cast<double>(last.maxRssKiB);
}

// KALMEROSTIN_BENCH_SMOKE: once each, only to show that they still run.
void registerProcess(const char* name, std::vector<std::string> argv, int iterations) {
    if (std::getenv("KALMEROSTIN_BENCH_SMOKE") != nullptr) iterations = 1;
    benchmark::RegisterBenchmark(name, [argv](benchmark::State& state) { measure(state, argv); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(iterations);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string worked[] = {"--function",  "1",     "--start", "0",  "--end",   "5",
                                  "--precision", "0.001", "--auto",  "on", "--apply", "--compute"};
    std::vector<std::string> batch = {KALMEROSTIN_BATCH};
    batch.insert(batch.end(), std::begin(worked), std::end(worked));
    batch.insert(batch.end(), {"--png", outputPng("batch.png")});

    registerProcess("startup/main dialog", {KALMEROSTIN_MAIN_DIALOG}, 10);
    registerProcess("startup/minimal Qt dialog", {KALMEROSTIN_MINIMAL_DIALOG}, 10);
    registerProcess("memory/main dialog after the worked example", {KALMEROSTIN_MAIN_DIALOG, "--worked"}, 3);
    registerProcess("batch/worked example --png", batch, 10);
    registerProcess("peer/matplotlib worked example", {peerPython(), KALMEROSTIN_PEER_SCRIPT, outputPng("peer.png")},
                    2);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(outputDir());
    return 0;
}
