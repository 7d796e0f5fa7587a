// The host's command line: where typed and posted input waits, the Command prompt, and the loop that
// runs commands with the editor's events around them.

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcGs.h"
#include "arx/AcadApp.h"
#include "arx/AcadMenuGroups.h"
#include "arx/Aced.h"
#include "arx/ArxHost.h"
#include "arx/CommandLineState.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/Files.h"
#include "win32/Text.h"
#include "win32/UserRemote.h"
#include "win32/WinUser.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <deque>
#include <exception>
#include <functional>
#include <set>
#include <unistd.h>
#include <utility>

namespace {

// Esc travels inside the waiting text as this one character. It ends the answer before it and is
// then taken by itself as a cancel.
constexpr wchar_t kEscape = 0x1B;

// One entry of the stack of running commands. MarkCancelled sets the flag while the body runs, and
// RunHandler reads it once the body has returned.
struct ActiveCommand
{
    CString name;
    bool cancelled = false;
};

struct CommandLineState
{
    mvarx::TranscriptWriter writer;
    // True when the last text written ended in a line feed. WriteCommandLine and RunPrompt use it
    // to avoid empty lines.
    bool atLineStart = true;
    mvarx::LineSource* source = nullptr;
    // Typed or posted text not yet taken, with '\n' standing for Enter. TakeInput consumes it from
    // the front, so the rest of a line answers the prompts that follow.
    std::wstring pending;
    // Answers given along with a command by RunCommandWithArguments. They are taken before pending
    // and before the line source.
    std::deque<CString> arguments;
    std::vector<ActiveCommand> active;
    // Upper-case names switched off by UNDEFINE. RunCommand passes over a host command or variable
    // listed here unless the name is typed with a dot.
    std::set<CString> undefinedBuiltins;
    bool quit = false;
    std::function<void()> quitStart;
    // What the command line shows: its last lines, the one being written last.
    std::deque<CString> shown{CString()};
};

CommandLineState& State()
{
    // The state is built on the first call, so code that runs during static initialisation can
    // already use it.
    static CommandLineState state;
    return state;
}

constexpr size_t kShownLines = 200;

void NoteShown(const CString& text)
{
    // The deque must hold at least one line, because text is appended to back(). With "x" as the
    // last line, writing "a\nb" leaves "xa" and a new last line "b".
    std::deque<CString>& shown = State().shown;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == L'\n') {
            shown.emplace_back();
            if (shown.size() > kShownLines)
                shown.pop_front();
        } else if (text[i] != L'\r') {
            shown.back() += text[i];
        }
    }
}

void RawWrite(const CString& text)
{
    // Empty text has to stop here: the last line of this function reads the final character. It
    // also leaves atLineStart as it was.
    if (text.IsEmpty())
        return;
    CommandLineState& state = State();
    NoteShown(text);
    if (state.writer) {
        state.writer(text);
    } else {
        const std::string utf8 = text.ToUtf8();
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fflush(stdout);
    }
    state.atLineStart = text[text.GetLength() - 1] == L'\n';
}

bool Echoes()
{
    // Without a line source the answers come from the UI driver, and the transcript has to show
    // them itself.
    return State().source == nullptr || State().source->EchoesInput();
}

CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}

// Takes the next input: an argument of acedCommand, queued text, else a line of the source.
mvarx::InputKind TakeInput(bool wholeLine, bool useSource, CString& answer)
{
    CommandLineState& state = State();
    answer.Empty();
    // An argument is one whole answer: spaces in it do not split it, and wholeLine plays no part.
    // An argument holding just the Esc character is a cancel.
    if (!state.arguments.empty()) {
        answer = state.arguments.front();
        state.arguments.pop_front();
        return answer.GetLength() == 1 && answer[0] == kEscape ? mvarx::InputKind::Cancel
                                                               : mvarx::InputKind::Text;
    }
    // The source is read only when nothing is left of the line before. Thus "MVADDLINE 0,0 10,5"
    // gives the command name first and then answers both point prompts.
    if (state.pending.empty()) {
        CString line;
        if (!useSource || state.source == nullptr || !state.source->ReadLine(line))
            return mvarx::InputKind::EndOfInput;
        // An Esc line is the key alone: no Enter follows it.
        state.pending = line.str() + (line == CString(kEscape, 1) ? L"" : L"\n");
    }
    if (state.pending[0] == kEscape) {
        state.pending.erase(0, 1);
        return mvarx::InputKind::Cancel;
    }
    size_t end = 0;
    while (end < state.pending.size() && state.pending[end] != L'\n' && state.pending[end] != kEscape &&
           (wholeLine || state.pending[end] != L' '))
        ++end;
    answer = CString(state.pending.substr(0, end));
    // A space or line feed is removed along with the answer. An Esc is left in place, so that the
    // next call reports it as a cancel.
    const bool terminator = end < state.pending.size() && state.pending[end] != kEscape;
    state.pending.erase(0, terminator ? end + 1 : end);
    return mvarx::InputKind::Text;
}

// Marks the innermost command only. A command that started it through a nested call is not
// cancelled by this.
void MarkCancelled()
{
    if (!State().active.empty())
        State().active.back().cancelled = true;
}

// ---- built-in commands ----------------------------------------------------------------------------

CString PromptWord(const CString& prompt, bool wholeLine = false)
{
    // An empty result stands for an empty answer and for a cancel alike, so callers simply stop on
    // it. The cancel itself is already recorded by ReadPromptedInput, which makes the command end
    // as cancelled.
    CString answer;
    if (mvarx::ReadPromptedInput(mvplatform::PromptKind::String, prompt, wholeLine, answer) !=
        mvarx::InputKind::Text)
        return CString();
    return answer;
}

void SetVariableCommand(const CString& name)
{
    resbuf value;
    if (acedGetVar(name, &value) != RTNORM)
        return;
    CString current;
    // The old value is turned into text only to be shown between the angle brackets of the prompt.
    if (value.restype == RTSHORT)
        current.Format(L"%d", value.resval.rint);
    else if (value.restype == RTREAL)
        current.Format(L"%g", value.resval.rreal);
    else if (value.restype == RTSTR) {
        current = value.resval.rstring;
        // The string that acedGetVar handed out is released here, after current has taken its own
        // copy.
        acutDelString(value.resval.rstring);
    }
    const CString answer = PromptWord(L"Enter new value for " + Upper(name) + L" <" + current + L">: ", true);
    if (answer.IsEmpty())
        return;
    resbuf next;
    // The answer is read as the type the variable has now. For a short, "12" is stored as 12, and
    // text without a leading number gives 0.
    next.restype = value.restype;
    if (value.restype == RTSHORT)
        next.resval.rint = static_cast<short>(_wtoi(answer));
    else if (value.restype == RTREAL)
        next.resval.rreal = std::wcstod(answer, nullptr);
    else
        next.resval.rstring = const_cast<ACHAR*>(answer.GetString());
    if (acedSetVar(name, &next) != RTNORM)
        acutPrintf(L"\nCannot set %ls to that value.\n", Upper(name).GetString());
}

void OpenCommand()
{
    const CString path = PromptWord(L"Enter name of drawing to open: ", true);
    if (!path.IsEmpty())
        acDocManager->appContextOpenDocument(path);
}

void SaveAsCommand(bool askName)
{
    AcApDocument* doc = acDocManager->curDocument();
    if (doc == nullptr)
        return;
    CString path = doc->fileName();
    // QSAVE asks for a name only when the document's file is not on disk, as with a drawing that
    // has not been saved yet. SAVE and SAVEAS ask each time.
    if (askName || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) {
        path = PromptWord(L"Enter file name: ", true);
        if (path.IsEmpty())
            return;
    }
    const Acad::ErrorStatus es = doc->database()->saveAs(path, true, AcDb::kDHL_CURRENT);
    if (es != Acad::eOk)
        acutPrintf(L"\nCannot save \"%ls\" (error %d).\n", path.GetString(), static_cast<int>(es));
}

// QUIT closes the main frame, as AutoCAD's does: the close goes through the main window's message
// filters first (a module closes its project there), and the frame's close ends the session. A filter
// that swallows the close keeps the session going.
void QuitCommand()
{
    if (State().quitStart)
        State().quitStart();
    if (AcEditor* editor = acedEditor)
        editor->fireQuitWillStart();
    CMDIFrameWnd* frame = acedGetAcadFrame();
    // The close is only posted here and is served by a later pump, after this command has
    // returned. Without a live frame window nothing could receive it, so the flag is set directly.
    if (frame && ::IsWindow(frame->GetSafeHwnd()))
        ::PostMessage(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
    else
        State().quit = true;
}

void UndefineCommand(bool undefine)
{
    const CString name = Upper(PromptWord(L"Enter command name: "));
    if (name.IsEmpty())
        return;
    // A module's command is tried first. Only when the command stack does not accept the name is
    // it noted as a host name, in upper case because RunCommand looks it up that way.
    if (undefine ? acedRegCmds->undefineCmd(name) == Acad::eOk : acedRegCmds->redefineCmd(name) == Acad::eOk)
        return;
    if (undefine)
        State().undefinedBuiltins.insert(name);
    else
        State().undefinedBuiltins.erase(name);
}

void ArxCommand(bool load)
{
    const CString path =
        PromptWord(load ? L"Enter ARX/DBX file name: " : L"Enter ARX/DBX file name to unload: ", true);
    if (path.IsEmpty())
        return;
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    const bool done = load ? linker->loadModule(path, true) : linker->unloadModule(path, true);
    if (!done)
        acutPrintf(L"\n%ls\n", linker->lastError().c_str());
}

void RegenCommand()
{
    acutPrintf(L"\nRegenerating model.\n");
    resbuf viewport;
    if (acedGetVar(L"CVPORT", &viewport) == RTNORM)
        acgsSetViewParameters(viewport.resval.rint, acgsGetGsView(viewport.resval.rint, false), true, false);
}

// A host command this stand-in has no screen for: it takes its input and changes nothing.
void NoScreenCommand(const CString& firstPrompt)
{
    if (!firstPrompt.IsEmpty())
        PromptWord(firstPrompt, true);
}

// "ACAD" is the host's own menu: loading it leaves that group alone.
void MenuCommand()
{
    const CString file = PromptWord(L"Enter menu file name: ", true);
    if (file.IsEmpty())
        return;
    if (file.CompareNoCase(L"ACAD") == 0) {
        acedGetAcadApplication()->Reset();
        return;
    }
    CString error;
    if (!acedGetAcadApplication()->LoadMenuGroup(file, error))
        acutPrintf(L"\n%ls\n", error.GetString());
}

void MenuUnloadCommand()
{
    const CString name = PromptWord(L"Enter the name of the Customization Group to unload: ", true);
    if (!name.IsEmpty() && !acedGetAcadApplication()->UnloadMenuGroup(name))
        acutPrintf(L"\nCustomization Group \"%ls\" not found.\n", name.GetString());
}

void AddLayerCommand()
{
    const CString name = PromptWord(L"Enter layer name: ", true);
    if (name.IsEmpty())
        return;
    const Acad::ErrorStatus es = mvarx::AddLayer(name);
    if (es != Acad::eOk)
        acutPrintf(L"\nCannot add the layer \"%ls\" (error %d).\n", name.GetString(), static_cast<int>(es));
}

// False means no point was given: silently for an empty answer, with a message for unreadable
// text. The answer ends at a space, so a point is typed without one: from "0, 5" only "0," would
// be read here.
bool PromptPoint(const CString& prompt, AcGePoint3d& point)
{
    const CString text = PromptWord(prompt);
    if (text.IsEmpty())
        return false;
    if (mvarx::ParsePoint(text, point))
        return true;
    acutPrintf(L"\nNot a point: \"%ls\" (write x,y or x,y,z).\n", text.GetString());
    return false;
}

// Draws the entity and tells its handle, as the host's drawing commands do.
void ReportDrawn(const wchar_t* what, Acad::ErrorStatus es, const AcDbObjectId& id)
{
    if (es != Acad::eOk) {
        acutPrintf(L"\nCannot draw the %ls (error %d).\n", what, static_cast<int>(es));
        return;
    }
    // Room for the 16 hex digits of a 64-bit handle and the closing zero.
    ACHAR handle[17] = {};
    id.handle().getIntoAsciiBuffer(handle);
    acutPrintf(L"\n%ls %ls drawn.\n", what, handle);
}

bool PromptDistance(const CString& prompt, double& value)
{
    const CString text = PromptWord(prompt);
    wchar_t* end = nullptr;
    value = text.IsEmpty() ? 0 : std::wcstod(text.GetString(), &end);
    // The number must fill the whole answer and be above zero. For "5mm" the parse stops at "mm"
    // and the answer is refused, as are "0" and "-2". An empty answer gets the message too, so
    // callers need not print one.
    if (!text.IsEmpty() && end && *end == 0 && value > 0)
        return true;
    acutPrintf(L"\nNot a positive number: \"%ls\".\n", text.GetString());
    return false;
}

void AddLineCommand()
{
    AcGePoint3d from, to;
    // The second prompt is reached only when the first gave a point, so a cancel is not followed
    // by another question.
    if (!PromptPoint(L"Specify first point: ", from) || !PromptPoint(L"Specify next point: ", to))
        return;
    AcDbObjectId id;
    // ReportDrawn takes id by reference and reads it in its body, after AddLine has filled it. The
    // order in which the arguments are evaluated therefore does not matter.
    ReportDrawn(L"Line", mvarx::AddLine(from, to, &id), id);
}

// Vertices until an empty answer; "C" joins the last back to the first. Fewer than two draw nothing.
void AddPolylineCommand()
{
    // The smart pointer frees the polyline on the early returns below. Only release() at the end
    // hands it to AddEntity, which takes it over.
    auto polyline = std::make_unique<AcDbPolyline>();
    AcGePoint3d point;
    if (!PromptPoint(L"Specify start point: ", point))
        return;
    polyline->addVertexAt(0, AcGePoint2d(point.x, point.y));
    // The whole polyline lies at the height of its first point; the z of later vertices is not
    // used.
    polyline->setElevation(point.z);
    for (;;) {
        const CString text = PromptWord(L"Specify next point or [Close]: ");
        if (text.IsEmpty())
            break;
        if (text.CompareNoCase(L"C") == 0 || text.CompareNoCase(L"Close") == 0) {
            polyline->setClosed(true);
            break;
        }
        // One unreadable vertex drops the whole polyline, since nothing has been added to the
        // drawing yet.
        if (!mvarx::ParsePoint(text, point)) {
            acutPrintf(L"\nNot a point: \"%ls\" (write x,y or x,y,z).\n", text.GetString());
            return;
        }
        polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(point.x, point.y));
    }
    if (polyline->numVerts() < 2) {
        acutPrintf(L"\nA polyline needs two points.\n");
        return;
    }
    AcDbObjectId id;
    ReportDrawn(L"Polyline", mvarx::AddEntity(polyline.release(), &id), id);
}

void AddCircleCommand()
{
    AcGePoint3d center;
    double radius = 0;
    if (!PromptPoint(L"Specify center point: ", center) || !PromptDistance(L"Specify radius: ", radius))
        return;
    AcDbObjectId id;
    ReportDrawn(L"Circle", mvarx::AddEntity(new AcDbCircle(center, AcGeVector3d::kZAxis, radius), &id), id);
}

void AddTextCommand()
{
    AcGePoint3d position;
    double height = 0;
    if (!PromptPoint(L"Specify start point: ", position) || !PromptDistance(L"Specify height: ", height))
        return;
    const CString text = PromptWord(L"Enter text: ");
    if (text.IsEmpty())
        return;
    AcDbObjectId id;
    ReportDrawn(L"Text", mvarx::AddEntity(new AcDbText(position, text.GetString(), AcDbObjectId::kNull, height), &id),
                id);
}

void HoverCommand()
{
    AcGePoint3d point;
    if (!PromptPoint(L"Specify cursor point: ", point))
        return;
    const CString tip = mvarx::HoverAt(point);
    mvarx::WriteCommandLine(L"[tooltip] " + tip + L"\n");
}

// The window and the point of a pointer command; false (with the reason printed) when either is wrong.
bool PromptWindowPoint(HWND& window, POINT& point)
{
    const CString name = PromptWord(L"Window (bar:CAPTION, dialog:ID, control:ID, list:ID, menu): ");
    if (name.IsEmpty())
        return false;
    // The point is taken before the window is looked for, so that a point typed on the line of a window
    // that is not shown is not run as the next command.
    AcGePoint3d at;
    if (!PromptPoint(L"Point in the window: ", at))
        return false;
    CString error;
    window = mvarx::FindScriptWindow(name, error);
    if (!window) {
        acutPrintf(L"\n%ls\n", error.GetString());
        return false;
    }
    // Window coordinates are whole pixels, so the point is rounded to the nearest, halves away
    // from zero: 10.5 becomes 11. A z value is ignored.
    point = POINT{static_cast<LONG>(std::lround(at.x)), static_cast<LONG>(std::lround(at.y))};
    return true;
}

void PointerCommand(mvarx::PointerAction action)
{
    HWND window = nullptr;
    POINT point{0, 0};
    if (PromptWindowPoint(window, point))
        mvarx::PointerInput(window, point, action);
}

void TypeCommand()
{
    HWND window = nullptr;
    POINT point{0, 0};
    if (!PromptWindowPoint(window, point))
        return;
    // The whole line is read, so the keys may contain spaces.
    const CString keys = PromptWord(L"Keys: ", true);
    CString error;
    if (!mvarx::TypeKeys(window, point, keys, error))
        acutPrintf(L"\n%ls\n", error.GetString());
}

// Serves messages until one that another process sent has been handled, or the milliseconds have passed:
// a companion program answers in its own time.
void WaitRemoteCommand()
{
    const DWORD limit = static_cast<DWORD>(std::wcstoul(PromptWord(L"Milliseconds to wait: ").GetString(), nullptr, 10));
    // Taken after the prompt, because prompting serves messages as well: one handled during the
    // prompt is already counted and does not end the wait.
    const unsigned before = mvplatform::user::GetServedIncomingCount();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    // The steady clock keeps the deadline right when the system time is changed. Text that is no
    // number gives a limit of 0, and the loop then ends at once.
    while (mvplatform::user::GetServedIncomingCount() == before && std::chrono::steady_clock::now() < deadline) {
        mvplatform::PumpMessages();
        ::usleep(2000);
    }
    // The counter decides, not the clock: a message served in the very last pass still counts as
    // an answer.
    if (mvplatform::user::GetServedIncomingCount() == before)
        acutPrintf(L"\nNo message from another process in %u ms.\n", limit);
}

void WaitCommand()
{
    const DWORD limit = static_cast<DWORD>(std::wcstoul(PromptWord(L"Milliseconds to wait: ").GetString(), nullptr, 10));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    // Messages and timers are served all through the wait, with a short sleep between passes so
    // that the loop does not keep a processor busy.
    while (std::chrono::steady_clock::now() < deadline) {
        mvplatform::PumpMessages();
        ::usleep(2000);
    }
}

void SnapshotCommand()
{
    const CString name = PromptWord(L"Snapshot name: ");
    if (name.IsEmpty())
        return;
    const CString folder = mvarx::GetSnapshotFolder();
    if (folder.IsEmpty()) {
        acutPrintf(L"\nNo pictures: the host runs without --snapshot.\n");
        return;
    }
    // The name becomes one folder directly under the snapshot folder. "." and ".." contain none of
    // the listed characters and have to be tested separately.
    if (name.FindOneOf(L"/\\:*?\"<>|") >= 0 || name == L"." || name == L"..") {
        acutPrintf(L"\nA snapshot name is one folder name: \"%ls\" is not.\n", name.GetString());
        return;
    }
    // The folder of --snapshot is made when the script ends; a picture before then makes it first.
    CreateDirectoryW(folder, nullptr);
    const CString path = folder + L"/" + name;
    const int written = mvarx::WriteSnapshotSet(path);
    mvarx::WriteCommandLine(FormatString(L"[snapshot] %d windows written to %ls\n", written, path.GetString()));
}

// "'_MVSNAPSHOT" and the other host commands of scripts, typed at a prompt with an apostrophe.
bool IsTransparentHostCommand(const CString& typed)
{
    CString name = typed;
    // At least one character must follow the apostrophe, because name[0] is read again after it
    // has been cut off.
    if (name.GetLength() < 2 || name[0] != L'\'')
        return false;
    name = name.Mid(1);
    if (name[0] == L'_')
        name = name.Mid(1);
    // Only the prefix is tested: "'_MVCLICK" becomes "MVCLICK" and passes, "'_QUIT" does not. A
    // misspelt name such as "'MVCLIK" passes as well, and RunCommand then reports it as unknown.
    return name.Left(2).CompareNoCase(L"MV") == 0;
}

using Builtin = void (*)(const CString& name);

// A row of the host's command table. The bodies are lambdas without captures, which convert to the
// plain function pointer in run.
struct BuiltinCommand
{
    const wchar_t* name;
    Builtin run;
    // The pointer and the keys of a script: what they do is the user's hand, not a command of the
    // drawing, so the document stays quiet and the editor hears no command.
    bool userInput = false;
};

// Names stand here without '_' or '.', which RunCommand strips before the lookup. An empty body,
// as for RIBBON, still makes the name known and fires the editor's events. A row with userInput
// set runs outside RunWithEvents and so does not appear among the active commands.
const BuiltinCommand kBuiltins[] = {
    {L"QUIT", [](const CString&) { QuitCommand(); }},
    {L"EXIT", [](const CString&) { QuitCommand(); }},
    {L"SETVAR",
     [](const CString&) {
         const CString name = PromptWord(L"Enter variable name: ");
         if (!name.IsEmpty())
             SetVariableCommand(name);
     }},
    {L"OPEN", [](const CString&) { OpenCommand(); }},
    {L"NEW", [](const CString&) { acDocManager->appContextNewDocument(nullptr); }},
    {L"CLOSE",
     [](const CString&) {
         if (AcApDocument* doc = acDocManager->curDocument())
             acDocManager->closeDocument(doc);
     }},
    {L"QSAVE", [](const CString&) { SaveAsCommand(false); }},
    {L"SAVE", [](const CString&) { SaveAsCommand(true); }},
    {L"SAVEAS", [](const CString&) { SaveAsCommand(true); }},
    {L"UNDEFINE", [](const CString&) { UndefineCommand(true); }},
    {L"REDEFINE", [](const CString&) { UndefineCommand(false); }},
    {L"ARXLOAD", [](const CString&) { ArxCommand(true); }},
    {L"ARXUNLOAD", [](const CString&) { ArxCommand(false); }},
    {L"REGEN", [](const CString&) { RegenCommand(); }},
    {L"RIBBON", [](const CString&) {}},
    {L"RIBBONCLOSE", [](const CString&) {}},
    {L"MENU", [](const CString&) { MenuCommand(); }},
    {L"MENUUNLOAD", [](const CString&) { MenuUnloadCommand(); }},
    {L"EXPLODE", [](const CString&) { NoScreenCommand(L"Select objects: "); }},
    {L"PASTECLIP", [](const CString&) { NoScreenCommand(L"Specify insertion point: "); }},
    {L"MVADDLAYER", [](const CString&) { AddLayerCommand(); }},
    {L"MVADDLINE", [](const CString&) { AddLineCommand(); }},
    {L"MVADDPLINE", [](const CString&) { AddPolylineCommand(); }},
    {L"MVADDCIRCLE", [](const CString&) { AddCircleCommand(); }},
    {L"MVADDTEXT", [](const CString&) { AddTextCommand(); }},
    {L"MVHOVER", [](const CString&) { HoverCommand(); }},
    {L"MVCLICK", [](const CString&) { PointerCommand(mvarx::PointerAction::Click); }, true},
    {L"MVRCLICK", [](const CString&) { PointerCommand(mvarx::PointerAction::RightClick); }, true},
    {L"MVDBLCLICK", [](const CString&) { PointerCommand(mvarx::PointerAction::DoubleClick); }, true},
    {L"MVMOVETO", [](const CString&) { PointerCommand(mvarx::PointerAction::Move); }, true},
    {L"MVTYPE", [](const CString&) { TypeCommand(); }, true},
    {L"MVSNAPSHOT", [](const CString&) { SnapshotCommand(); }, true},
    {L"MVWAITREMOTE", [](const CString&) { WaitRemoteCommand(); }, true},
    {L"MVWAIT", [](const CString&) { WaitCommand(); }, true},
    {L"DIMALIGNED",
     [](const CString&) { NoScreenCommand(L"Specify first extension line origin or <select object>: "); }},
};

const BuiltinCommand* FindBuiltin(const CString& name)
{
    // The comparison ignores case and the first matching row wins.
    for (const BuiltinCommand& builtin : kBuiltins)
        if (name.CompareNoCase(builtin.name) == 0)
            return &builtin;
    return nullptr;
}

// Reading the variable is the test for its existence. A string value comes with memory that has to
// be released even though it is not used.
bool IsVariable(const CString& name)
{
    resbuf value;
    if (acedGetVar(name, &value) != RTNORM)
        return false;
    if (value.restype == RTSTR)
        acutDelString(value.resval.rstring);
    return true;
}

enum class Outcome {
    Ended,
    Cancelled,
    Failed,
};

Outcome RunHandler(const CString& name, const std::function<void()>& body)
{
    CommandLineState& state = State();
    // Esc posted while the command starts (a reactor refusing it) cancels it before it runs.
    if (!state.pending.empty() && state.pending[0] == kEscape) {
        // Several Esc in a row count as one cancel; any left over would cancel the next prompt as
        // well.
        while (!state.pending.empty() && state.pending[0] == kEscape)
            state.pending.erase(0, 1);
        return Outcome::Cancelled;
    }
    // Exceptions of the body end here, so RunWithEvents can still fire the failure event, take the
    // command off the stack and restore the context.
    try {
        body();
    } catch (const std::exception& e) {
        acutPrintf(L"\nUnhandled exception in command %ls: %ls\n", name.GetString(),
                   CString::FromUtf8(e.what()).GetString());
        return Outcome::Failed;
    } catch (...) {
        acutPrintf(L"\nUnhandled exception in command %ls.\n", name.GetString());
        return Outcome::Failed;
    }
    // The back entry is this command again, because a command nested in the body has removed its
    // own entry by the time it returns.
    return state.active.back().cancelled ? Outcome::Cancelled : Outcome::Ended;
}

// Runs a command body with what the host does around every command: the document leaves its quiet
// state (outermost document command only: a session command runs outside the document, which stays
// quiet), the editor hears the start and then the end, the cancel (Esc or a cancelled prompt) or the
// failure (the body threw), and the document becomes quiet again.
void RunWithEvents(const CString& name, bool applicationContext, const std::function<void()>& body)
{
    CommandLineState& state = State();
    // Must be read before the command is pushed below, or the stack would not be empty for an
    // outermost command.
    const bool outermost = state.active.empty();
    AcApDocManager* docs = acDocManager;
    AcApDocument* doc = docs->curDocument();
    // Commands can nest, so the context of the caller is kept and put back at the end, not reset
    // to a fixed value.
    const bool wasApplicationContext = docs->isApplicationContext();
    docs->setApplicationContext(applicationContext);
    const bool leavesQuiet = outermost && !applicationContext;
    if (leavesQuiet && doc != nullptr)
        doc->inputPointManager()->fireEndQuiescentState();
    // Pushed before the start event and popped after the closing one, so reactors find the command
    // in ActiveCommands during both.
    state.active.push_back({name, false});
    AcEditor* editor = acedEditor;
    editor->fireCommandWillStart(name);
    const Outcome outcome = RunHandler(name, body);
    switch (outcome) {
    case Outcome::Ended:
        editor->fireCommandEnded(name);
        break;
    case Outcome::Cancelled:
        mvarx::WriteCommandLine(L"*Cancel*\n");
        editor->fireCommandCancelled(name);
        break;
    case Outcome::Failed:
        editor->fireCommandFailed(name);
        break;
    }
    state.active.pop_back();
    docs->setApplicationContext(wasApplicationContext);
    // The command may have closed its document, or opened another one (which starts quiet).
    if (leavesQuiet && docs->holds(doc))
        doc->inputPointManager()->fireBeginQuiescentState();
}

// The editor hears a module command by its global name upper-cased, however it was registered or typed.
void RunModuleCommand(AcEdCommand& command)
{
    // The session flag selects the application context. Such a command leaves the document quiet
    // even when it is the outermost one.
    RunWithEvents(Upper(command.globalName()), (command.commandFlags() & ACRX_CMD_SESSION) != 0,
                  [&command] { command.functionAddr()(); });
}

void RunPrompt(bool useSource)
{
    CommandLineState& state = State();
    while (!state.quit) {
        // Messages come first because they may queue input or end the session. The close posted by
        // QUIT is served here, which is why quit is tested again right after.
        mvarx::PumpHostMessages();
        if (state.quit)
            break;
        // For queued input alone the loop ends when nothing waits, before another prompt is
        // written. A session goes on to read its source.
        if (!useSource && state.pending.empty() && state.arguments.empty())
            return;
        mvarx::WriteCommandLine(state.atLineStart ? L"Command: " : L"\nCommand: ");
        CString word;
        // Only one word is taken as the command name; the rest of the line stays for the command's
        // own prompts.
        const mvarx::InputKind kind = TakeInput(false, useSource, word);
        if (kind == mvarx::InputKind::EndOfInput) {
            mvarx::WriteCommandLine(L"\n");
            return;
        }
        if (kind == mvarx::InputKind::Cancel) {
            mvarx::WriteCommandLine(L"*Cancel*\n");
            continue;
        }
        mvarx::WriteCommandLine((Echoes() ? word : CString()) + L"\n");
        // Enter alone runs nothing and only brings the prompt back.
        if (!word.IsEmpty())
            mvarx::RunCommand(word);
    }
}

} // namespace

void mvarx::SetQuitStartHandler(std::function<void()> handler)
{
    State().quitStart = std::move(handler);
}

void mvarx::SetTranscriptWriter(TranscriptWriter writer)
{
    State().writer = std::move(writer);
    // A new destination starts on a fresh line, so a line feed at the head of the first message is
    // dropped.
    State().atLineStart = true;
}

void mvarx::WriteTranscript(const CString& text)
{
    RawWrite(text);
}

void mvarx::WriteCommandLine(const CString& text)
{
    // After "Command: " the text "\nDone" is written as it is; after a finished line only "Done"
    // is written. At most one line feed is dropped.
    if (State().atLineStart && !text.IsEmpty() && text[0] == L'\n')
        RawWrite(text.Mid(1));
    else
        RawWrite(text);
}

bool mvarx::ScriptSource::Open(const CString& path, CString& error)
{
    std::string bytes;
    if (!mvplatform::ReadWholeFile(mvplatform::ToPosixPath(path), bytes)) {
        error = L"Cannot read the script \"" + path + L"\".";
        return false;
    }
    // Removes a UTF-8 byte order mark, which would otherwise become part of the first command's
    // name.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.erase(0, 3);
    // Opening again starts from the first line of the new file. A file that cannot be read returns
    // earlier and leaves the lines already held.
    m_lines.clear();
    m_next = 0;
    size_t start = 0;
    // The equality lets the loop take a last line without a line feed and an empty file. "a\n"
    // gives "a" and an empty line, which TakeScriptLine skips later.
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(CString::FromUtf8(line));
        start = end + 1;
    }
    return true;
}

// A line's comment starts at ';'; lines left empty are not input, so a line of "{ENTER}" alone is the
// empty answer that ends a prompt's loop (a selection) or takes its default; "{ESC}" alone is Esc.
static bool TakeScriptLine(CString line, CString& out)
{
    // The first ';' cuts the line wherever it stands, so no input can contain one. False means the
    // line is to be skipped, while true with an empty result is a real empty answer.
    const int comment = line.Find(L';');
    if (comment >= 0)
        line = line.Left(comment);
    line.TrimRight();
    if (line.IsEmpty())
        return false;
    // The key names are compared on a trimmed copy, so they may be indented. An ordinary line
    // keeps its leading spaces.
    const CString key = CString(line).Trim();
    out = key == L"{ENTER}" ? CString() : key == L"{ESC}" ? CString(kEscape, 1) : line;
    return true;
}

bool mvarx::ScriptSource::ReadLine(CString& line)
{
    // m_next also moves past the skipped lines, so each line of the file is looked at once.
    while (m_next < m_lines.size())
        if (TakeScriptLine(m_lines[m_next++], line))
            return true;
    return false;
}

bool mvarx::ScriptSource::PeekLine(CString& line)
{
    // Searches with its own index and leaves m_next alone, so ReadLine returns the same line
    // afterwards.
    for (size_t next = m_next; next < m_lines.size(); ++next)
        if (TakeScriptLine(m_lines[next], line))
            return true;
    return false;
}

bool mvarx::ConsoleSource::ReadLine(CString& line)
{
    std::string bytes;
    int c;
    while (true) {
        bytes.clear();
        while ((c = std::fgetc(stdin)) != EOF && c != '\n')
            bytes.push_back(static_cast<char>(c));
        // End of input counts only when nothing was read before it; a last line without a line
        // feed is still handled.
        if (c == EOF && bytes.empty())
            return false;
        if (!bytes.empty() && bytes.back() == '\r')
            bytes.pop_back();
        if (TakeScriptLine(CString::FromUtf8(bytes), line))
            return true;
        // The last line was blank or a comment, and nothing can follow it.
        if (c == EOF)
            return false;
    }
}

bool mvarx::ConsoleSource::EchoesInput() const
{
    // A terminal already shows what is typed. Input from a pipe or file is not visible there and
    // has to be echoed.
    return isatty(0) == 0;
}

void mvarx::SetLineSource(LineSource* source)
{
    State().source = source;
}

void mvarx::QueueInput(const CString& text)
{
    // The text is appended as it is, without an Enter. Queuing "LI" and then "NE\n" before
    // anything is read gives the one word "LINE", so callers add the space or line feed
    // themselves.
    State().pending += text.str();
}

bool mvarx::HasQueuedInput()
{
    return !State().pending.empty() || !State().arguments.empty();
}

void mvarx::ClearQueuedInput()
{
    // Drops what is waiting in memory; lines the source has not delivered yet stay there.
    State().pending.clear();
    State().arguments.clear();
}

bool mvarx::TakeTypedEscape()
{
    CommandLineState& state = State();
    if (!state.pending.empty()) {
        // Other text ahead of an Esc is the next input, so neither a later Esc nor the source is
        // considered.
        if (state.pending[0] != kEscape)
            return false;
        state.pending.erase(0, 1);
        return true;
    }
    CString next;
    // Only peeks, so a line that is no Esc stays for the next prompt. A source that cannot tell
    // without waiting, such as the console, answers false.
    if (state.source == nullptr || !state.source->PeekLine(next) || next != CString(kEscape, 1))
        return false;
    state.source->ReadLine(next);
    return true;
}

mvarx::InputKind mvarx::ReadPromptedInput(mvplatform::PromptKind kind, const CString& prompt, bool wholeLine,
                                          CString& answer)
{
    PumpHostMessages();
    WriteCommandLine(prompt);
    InputKind result = TakeInput(wholeLine, true, answer);
    // A host command typed with an apostrophe runs in the middle of the prompt, as a transparent
    // command does, and the prompt asks again: a script takes a picture while a command waits.
    while (result == InputKind::Text && IsTransparentHostCommand(answer)) {
        WriteCommandLine((Echoes() ? answer : CString()) + L"\n");
        // The command may ask prompts of its own, which come back into this function and take the
        // rest of the typed line before the outer prompt is repeated.
        RunCommand(answer.Mid(1));
        WriteCommandLine(prompt);
        result = TakeInput(wholeLine, true, answer);
    }
    // When neither queued text nor the source has an answer, the UI driver is asked. Its refusal
    // is treated as a cancel.
    if (result == InputKind::EndOfInput) {
        mvplatform::PromptRequest request;
        request.kind = kind;
        request.prompt = prompt;
        result = mvplatform::GetUiDriver().Prompt(request, answer) ? InputKind::Text : InputKind::Cancel;
    }
    if (result == InputKind::Cancel) {
        WriteCommandLine(L"*Cancel*\n");
        // Recorded here so that the command ends as cancelled even when its handler ignores the
        // result of the prompt.
        MarkCancelled();
        return result;
    }
    WriteCommandLine((Echoes() ? answer : CString()) + L"\n");
    return result;
}

int mvarx::RunCommandWithArguments(const std::vector<CString>& tokens)
{
    if (tokens.empty())
        return RTNORM;
    CommandLineState& state = State();
    // Counts the answers that an outer call still has waiting. They stay behind the new ones and
    // must not be used up here.
    const size_t before = state.arguments.size();
    // Pushing to the front from last to first keeps the order. For the tokens LINE, a, b the loop
    // pushes b and then a, so a is taken first; tokens[0] is the command itself.
    for (size_t i = tokens.size(); i-- > 1;)
        state.arguments.push_front(tokens[i]);
    const bool known = RunCommand(tokens[0]);
    // Answers the command did not take start commands of their own, as typed text would.
    while (state.arguments.size() > before && !state.quit) {
        // Removed before it runs, so that the command does not receive its own name as its first
        // answer.
        const CString next = state.arguments.front();
        state.arguments.pop_front();
        if (!next.IsEmpty())
            RunCommand(next);
    }
    // Tells only whether the first name was known. A command that was cancelled or failed still
    // gives RTNORM.
    return known ? RTNORM : RTERROR;
}

int mvarx::CommandActiveFlags()
{
    const size_t depth = State().active.size();
    // No command gives 0, a single one 1, and any deeper nesting 3.
    return depth == 0 ? 0 : depth == 1 ? 1 : 3;
}

bool mvarx::RunCommand(const CString& typed)
{
    CString name = typed;
    bool forceBuiltin = false;
    // Prefixes may come in any number and order: "_.QUIT" becomes "QUIT" with forceBuiltin set.
    // Only the dot forces the host's own command; '_' and the apostrophe are simply dropped.
    while (!name.IsEmpty() && (name[0] == L'_' || name[0] == L'.' || name[0] == L'\'')) {
        forceBuiltin = forceBuiltin || name[0] == L'.';
        name = name.Mid(1);
    }
    const CString upper = Upper(name);
    const bool builtinAllowed = forceBuiltin || State().undefinedBuiltins.count(upper) == 0;
    if (builtinAllowed) {
        if (const BuiltinCommand* builtin = FindBuiltin(name)) {
            if (builtin->userInput)
                builtin->run(upper);
            else
                RunWithEvents(upper, false, [builtin, &upper] { builtin->run(upper); });
            return true;
        }
        // A variable's name typed as a command asks for its new value, as SETVAR does, but without
        // the editor's events. UNDEFINE on the same name hides this as well.
        if (IsVariable(name)) {
            SetVariableCommand(name);
            return true;
        }
    }
    // Module commands come last, after host commands and variables, and a name typed with a dot
    // does not reach them.
    if (!forceBuiltin)
        if (AcEdCommand* command = acedRegCmds->lookupCmd(name)) {
            RunModuleCommand(*command);
            return true;
        }
    WriteCommandLine(L"Unknown command \"" + upper + L"\".  Press F1 for help.\n");
    return false;
}

void mvarx::RunTransparentInputWhile(const std::function<bool()>& open)
{
    CommandLineState& state = State();
    // Asked again before each command, because the one just run may have closed the menu, for
    // example by clicking an entry.
    while (open() && !state.quit) {
        // Waiting arguments belong to the next prompt of a command, so nothing is read past them.
        if (!state.arguments.empty())
            return;
        if (state.pending.empty()) {
            CString line;
            if (state.source == nullptr || !state.source->ReadLine(line))
                return;
            // The line goes into the waiting text before it is examined. If it is no command for
            // this loop, it is still there for whatever asks next.
            state.pending = line.str() + L"\n";
        }
        // Without a space or line feed this is npos, and both substr and erase then take the whole
        // text.
        const size_t end = state.pending.find_first_of(L" \n");
        const CString next(state.pending.substr(0, end));
        if (!IsTransparentHostCommand(next))
            return;
        // The command's own prompts take the rest of the line, as they do at the Command prompt.
        state.pending.erase(0, end == std::wstring::npos ? end : end + 1);
        WriteCommandLine((Echoes() ? next : CString()) + L"\n");
        RunCommand(next.Mid(1));
    }
}

void mvarx::RunQueuedInput()
{
    RunPrompt(false);
}

void mvarx::RunSession()
{
    RunPrompt(true);
}

std::vector<CString> mvarx::RecentCommandLines(size_t count)
{
    const std::deque<CString>& shown = State().shown;
    // Tested before subtracting because the sizes are unsigned: with 3 lines and a count of 10 the
    // copy starts at 0.
    const size_t first = shown.size() > count ? shown.size() - count : 0;
    return std::vector<CString>(shown.begin() + static_cast<std::ptrdiff_t>(first), shown.end());
}

std::vector<CString> mvarx::ActiveCommands()
{
    std::vector<CString> names;
    for (const ActiveCommand& command : State().active)
        names.push_back(command.name);
    return names;
}

bool mvarx::IsHostCommand(const CString& name)
{
    // The name is compared as given. Prefixes such as '_' are not removed, and names switched off
    // by UNDEFINE still count as the host's.
    return FindBuiltin(name) != nullptr || IsVariable(name);
}

bool mvarx::QuitRequested()
{
    return State().quit;
}

void mvarx::RequestQuit()
{
    // Only sets the flag. The command in progress runs on, and the loops stop when they next test
    // it.
    State().quit = true;
}

void mvarx::ResetCommandLine()
{
    // The writer, the line source, the quit handler and the stack of active commands are left as
    // they are.
    CommandLineState& state = State();
    state.pending.clear();
    state.arguments.clear();
    state.undefinedBuiltins.clear();
    // One empty line remains, since NoteShown appends to the last entry.
    state.shown = {CString()};
    state.quit = false;
    state.atLineStart = true;
    ResetSystemVariables();
}

int mvarx::PumpHostMessages()
{
    return mvplatform::PumpMessages();
}
