#pragma once
// acadhost as a library: the options of its command line and the steps of a session (start, load the
// module, run the script or the console, unload), so that the program, the benchmarks and the
// end-to-end tests share one host.

#include "base/String.h"

#include <memory>
#include <vector>

namespace mvplatform {
class ScriptedUiDriver;
}

namespace mvhost {

struct Options
{
    CString sysdata;  // --sysdata DIR (default: the sample system data of the build)
    CString home;     // --home DIR (default: the platform's state folder)
    CString module;   // --module FILE (default: the built Morvane.arx)
    CString answers;  // --answers FILE
    CString script;   // --script FILE (default: standard input)
    CString snapshot; // --snapshot DIR
    bool listCommands = false;
    bool help = false; // --help: the usage and the host's own commands
};

// False with a one-line message for an unknown option or an option without its value.
bool ParseOptions(const std::vector<CString>& args, Options& options, CString& error);
CString UsageText();
// The usage, the options and the host commands a script can use.
CString HelpText();

// One GROUP<TAB>NAME<TAB>FLAGS line per registered command, in registration order (flags in hex).
std::vector<CString> ListCommands();

class Host
{
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Sets the folders, reads the answers file, creates the main frame and wires the transcript.
    // False with a one-line message when a folder or file given cannot be used.
    bool Start(const Options& options, CString& error);
    // Loads the module through the dynamic linker (its init message). False with the reason.
    bool LoadModule(CString& error);
    // Runs the script (or standard input) to its end or QUIT.
    bool RunInput(CString& error);
    // Unloads the module (its unload message) if it is loaded.
    bool UnloadModule(CString& error);
    // Writes the snapshots when asked for, closes the drawings and the frame.
    void Stop();

    const Options& options() const { return m_options; }

private:
    // Writes the snapshots once, when QUIT starts or else when the input ends.
    void TakeSnapshots();

    Options m_options;
    std::unique_ptr<mvplatform::ScriptedUiDriver> m_answers;
    bool m_started = false;
    bool m_loaded = false;
    bool m_snapshotsTaken = false;
};

// The whole program: parse, start, load, run, unload; the exit status.
int RunAcadHost(const std::vector<CString>& args);

} // namespace mvhost
