/*
 * Offers stateless helpers for message boxes, data-set lookup and dumps, and free disk space. The
 * disk check builds on the measuring function, and the message box of the second namespace
 * forwards to the first without an owner window.
 */
#include "maker/ui/UIFunction.h"

#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/data/NDataModelDataSet.h"
#include "mfc/Wnd.h"
#include "win32/Windows.h"

namespace UIFunction {

namespace {

CString EscapeHtml(const CString& text)
{
    CString escaped = text;
    // The ampersand must go first. Replaced later, it would also hit the entities made for the
    // other characters, and "<" would end as "&amp;lt;".
    escaped.Replace(L"&", L"&amp;");
    escaped.Replace(L"<", L"&lt;");
    escaped.Replace(L">", L"&gt;");
    escaped.Replace(L"\"", L"&quot;");
    return escaped;
}

} // namespace

int FindInt_DataSet(const NDataModelDataSet* dataSet, const CString& field, int value)
{
    return dataSet ? dataSet->FindInteger(field, value) : -1;
}

BOOL TraceDataSet_HTML(const NDataModelDataSet* dataSet, const CString& path)
{
    // The page is built completely in memory and written in one call at the end.
    CString page = L"<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"><title>DataSet</title></head>\n<body>\n"
                   L"<table border=\"1\">\n";
    if (dataSet) {
        page += L"<tr><th>row</th>";
        for (int f = 0; f < dataSet->GetFieldCount(); ++f)
            page += L"<th>" + EscapeHtml(dataSet->GetFieldName(f)) + L"</th>";
        page += L"</tr>\n";
        // Rows count from 1 and fields from 0. Cells are read by field name, in the same order as
        // the heading row.
        for (int r = 1; r <= dataSet->GetRowCount(); ++r) {
            CString row;
            row.Format(L"<tr><td>%d</td>", r);
            for (int f = 0; f < dataSet->GetFieldCount(); ++f)
                row += L"<td>" + EscapeHtml(dataSet->GetAsString(dataSet->GetFieldName(f), r)) + L"</td>";
            page += row + L"</tr>\n";
        }
    }
    page += L"</table>\n</body>\n</html>\n";
    return mvplatform::WriteFileAtomically(mvplatform::ToPosixPath(path), page.ToUtf8()) ? TRUE : FALSE;
}

int VQMessageBox(const CString& text, const CString& caption, UINT style, CWnd* owner)
{
    return MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, caption, style);
}

int GetSimMsgDlg(const CString& text, const CString& caption, int style)
{
    return MessageBox(nullptr, text, caption, static_cast<UINT>(style));
}

long long GetFreeDiskSpace(const CString& folder)
{
    CString existing = folder;
    // Climbs one folder at a time until one exists. The comparison with the parent ends the loop
    // at a path that splitting no longer shortens.
    while (!existing.IsEmpty() && !VqMfc::Fun::CheckFolder(existing)) {
        const CString parent = VqMfc::Fun::SplitFileDir(existing);
        if (parent == existing)
            break;
        existing = parent;
    }
    // Drive letters live below the host's home folder, so a drive that was never used is measured there.
    if (existing.IsEmpty() || !VqMfc::Fun::CheckFolder(existing))
        existing = mvplatform::GetHomeFolder();
    ULARGE_INTEGER freeToCaller{};
    if (!GetDiskFreeSpaceExW(existing, &freeToCaller, nullptr, nullptr))
        return -1;
    return static_cast<long long>(freeToCaller.QuadPart);
}

int CheckDiskSpaceIsFull(const CString& folder)
{
    const long long minimumMb = VqConfig::Instance()->GetValueI(L"Globe", L"nMinFreeDiskMB", 500);
    const long long freeBytes = GetFreeDiskSpace(folder);
    // An unreadable size (-1) gives the same answer as a full disk, so 0 does not tell the two
    // apart.
    if (freeBytes < 0)
        return 0;
    // minimumMb is a long long, so the product is formed in 64 bits. For 500 the limit is
    // 524288000 bytes, and a disk with exactly that much free still passes.
    return freeBytes < minimumMb * 1024 * 1024 ? 0 : 1;
}

} // namespace UIFunction

namespace Globel_Function {

int VQMessageBox(const CString& text, const CString& caption, UINT style)
{
    return UIFunction::VQMessageBox(text, caption, style, nullptr);
}

} // namespace Globel_Function
