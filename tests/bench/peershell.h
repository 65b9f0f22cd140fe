#pragma once
// FluidSynth's own shell at its defaults (its ALSA driver, which reaches a
// running sound server through ALSA's default PCM) with its input as a pipe:
// the peer of the benchmarks that time a note from a click or a tap.

#include <QString>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

struct TPeerShell
{
    pid_t pid = -1;
    int input = -1;

    bool start(const QString &font)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        pid = fork();
        if (pid == 0) {
            dup2(fds[0], 0);
            close(fds[1]);
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("fluidsynth", "fluidsynth", "-q", font.toUtf8().constData(), static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[0]);
        input = fds[1];
        return pid > 0;
    }
    void send(const char *line) { (void)!write(input, line, strlen(line)); }
    void stop()
    {
        if (pid > 0) {
            send("quit\n");
            close(input);
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
};
