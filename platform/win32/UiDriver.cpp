// The UI driver: the installed driver, the transcript, the cancelling and scripted drivers and the
// answers-file format.

#include "win32/UiDriver.h"
#include "win32/WinUser.h"

#include <chrono>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace mvplatform {

namespace {

UiDriver*& InstalledDriver()
{
    static UiDriver* driver = nullptr;
    return driver;
}

TranscriptSink& Sink()
{
    static TranscriptSink sink;
    return sink;
}

struct ResultName
{
    int result;
    const wchar_t* name;
};

constexpr ResultName kResults[] = {
    {IDOK, L"IDOK"},       {IDCANCEL, L"IDCANCEL"}, {IDABORT, L"IDABORT"},
    {IDRETRY, L"IDRETRY"}, {IDIGNORE, L"IDIGNORE"}, {IDYES, L"IDYES"},
    {IDNO, L"IDNO"},       {IDCLOSE, L"IDCLOSE"},   {IDHELP, L"IDHELP"},
};

bool FitsMessageBox(UINT type, int result)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return result == IDOK;
    case MB_OKCANCEL:
        return result == IDOK || result == IDCANCEL;
    case MB_ABORTRETRYIGNORE:
        return result == IDABORT || result == IDRETRY || result == IDIGNORE;
    case MB_YESNOCANCEL:
        return result == IDYES || result == IDNO || result == IDCANCEL;
    case MB_YESNO:
        return result == IDYES || result == IDNO;
    case MB_RETRYCANCEL:
        return result == IDRETRY || result == IDCANCEL;
    default:
        return false;
    }
}

CString Describe(const UiAnswer& answer)
{
    CString text;
    switch (answer.kind) {
    case UiAnswerKind::MessageBox:
        text = L"messagebox " + NameOfResult(answer.result);
        break;
    case UiAnswerKind::FileDialog:
        text = L"filedialog " + answer.text;
        break;
    case UiAnswerKind::Dialog:
        if (answer.dialogId)
            text.Format(L"dialog %d", answer.dialogId);
        else
            text = L"dialog " + answer.dialogClass;
        break;
    case UiAnswerKind::Menu:
        text.Format(L"menu %d", answer.result);
        break;
    case UiAnswerKind::Input:
        text = L"input " + answer.text;
        break;
    }
    if (answer.line) {
        CString where;
        where.Format(L" (line %d)", answer.line);
        text += where;
    }
    return text;
}

// Splits at white space; a double-quoted run (also after "id=") stays one token without its quotes.
bool Tokenize(const CString& line, std::vector<CString>& tokens)
{
    const std::wstring& text = line.str();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && iswspace(text[i]))
            ++i;
        if (i >= text.size())
            break;
        std::wstring token;
        bool quoted = false;
        while (i < text.size() && (quoted || !iswspace(text[i]))) {
            if (text[i] == L'"')
                quoted = !quoted;
            else
                token += text[i];
            ++i;
        }
        if (quoted)
            return false;
        tokens.emplace_back(token);
    }
    return true;
}

CString StripComment(const CString& line)
{
    bool quoted = false;
    for (int i = 0; i < line.GetLength(); ++i) {
        if (line[i] == L'"')
            quoted = !quoted;
        else if (line[i] == L';' && !quoted)
            return line.Left(i);
    }
    return line;
}

CString Unquote(CString text)
{
    text.Trim();
    if (text.GetLength() >= 2 && text[0] == L'"' && text[text.GetLength() - 1] == L'"')
        return text.Mid(1, text.GetLength() - 2);
    return text;
}

bool ParseNumber(const CString& text, int& value)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < L'0' || text[i] > L'9')
            return false;
    if (text.GetLength() > 9)
        return false;
    value = static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
    return true;
}

// Serves posted messages and due timers for that long of real time, or until the dialog ends.
void ServeFor(UiDialog& dialog, int milliseconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!dialog.IsEnded() && std::chrono::steady_clock::now() < until) {
        if (PumpMessages() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

// ---- basics -------------------------------------------------------------------------------------------

int CancelResultOf(UINT messageBoxType)
{
    switch (messageBoxType & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDCANCEL;
    }
}

int ResultFromName(const CString& name)
{
    for (const ResultName& entry : kResults)
        if (name.CompareNoCase(entry.name) == 0)
            return entry.result;
    int value = 0;
    return ParseNumber(name, value) ? value : -1;
}

CString NameOfResult(int result)
{
    for (const ResultName& entry : kResults)
        if (entry.result == result)
            return entry.name;
    CString text;
    text.Format(L"%d", result);
    return text;
}

namespace {

ModalInputRunner& TheModalInputRunner()
{
    static ModalInputRunner runner;
    return runner;
}

} // namespace

void SetModalInputRunner(ModalInputRunner runner)
{
    TheModalInputRunner() = std::move(runner);
}

void RunModalInput(const std::function<bool()>& open)
{
    if (TheModalInputRunner() && open())
        TheModalInputRunner()(open);
}

int CancellingUiDriver::MessageBox(const MessageBoxRequest& request)
{
    return CancelResultOf(request.type);
}
void CancellingUiDriver::RunDialog(UiDialog& dialog) {}
int CancellingUiDriver::ChooseMenuEntry(const MenuRequest& request)
{
    return 0;
}
bool CancellingUiDriver::ChooseFile(const FileDialogRequest& request, CString& path)
{
    return false;
}
bool CancellingUiDriver::Prompt(const PromptRequest& request, CString& answer)
{
    return false;
}

void SetUiDriver(UiDriver* driver)
{
    InstalledDriver() = driver;
}

UiDriver& GetUiDriver()
{
    static CancellingUiDriver cancelling;
    UiDriver* driver = InstalledDriver();
    return driver ? *driver : cancelling;
}

void SetTranscriptSink(TranscriptSink sink)
{
    Sink() = std::move(sink);
}

void WriteTranscript(const CString& line)
{
    if (Sink())
        Sink()(line);
}

ScopedUiDriver::ScopedUiDriver(UiDriver& driver) : m_previous(InstalledDriver())
{
    SetUiDriver(&driver);
}
ScopedUiDriver::~ScopedUiDriver()
{
    SetUiDriver(m_previous);
}

// ---- the answers format -------------------------------------------------------------------------------

bool ParseUiAnswers(const CString& text, std::vector<UiAnswer>& answers, CString& error)
{
    int lineNumber = 0;
    int start = 0;
    while (start <= text.GetLength()) {
        int end = text.Find(L'\n', start);
        if (end < 0)
            end = text.GetLength();
        CString line = StripComment(text.Mid(start, end - start));
        start = end + 1;
        ++lineNumber;
        line.Trim();
        if (line.IsEmpty())
            continue;
        int space = 0;
        while (space < line.GetLength() && !iswspace(line[space]))
            ++space;
        CString keyword = line.Left(space);
        keyword.MakeLower();
        const CString rest = line.Mid(space).Trim();
        auto fail = [&](const wchar_t* why) {
            error.Format(L"line %d: %s: %s", lineNumber, why, line.GetString());
            return false;
        };
        UiAnswer answer;
        answer.line = lineNumber;
        if (keyword == L"messagebox") {
            answer.kind = UiAnswerKind::MessageBox;
            answer.result = ResultFromName(rest);
            if (answer.result <= 0)
                return fail(L"a message box answer is a result such as IDYES");
        } else if (keyword == L"filedialog") {
            answer.kind = UiAnswerKind::FileDialog;
            answer.text = Unquote(rest);
        } else if (keyword == L"input") {
            answer.kind = UiAnswerKind::Input;
            answer.text = Unquote(rest);
        } else if (keyword == L"menu") {
            answer.kind = UiAnswerKind::Menu;
            if (!ParseNumber(rest, answer.result))
                return fail(L"a menu answer is the position of an entry, 0 to cancel");
        } else if (keyword == L"dialog") {
            answer.kind = UiAnswerKind::Dialog;
            std::vector<CString> tokens;
            if (!Tokenize(rest, tokens))
                return fail(L"unbalanced quotes");
            if (tokens.size() < 2)
                return fail(L"a dialog answer names the dialog and the button to press");
            if (!ParseNumber(tokens[0], answer.dialogId))
                answer.dialogClass = tokens[0];
            answer.result = ResultFromName(tokens[1]);
            if (answer.result <= 0)
                return fail(L"the button to press is IDOK, IDCANCEL or a control id");
            for (size_t i = 2; i < tokens.size(); ++i) {
                if (tokens[i].Left(5) == L"wait=") {
                    if (!ParseNumber(tokens[i].Mid(5), answer.waitMs) || answer.waitMs < 0)
                        return fail(L"a dialog waits wait=milliseconds");
                    continue;
                }
                const int equals = tokens[i].Find(L'=');
                int id = 0;
                if (equals <= 0 || !ParseNumber(tokens[i].Left(equals), id))
                    return fail(L"a control is set as id=value");
                answer.controls.emplace_back(id, tokens[i].Mid(equals + 1));
            }
        } else {
            return fail(L"unknown answer (messagebox, filedialog, dialog, menu or input)");
        }
        answers.push_back(std::move(answer));
    }
    return true;
}

// ---- the scripted driver ------------------------------------------------------------------------------

ScriptedUiDriver& ScriptedUiDriver::Add(UiAnswer answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

ScriptedUiDriver& ScriptedUiDriver::ExpectMessageBox(int result)
{
    UiAnswer answer;
    answer.kind = UiAnswerKind::MessageBox;
    answer.result = result;
    return Add(std::move(answer));
}

ScriptedUiDriver& ScriptedUiDriver::ExpectDialog(int templateId, int pressId,
                                                 std::vector<std::pair<int, CString>> controls)
{
    UiAnswer answer;
    answer.kind = UiAnswerKind::Dialog;
    answer.dialogId = templateId;
    answer.result = pressId;
    answer.controls = std::move(controls);
    return Add(std::move(answer));
}

ScriptedUiDriver& ScriptedUiDriver::ExpectDialog(const CString& className, int pressId,
                                                 std::vector<std::pair<int, CString>> controls)
{
    UiAnswer answer;
    answer.kind = UiAnswerKind::Dialog;
    answer.dialogClass = className;
    answer.result = pressId;
    answer.controls = std::move(controls);
    return Add(std::move(answer));
}

ScriptedUiDriver& ScriptedUiDriver::ExpectMenu(int position)
{
    UiAnswer answer;
    answer.kind = UiAnswerKind::Menu;
    answer.result = position;
    return Add(std::move(answer));
}

ScriptedUiDriver& ScriptedUiDriver::ExpectFileDialog(const CString& path)
{
    UiAnswer answer;
    answer.kind = UiAnswerKind::FileDialog;
    answer.text = path;
    return Add(std::move(answer));
}

ScriptedUiDriver& ScriptedUiDriver::ExpectInput(const CString& text)
{
    UiAnswer answer;
    answer.kind = UiAnswerKind::Input;
    answer.text = text;
    return Add(std::move(answer));
}

bool ScriptedUiDriver::LoadAnswers(const CString& text, CString& error)
{
    std::vector<UiAnswer> answers;
    const bool parsed = ParseUiAnswers(text, answers, error);
    for (auto& answer : answers)
        m_answers.push_back(std::move(answer));
    return parsed;
}

void ScriptedUiDriver::Unexpected(const CString& what)
{
    m_unexpected.push_back(what);
    if (m_onUnexpected)
        m_onUnexpected(what);
}

const UiAnswer* ScriptedUiDriver::Next(UiAnswerKind kind, const CString& what)
{
    m_seen.push_back(what);
    if (m_next >= m_answers.size()) {
        if (!m_cancelWhenExhausted)
            Unexpected(what + L"; no answers left");
        return nullptr;
    }
    const UiAnswer& answer = m_answers[m_next];
    if (answer.kind != kind) {
        Unexpected(what + L"; next answer: " + Describe(answer));
        return nullptr;
    }
    return &answer;
}

int ScriptedUiDriver::MessageBox(const MessageBoxRequest& request)
{
    const UiAnswer* answer = Next(UiAnswerKind::MessageBox, L"messagebox: " + request.text);
    if (!answer)
        return CancelResultOf(request.type);
    if (!FitsMessageBox(request.type, answer->result)) {
        Unexpected(L"messagebox: " + request.text + L"; it has no button for " + Describe(*answer));
        return CancelResultOf(request.type);
    }
    ++m_next;
    return answer->result;
}

void ScriptedUiDriver::RunDialog(UiDialog& dialog)
{
    CString what;
    what.Format(L"dialog %d", dialog.TemplateId());
    if (!dialog.ClassName().IsEmpty())
        what += L" (" + dialog.ClassName() + L")";
    const UiAnswer* answer = Next(UiAnswerKind::Dialog, what);
    if (!answer)
        return;
    const bool matches = answer->dialogId ? answer->dialogId == dialog.TemplateId()
                                          : answer->dialogClass.CompareNoCase(dialog.ClassName()) == 0;
    if (!matches) {
        Unexpected(what + L"; next answer: " + Describe(*answer));
        return;
    }
    ++m_next;
    if (answer->waitMs > 0)
        ServeFor(dialog, answer->waitMs);
    bool observed = false;
    for (std::size_t i = 0; i < answer->controls.size(); ++i) {
        const auto& [id, value] = answer->controls[i];
        if (dialog.IsEnded())
            break;
        // A last click may end the dialog itself, so the observer sees it as it is just before that click.
        const bool lastClick =
            i + 1 == answer->controls.size() && (value.Left(6) == L"click " || value.Left(9) == L"dblclick ");
        if (lastClick && m_onDialog) {
            m_onDialog(dialog);
            observed = true;
        }
        if (!dialog.SetControlValue(id, value)) {
            CString why;
            why.Format(L"%s: control %d cannot be set to \"%s\"", what.GetString(), id, value.GetString());
            Unexpected(why);
            return;
        }
    }
    if (m_onDialog && !observed && !dialog.IsEnded())
        m_onDialog(dialog);
    if (!dialog.IsEnded() && !dialog.Press(answer->result)) {
        CString why;
        why.Format(L"%s: button %d cannot be pressed", what.GetString(), answer->result);
        Unexpected(why);
    }
}

int ScriptedUiDriver::ChooseMenuEntry(const MenuRequest& request)
{
    CString what = L"menu:";
    for (const MenuEntry& entry : request.entries)
        what += L" [" + entry.text + L"]";
    const UiAnswer* answer = Next(UiAnswerKind::Menu, what);
    if (!answer)
        return 0;
    if (answer->result > static_cast<int>(request.entries.size()) ||
        (answer->result > 0 &&
         (request.entries[static_cast<size_t>(answer->result - 1)].flags & (MF_GRAYED | MF_DISABLED)))) {
        Unexpected(what + L"; cannot choose " + Describe(*answer));
        return 0;
    }
    ++m_next;
    return answer->result;
}

bool ScriptedUiDriver::ChooseFile(const FileDialogRequest& request, CString& path)
{
    const UiAnswer* answer =
        Next(UiAnswerKind::FileDialog,
             CString(request.folder ? L"folderdialog: " : L"filedialog: ") + request.title);
    if (!answer)
        return false;
    ++m_next;
    if (answer->text.IsEmpty())
        return false;
    path = answer->text;
    return true;
}

bool ScriptedUiDriver::Prompt(const PromptRequest& request, CString& answerText)
{
    const UiAnswer* answer = Next(UiAnswerKind::Input, L"input: " + request.prompt);
    if (!answer)
        return false;
    ++m_next;
    answerText = answer->text;
    return true;
}

std::unique_ptr<ScriptedUiDriver> MakeAnswersFileDriver(const CString& path, CString& error)
{
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    if (!file) {
        error = L"cannot read the answers file " + path;
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string text = bytes.str();
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    auto driver = std::make_unique<ScriptedUiDriver>();
    driver->SetCancelWhenExhausted(true);
    driver->SetUnexpectedHandler([](const CString& what) { WriteTranscript(L"[unexpected] " + what); });
    CString parseError;
    if (!driver->LoadAnswers(CString::FromUtf8(text), parseError)) {
        error = path + L": " + parseError;
        return nullptr;
    }
    return driver;
}

} // namespace mvplatform
