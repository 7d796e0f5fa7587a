#include "core/DiagnosticCommands.h"

#include "core/CommandGuard.h"

#include "core/VqAcDbOpenAcTion.h"
#include "core/VqArray.h"
#include "panels/VqBimToolBarCtrl.h"

#include "arx/AcDbObject.h"
#include "arx/Aced.h"
#include "maker/Maker.h"
#include "maker/cad/GjSelBase.h"
#include "maker/data/Data.h"
#include "maker/project/AccessSysData_VectorGraphTable.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/ProjectComponentsOpr.h"
#include "maker/project/VQVectorEntityInfo.h"
#include "maker/ui/ProgressDlg_Control.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "win32/Windows.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTestBlockSize = 0x100000;
constexpr int kSaveTestPasses = 1000000;

// The blocks VQTestAlloc keeps until VQTestFree.
VqArray<unsigned char*>& TestBlocks()
{
    static VqArray<unsigned char*> blocks(0, 8);
    return blocks;
}

int CurrentComponent()
{
    return CSLComponentManager::Instance()->GetCurComID();
}

void OpenWithShell(const CString& path)
{
    ShellExecuteW(nullptr, nullptr, path, nullptr, nullptr, SW_SHOWNORMAL);
}

// Writes the data set as HTML to the path and opens it; the set is released.
void DumpAndOpen(NDataModelDataSet* dataSet, const CString& path)
{
    UIFunction::TraceDataSet_HTML(dataSet, path);
    OpenWithShell(path);
    MvDelete(dataSet);
}

// The parameter rows of a component as "name\tvalue\r\n" lines.
CString ParameterLines(const NDataModelDataSet* parms)
{
    CString lines;
    for (int r = 1; parms && r <= parms->GetRowCount(); ++r)
        lines += parms->GetAsString(L"parmname", r) + L"\t" + parms->GetAsString(L"parmvalue", r) + L"\r\n";
    return lines;
}

} // namespace

void TestRibbonButtonBody()
{
    static CVqBimToolBarCtrl* bridge = nullptr;
    if (!bridge)
        bridge = MV_NEW(CVqBimToolBarCtrl);
    bridge->UpdataToolBarItem(1, L"testestest", CString(), CString(), CString(), CString());
}

void TestComParmBody()
{
    CreateDirectoryW(L"C:\\Temp\\", nullptr);
    DumpAndOpen(CSLComponentManager::Instance()->GetComParmDataSet(CurrentComponent()), L"C:\\Temp\\TestComParm.html");
}

void TestSelComParmBody()
{
    CGjSelBase selector;
    selector.SetOnlyForOneGj(0);
    if (selector.DoUserSingleSel() != RTNORM)
        return;
    AcDbObjectIdArray ids;
    if (selector.GetSelIdArr(ids) != 1 || ids.isEmpty())
        return SkipSaveHook();
    int comId = -1;
    {
        // The drawings here carry a component's id as extended data on a plain entity.
        TVqAcDbOpenAcTion<AcDbEntity> guard;
        AcDbEntity* entity = nullptr;
        if (guard.Open(entity, ids[0], AcDb::kForRead, false, CString(), 0) != Acad::eOk)
            return SkipSaveHook();
        CFloorDwg_Control::GetEntityComID(entity, &comId, nullptr);
    }
    const CString handle = SL_UIFunction::ObjectID2sHandle(ids[0]);
    VQERROR::PrintInfo(L"TESTSELGJPARM " + handle, 1);
    DumpAndOpen(CSLComponentManager::Instance()->GetComParmDataSet(comId), L"C:\\TestComParm.html");
}

void TestVectorParmBody()
{
    CreateDirectoryW(L"C:\\Temp\\", nullptr);
    DumpAndOpen(CProjectComponentsOpr::GetVectorParmDataSet(CurrentComponent()), L"C:\\Temp\\TestVectorParm.html");
}

void TestNoComponentBody()
{
    if (CurrentComponent() == -1)
        UIFunction::VQMessageBox(L"没有选择构件!", CString());
}

void TestComVectorInfoBody()
{
    const int comId = CurrentComponent();
    if (comId == -1) {
        UIFunction::VQMessageBox(L"没有选择构件!", CString());
        return;
    }
    CSLComponentManager* components = CSLComponentManager::Instance();
    const int vectorId = components->GetVectorID(comId);
    CString info;
    info.Format(L"截面号 %d，截面信息 %s", vectorId, components->GetVectorEntityInfo(comId).GetString());
    UIFunction::GetSimMsgDlg(info, L"提示信息", 1);
    const MvUniquePtr<NDataModelDataSet> parms(CProjectComponentsOpr::GetVectorParmDataSet(comId));
    UIFunction::VQMessageBox(ParameterLines(parms.get()), CString());
    // The build text: at most two parts at '#'; the first holds fields at '$' and ';', six to a row
    // after the three that name the section.
    const CString build = components->GetVectorEntityInfo(comId);
    CStringArray parts;
    VqMfc::Fun::SplitCString(build, L"#", parts);
    if (parts.GetSize() >= 3) {
        UIFunction::VQMessageBox(L"信息#分段过多：" + build, CString());
        return;
    }
    CString first = parts.GetSize() > 0 ? parts[0] : CString();
    first.Replace(L"$", L";");
    CStringArray fields;
    VqMfc::Fun::SplitCString(first, L";", fields);
    if (fields.GetSize() < 6)
        return;
    CString head;
    head.Format(L"构件 %d：%s %s %s", comId, fields[0].GetString(), fields[1].GetString(), fields[2].GetString());
    UIFunction::GetSimMsgDlg(head, L"提示信息", 1);
    for (INT_PTR start = 3; start + 6 <= fields.GetSize(); start += 6) {
        CString row = fields[start];
        for (INT_PTR i = 1; i < 6; ++i)
            row += L"," + fields[start + i];
        UIFunction::GetSimMsgDlg(row, L"提示信息", 1);
        VQERROR::PrintInfo(row, 1000);
    }
}

void TestSaveProjectBody()
{
    const CString path = CConnectManager::Instance()->GetFilePath(0);
    CProgressDlg_Control::CProgressInfo info(L"数据保存测试");
    CProgressDlg_Control progress(info);
    // A million passes take long: Esc stops the test between two of them.
    for (int i = 0; i < kSaveTestPasses && !acedUsrBrk(); ++i) {
        info.m_detail.Format(L"数据保存测试(%d/%d)", i, kSaveTestPasses);
        progress.SetProgressInfo(info);
        CConnectManager::Instance()->DisConnectDataBase(0);
        if (!CConnectManager::Instance()->ConnectDataBase(0, path)) {
            UIFunction::VQMessageBox(L"发现错误!ConnectDataBase", CString(), 0);
            break;
        }
    }
}

void ShowComVectorBody()
{
    int vectorId = 0;
    SL_UIFunction::ShowCurComIDVector(CurrentComponent(), vectorId);
}

void TestAllocBody()
{
    wchar_t typed[256] = {};
    if (acedGetString(0, L"\n请输入开辟内存大小(M):", typed, 256) != RTNORM)
        return SkipSaveHook();
    const int count = _wtoi(typed);
    if (count < 1)
        return SkipSaveHook();
    for (int i = 0; i < count; ++i) {
        auto* block = MV_NEW_ARRAY(unsigned char, kTestBlockSize);
        std::memset(block, 2, kTestBlockSize);
        TestBlocks().append(block);
    }
    acutPrintf(L"开辟完成!\n");
}

void TestFreeBody()
{
    ReleaseTestBlocks();
    acutPrintf(L"释放完成!\n");
}

int GetTestBlockCount()
{
    return TestBlocks().length();
}

void ReleaseTestBlocks()
{
    VqArray<unsigned char*>& blocks = TestBlocks();
    for (int i = 0; i < blocks.length(); ++i) {
        unsigned char* block = blocks[i];
        MvDeleteArray(block);
    }
    blocks.setLogicalLength(0);
}

void ParmsHtmlBody()
{
    DumpAndOpen(CSLComponentManager::Instance()->GetComParmDataSet(CurrentComponent()), L"C:\\vqparms.html");
}

void ParmsXmlBody()
{
    NDataModelDataSet* parms = CSLComponentManager::Instance()->GetComParmDataSet(CurrentComponent());
    const CString xml = parms ? parms->SaveDataSetXMLBuf() : CString();
    mvplatform::WriteFileAtomically(mvplatform::ToPosixPath(L"c:\\vqpamrs_xml.xml"), xml.ToUtf8());
    MvDelete(parms);
}

void VectorHtmlBody()
{
    DumpAndOpen(CProjectComponentsOpr::GetVectorParmDataSet(CurrentComponent()), L"C:\\vqvector.html");
}

void ComIdBody()
{
    const int comId = CurrentComponent();
    CSLComponentManager* components = CSLComponentManager::Instance();
    CString text;
    text.Format(L"floorid : %d , comid : %d comtype : %d vectorid : %d  ", components->GetFloorId(comId), comId,
                components->GetComType(comId), components->GetVectorID(comId));
    UIFunction::VQMessageBox(text, CString());
}

void TraceVectorInfoBody()
{
    using Field = CSysVectorGraphTable::CFieldInfo;
    NDataModelDataSet* rows = CAccessSysData_VectorGraphTable::GetDataSet();
    if (!rows)
        return;
    for (int r = 1; r <= rows->GetRowCount(); ++r) {
        const int index = rows->GetAsInteger(Field::VectorIndex, r);
        const std::vector<unsigned char>& bytes = rows->GetAsBlob(Field::VectorInfo, r);
        if (bytes.empty())
            continue;
        // UTF-16LE units up to the first zero one; an odd last byte belongs to no unit.
        std::u16string units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
            if (unit == 0)
                break;
            units.push_back(unit);
        }
        CVQVectorEntityInfo info;
        CString line;
        if (!info.ReadFromDataSet(CString::FromUtf16(units))) {
            line.Format(L"VQTraceVectorInfo::转化绘制信息出错 %d", index);
            VQERROR::PrintInfo(line, 1000);
            continue;
        }
        unsigned char* buffer = nullptr;
        int length = 0;
        if (!info.WriteToBuffer(buffer, length)) {
            line.Format(L"VQTraceVectorInfo::生成绘制信息出错 %d", index);
            VQERROR::PrintInfo(line, 1000);
            continue;
        }
        rows->SetAsBlob(Field::VectorInfo, r, std::vector<unsigned char>(buffer, buffer + length));
        MvDeleteArray(buffer);
    }
    if (!CAccessSysData_VectorGraphTable::SaveDataSet(*rows))
        VQERROR::PrintInfo(L"VQTraceVectorInfo::保存绘制信息出错", 1000);
    MvDelete(rows);
}
