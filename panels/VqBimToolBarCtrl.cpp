/*
 * Passes a ribbon button's new texts to another process through an ini file. The constructor fixes
 * the file's path and reads the window number; UpdataToolBarItem checks the texts, has BuildRecord
 * join them, writes the result and sends a command.
 */
#include "panels/VqBimToolBarCtrl.h"

#include "maker/base/VqMfcFun.h"
#include "maker/log/VQError.h"
#include "maker/ui/SL_UIFunction.h"

#include <cwchar>

namespace {

bool FitsInRecord(const CString& text)
{
    return text.FindOneOf(L"#@\r\n") < 0;
}

} // namespace

CVqBimToolBarCtrl::CVqBimToolBarCtrl() : m_strIniPath(VqKernel::Fun::GetSysDataPath() + L"\\Temp\\toolbar.ini")
{
    CString window;
    // A failed read leaves the member at its initial 0; the number is parsed as decimal.
    if (VqKernel::Fun::ReadIniFileInfo(L"StartInfo", L"ToolbarHWnd", window, m_strIniPath))
        m_nToolbarHWnd = std::wcstoll(window.GetString(), nullptr, 10);
}

CString CVqBimToolBarCtrl::BuildRecord(int id, const CString& name, const CString& image, const CString& smallImage,
                                       const CString& command, const CString& tip)
{
    CString record;
    record.Format(L"Id@%d#", id);
    // The array order is the field order in the record. Id 7 with name "Wall", command "WALL" and
    // the rest empty gives "Id@7#Name@Wall#Cmd@WALL#".
    const struct
    {
        const wchar_t* key;
        const CString& value;
    } fields[] = {{L"Name@", name}, {L"Image@", image}, {L"SmallImage@", smallImage}, {L"Cmd@", command}};
    for (const auto& field : fields)
        if (!field.value.IsEmpty())
            record += field.key + field.value + L"#";
    if (!tip.IsEmpty())
        record += L"Tip@" + tip;
    return record;
}

BOOL CVqBimToolBarCtrl::UpdataToolBarItem(int id, const CString& name, const CString& image,
                                          const CString& smallImage, const CString& command, const CString& tip)
{
    // Every text is checked before the first write, so a refusal leaves the previous entry intact.
    for (const CString* text : {&name, &image, &smallImage, &command, &tip}) {
        if (!FitsInRecord(*text)) {
            VQERROR::PrintInfo(L"功能区按钮" + FormatString(L"%d", id) + L"的文字含有#、@或换行，未更新: " + *text, 1);
            return FALSE;
        }
    }
    VqKernel::Fun::WriteIniFileInfo(L"Updata", L"UpdataCount", L"1", m_strIniPath);
    VqKernel::Fun::WriteIniFileInfo(L"Updata", L"Updata0", BuildRecord(id, name, image, smallImage, command, tip),
                                    m_strIniPath);
    // Sent last, so that both ini values are written before the ribbon is told to look.
    SL_UIFunction::sendCmdLine(L"VQUpdataBimToolBar", 1);
    return TRUE;
}
