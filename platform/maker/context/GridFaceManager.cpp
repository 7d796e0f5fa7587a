/*
 * Turns a layout's name into a file path and reads that file anew on each request, keeping no text
 * itself. The single manager object is made on the first Instance call.
 */
#include "maker/context/GridFaceManager.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/base/XmlFileText.h"

namespace {
CGridFaceManager* g_instance = nullptr;
}

CGridFaceManager* CGridFaceManager::Instance()
{
    if (!g_instance) {
        g_instance = new CGridFaceManager;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CGridFaceManager::Release()
{
    MvDelete(g_instance);
}

// Takes a bare name without folder or extension: ShowGJ becomes \界面数据\ShowGJ.xml under the
// system-data folder.
CString CGridFaceManager::GetGridFacePath(const CString& name)
{
    return VqMfc::Fun::GetSysDataPath() + L"\\界面数据\\" + name + L".xml";
}

CString CGridFaceManager::GetGridFace(const CString& name) const
{
    return maker::ReadXmlFileText(GetGridFacePath(name), L"界面数据文件", L"界面未读入!");
}

std::string CGridFaceManager::GetGridFaceUtf8(const CString& name) const
{
    return maker::ReadXmlFileUtf8(GetGridFacePath(name), L"界面数据文件", L"界面未读入!");
}
