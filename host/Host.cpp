/*
 * Runs the host from its command line to its exit status: options are parsed, the platform and
 * main window set up, the module loaded, and then either its commands are listed or console or
 * script lines are fed to it. RunAcadHost drives a Host through Start, LoadModule, RunInput,
 * UnloadModule and Stop in that order. The platform's hooks are process-wide, and some of them
 * point back into the Host, so Stop must take them out before the Host goes away. Errors travel up
 * as text in a CString, which RunAcadHost prints.
 */
#include "host/Host.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/Files.h"
#include "win32/Platform.h"
#include "win32/UiDriver.h"
#include "win32/WinGdi.h"

#include <filesystem>
#include <system_error>

namespace mvhost {

namespace {

// Ties an option's spelling to the Options member that receives its value, so a new option with a
// value needs only a row in the table below.
struct OptionName
{
    const wchar_t* name;
    CString Options::*value;
};

const OptionName kValueOptions[] = {
    {L"--sysdata", &Options::sysdata}, {L"--home", &Options::home},     {L"--module", &Options::module},
    {L"--answers", &Options::answers}, {L"--script", &Options::script}, {L"--snapshot", &Options::snapshot},
};

bool IsFolder(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void PrintLine(const CString& text)
{
    mvarx::WriteTranscript(text + L"\n");
}

// Windows comes with a calculator in its system folder; the host's is the stand-in built beside it.
void InstallCalculator()
{
    wchar_t folder[MAX_PATH] = {};
    if (GetSystemDirectoryW(folder, MAX_PATH) == 0)
        return;
    std::error_code ignored;
    // Without an overwrite option the copy fails when the target exists, so a calc.exe already
    // there stays. Any failure is ignored and start-up goes on.
    std::filesystem::copy_file(std::string(MV_BIN_DIR) + "/calc.exe",
                               mvplatform::ToPosixPath(CString(folder) + L"\\calc.exe"), ignored);
}

} // namespace

CString UsageText()
{
    return L"usage: acadhost [--sysdata DIR] [--home DIR] [--module FILE] [--answers FILE] [--script FILE] "
           L"[--snapshot DIR] [--list-commands]";
}

CString HelpText()
{
    CString text = UsageText() + L" [--help]\n";
    for (const CString& line : mvarx::HostCommandsHelp())
        text += line + L"\n";
    return text;
}

// Stops at the first bad argument; options read before it stay stored, but the defaults are filled
// in only on success. When an option is repeated, its last value wins.
bool ParseOptions(const std::vector<CString>& args, Options& options, CString& error)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const CString& arg = args[i];
        if (arg == L"--list-commands") {
            options.listCommands = true;
            continue;
        }
        if (arg == L"--help" || arg == L"-h") {
            options.help = true;
            continue;
        }
        const OptionName* option = nullptr;
        for (const OptionName& candidate : kValueOptions)
            if (arg == candidate.name)
                option = &candidate;
        if (option == nullptr) {
            error = L"acadhost: unknown option \"" + arg + L"\"\n" + UsageText();
            return false;
        }
        if (i + 1 >= args.size() || args[i + 1].IsEmpty()) {
            error = L"acadhost: " + arg + L" needs a value\n" + UsageText();
            return false;
        }
        // Steps over the value as well: for "--home", "/tmp/h", "--help", the value is taken at i
        // = 1 and the loop goes on with "--help" at i = 2.
        options.*(option->value) = args[++i];
    }
    // Only these two options have defaults. The others stay empty, which the later steps take as
    // not asked for.
    if (options.sysdata.IsEmpty())
        options.sysdata = MV_SYSDATA_DIR;
    if (options.module.IsEmpty())
        options.module = CString(MV_BIN_DIR) + L"/Morvane.arx";
    return true;
}

std::vector<CString> ListCommands()
{
    std::vector<CString> lines;
    AcEdCommandIterator* it = acedRegCmds->iterator();
    for (; !it->done(); it->next()) {
        const AcEdCommand* command = it->command();
        CString line;
        // One row per command, parted by tabs: group, global name, flags in hexadecimal. Flags of
        // 17 print as 0x11.
        line.Format(L"%ls\t%ls\t0x%x", it->commandGroup(), command->globalName(),
                    static_cast<unsigned>(command->commandFlags()));
        lines.push_back(line);
    }
    // The caller owns the iterator that the command stack hands out.
    delete it;
    return lines;
}

Host::Host() = default;

Host::~Host()
{
    Stop();
}

// The folder, script and answers are checked before any process-wide setting is touched, so these
// errors leave the platform as it was. The settings come before the frame and the module, which
// LoadModule loads later.
bool Host::Start(const Options& options, CString& error)
{
    m_options = options;
    if (!IsFolder(options.sysdata)) {
        error = L"acadhost: the system-data folder \"" + options.sysdata + L"\" does not exist.";
        return false;
    }
    if (!options.script.IsEmpty() && GetFileAttributesW(options.script) == INVALID_FILE_ATTRIBUTES) {
        error = L"acadhost: cannot read the script \"" + options.script + L"\".";
        return false;
    }
    if (!options.answers.IsEmpty()) {
        CString reason;
        m_answers = mvplatform::MakeAnswersFileDriver(options.answers, reason);
        if (!m_answers) {
            // The driver's own reason is preferred; the general text serves when it gave none.
            error = L"acadhost: " +
                    (reason.IsEmpty() ? L"cannot read the answers \"" + options.answers + L"\"." : reason);
            return false;
        }
    }
    if (!options.home.IsEmpty())
        mvplatform::SetHomeFolder(options.home);
    InstallCalculator();
    mvplatform::SetSysDataFolder(options.sysdata);
    mvplatform::SetModulePath(options.module);
    mvarx::SetSnapshotFolder(options.snapshot);
    // A modal dialog is gone by the end of the script: its picture is taken as its answer is given.
    if (m_answers && !options.snapshot.IsEmpty()) {
        // The lambda holds its own copy of the folder and a counter that lives across calls, hence
        // mutable. The count runs over all dialogs, not per name: template 120 followed by
        // template 45 gives dialog-120-1.png and dialog-45-2.png.
        m_answers->SetDialogObserver([folder = options.snapshot, taken = 0](mvplatform::UiDialog& dialog) mutable {
            CreateDirectoryW(folder, nullptr);
            // A window without a template (a skinned window) is named by its class.
            const CString name = dialog.TemplateId() ? FormatString(L"%d", dialog.TemplateId()) : dialog.ClassName();
            mvplatform::RenderWindowToPng(dialog.Window(),
                                          folder + FormatString(L"/dialog-%s-%d.png", name.GetString(), ++taken));
        });
    }
    mvarx::SetSupportPath({options.sysdata, options.sysdata + L"/Fonts", options.sysdata + L"/Support"});
    mvplatform::SetTranscriptSink([](const CString& line) { mvarx::WriteCommandLine(line + L"\n"); });
    // Hands over a bare pointer while m_answers keeps ownership, so the driver must be unset
    // before m_answers is reset, as Stop does.
    if (m_answers)
        mvplatform::SetUiDriver(m_answers.get());
    // A pop-up menu the module tracks is worked by the script's pointer commands that follow it.
    mvplatform::SetModalInputRunner(&mvarx::RunTransparentInputWhile);
    CMDIFrameWnd* frame = mvarx::CreateAcadFrame();
    if (frame == nullptr) {
        error = L"acadhost: cannot create the main window.";
        return false;
    }
    // The main window is on the user's screen, so what it holds counts as visible to the module too.
    frame->ShowWindow(SW_SHOW);
    // Set only once the frame exists; Stop does nothing until then.
    m_started = true;
    return true;
}

// Input already queued when the load finishes is run here, ahead of the first console or script
// line and of a command listing.
bool Host::LoadModule(CString& error)
{
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    if (!linker->loadModule(m_options.module, false)) {
        error = L"acadhost: " + CString(linker->lastError().c_str());
        return false;
    }
    m_loaded = true;
    mvarx::RunQueuedInput();
    return true;
}

// Fails only when the script cannot be opened; errors of the commands themselves are not reported
// through this result.
bool Host::RunInput(CString& error)
{
    mvarx::SetQuitStartHandler([this] { TakeSnapshots(); });
    if (m_options.script.IsEmpty()) {
        mvarx::ConsoleSource console;
        mvarx::SetLineSource(&console);
        mvarx::RunSession();
        mvarx::SetLineSource(nullptr);
        return true;
    }
    mvarx::ScriptSource script;
    if (!script.Open(m_options.script, error))
        return false;
    // The source is a local object, so it is unset again before it goes out of scope.
    mvarx::SetLineSource(&script);
    mvarx::RunSession();
    mvarx::SetLineSource(nullptr);
    return true;
}

// Reached from the quit handler and again from UnloadModule. The flag lets the first call win, so
// a session ended by QUIT keeps the pictures taken while its windows stood.
void Host::TakeSnapshots()
{
    if (m_options.snapshot.IsEmpty() || m_snapshotsTaken)
        return;
    m_snapshotsTaken = true;
    const int written = mvarx::WriteSnapshotSet(m_options.snapshot);
    PrintLine(FormatString(L"[snapshot] %d windows written to %ls", written, m_options.snapshot.GetString()));
}

bool Host::UnloadModule(CString& error)
{
    // The pictures are taken while the module's bars still exist: at QUIT (whose quitWillStart takes
    // the bars down) or, for a script that just ends, here.
    TakeSnapshots();
    if (!m_loaded)
        return true;
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    // Cleared before the attempt, so a second call returns true without trying to unload again,
    // even after a failure.
    m_loaded = false;
    // The module may already be out, for instance when the session itself unloaded it; that counts
    // as success.
    if (!linker->isModuleLoaded(m_options.module))
        return true;
    if (!linker->unloadModule(m_options.module, false)) {
        error = L"acadhost: " + CString(linker->lastError().c_str());
        return false;
    }
    return true;
}

// Runs once per start: RunAcadHost calls it, and the destructor's later call finds m_started
// false. Documents and frame are closed while the driver, input runner and transcript sink are
// still in place, so dialogs and output during closing are still handled.
void Host::Stop()
{
    if (!m_started)
        return;
    m_started = false;
    mvarx::SetQuitStartHandler(nullptr);
    mvarx::SetSnapshotFolder(CString());
    acDocManager->closeAll();
    mvarx::DestroyAcadFrame();
    mvplatform::SetUiDriver(nullptr);
    mvplatform::SetModalInputRunner({});
    mvplatform::SetTranscriptSink(nullptr);
    m_answers.reset();
    mvarx::ResetCommandLine();
}

// Returns 2 for a bad command line, 1 when a later step fails and 0 otherwise. The early returns
// after Start or LoadModule rely on the Host's destructor for the teardown.
int RunAcadHost(const std::vector<CString>& args)
{
    Options options;
    CString error;
    if (!ParseOptions(args, options, error)) {
        PrintLine(error);
        return 2;
    }
    if (options.help) {
        mvarx::WriteTranscript(HelpText());
        return 0;
    }
    Host host;
    if (!host.Start(options, error)) {
        PrintLine(error);
        return 1;
    }
    if (!host.LoadModule(error)) {
        PrintLine(error);
        return 1;
    }
    int status = 0;
    if (options.listCommands) {
        for (const CString& line : ListCommands())
            PrintLine(line);
    } else if (!host.RunInput(error)) {
        PrintLine(error);
        status = 1;
    }
    // Also done after failed input, so both errors can be printed; the status stays 1.
    if (!host.UnloadModule(error)) {
        PrintLine(error);
        status = 1;
    }
    host.Stop();
    return status;
}

} // namespace mvhost
