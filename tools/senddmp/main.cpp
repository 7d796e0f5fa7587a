// The crash-report sender: records that it ran, with its arguments, in VqSendDmp.log beside itself.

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
    std::string folder(self, static_cast<size_t>(length));
    folder.erase(folder.find_last_of('/'));
    FILE* log = std::fopen((folder + "/VqSendDmp.log").c_str(), "a");
    if (log == nullptr)
        return 1;
    std::fputs("VqSendDmp", log);
    for (int i = 1; i < argc; ++i)
        std::fprintf(log, "\t%s", argv[i]);
    std::fputs("\n", log);
    std::fclose(log);
    return 0;
}
