// Measures start-up: runs each program given, interleaved, and takes the time from just before
// its exec to the first paint that the program reports (the monotonic clock in nanoseconds on
// its standard output, as first_paint_hook, loaded into it, writes), and its
// peak resident memory from wait4. Prints the medians and each program's ratio to the first.
//
//   first_paint_timer RUNS BASELINE PROGRAM...
//
// One run of each before the measured ones warms the file cache and the font cache.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench/figures.h"

namespace {

struct Run {
    double milliseconds;
    double peakMebibytes;
};

[[noreturn]] void Die(const std::string& message) {
    std::fputs((message + "\n").c_str(), stderr);
    std::exit(1);
}

Run RunOnce(const char* program) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) Die("pipe failed");
    const long long start = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0) Die("fork failed");
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        setenv("LD_PRELOAD", FIRST_PAINT_HOOK, 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (;;) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) Die("wait4 failed");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Die(std::string(program) + " did not end normally");
    }

    long long painted = 0;
    const auto [end, error] =
        std::from_chars(output.data(), output.data() + output.size(), painted);
    if (error != std::errc() || end == output.data()) {
        Die(std::string(program) + " reported no first paint (is DISPLAY set?)");
    }
    // ru_maxrss is in KiB on Linux.
    return {MillisecondsBetween(start, painted), static_cast<double>(usage.ru_maxrss) / 1024};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) Die("usage: first_paint_timer RUNS BASELINE PROGRAM...");
    int runs = 0;
    std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), runs);
    if (runs < 1) Die("RUNS must be a positive whole number");
    const std::vector<const char*> programs(argv + 2, argv + argc);

    for (const char* program : programs) RunOnce(program);
    std::vector<std::vector<double>> times(programs.size()), peaks(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Run measured = RunOnce(programs[p]);
            times[p].push_back(measured.milliseconds);
            peaks[p].push_back(measured.peakMebibytes);
        }
    }

    const double baseTime = Median(times[0]);
    const double basePeak = Median(peaks[0]);
    Print("exec to first paint, median of " + Fixed(runs, 0) + " interleaved runs:");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double time = Median(times[p]);
        const double peak = Median(peaks[p]);
        const std::string_view path = programs[p];
        std::string line = std::string(path.substr(path.rfind('/') + 1)) + ": " + Fixed(time, 1) +
                           " ms (min " +
                           Fixed(*std::min_element(times[p].begin(), times[p].end()), 1) +
                           "), peak RSS " + Fixed(peak, 1) + " MiB";
        if (p > 0) {
            line += ", time ratio " + Fixed(time / baseTime, 2) + ", memory ratio " +
                    Fixed(peak / basePeak, 2);
        }
        Print(line);
    }
    return 0;
}
