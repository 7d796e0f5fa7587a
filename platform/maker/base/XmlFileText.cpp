#include "maker/base/XmlFileText.h"

#include "base/Charset.h"
#include "maker/ui/UIFunction.h"
#include "mfc/File.h"

#include <string>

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

} // namespace

namespace maker {

CString ReadXmlFileText(const CString& path, const CString& what, const CString& lost)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return CString();
    const ULONGLONG length = file.GetLength();
    std::string bytes(static_cast<size_t>(length), '\0');
    const UINT read = length ? file.Read(bytes.data(), static_cast<UINT>(length)) : 0;
    file.Close();
    bytes.resize(read);
    // A byte-order mark says UTF-8 whatever the declaration names.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        return CString::FromUtf8(std::string_view(bytes).substr(3));
    const CString declared = CString::FromUtf8(DeclaredEncoding(bytes));
    if (declared.IsEmpty() || IsUtf8Name(declared))
        return CString::FromUtf8(bytes);
    std::wstring text;
    const mvplatform::CharsetResult decoded = mvplatform::DecodeCharset(bytes, CharsetOf(declared), text);
    if (decoded == mvplatform::CharsetResult::Ok)
        return CString(text.c_str());
    const CString where = what + path;
    UIFunction::VQMessageBox(decoded == mvplatform::CharsetResult::UnknownCharset
                                 ? where + L"声明的编码\"" + declared + L"\"无法识别，" + lost
                                 : where + L"中有不属于其声明编码\"" + declared + L"\"的字节，" + lost,
                             L"", 0);
    return CString();
}

} // namespace maker
