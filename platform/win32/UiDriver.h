#pragma once
// The one UI driver behind every modal interaction: message boxes, modal dialogs, pop-up menus, file and
// folder dialogs, and editor prompts. There is no screen to ask, so the process installs a driver: tests
// a scripted one, the host one fed from an answers file; the default cancels everything.

#include "base/String.h"
#include "base/WinTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mvplatform {

struct MessageBoxRequest
{
    HWND owner = nullptr;
    CString text;
    CString caption;
    UINT type = 0; // MB_OK, MB_YESNO...
};

struct MenuEntry
{
    UINT id = 0;
    CString text;
    UINT flags = 0; // MF_GRAYED, MF_CHECKED...
};

// The entries a user could choose, in order: separators and pop-up headers are left out.
struct MenuRequest
{
    HWND owner = nullptr;
    POINT at;
    std::vector<MenuEntry> entries;
};

struct FileDialogRequest
{
    bool open = true;    // false: a save dialog
    bool folder = false; // a folder browser
    HWND owner = nullptr;
    CString title;
    CString initialFolder;
    CString fileName;
    CString filter; // "Text (*.txt)|*.txt||"
    CString defaultExtension;
    DWORD flags = 0;
};

enum class PromptKind {
    String,
    Integer,
    Real,
    Point,
    Entity,
    Keyword,
};

struct PromptRequest
{
    PromptKind kind = PromptKind::String;
    CString prompt;
};

// A modal dialog while the driver works it.
class UiDialog
{
public:
    virtual ~UiDialog() = default;
    virtual HWND Window() const = 0;
    // The template's resource id, 0 for a dialog without one.
    virtual int TemplateId() const = 0;
    // The class-library class of the dialog object ("CDialog_OwnCommand"), empty for a plain Win32 dialog.
    virtual CString ClassName() const = 0;
    virtual CString Title() const = 0;
    virtual bool HasControl(int id) const = 0;
    // As a user would: types the text into an edit box, sets a check box or radio button ("1", "0", "2"),
    // picks the combo-box or list-box entry with that text (or "#n", the n-th entry from 0); the dialog gets
    // the control's notification; "press" presses a push button, "click x,y" clicks that point of any
    // control (move, button down, button up), "dblclick x,y" double-clicks it and "move x,y" only moves the
    // pointer there; with id 0 they act on the dialog's own client area; "keys TEXT" types the keys of
    // TEXT ("{ENTER}" and the other named keys of a script) into the control, or into the box inside it
    // that has the focus. False when there is no such control or entry.
    virtual bool SetControlValue(int id, const CString& value) = 0;
    virtual CString GetControlValue(int id) const = 0;
    // Presses the button with that id: the dialog gets WM_COMMAND BN_CLICKED. IDOK and IDCANCEL can always
    // be pressed (as Enter and Esc); false for a missing, disabled or hidden button.
    virtual bool Press(int id) = 0;
    virtual bool IsEnded() const = 0;
};

class UiDriver
{
public:
    virtual ~UiDriver() = default;
    // Returns the button pressed: IDOK, IDYES...
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    // Works the dialog; a dialog the driver leaves open is cancelled afterwards.
    virtual void RunDialog(UiDialog& dialog) = 0;
    // Returns the position (from 1) of the chosen entry of request.entries, 0 for none.
    virtual int ChooseMenuEntry(const MenuRequest& request) = 0;
    // False cancels; otherwise path is the chosen file or folder.
    virtual bool ChooseFile(const FileDialogRequest& request, CString& path) = 0;
    // False cancels the prompt (as Esc would); otherwise answer is the text typed.
    virtual bool Prompt(const PromptRequest& request, CString& answer) = 0;
};

// What closing a message box of this type without choosing gives (IDCANCEL, IDNO, IDOK...).
int CancelResultOf(UINT messageBoxType);
// IDOK, IDCANCEL... by name ("IDYES"), or a decimal number; -1 when neither.
int ResultFromName(const CString& name);
CString NameOfResult(int result);

// Works a modal dialog window with the installed driver: the driver sets its controls and presses a
// button; a dialog still open afterwards gets IDCANCEL, and is ended with IDCANCEL if it refuses.
// Returns the result given to EndDialog. className is the class-library class of the dialog object.
INT_PTR RunModalDialog(HWND dialog, int templateId, const CString& className);

// What the host does while a modal loop of the window layer waits for the user (a tracked pop-up menu):
// it delivers the pointer and key input it has for that moment while open() holds. None is installed
// at first, and then a loop gets no input of this kind.
using ModalInputRunner = std::function<void(const std::function<bool()>& open)>;
void SetModalInputRunner(ModalInputRunner runner);
void RunModalInput(const std::function<bool()>& open);

// The default driver: every interaction is cancelled.
class CancellingUiDriver : public UiDriver
{
public:
    int MessageBox(const MessageBoxRequest& request) override;
    void RunDialog(UiDialog& dialog) override;
    int ChooseMenuEntry(const MenuRequest& request) override;
    bool ChooseFile(const FileDialogRequest& request, CString& path) override;
    bool Prompt(const PromptRequest& request, CString& answer) override;
};

// The driver is not owned; null puts the cancelling driver back.
void SetUiDriver(UiDriver* driver);
UiDriver& GetUiDriver();

// The host's transcript (its command line). Message boxes are written as "[msgbox] text".
using TranscriptSink = std::function<void(const CString&)>;
void SetTranscriptSink(TranscriptSink sink);
void WriteTranscript(const CString& line);

// One answer of an answers file or a test script.
enum class UiAnswerKind {
    MessageBox,
    FileDialog,
    Dialog,
    Menu,
    Input,
};

struct UiAnswer
{
    UiAnswerKind kind = UiAnswerKind::MessageBox;
    int result = 0;      // message box result; dialog button to press; menu position
    CString text;        // the file dialog's path, the input text
    int dialogId = 0;    // the dialog by template id...
    CString dialogClass; // ...or by class name
    std::vector<std::pair<int, CString>> controls; // set in order before the button is pressed
    int waitMs = 0; // how long the dialog's messages and timers are served before its controls are worked
    int line = 0;   // where it stands in its file
};

// The answers-file format, one answer a line, ';' starts a comment (outside double quotes):
//   messagebox IDYES | filedialog PATH | dialog 315 IDOK 1001=text 1002="two words" | menu 2 | input text
// A dialog's control values are worked in order; besides a text, "1001=press" presses a push button and
// 1001="click x,y" clicks that point of the control, so a dialog can be worked before its last button,
// and 1001="keys GW{ENTER}" types into it (into the cell box a double click opened on a grid);
// "wait=MS" first serves the dialog's messages and timers for MS milliseconds, as a user looks at it (a
// page coming from a server).
// False with a message naming the line for a line that is not one of these; answers then holds the
// lines before it.
bool ParseUiAnswers(const CString& text, std::vector<UiAnswer>& answers, CString& error);

// Answers interactions from a list, in order. An interaction that does not match the next answer is
// reported to the unexpected-handler and cancelled; the answer stays for the next interaction.
class ScriptedUiDriver : public UiDriver
{
public:
    using UnexpectedHandler = std::function<void(const CString&)>;

    ScriptedUiDriver() = default;
    // Called with a description ("dialog 317 (CDialog_Foo)", "messagebox: text") of what did not match.
    void SetUnexpectedHandler(UnexpectedHandler handler) { m_onUnexpected = std::move(handler); }
    // With no answers left an interaction is unexpected (tests); or silently cancelled (answers files).
    void SetCancelWhenExhausted(bool cancel) { m_cancelWhenExhausted = cancel; }
    // Called with each dialog an answer fits, once its controls are set and before its button is pressed;
    // when the answer's last control value is a click (which may end the dialog), just before that click.
    using DialogObserver = std::function<void(UiDialog&)>;
    void SetDialogObserver(DialogObserver observer) { m_onDialog = std::move(observer); }

    ScriptedUiDriver& Add(UiAnswer answer);
    ScriptedUiDriver& ExpectMessageBox(int result);
    ScriptedUiDriver& ExpectDialog(int templateId, int pressId,
                                   std::vector<std::pair<int, CString>> controls = {});
    ScriptedUiDriver& ExpectDialog(const CString& className, int pressId,
                                   std::vector<std::pair<int, CString>> controls = {});
    ScriptedUiDriver& ExpectMenu(int position);
    ScriptedUiDriver& ExpectFileDialog(const CString& path);
    ScriptedUiDriver& ExpectInput(const CString& text);
    bool LoadAnswers(const CString& text, CString& error);

    std::size_t Remaining() const { return m_answers.size() - m_next; }
    const std::vector<CString>& Unexpected() const { return m_unexpected; }
    // Every interaction seen, in order ("messagebox: text", "dialog 315", "menu", "filedialog", "input:
    // prompt").
    const std::vector<CString>& Seen() const { return m_seen; }

    int MessageBox(const MessageBoxRequest& request) override;
    void RunDialog(UiDialog& dialog) override;
    int ChooseMenuEntry(const MenuRequest& request) override;
    bool ChooseFile(const FileDialogRequest& request, CString& path) override;
    bool Prompt(const PromptRequest& request, CString& answer) override;

private:
    const UiAnswer* Next(UiAnswerKind kind, const CString& what);
    void Unexpected(const CString& what);

    std::vector<UiAnswer> m_answers;
    std::size_t m_next = 0;
    bool m_cancelWhenExhausted = false;
    UnexpectedHandler m_onUnexpected;
    DialogObserver m_onDialog;
    std::vector<CString> m_unexpected;
    std::vector<CString> m_seen;
};

// The host's driver: answers from a file, "[unexpected] ..." to the transcript on a mismatch, and every
// interaction cancelled once the answers are used up. Null with error set when the file cannot be read
// or parsed.
std::unique_ptr<ScriptedUiDriver> MakeAnswersFileDriver(const CString& path, CString& error);

// Installs a driver for the life of the object and puts the previous one back.
class ScopedUiDriver
{
public:
    explicit ScopedUiDriver(UiDriver& driver);
    ~ScopedUiDriver();
    ScopedUiDriver(const ScopedUiDriver&) = delete;
    ScopedUiDriver& operator=(const ScopedUiDriver&) = delete;

private:
    UiDriver* m_previous;
};

} // namespace mvplatform
