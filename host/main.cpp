/*
 * Converts each argument after the program name to CString and returns RunAcadHost's result as
 * exit status.
 */
#include "host/Host.h"

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    std::vector<CString> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(CString::FromUtf8(argv[i]));
    return mvhost::RunAcadHost(args);
}
