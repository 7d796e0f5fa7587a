/*
 * Implements the editor's global functions on top of the mvarx command-line state and the
 * mvplatform layer. The prompts share one path: ReadPromptedInput fetches an answer, a non-text
 * result becomes RTCAN, and the text is parsed or copied into the caller's storage; the number and
 * point prompts ask again until the text parses. Commands are flattened to text tokens before they
 * run. System variables, message filters and the support path each live in a function-local
 * static, created on first use and shared by all callers.
 */
#include "arx/Aced.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcadApp.h"
#include "arx/ArxHost.h"
#include "arx/CommandLineState.h"
#include "win32/Files.h"
#include "win32/Text.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <map>
#include <vector>

namespace {

// Tells which types keep an allocated string in resval.rstring. acutBuildList and acutRelRb both
// rely on it and have to agree: a type that counted as a string only when freeing would have its
// number taken for a pointer, and one that counted only when building would leak.
bool IsStringType(int type)
{
    return type == RTSTR || (type >= 1 && type <= 9) || (type >= 300 && type <= 309) || type == 1000 ||
           type == 1001 || type == 1003 || type == 1005;
}

// Copies the answer into the caller's buffer; RTINPUTTRUNCATED when it does not fit.
int CopyOut(const CString& text, ACHAR* result, size_t bufLen)
{
    if (result == nullptr || bufLen == 0)
        return RTERROR;
    const size_t length = static_cast<size_t>(text.GetLength());
    // One place is kept for the terminator: with bufLen 5, "abcdefg" is cut to "abcd" and reported
    // as truncated, while "abcd" fits exactly.
    const size_t copied = length < bufLen ? length : bufLen - 1;
    std::wmemcpy(result, text.GetString(), copied);
    result[copied] = 0;
    return copied == length ? RTNORM : RTINPUTTRUNCATED;
}

bool ParsePoint(const CString& text, ads_point point)
{
    double x = 0, y = 0, z = 0;
    wchar_t rest = 0;
    // The last field catches text after a third number: "1,2,3x" fills four fields and is refused.
    // "1,2" fills two and gets z = 0; "5" fills one and is refused, with point left untouched.
    const int count = std::swscanf(text, L"%lf,%lf,%lf%lc", &x, &y, &z, &rest);
    if (count == 2 || count == 3) {
        point[0] = x;
        point[1] = y;
        point[2] = count == 3 ? z : 0;
        return true;
    }
    return false;
}

// ---- system variables ----------------------------------------------------------------------------

struct Variable
{
    // Decides which field below holds the value: RTSHORT uses integer, RTREAL uses real and RTSTR
    // uses text. acedSetVar changes the value but not the type.
    short type;
    double real = 0;
    short integer = 0;
    std::wstring text;
};

// The start values, each row in the order type, real, integer, text. The keys have to be upper
// case, because lookups go through Upper first.
std::map<std::wstring, Variable> DefaultVariables()
{
    return {
        {L"CVPORT", {RTSHORT, 0, 2, {}}},
        {L"CMDECHO", {RTSHORT, 0, 1, {}}},
        {L"FILEDIA", {RTSHORT, 0, 1, {}}},
        {L"CMDDIA", {RTSHORT, 0, 1, {}}},
        {L"GROUPDISPLAYMODE", {RTSHORT, 0, 2, {}}},
        {L"MENUBAR", {RTSHORT, 0, 0, {}}},
        {L"TILEMODE", {RTSHORT, 0, 1, {}}},
        {L"OSMODE", {RTSHORT, 0, 4133, {}}},
        {L"SDI", {RTSHORT, 0, 0, {}}},
        {L"DIMTXT", {RTREAL, 2.5, 0, {}}},
        {L"TEXTSIZE", {RTREAL, 2.5, 0, {}}},
        {L"VIEWTWIST", {RTREAL, 0.0, 0, {}}},
        {L"WSCURRENT", {RTSTR, 0, 0, L"Drafting & Annotation"}},
    };
}

std::map<std::wstring, Variable>& Variables()
{
    static std::map<std::wstring, Variable> variables = DefaultVariables();
    return variables;
}

std::wstring Upper(const ACHAR* text)
{
    std::wstring upper = text ? text : L"";
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    return upper;
}

// Variables the host computes from its state; read-only.
bool ComputedVariable(const std::wstring& name, resbuf* result)
{
    // Allocates a fresh copy, which the caller of acedGetVar has to release.
    const auto setText = [result](const std::wstring& text) {
        result->restype = RTSTR;
        result->resval.rstring = acutNewString(text.c_str());
    };
    AcApDocument* doc = acDocManager->curDocument();
    const std::wstring path = doc ? doc->fileName() : L"";
    // Split after the last slash of either kind: "/jobs/a.dwg" gives DWGNAME "a.dwg" and DWGPREFIX
    // "/jobs/". Without a slash the prefix is empty; without a document both are.
    const size_t slash = path.find_last_of(L"/\\");
    if (name == L"CMDACTIVE") {
        result->restype = RTSHORT;
        result->resval.rint = static_cast<short>(mvarx::CommandActiveFlags());
    } else if (name == L"CMDNAMES") {
        // The commands in progress, outermost first, joined by apostrophes as the host reports them.
        std::wstring names;
        for (const CString& command : mvarx::ActiveCommands())
            names += (names.empty() ? L"" : L"'") + command.str();
        setText(names);
    } else if (name == L"DWGNAME") {
        setText(slash == std::wstring::npos ? path : path.substr(slash + 1));
    } else if (name == L"DWGPREFIX") {
        setText(slash == std::wstring::npos ? L"" : path.substr(0, slash + 1));
    } else if (name == L"ACADVER") {
        setText(L"18.0s (LMS Tech)");
    } else if (name == L"CLAYER") {
        // The layer record stays open only long enough to copy its name. With no working database
        // or a failed open, false sends acedGetVar on to the stored table, which has no CLAYER, so
        // its caller gets RTERROR.
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbLayerTableRecord* layer = nullptr;
        if (db == nullptr || acdbOpenObject(layer, db->clayer(), AcDb::kForRead) != Acad::eOk)
            return false;
        setText(layer->name());
        layer->close();
    } else {
        return false;
    }
    return true;
}

struct FilterEntry
{
    AcedFilterWinMsgFn filter;
    int token;
};

std::vector<FilterEntry>& Filters()
{
    static std::vector<FilterEntry> filters;
    return filters;
}

std::vector<CString>& SupportPath()
{
    static std::vector<CString> folders;
    return folders;
}

CString JoinPath(const CString& folder, const CString& name)
{
    if (folder.IsEmpty())
        return name;
    // Follows the folder's own style: "C:\lib" gets a backslash, "/lib" a slash, and a folder
    // already ending in either gets none. The empty test has to come first, as there would be no
    // last character to read.
    const wchar_t last = folder[folder.GetLength() - 1];
    if (last == L'/' || last == L'\\')
        return folder + name;
    return folder + (folder.Find(L'\\') >= 0 ? L"\\" : L"/") + name;
}

bool FileExists(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

void mvarx::ResetSystemVariables()
{
    Variables() = DefaultVariables();
}

resbuf* acutNewRb(int type)
{
    auto* rb = new resbuf;
    rb->restype = static_cast<short>(type);
    return rb;
}

int acutRelRb(resbuf* rb)
{
    // rbnext is read before the node is deleted, since it is gone afterwards. Each node has to
    // come from acutNewRb or plain new, so a resbuf on the stack must not be passed. Null frees
    // nothing.
    while (rb != nullptr) {
        resbuf* next = rb->rbnext;
        if (IsStringType(rb->restype))
            acutDelString(rb->resval.rstring);
        delete rb;
        rb = next;
    }
    return RTNORM;
}

resbuf* acutBuildList(int rtype, ...)
{
    va_list args;
    va_start(args, rtype);
    resbuf* head = nullptr;
    // Points at the link to fill next: head at first, then rbnext of the last node, so the first
    // node needs no special case. If the first type is 0 or RTNONE, the result is null.
    resbuf** tail = &head;
    // The type decides how its value is read, so the two have to match in the call: a real has to
    // be passed as 1.0, not 1. Shorts arrive widened to int. RTLB, RTLE, RTNIL and RTT take no
    // value; reading one would swallow the next type code.
    for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int)) {
        resbuf* rb = acutNewRb(type);
        if (IsStringType(type))
            rb->resval.rstring = acutNewString(va_arg(args, const ACHAR*));
        else if (type == RTSHORT || type == 70 || type == 1070)
            rb->resval.rint = static_cast<short>(va_arg(args, int));
        else if (type == RTLONG || type == 1071)
            rb->resval.rlong = va_arg(args, Adesk::Int32);
        else if (type == RTPOINT || type == RT3DPOINT || (type >= 10 && type <= 19) ||
                 (type >= 1010 && type <= 1013)) {
            // A point is passed by address and three coordinates are copied, so even a flat point
            // needs a z.
            const ads_real* point = va_arg(args, const ads_real*);
            for (int i = 0; i < 3; ++i)
                rb->resval.rpoint[i] = point[i];
        } else if (type == RTLB || type == RTLE || type == RTNIL || type == RTT)
            ;
        else
            rb->resval.rreal = va_arg(args, double);
        *tail = rb;
        tail = &rb->rbnext;
    }
    va_end(args);
    return head;
}

int acutPrintf(const ACHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    mvarx::WriteCommandLine(text);
    return text.GetLength();
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result)
{
    // The buffer has to hold at least 133 characters: the 132 of the longest answer and the
    // terminator.
    return acedGetString(cronly, prompt, result, MV_ACED_MAX_INPUT + 1);
}

int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen)
{
    CString answer;
    if (mvarx::ReadPromptedInput(mvplatform::PromptKind::String, prompt ? prompt : L"", cronly != 0,
                                 answer) != mvarx::InputKind::Text)
        return RTCAN;
    return CopyOut(answer, result, bufLen);
}

int acedGetInt(const ACHAR* prompt, int* result)
{
    while (true) {
        CString answer;
        if (mvarx::ReadPromptedInput(mvplatform::PromptKind::Integer, prompt ? prompt : L"", false, answer) !=
            mvarx::InputKind::Text)
            return RTCAN;
        // Has to be tested before parsing: wcstol would turn an empty answer into 0 and stop at
        // its end, so a bare Enter would look like a typed 0.
        if (answer.IsEmpty())
            return RTNONE;
        wchar_t* end = nullptr;
        const long value = std::wcstol(answer, &end, 10);
        // The whole text has to be a number in the 16-bit range: "12" is taken, while "12a" stops
        // at the "a" and 40000 is too large, so both prompt again. *result is written only on
        // success.
        if (end != nullptr && *end == 0 && value >= -32768 && value <= 32767) {
            *result = static_cast<int>(value);
            return RTNORM;
        }
        mvarx::WriteCommandLine(L"Requires an integer value.\n");
    }
}

int acedGetReal(const ACHAR* prompt, ads_real* result)
{
    while (true) {
        CString answer;
        if (mvarx::ReadPromptedInput(mvplatform::PromptKind::Real, prompt ? prompt : L"", false, answer) !=
            mvarx::InputKind::Text)
            return RTCAN;
        // Tested first for the same reason as in acedGetInt: wcstod also reads an empty text as 0.
        if (answer.IsEmpty())
            return RTNONE;
        wchar_t* end = nullptr;
        const double value = std::wcstod(answer, &end);
        if (end != nullptr && *end == 0) {
            *result = value;
            return RTNORM;
        }
        mvarx::WriteCommandLine(L"Requires numeric value.\n");
    }
}

int acedGetPoint(const ads_point basePoint, const ACHAR* prompt, ads_point result)
{
    while (true) {
        CString answer;
        if (mvarx::ReadPromptedInput(mvplatform::PromptKind::Point, prompt ? prompt : L"", false, answer) !=
            mvarx::InputKind::Text)
            return RTCAN;
        if (answer.IsEmpty())
            return RTNONE;
        if (ParsePoint(answer, result))
            return RTNORM;
        mvarx::WriteCommandLine(L"Invalid point.\n");
    }
}

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickedPoint)
{
    CString answer;
    if (mvarx::ReadPromptedInput(mvplatform::PromptKind::Entity, prompt ? prompt : L"\nSelect object: ",
                                 false, answer) != mvarx::InputKind::Text)
        return RTCAN;
    if (answer.IsEmpty())
        return RTNONE;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id;
    // A point picks the topmost entity drawn there, as a click in the drawing does; else a handle.
    AcGePoint3d point;
    // A comma marks a point, since a hex handle has none. The first entity in the list is taken;
    // an empty list leaves id null.
    if (answer.Find(L',') >= 0 && mvarx::ParsePoint(answer, point)) {
        const AcArray<AcDbObjectId> under = mvarx::EntitiesAt(point);
        if (!under.isEmpty())
            id = under[0];
    } else if (db != nullptr && db->getAcDbObjectId(id, false, AcDbHandle(answer.GetString())) != Acad::eOk) {
        id = AcDbObjectId::kNull;
    }
    // Both ways of picking end in this check, so an empty spot, an unknown handle and an erased
    // entity all give RTERROR, without another prompt.
    if (db == nullptr || id.isNull() || id.isErased()) {
        mvarx::WriteCommandLine(L"No object found.\n");
        return RTERROR;
    }
    entity[0] = id.asOldId();
    entity[1] = 0;
    if (pickedPoint != nullptr) {
        pickedPoint[0] = point.x;
        pickedPoint[1] = point.y;
        pickedPoint[2] = point.z;
    }
    return RTNORM;
}

int acedInitGet(int val, const ACHAR* keywords)
{
    return RTNORM;
}

int acedUsrBrk()
{
    mvarx::PumpHostMessages();
    return mvarx::TakeTypedEscape() ? 1 : 0;
}

int acedPostCommand(const ACHAR* text)
{
    if (text == nullptr)
        return RTERROR;
    mvarx::QueueInput(text);
    return RTNORM;
}

// Turns the (type, value) pairs into command-line texts. The list is complete before the command
// starts, so acedCommand can close its arguments first.
static std::vector<CString> TokensOf(int rtype, va_list args)
{
    std::vector<CString> tokens;
    for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int)) {
        CString token;
        if (type == RTSTR) {
            token = va_arg(args, const ACHAR*);
        } else if (type == RTSHORT) {
            token.Format(L"%d", va_arg(args, int));
        } else if (type == RTLONG) {
            token.Format(L"%d", va_arg(args, Adesk::Int32));
        } else if (type == RTREAL || type == RTANG) {
            // Seventeen significant digits let a double be parsed back exactly: 0.1 becomes
            // 0.10000000000000001.
            token.Format(L"%.17g", va_arg(args, double));
        } else if (type == RTPOINT || type == RT3DPOINT) {
            const ads_real* point = va_arg(args, const ads_real*);
            token.Format(L"%.17g,%.17g,%.17g", point[0], point[1], point[2]);
        } else {
            // The size of an unknown value cannot be told, so reading stops here and the tokens so
            // far are kept.
            break;
        }
        tokens.push_back(token);
    }
    return tokens;
}

int acedCommand(int rtype, ...)
{
    va_list args;
    va_start(args, rtype);
    const std::vector<CString> tokens = TokensOf(rtype, args);
    va_end(args);
    return mvarx::RunCommandWithArguments(tokens);
}

int acedCmd(const resbuf* rbp)
{
    std::vector<CString> tokens;
    // Unlike in TokensOf, a node of another type can be passed over, because each node carries its
    // own type and link. The chain is only read; the caller still owns it.
    for (; rbp != nullptr; rbp = rbp->rbnext) {
        CString token;
        if (rbp->restype == RTSTR)
            token = rbp->resval.rstring;
        else if (rbp->restype == RTSHORT)
            token.Format(L"%d", rbp->resval.rint);
        else if (rbp->restype == RTREAL)
            token.Format(L"%.17g", rbp->resval.rreal);
        else if (rbp->restype == RTPOINT || rbp->restype == RT3DPOINT)
            token.Format(L"%.17g,%.17g,%.17g", rbp->resval.rpoint[0], rbp->resval.rpoint[1],
                         rbp->resval.rpoint[2]);
        else
            continue;
        tokens.push_back(token);
    }
    return mvarx::RunCommandWithArguments(tokens);
}

int acedMenuCmd(const ACHAR* text)
{
    return text != nullptr ? RTNORM : RTERROR;
}

bool acedIsDragging()
{
    return false;
}

int acedUpdateDisplay()
{
    return RTNORM;
}

int acedAlert(const ACHAR* text)
{
    MessageBox(nullptr, text, L"AutoCAD Message", MB_OK);
    return RTNORM;
}

int acedGetVar(const ACHAR* sym, resbuf* result)
{
    if (sym == nullptr || result == nullptr)
        return RTERROR;
    // Makes the filled node a chain of one; nodes already hanging on result are unlinked, not
    // freed.
    result->rbnext = nullptr;
    const std::wstring name = Upper(sym);
    // Computed names win over the stored table. acedSetVar searches only the table, so it answers
    // RTERROR for CMDACTIVE or DWGNAME.
    if (ComputedVariable(name, result))
        return RTNORM;
    const auto it = Variables().find(name);
    if (it == Variables().end())
        return RTERROR;
    result->restype = it->second.type;
    if (it->second.type == RTSHORT)
        result->resval.rint = it->second.integer;
    else if (it->second.type == RTREAL)
        result->resval.rreal = it->second.real;
    else
        result->resval.rstring = acutNewString(it->second.text.c_str());
    return RTNORM;
}

int acedSetVar(const ACHAR* sym, const resbuf* value)
{
    if (sym == nullptr || value == nullptr)
        return RTERROR;
    const auto it = Variables().find(Upper(sym));
    if (it == Variables().end())
        return RTERROR;
    // A short widens into a real variable, so 3 sets DIMTXT to 3.0, but a real for a short
    // variable is refused with RTERROR. A null string is stored as empty text.
    Variable& variable = it->second;
    if (variable.type == RTSHORT && (value->restype == RTSHORT || value->restype == RTLONG))
        variable.integer =
            static_cast<short>(value->restype == RTSHORT ? value->resval.rint : value->resval.rlong);
    else if (variable.type == RTREAL && value->restype == RTREAL)
        variable.real = value->resval.rreal;
    else if (variable.type == RTREAL && value->restype == RTSHORT)
        variable.real = value->resval.rint;
    else if (variable.type == RTSTR && value->restype == RTSTR)
        variable.text = value->resval.rstring ? value->resval.rstring : L"";
    else
        return RTERROR;
    return RTNORM;
}

int acedFindFile(const ACHAR* fname, ACHAR* result)
{
    return acedFindFile(fname, result, MAX_PATH);
}

int acedFindFile(const ACHAR* fname, ACHAR* result, size_t bufLen)
{
    if (fname == nullptr || *fname == 0 || result == nullptr)
        return RTERROR;
    const CString name = fname;
    std::vector<CString> candidates{name};
    const bool relative = name[0] != L'/' && name[0] != L'\\';
    if (relative) {
        if (AcApDocument* doc = acDocManager->curDocument()) {
            const CString path = doc->fileName();
            const int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
            if (slash >= 0)
                candidates.push_back(JoinPath(path.Left(slash), name));
        }
        for (const CString& folder : SupportPath())
            candidates.push_back(JoinPath(folder, name));
    }
    // The first candidate that exists ends the search, even if its path does not fit the buffer;
    // that gives RTERROR, not a later match.
    for (const CString& candidate : candidates)
        if (FileExists(candidate))
            return CopyOut(candidate, result, bufLen) == RTNORM ? RTNORM : RTERROR;
    return RTERROR;
}

void mvarx::SetSupportPath(const std::vector<CString>& folders)
{
    SupportPath() = folders;
}

std::vector<CString> mvarx::GetSupportPath()
{
    return SupportPath();
}

bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter)
{
    if (filter == nullptr)
        return false;
    // A filter is registered at most once, and the test comes before the hook is added, so a
    // refused call leaves no hook behind.
    for (const FilterEntry& entry : Filters())
        if (entry.filter == filter)
            return false;
    const int token = mvplatform::AddMessageFilter([filter](MSG& msg) { return filter(&msg) != FALSE; });
    Filters().push_back({filter, token});
    return true;
}

bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter)
{
    auto& filters = Filters();
    for (auto it = filters.begin(); it != filters.end(); ++it)
        if (it->filter == filter) {
            // The hook is removed while the entry still holds its token. The erase invalidates the
            // iterator, so the loop has to end right after it.
            mvplatform::RemoveMessageFilter(it->token);
            filters.erase(it);
            return true;
        }
    return false;
}

bool acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos)
{
    return minPos <= maxPos;
}

int acedSetStatusBarProgressMeterPos(int pos)
{
    return 0;
}

void acedRestoreStatusBar() {}
