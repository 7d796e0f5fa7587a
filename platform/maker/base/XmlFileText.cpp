#include "maker/base/XmlFileText.h"

#include "base/Charset.h"
#include "base/Unicode.h"
#include "maker/ui/UIFunction.h"
#include "mfc/File.h"

#include <string>
#include <utility>

namespace {

// The encoding named by the XML declaration at the start of the text; empty when it names none.
std::string DeclaredEncoding(const std::string& bytes)
{
    if (bytes.rfind("<?xml", 0) != 0)
        return {};
    const std::string declaration = bytes.substr(0, bytes.find("?>"));
    size_t at = declaration.find("encoding");
    if (at == std::string::npos)
        return {};
    at = declaration.find_first_not_of(" \t\r\n", at + 8);
    if (at == std::string::npos || declaration[at] != '=')
        return {};
    at = declaration.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string::npos || (declaration[at] != '"' && declaration[at] != '\''))
        return {};
    const size_t end = declaration.find(declaration[at], at + 1);
    return end == std::string::npos ? std::string() : declaration.substr(at + 1, end - at - 1);
}

bool IsUtf8Name(const CString& name)
{
    return name.CompareNoCase(L"UTF-8") == 0 || name.CompareNoCase(L"UTF8") == 0;
}

// Files declared GB2312 often hold GBK characters; GB18030 reads both, and every GBK text.
std::string CharsetOf(const CString& name)
{
    for (const wchar_t* chinese : {L"GB2312", L"GBK", L"CP936", L"GB18030"}) {
        if (name.CompareNoCase(chinese) == 0)
            return mvplatform::kChineseAnsiCharset;
    }
    return name.ToUtf8();
}

// The file's text as it is decoded: the UTF-8 bytes as they stand where the file is UTF-8, else the wide
// text its declared encoding gives. Not read where the file cannot be opened, or (with the message) where
// the encoding is unknown or not followed.
struct DecodedText
{
    bool read = false;
    bool utf8 = false;
    std::string bytes;
    std::wstring wide;
};

DecodedText DecodeXmlFile(const CString& path, const CString& what, const CString& lost)
{
    DecodedText decoded;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return decoded;
    const ULONGLONG length = file.GetLength();
    std::string& bytes = decoded.bytes;
    bytes.assign(static_cast<size_t>(length), '\0');
    const UINT read = length ? file.Read(bytes.data(), static_cast<UINT>(length)) : 0;
    file.Close();
    bytes.resize(read);
    decoded.read = true;
    // A byte-order mark says UTF-8 whatever the declaration names.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        bytes.erase(0, 3);
        decoded.utf8 = true;
        return decoded;
    }
    const CString declared = CString::FromUtf8(DeclaredEncoding(bytes));
    if (declared.IsEmpty() || IsUtf8Name(declared)) {
        decoded.utf8 = true;
        return decoded;
    }
    const mvplatform::CharsetResult result = mvplatform::DecodeCharset(bytes, CharsetOf(declared), decoded.wide);
    bytes.clear();
    if (result == mvplatform::CharsetResult::Ok)
        return decoded;
    decoded.read = false;
    decoded.wide.clear();
    const CString where = what + path;
    UIFunction::VQMessageBox(result == mvplatform::CharsetResult::UnknownCharset
                                 ? where + L"声明的编码\"" + declared + L"\"无法识别，" + lost
                                 : where + L"中有不属于其声明编码\"" + declared + L"\"的字节，" + lost,
                             L"", 0);
    return decoded;
}

} // namespace

namespace maker {

CString ReadXmlFileText(const CString& path, const CString& what, const CString& lost)
{
    DecodedText decoded = DecodeXmlFile(path, what, lost);
    if (!decoded.read)
        return CString();
    return decoded.utf8 ? CString::FromUtf8(decoded.bytes) : CString(decoded.wide.c_str());
}

std::string ReadXmlFileUtf8(const CString& path, const CString& what, const CString& lost)
{
    DecodedText decoded = DecodeXmlFile(path, what, lost);
    if (!decoded.read)
        return std::string();
    // A decoded text ends at its first NUL, as the wide text does.
    if (!decoded.utf8)
        return mvplatform::WideToUtf8(decoded.wide.c_str());
    // Broken sequences read as the wide text reads them.
    if (!mvplatform::IsValidUtf8(decoded.bytes))
        return mvplatform::WideToUtf8(mvplatform::Utf8ToWide(decoded.bytes));
    return std::move(decoded.bytes);
}

} // namespace maker
