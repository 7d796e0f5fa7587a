/*
 * Turns a script's text into key strokes from left to right, one for each plain character or
 * braced name. Names are looked up in a table without regard to case, and the first unknown one
 * ends the parse.
 */
#include "win32/KeyNames.h"

#include "win32/WinUser.h"

namespace {

struct NamedKey
{
    const wchar_t* name;
    int key;
};

const NamedKey kNamedKeys[] = {
    {L"ENTER", VK_RETURN}, {L"TAB", VK_TAB},   {L"ESC", VK_ESCAPE},  {L"BACK", VK_BACK},
    {L"DEL", VK_DELETE},   {L"LEFT", VK_LEFT}, {L"RIGHT", VK_RIGHT}, {L"UP", VK_UP},
    {L"DOWN", VK_DOWN},    {L"HOME", VK_HOME}, {L"END", VK_END},     {L"SPACE", VK_SPACE},
};

} // namespace

bool mvplatform::ParseKeyStrokes(const CString& keys, std::vector<KeyStroke>& strokes, CString& error)
{
    strokes.clear();
    for (int i = 0; i < keys.GetLength(); ++i) {
        const wchar_t ch = keys[i];
        KeyStroke stroke;
        if (ch == L'{') {
            // Without a closing brace the name stays empty, matches no table entry and is refused
            // like an unknown one.
            const int close = keys.Find(L'}', i);
            const CString name = close < 0 ? CString() : keys.Mid(i + 1, close - i - 1);
            for (const NamedKey& candidate : kNamedKeys)
                if (name.CompareNoCase(candidate.name) == 0)
                    stroke.key = candidate.key;
            if (stroke.key == 0) {
                error = L"Unknown key \"{" + name +
                        L"}\": write {ENTER}, {TAB}, {ESC}, {BACK}, {DEL}, {LEFT}, "
                        L"{RIGHT}, {UP}, {DOWN}, {HOME}, {END} or {SPACE}.";
                return false;
            }
            // Stops on the brace and lets the loop step past it: in "{TAB}x" i goes from 0 to 4,
            // then x follows at 5.
            i = close;
        } else if (ch >= L'a' && ch <= L'z') {
            // Letter key codes are the capital's ASCII code.
            stroke.key = ch - L'a' + 'A';
        } else if (ch >= L'A' && ch <= L'Z') {
            stroke.key = ch;
            stroke.shift = true;
        } else if ((ch >= L'0' && ch <= L'9') || ch == L' ') {
            stroke.key = ch;
        } else {
            stroke.character = ch;
        }
        strokes.push_back(stroke);
    }
    return true;
}
