#include "support/KillMoment.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace mvtest {

void KillWhileRunning(const std::function<void(const std::function<void()>& ready)>& work, int delayMicroseconds)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        const int readyPipe = pipeEnds[1];
        work([readyPipe] {
            const char ready = 'r';
            if (write(readyPipe, &ready, 1) != 1)
                _exit(4);
        });
        _exit(0);
    }
    close(pipeEnds[1]);
    char ready = 0;
    const bool started = read(pipeEnds[0], &ready, 1) == 1;
    close(pipeEnds[0]);
    if (started)
        usleep(static_cast<useconds_t>(delayMicroseconds));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the child could not get ready: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
}

std::string KillMomentName(const ::testing::TestParamInfo<int>& info)
{
    return "After" + std::to_string(info.param) + "Microseconds";
}

} // namespace mvtest
