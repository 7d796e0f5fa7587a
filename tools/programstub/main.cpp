// A program the module starts through the shell (the calculator, the database tool): it records that it
// ran, with its arguments, in "<its name>.log" beside itself, one tab-separated line a run.

#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 1;
    const std::string path(self, static_cast<size_t>(length));
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string stem = name.substr(0, name.find_last_of('.'));
    FILE* log = std::fopen((path.substr(0, path.find_last_of('/')) + "/" + stem + ".log").c_str(), "a");
    if (log == nullptr)
        return 1;
    std::fputs(stem.c_str(), log);
    for (int i = 1; i < argc; ++i)
        std::fprintf(log, "\t%s", argv[i]);
    std::fputs("\n", log);
    std::fclose(log);
    return 0;
}
