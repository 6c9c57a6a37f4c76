// startup_probe: starts a program with MERVOLAN_QUIT_WHEN_SHOWN=1 and reports the time from
// launch until it prints "MERVOLAN_SHOWN" (its window is shown) and its peak resident memory.
// Output, one line: "shown_ms <milliseconds> maxrss_kb <kilobytes>". Exit status 1 when the
// program did not report its window or did not end normally.
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe <program> [arguments...]\n");
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("MERVOLAN_QUIT_WHEN_SHOWN", "1", 1);
        execv(argv[1], argv + 1);
        std::perror("execv");
        _exit(127);
    }
    close(out[1]);

    const std::string marker = "MERVOLAN_SHOWN\n";
    std::string seen;
    double shownMs = -1.0;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (shownMs >= 0)
            continue;
        seen.append(buffer, size_t(n));
        if (seen.find(marker) != std::string::npos)
            shownMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 2;
    }
    std::printf("shown_ms %.1f maxrss_kb %ld\n", shownMs, usage.ru_maxrss);
    const bool normal = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return shownMs >= 0 && normal ? 0 : 1;
}
