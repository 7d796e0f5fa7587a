#pragma once
// The host's side of the API: the command line (its transcript, its input and the command loop
// that fires the editor reactors), the main frame, the module loader and the session state.

#include "arx/AcArray.h"
#include "arx/AcDbObject.h"
#include "arx/AcGe.h"
#include "base/String.h"
#include "base/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

class CMDIFrameWnd;

namespace mvarx {

// ---- transcript ----------------------------------------------------------------------------------
// Where the command line's text goes: prompts, echoed input, acutPrintf. Standard output (UTF-8)
// unless the host or a test sets a writer; an empty function restores standard output.
using TranscriptWriter = std::function<void(const CString& text)>;
void SetTranscriptWriter(TranscriptWriter writer);
void WriteTranscript(const CString& text);
// As the command line shows text: a leading line feed right after a line end is dropped, so that
// messages written "\nText" do not leave empty lines after a prompt.
void WriteCommandLine(const CString& text);

// ---- input ---------------------------------------------------------------------------------------
// What the user types, one line at a time: a script file or the console.
class LineSource
{
public:
    virtual ~LineSource() = default;
    // False at the end of input.
    virtual bool ReadLine(CString& line) = 0;
    // The line ReadLine would give next, without taking it; false when it is not known without waiting.
    virtual bool PeekLine(CString& line) { return false; }
    // Whether the command line shows the line after its prompt (a script's lines are not echoed by
    // a terminal).
    virtual bool EchoesInput() const { return true; }
};

// Lines of a file; ';' starts a comment, comment and blank lines are skipped, "{ENTER}" is an empty
// line of input and "{ESC}" the Esc key.
class ScriptSource : public LineSource
{
public:
    // False (with a message for the user in error) when the file cannot be read.
    bool Open(const CString& path, CString& error);
    bool ReadLine(CString& line) override;
    bool PeekLine(CString& line) override;

private:
    std::vector<CString> m_lines;
    size_t m_next = 0;
};

// Lines of standard input, comments handled as in a script.
class ConsoleSource : public LineSource
{
public:
    bool ReadLine(CString& line) override;
    bool EchoesInput() const override;
};

// The session's line source (not owned); null when there is none (prompts then ask the UI driver).
void SetLineSource(LineSource* source);

// Text waiting on the command line (posted, sent to execute, or left of a typed line).
void QueueInput(const CString& text);
bool HasQueuedInput();
void ClearQueuedInput();
// Takes an Esc the user typed ahead (queued, or the script's next line "{ESC}"); false when none.
bool TakeTypedEscape();

// ---- the command loop ----------------------------------------------------------------------------
// Runs one command by name as if typed at the Command prompt, with the editor's events:
// commandWillStart, the handler, then commandEnded, commandCancelled (Esc or a cancelled prompt) or
// commandFailed (the handler threw; the host prints the exception). The events carry the command's
// global name upper-cased, as AutoCAD reports it. Unknown names print
// 'Unknown command "X".  Press F1 for help.'. False when the name is unknown.
bool RunCommand(const CString& name);
// Runs what is queued on the command line until nothing is left.
void RunQueuedInput();
// While a modal loop of the window layer is open (a tracked pop-up menu), runs the script's host
// commands typed with an apostrophe ('_MVCLICK, '_MVMOVETO, '_MVSNAPSHOT...) as they come; the first
// other line ends the turn and stays for what asks next.
void RunTransparentInputWhile(const std::function<bool()>& open);
// Runs the line source until it ends (or QUIT), pumping messages and timers between commands.
void RunSession();
// The names of the commands in progress, outermost first.
std::vector<CString> ActiveCommands();
// Whether the command line takes the name as one of the host's own commands (QUIT, OPEN, REGEN...) or
// system variables, before any module's command of that name.
bool IsHostCommand(const CString& name);
bool QuitRequested();
// Ends the session once the command in progress is over: what closing the main frame does.
void RequestQuit();
// Called when QUIT starts, before the editor hears quitWillStart: the last moment the session's
// windows are all there (an empty function removes it).
void SetQuitStartHandler(std::function<void()> handler);
// Back to a fresh command line: no queued input, no QUIT, default system variables.
void ResetCommandLine();

// Dispatches the window messages and timers that are due, through the main-window filters.
int PumpHostMessages();

// ---- frame and modules ---------------------------------------------------------------------------
// Creates the main frame (and its status bar) once; later calls return it.
CMDIFrameWnd* CreateAcadFrame();
void DestroyAcadFrame();
// Where the frame logs what modules ask of it: frame.log in the host's home folder, one line a message
// as "NAME wParam=W lParam=L" (NAME as 0x0941 for a user message; WM_SETTEXT gives "text=TEXT" and
// WM_COPYDATA "dwData=D cbData=N" in place of the pointer). Logged are the application's own
// messages (WM_USER and above) and WM_CLOSE, WM_SETICON, WM_SETTEXT, WM_COMMAND and WM_COPYDATA; not the
// window layer's painting, sizing, focus or timers.
CString GetFrameLogPath();

// Folders acedFindFile searches after the drawing's own folder.
void SetSupportPath(const std::vector<CString>& folders);
std::vector<CString> GetSupportPath();

// ---- drawing content a test or a script adds -------------------------------------------------------
// The host commands a script can type (each fires the editor's events like any command):
//   _MVADDLAYER name        adds the layer to the current drawing (if new) and makes it current
//   _MVADDLINE x1,y1 x2,y2  draws a line on the current layer
//   _MVHOVER x,y            rests the cursor there: the input point monitors of the current drawing hear
//                           the point and the entities under it; the tooltip is printed as "[tooltip] "
//   _MVCLICK WINDOW x,y     a left click at the point of the window (client coordinates)
//   _MVRCLICK, _MVDBLCLICK  a right click, a double click; _MVMOVETO moves the pointer there
//   _MVTYPE WINDOW x,y KEYS a click at the point, then the keys ({ENTER}, {TAB}... for the named keys)
//   _MVSNAPSHOT NAME        the pictures of --snapshot, now, into its subfolder NAME
// The text lines of HostCommandsHelp describe them for acadhost --help.
std::vector<CString> HostCommandsHelp();

// ---- the pointer and the keys of a script ----------------------------------------------------------
// A shown window by name: "bar:CAPTION" (a control bar), "dialog:ID" (a dialog made from template ID),
// "control:ID" (a child window with that id), "list:ID" (the dropped list of the combo box with that
// id); parts joined by "/" look inside the window the part before named ("bar:中文工具栏/control:317").
// Null, with the reason for the user, when none is shown.
HWND FindScriptWindow(const CString& name, CString& error);

enum class PointerAction {
    Move,
    Click,
    RightClick,
    DoubleClick,
};
// The messages a user's pointer sends for the action at the point (client coordinates of the window),
// each posted and dispatched in turn: to a shown pop-up window over the point, else to the deepest
// shown and enabled child there (to the window holding the capture while one does). The pointer is
// left at the point.
bool PointerInput(HWND window, POINT point, PointerAction action);
// A click at the point, then the keys typed into the window with the focus (the clicked one when the
// click gave the focus nowhere): letters, digits and the named keys {ENTER}, {TAB}, {ESC}, {BACK},
// {DEL}, {LEFT}, {RIGHT}, {UP}, {DOWN}, {HOME}, {END}, {SPACE} as key presses, other characters as an
// input method gives them. False with the reason for an unknown named key.
bool TypeKeys(HWND window, POINT point, const CString& keys, CString& error);

// ---- pictures ----------------------------------------------------------------------------------------
// Where --snapshot writes; empty when it was not given.
void SetSnapshotFolder(const CString& folder);
CString GetSnapshotFolder();
// Writes a PNG of every shown top-level window and docked bar, and frame.png, the main frame as a user
// sees it, into the folder (made when missing), once the messages the last input caused have been
// served (mvplatform::PumpUntilIdle). Returns how many pictures it wrote.
int WriteSnapshotSet(const CString& folder);
// The last lines the command line shows (the line being written last), at most count of them.
std::vector<CString> RecentCommandLines(size_t count);

// eNoDatabase without a current drawing.
Acad::ErrorStatus AddLayer(const CString& name);
Acad::ErrorStatus AddLine(const AcGePoint3d& from, const AcGePoint3d& to, AcDbObjectId* lineId = nullptr);
// Appends the entity (the call takes it) to the current drawing's model space on the current layer.
Acad::ErrorStatus AddEntity(AcDbEntity* entity, AcDbObjectId* entityId = nullptr);
// "x,y" or "x,y,z"; false for anything else.
bool ParsePoint(const CString& text, AcGePoint3d& point);

// How near (in drawing units) the cursor must come to an entity for it to be under the cursor.
constexpr double kAperture = 5.0;
// The model-space entities of the current drawing under the point that are drawn (their layer on and
// thawed), topmost (last drawn) first.
AcArray<AcDbObjectId> EntitiesAt(const AcGePoint3d& point, double aperture = kAperture);
// Rests the cursor on the point of the current drawing; the tooltip the monitors built (empty without a
// drawing or monitor).
std::wstring HoverAt(const AcGePoint3d& point);

} // namespace mvarx
