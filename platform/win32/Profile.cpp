#include "win32/Profile.h"
#include "win32/ProfileEditor.h"

#include "base/Charset.h"
#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/OsPaths.h"
#include "win32/Text.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

std::mutex& ProfileMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::wstring_view Trim(std::wstring_view text)
{
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t' || text.back() == L'\r'))
        text.remove_suffix(1);
    return text;
}

// The section and key a caller names lose their spaces only; tabs stay part of the name.
std::wstring_view TrimSpaces(std::wstring_view name)
{
    while (!name.empty() && name.front() == L' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == L' ')
        name.remove_suffix(1);
    return name;
}

enum class LineKind { Other, Section, Key };

struct Line
{
    std::wstring text;
    std::string raw; // the bytes as read, written back unchanged while the line is untouched
    bool changed = false;

    LineKind Kind() const
    {
        const std::wstring_view trimmed = Trim(text);
        if (trimmed.empty() || trimmed.front() == L';')
            return LineKind::Other;
        return trimmed.front() == L'[' ? LineKind::Section : LineKind::Key;
    }
    std::wstring_view SectionName() const { return Trim(SectionNameAsWritten()); }
    std::wstring_view KeyName() const { return Trim(KeyNameAsWritten()); }
    // A name in the file answers the caller's with or without the tabs around it: "[s]\t" answers "s",
    // and what was written under "s\t" reads back under "s\t".
    bool SectionIs(std::wstring_view name) const { return NameIs(SectionNameAsWritten(), name); }
    bool KeyIs(std::wstring_view name) const { return NameIs(KeyNameAsWritten(), name); }
    // The key's own spelling in the file, with the tabs it was matched with.
    std::wstring_view KeySpelling(std::wstring_view name) const
    {
        const std::wstring_view written = TrimSpaces(KeyNameAsWritten());
        return mvplatform::EqualsNoCase(written, name) ? written : KeyName();
    }
    // No value when the line has no '='.
    std::optional<std::wstring_view> Value() const
    {
        const size_t equals = text.find(L'=');
        if (equals == std::wstring::npos)
            return std::nullopt;
        return Trim(std::wstring_view(text).substr(equals + 1));
    }

private:
    std::wstring_view SectionNameAsWritten() const
    {
        std::wstring_view trimmed = Trim(text);
        trimmed.remove_prefix(1);
        return trimmed.substr(0, trimmed.find(L']'));
    }
    std::wstring_view KeyNameAsWritten() const { return std::wstring_view(text).substr(0, text.find(L'=')); }

public:
    // The two spellings a caller's name is matched with: without the spaces around it, and without the
    // spaces and tabs.
    std::pair<std::wstring_view, std::wstring_view> SectionSpellings() const
    {
        return Spellings(SectionNameAsWritten());
    }
    std::pair<std::wstring_view, std::wstring_view> KeySpellings() const
    {
        return Spellings(KeyNameAsWritten());
    }

private:
    static std::pair<std::wstring_view, std::wstring_view> Spellings(std::wstring_view written)
    {
        return {TrimSpaces(written), Trim(written)};
    }
    static bool NameIs(std::wstring_view written, std::wstring_view name)
    {
        const auto [spaced, trimmed] = Spellings(written);
        return mvplatform::EqualsNoCase(spaced, name) || mvplatform::EqualsNoCase(trimmed, name);
    }
};

class ProfileFile
{
public:
    // Ansi: text that is not UTF-8 but reads as Chinese Windows' ANSI text (GBK), and is written so.
    enum class Encoding { Utf8, Utf8Bom, Utf16Le, Ansi };

    explicit ProfileFile(std::string path) : m_path(std::move(path)) {}

    // False (last error set) when the file exists but cannot be read; a missing file is empty.
    bool Load()
    {
        std::string bytes;
        struct stat st
        {
        };
        m_exists = ::stat(m_path.c_str(), &st) == 0;
        if (!m_exists)
            return true;
        if (!mvplatform::ReadWholeFile(m_path, bytes))
            return false;
        std::string_view body = bytes;
        if (body.size() >= 2 && body[0] == '\xFF' && body[1] == '\xFE') {
            m_encoding = Encoding::Utf16Le;
            SplitWide(mvplatform::Utf16LeToWide(body.substr(2)));
            return true;
        }
        std::wstring decoded;
        if (body.size() >= 3 && body.substr(0, 3) == "\xEF\xBB\xBF") {
            m_encoding = Encoding::Utf8Bom;
            body.remove_prefix(3);
        } else if (!mvplatform::DecodeUtf8Strict(body, decoded) &&
                   mvplatform::DecodeCharset(body, mvplatform::kChineseAnsiCharset, decoded) ==
                       mvplatform::CharsetResult::Ok) {
            m_encoding = Encoding::Ansi;
        }
        SplitBytes(body);
        return true;
    }

    bool Save() const { return SaveAs(m_path); }

    // The text as it stands, written to that file in one replacement.
    bool SaveAs(const std::string& path) const
    {
        std::string bytes;
        if (m_encoding == Encoding::Utf16Le) {
            std::wstring text;
            for (const Line& line : m_lines)
                text += line.text + Utf8Eol();
            bytes = "\xFF\xFE" + mvplatform::WideToUtf16Le(text);
        } else {
            if (m_encoding == Encoding::Utf8Bom)
                bytes = "\xEF\xBB\xBF";
            for (const Line& line : m_lines) {
                std::string encoded;
                if (!line.changed)
                    encoded = line.raw;
                else if (m_encoding != Encoding::Ansi)
                    encoded = mvplatform::WideToUtf8(line.text);
                else if (mvplatform::EncodeCharset(line.text, mvplatform::kChineseAnsiCharset, encoded) !=
                         mvplatform::CharsetResult::Ok) {
                    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
                    return false;
                }
                bytes += encoded + m_eol;
            }
        }
        return mvplatform::WriteFileAtomically(path, bytes);
    }

    bool Exists() const { return m_exists; }
    const std::string& Path() const { return m_path; }
    // What a batch keeps in memory counts as written.
    void MarkStored() { m_exists = true; }

    // Header line of the first section of that name.
    std::optional<size_t> FindSection(std::wstring_view name) const
    {
        for (size_t i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].Kind() == LineKind::Section && m_lines[i].SectionIs(name))
                return i;
        }
        return std::nullopt;
    }
    // One past the section's last line.
    size_t SectionEnd(size_t header) const
    {
        size_t i = header + 1;
        while (i < m_lines.size() && m_lines[i].Kind() != LineKind::Section)
            ++i;
        return i;
    }
    std::optional<size_t> FindKey(size_t header, std::wstring_view key) const
    {
        for (size_t i = header + 1; i < SectionEnd(header); ++i) {
            if (m_lines[i].Kind() == LineKind::Key && m_lines[i].KeyIs(key))
                return i;
        }
        return std::nullopt;
    }

    std::vector<Line>& Lines() { return m_lines; }
    const std::vector<Line>& Lines() const { return m_lines; }

    Line MakeLine(std::wstring text) const
    {
        Line line;
        line.text = std::move(text);
        line.changed = true;
        return line;
    }

    // Where a new key goes: after the section's last key, so comments and blank lines that close the
    // section stay below it; right after the header when the section has no key.
    size_t InsertionPoint(size_t header) const
    {
        size_t at = header + 1;
        for (size_t i = header + 1; i < SectionEnd(header); ++i) {
            if (m_lines[i].Kind() == LineKind::Key)
                at = i + 1;
        }
        return at;
    }

    // The key's value as WritePrivateProfileString sets it (the names without their spaces): a new
    // section at the end, a new key after the section's last key, an existing key in its place. False
    // when the file already holds that very line, so there is nothing to write.
    bool SetValue(std::wstring_view sectionName, std::wstring_view keyName, std::wstring_view value)
    {
        const auto header = FindSection(sectionName);
        if (!header) {
            m_lines.push_back(MakeLine(L"[" + std::wstring(sectionName) + L"]"));
            m_lines.push_back(MakeLine(std::wstring(keyName) + L"=" + std::wstring(value)));
        } else if (const auto found = FindKey(*header, keyName)) {
            std::wstring text = std::wstring(m_lines[*found].KeySpelling(keyName)) + L"=" + std::wstring(value);
            if (m_lines[*found].text == text && m_exists)
                return false;
            m_lines[*found] = MakeLine(std::move(text));
        } else {
            m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(InsertionPoint(*header)),
                           MakeLine(std::wstring(keyName) + L"=" + std::wstring(value)));
        }
        return true;
    }

    // Every section of that name loses its header and its keys; comments and blank lines stay.
    void RemoveSections(std::wstring_view name)
    {
        while (const auto header = FindSection(name)) {
            const auto first = m_lines.begin() + static_cast<std::ptrdiff_t>(*header);
            const auto last = m_lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(*header));
            const auto kept = std::remove_if(first + 1, last,
                                             [](const Line& line) { return line.Kind() == LineKind::Key; });
            m_lines.erase(kept, last);
            m_lines.erase(first);
        }
    }

private:
    std::wstring Utf8Eol() const { return m_eol == "\r\n" ? L"\r\n" : L"\n"; }

    void SplitBytes(std::string_view body)
    {
        bool sawLf = false;
        bool sawCrLf = false;
        while (!body.empty()) {
            const size_t end = body.find('\n');
            std::string_view raw = body.substr(0, end);
            if (end != std::string_view::npos) {
                sawLf = true;
                if (!raw.empty() && raw.back() == '\r') {
                    raw.remove_suffix(1);
                    sawCrLf = true;
                }
            }
            Line line;
            line.raw = std::string(raw);
            // Each line of a GBK text decodes, as the whole text did: no GBK byte is a line end.
            if (m_encoding == Encoding::Ansi)
                mvplatform::DecodeCharset(raw, mvplatform::kChineseAnsiCharset, line.text);
            else
                line.text = mvplatform::Utf8ToWide(raw);
            m_lines.push_back(std::move(line));
            if (end == std::string_view::npos)
                break;
            body.remove_prefix(end + 1);
        }
        if (sawLf && !sawCrLf)
            m_eol = "\n";
    }

    void SplitWide(std::wstring_view body)
    {
        bool sawLf = false;
        bool sawCrLf = false;
        while (!body.empty()) {
            const size_t end = body.find(L'\n');
            std::wstring_view text = body.substr(0, end);
            if (end != std::wstring_view::npos) {
                sawLf = true;
                if (!text.empty() && text.back() == L'\r') {
                    text.remove_suffix(1);
                    sawCrLf = true;
                }
            }
            Line line;
            line.text = std::wstring(text);
            line.changed = true;
            m_lines.push_back(std::move(line));
            if (end == std::wstring_view::npos)
                break;
            body.remove_prefix(end + 1);
        }
        if (sawLf && !sawCrLf)
            m_eol = "\n";
    }

    std::string m_path;
    bool m_exists = false;
    Encoding m_encoding = Encoding::Utf8;
    std::string m_eol = "\r\n";
    std::vector<Line> m_lines;
};

// A name without a folder is a file of the Windows folder, as the profile API has it.
std::string ProfilePath(LPCWSTR fileName)
{
    const CString name(fileName);
    if (name.FindOneOf(L"\\/") < 0 && !(name.GetLength() >= 2 && name[1] == L':')) {
        wchar_t windows[MAX_PATH * 4];
        GetWindowsDirectoryW(windows, MAX_PATH * 4);
        return mvplatform::ToPosixPath(CString(windows) + L"/" + name);
    }
    return mvplatform::ToPosixPath(name);
}

// The files of living write batches: loaded once, changed in memory, written when their batch commits.
struct Batch
{
    std::unique_ptr<ProfileFile> file;
    int holders = 0;
    bool changed = false;
    // A holder ended without committing: nothing of the batch is written.
    bool abandoned = false;
};

std::map<std::string, Batch>& Batches()
{
    static std::map<std::string, Batch> batches;
    return batches;
}

// The batched file of the path, or else the file loaded into local; null when it cannot be read.
ProfileFile* OpenProfile(const std::string& path, std::optional<ProfileFile>& local)
{
    if (const auto found = Batches().find(path); found != Batches().end())
        return found->second.file.get();
    local.emplace(path);
    return local->Load() ? &*local : nullptr;
}

bool StoreProfile(ProfileFile& file)
{
    if (const auto found = Batches().find(file.Path());
        found != Batches().end() && found->second.file.get() == &file) {
        found->second.changed = true;
        file.MarkStored();
        return true;
    }
    return file.Save();
}

std::wstring StripQuotes(std::wstring_view value)
{
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::wstring(value);
}

DWORD CopyValue(std::wstring_view value, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    const size_t count = std::min<size_t>(value.size(), size - 1);
    std::wmemcpy(buffer, value.data(), count);
    buffer[count] = L'\0';
    return static_cast<DWORD>(count);
}

// A list of null-terminated strings ending in another null; a list too long for the buffer is cut
// and ends in two nulls, and size - 2 is returned.
DWORD CopyList(const std::vector<std::wstring>& items, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    std::wstring all;
    for (const std::wstring& item : items) {
        all += item;
        all += L'\0';
    }
    if (all.size() + 1 <= size) {
        std::wmemcpy(buffer, all.data(), all.size());
        buffer[all.size()] = L'\0';
        return static_cast<DWORD>(all.size());
    }
    if (size < 2) {
        buffer[0] = L'\0';
        return 0;
    }
    std::wmemcpy(buffer, all.data(), size - 2);
    buffer[size - 2] = L'\0';
    buffer[size - 1] = L'\0';
    return size - 2;
}

} // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName)
{
    if (!buffer || size == 0)
        return 0;
    std::wstring_view fallback = defaultValue ? defaultValue : L"";
    while (!fallback.empty() && fallback.back() == L' ')
        fallback.remove_suffix(1);
    if (!fileName || !*fileName)
        return CopyValue(fallback, buffer, size);
    std::lock_guard lock(ProfileMutex());
    std::optional<ProfileFile> local;
    const ProfileFile* opened = OpenProfile(ProfilePath(fileName), local);
    if (!opened)
        return CopyValue(fallback, buffer, size);
    const ProfileFile& file = *opened;
    const auto& lines = file.Lines();
    if (!section) {
        // Every header is listed, a name that appears twice twice.
        std::vector<std::wstring> names;
        for (const Line& line : lines) {
            if (line.Kind() == LineKind::Section)
                names.emplace_back(line.SectionName());
        }
        return CopyList(names, buffer, size);
    }
    const auto header = file.FindSection(TrimSpaces(section));
    if (!header)
        return CopyValue(fallback, buffer, size);
    if (!key) {
        std::vector<std::wstring> keys;
        for (size_t i = *header + 1; i < file.SectionEnd(*header); ++i) {
            if (lines[i].Kind() == LineKind::Key)
                keys.emplace_back(lines[i].KeyName());
        }
        return CopyList(keys, buffer, size);
    }
    const auto found = file.FindKey(*header, TrimSpaces(key));
    if (!found || !lines[*found].Value())
        return CopyValue(fallback, buffer, size);
    return CopyValue(StripQuotes(*lines[*found].Value()), buffer, size);
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName)
{
    wchar_t value[64];
    if (GetPrivateProfileStringW(section, key, L"", value, 64, fileName) == 0)
        return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(_wtol(value));
}

DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR fileName)
{
    if (!buffer || size == 0 || !section || !fileName)
        return 0;
    std::lock_guard lock(ProfileMutex());
    std::optional<ProfileFile> local;
    std::vector<std::wstring> entries;
    if (const ProfileFile* file = OpenProfile(ProfilePath(fileName), local)) {
        if (const auto header = file->FindSection(TrimSpaces(section))) {
            for (size_t i = *header + 1; i < file->SectionEnd(*header); ++i) {
                const Line& line = file->Lines()[i];
                if (line.Kind() != LineKind::Key)
                    continue;
                const auto value = line.Value();
                entries.push_back(value ? std::wstring(line.KeyName()) + L"=" + std::wstring(*value)
                                        : std::wstring(line.KeyName()));
            }
        }
    }
    return CopyList(entries, buffer, size);
}

DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName)
{
    return GetPrivateProfileStringW(nullptr, nullptr, nullptr, buffer, size, fileName);
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!section)
        return !key && !value ? TRUE : FALSE; // the cache flush of the real API: nothing is cached here
    std::lock_guard lock(ProfileMutex());
    std::optional<ProfileFile> local;
    ProfileFile* opened = OpenProfile(ProfilePath(fileName), local);
    if (!opened)
        return FALSE;
    ProfileFile& file = *opened;
    auto& lines = file.Lines();
    const std::wstring_view sectionName = TrimSpaces(section);
    const auto header = file.FindSection(sectionName);
    if (!key) {
        if (!header)
            return TRUE;
        file.RemoveSections(sectionName);
        return StoreProfile(file) ? TRUE : FALSE;
    }
    const std::wstring_view keyName = TrimSpaces(key);
    if (!value) {
        if (!header || !file.FindKey(*header, keyName))
            return TRUE;
        while (const auto found = file.FindKey(*header, keyName))
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*found));
        return StoreProfile(file) ? TRUE : FALSE;
    }
    if (!file.SetValue(sectionName, keyName, value))
        return TRUE;
    return StoreProfile(file) ? TRUE : FALSE;
}

BOOL WritePrivateProfileSectionW(LPCWSTR section, LPCWSTR keysAndValues, LPCWSTR fileName)
{
    if (!fileName || !*fileName || !section) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!keysAndValues)
        return WritePrivateProfileStringW(section, nullptr, nullptr, fileName);
    std::lock_guard lock(ProfileMutex());
    std::optional<ProfileFile> local;
    ProfileFile* opened = OpenProfile(ProfilePath(fileName), local);
    if (!opened)
        return FALSE;
    ProfileFile& file = *opened;
    auto& lines = file.Lines();
    std::vector<Line> body;
    for (const wchar_t* p = keysAndValues; *p; p += std::wcslen(p) + 1)
        body.push_back(file.MakeLine(p));
    const std::wstring_view sectionName = TrimSpaces(section);
    const auto header = file.FindSection(sectionName);
    if (!header) {
        lines.push_back(file.MakeLine(L"[" + std::wstring(sectionName) + L"]"));
        lines.insert(lines.end(), body.begin(), body.end());
    } else {
        const auto first = lines.begin() + static_cast<std::ptrdiff_t>(*header + 1);
        const auto last = lines.begin() + static_cast<std::ptrdiff_t>(file.InsertionPoint(*header));
        lines.insert(lines.erase(first, last), body.begin(), body.end());
    }
    return StoreProfile(file) ? TRUE : FALSE;
}


bool mvplatform::ProfileSnapshot::NoCaseLess::operator()(std::wstring_view a, std::wstring_view b) const
{
    // Names of a file are mostly ASCII: those characters are folded here, only others by FoldCase.
    const auto fold = [](wchar_t ch) {
        if (ch < 0x80)
            return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch + 32) : ch;
        return FoldCase(ch);
    };
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        const wchar_t x = fold(a[i]);
        const wchar_t y = fold(b[i]);
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

bool mvplatform::ProfileSnapshot::Read(LPCWSTR fileName)
{
    m_exists = false;
    m_names.clear();
    m_headers.clear();
    m_sections.clear();
    if (!fileName || !*fileName)
        return true;
    std::lock_guard lock(ProfileMutex());
    std::optional<ProfileFile> local;
    const ProfileFile* file = OpenProfile(ProfilePath(fileName), local);
    m_exists = file ? file->Exists() : local->Exists();
    if (!file)
        return false;
    // Each spelling keeps the first header or key that has it, so a lookup finds what FindSection and
    // FindKey find.
    for (const Line& line : file->Lines()) {
        if (line.Kind() == LineKind::Section) {
            m_names.emplace_back(line.SectionName());
            m_headers.emplace_back();
            const auto [spaced, trimmed] = line.SectionSpellings();
            m_sections.try_emplace(std::wstring(spaced), m_headers.size() - 1);
            if (trimmed != spaced)
                m_sections.try_emplace(std::wstring(trimmed), m_headers.size() - 1);
        } else if (line.Kind() == LineKind::Key && !m_headers.empty()) {
            const auto value = line.Value();
            const std::optional<std::wstring> held =
                value ? std::optional<std::wstring>(StripQuotes(*value)) : std::nullopt;
            const auto [spaced, trimmed] = line.KeySpellings();
            Keys& keys = m_headers.back();
            // Most names have no tabs around them: their one spelling is entered once.
            keys.try_emplace(std::wstring(spaced), held);
            if (trimmed != spaced)
                keys.try_emplace(std::wstring(trimmed), held);
        }
    }
    return true;
}

bool mvplatform::ProfileSnapshot::GetValue(std::wstring_view section, std::wstring_view key,
                                           std::wstring& value) const
{
    const auto header = m_sections.find(TrimSpaces(section));
    if (header == m_sections.end())
        return false;
    const Keys& keys = m_headers[header->second];
    const auto found = keys.find(TrimSpaces(key));
    if (found == keys.end() || !found->second)
        return false;
    value = *found->second;
    return true;
}

struct mvplatform::ProfileEditor::Text
{
    explicit Text(std::string path) : file(std::move(path)) {}
    ProfileFile file;
};

mvplatform::ProfileEditor::ProfileEditor() = default;

mvplatform::ProfileEditor::~ProfileEditor() = default;

bool mvplatform::ProfileEditor::Read(LPCWSTR fileName)
{
    m_text.reset();
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::lock_guard lock(ProfileMutex());
    auto text = std::make_unique<Text>(ProfilePath(fileName));
    if (!text->file.Load())
        return false;
    m_text = std::move(text);
    return true;
}

void mvplatform::ProfileEditor::SetValue(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    if (m_text)
        m_text->file.SetValue(TrimSpaces(section), TrimSpaces(key), value);
}

bool mvplatform::ProfileEditor::Save(LPCWSTR fileName) const
{
    if (!m_text || !fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::lock_guard lock(ProfileMutex());
    return m_text->file.SaveAs(ProfilePath(fileName));
}

mvplatform::ProfileWriteBatch::ProfileWriteBatch(LPCWSTR fileName)
{
    if (!fileName || !*fileName)
        return;
    std::lock_guard lock(ProfileMutex());
    m_path = ProfilePath(fileName);
    Batch& batch = Batches()[m_path];
    if (!batch.file) {
        batch.file = std::make_unique<ProfileFile>(m_path);
        // A file that cannot be read is not batched: its writes fail one by one, as without a batch.
        if (!batch.file->Load()) {
            Batches().erase(m_path);
            m_path.clear();
            return;
        }
    }
    ++batch.holders;
}

mvplatform::ProfileWriteBatch::~ProfileWriteBatch()
{
    if (!m_committed)
        End(false);
}

bool mvplatform::ProfileWriteBatch::Commit()
{
    if (m_committed)
        return true;
    m_committed = true;
    return End(true);
}

bool mvplatform::ProfileWriteBatch::End(bool commit)
{
    if (m_path.empty())
        return true;
    std::lock_guard lock(ProfileMutex());
    const auto found = Batches().find(m_path);
    if (found == Batches().end())
        return true;
    Batch& batch = found->second;
    batch.abandoned = batch.abandoned || !commit;
    if (--batch.holders > 0)
        return true;
    const Batch ended = std::move(batch);
    Batches().erase(found);
    if (ended.abandoned || !ended.changed)
        return !ended.abandoned;
    return ended.file->Save();
}
