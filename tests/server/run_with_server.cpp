// Runs a command against a private server of its own: starts the server, hands its address,
// SYSDBA password, TMP and a database folder to the command through the environment
// (KAVRO_TEST_*), and stops the server when the command ends, whatever its end.
// Usage: run_with_server <parent folder of the root> <module folder> <command> [arguments...]
#include "server.hpp"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <parent> <modules> <command> [arguments...]\n", argv[0]);
        return 2;
    }
    try {
        kavro::test::Server server(argv[1], argv[2]);
        server.start();
        server.export_for_tests();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(argv[3], argv + 3);
            std::perror(argv[3]);
            _exit(127);
        }
        int status = 0;
        while (pid > 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const int rc = pid < 0             ? 1
                       : WIFEXITED(status) ? WEXITSTATUS(status)
                                           : 128 + WTERMSIG(status);
        const bool crashed = !server.alive();
        server.stop();
        if (rc != 0 || crashed)
            std::fprintf(stderr, "run_with_server: the server's log:\n%s\n", server.log().c_str());
        if (crashed) {
            std::fprintf(stderr, "run_with_server: the server ended during the run\n");
            return rc != 0 ? rc : 1;
        }
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "run_with_server: %s\n", e.what());
        return 1;
    }
}
