/*
 * Turns short relative names into the paths and main file keys that the project tests compare. The
 * lookups share MainFileOf, so they work only for a folder whose main file bears the folder's own
 * name.
 */
#include "ProjectFixture.h"

#include "arx/AcDbDatabase.h"
#include "maker/Maker.h"
#include "win32/Windows.h"

CString ProjectTest::MainFileOf(const std::string& relative) const
{
    const CString folder = Win(relative);
    // "work/Tower" gives a path ending in \Tower\Tower plus the project extension.
    return folder + L"\\" + VqMfc::Fun::SplitFileName(folder) + Control()->GetProjectExt();
}

void ProjectTest::CreateProject(const std::string& relative)
{
    ASSERT_EQ(Control()->NewProject(Win(relative)), PROJECT_DONE) << relative;
    ASSERT_FALSE(Control()->GetProjectPath().IsEmpty());
}

CString ProjectTest::MainKey(const std::string& relativeFolder, const wchar_t* section,
                             const wchar_t* key) const
{
    CString value;
    VqMfc::Fun::ReadIniFileInfo(section, key, value, MainFileOf(relativeFolder));
    return value;
}

void ProjectTest::SetConfig(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    VqMfc::Fun::WriteIniFileInfo(section, key, value, VqConfig::GetConfigFilePath());
    VqConfig::Release();
}

int ProjectTest::DrawingVersion(const std::filesystem::path& drawing) const
{
    AcDbDatabase database(false, true);
    // An unreadable drawing yields -1, which equals no real format, so a comparison for equality
    // fails instead of passing by chance.
    if (database.readDwgFile(CString::FromUtf8(drawing.string())) != Acad::eOk)
        return -1;
    return static_cast<int>(database.originalFileVersion());
}
