#pragma once
// A profile file changed by many writes and then written once: each SetValue changes the text as
// WritePrivateProfileString would change the file, and Save puts the whole text in place in one
// replacement (written beside it, flushed once, renamed over it), so no reader sees it half-changed and
// a failed save leaves the previous file whole. The text keeps the encoding it was read in.

#include "base/WinTypes.h"

#include <memory>
#include <string_view>

namespace mvplatform {

class ProfileEditor
{
public:
    ProfileEditor();
    ~ProfileEditor();
    ProfileEditor(const ProfileEditor&) = delete;
    ProfileEditor& operator=(const ProfileEditor&) = delete;

    // False (last error set, nothing held) when the file exists but cannot be read; a missing file
    // starts an empty text.
    bool Read(LPCWSTR fileName);
    // Nothing without a text read.
    void SetValue(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    // The text as it stands to that file (the one read or another); false (last error set) when it
    // cannot be written or nothing was read.
    bool Save(LPCWSTR fileName) const;

private:
    struct Text;
    std::unique_ptr<Text> m_text;
};

} // namespace mvplatform
