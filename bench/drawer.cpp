// The tabbed drawer's search and family-library pages beside their physical baselines, measured in the same
// run. The search page collects every leaf of 50 group pages of 200 items from the layout text and finds
// the items named with a part of a name, against reading the same layout file, parsing it and searching
// the same names with a plain loop. The family-library page loads 5,000 rows with their pictures, against
// reading the same rows with plain SQL. "ratio" is page / baseline.

#include "panels/Dialog_FamilyLibDrawBar.h"
#include "panels/Dialog_RZKTSearchDrawBar.h"
#include "project/Project_Control.h"
#include "resources/MorvaneResources.h"

#include "BenchHost.h"
#include "Measure.h"

#include "maker/Maker.h"
#include "maker/context/GridFaceManager.h"
#include "maker/data/Data.h"
#include "maker/data/NDataModelDataSet.h"
#include "win32/Windows.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kGroupPages = 50;
constexpr int kPageItems = 200;
constexpr int kItemsPerGroup = 20;
constexpr int kFamilyFolders = 50;
constexpr int kFamilyRows = 5000;
// Names are "构件<page>-<item>": the items numbered 7 and 70 to 79 of every page hold this part.
const wchar_t* const kSearchText = L"-7";

class DrawerWorld
{
public:
    static DrawerWorld& Get()
    {
        static DrawerWorld world;
        return world;
    }
    ~DrawerWorld()
    {
        CProject_Control::Instance()->CloseCurProject();
        CProject_Control::Release();
        CConnectManager::Instance()->DisConnectAll();
    }

    const CString& LayoutPath() const { return m_layoutPath; }
    int ExpectedHits() const { return m_expectedHits; }

private:
    DrawerWorld()
    {
        mvarx::SetTranscriptWriter([](const CString&) {});
        RegisterMorvaneResources();
        WriteLayout();
        if (CProject_Control::Instance()->NewProject(BenchHost::Win(m_host.Root() / "bench" / "Families")) != PROJECT_DONE)
            std::abort();
        FillFamilyLibrary();
        // The first load writes the pictures out of their blobs; the measured loads find them on disk.
        CDialog_FamilyLibDrawBar page;
        page.LoadFamilyLib();
    }

    void WriteLayout()
    {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GridFace>\n  <DarwBarControl>\n"
                          "    <config size=\"35\" clrbk=\"255,255,255\"/>\n";
        for (int page = 1; page <= kGroupPages; ++page) {
            const std::string type = std::to_string(page * 100);
            xml += "    <Page" + type + " Name=\"页" + std::to_string(page) + "\" ComType=\"" + type + "\">\n";
            for (int item = 0; item < kPageItems; ++item) {
                if (item % kItemsPerGroup == 0)
                    xml += "      <Group Name=\"组\" ComType=\"" + type +
                           "\" height=\"34\" clrnormal=\"225,232,242\" clrtextnormal=\"30,40,60\">\n";
                const std::string name = "构件" + std::to_string(page) + "-" + std::to_string(item);
                xml += "        <Item Name=\"" + name + "\" Image=\"\\bmp\\RZKT\\item_column.png\" ComType=\"" + std::to_string(page * 100 + 1) +
                       "\" Command=\"VQ_GJ_Weight\" CheckGj=\"1\" clrnormal=\"240,240,240\" clrtextnormal=\"0,0,0\"/>\n";
                if (CString::FromUtf8(name).Find(kSearchText) >= 0)
                    ++m_expectedHits;
                if (item % kItemsPerGroup == kItemsPerGroup - 1)
                    xml += "      </Group>\n";
            }
            xml += "    </Page" + type + ">\n";
        }
        xml += "  </DarwBarControl>\n</GridFace>\n";
        m_layoutPath = CGridFaceManager::GetGridFacePath(CGridFaceManager::DarwBarControl);
        std::ofstream(mvplatform::ToPosixPath(m_layoutPath), std::ios::binary) << xml;
    }

    void FillFamilyLibrary()
    {
        CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
        NDataModelDataSet sample;
        if (!db->Query(sample, L"SELECT ImgData FROM FamilyLib WHERE ImgData IS NOT NULL LIMIT 1") ||
            sample.GetRowCount() != 1)
            std::abort();
        const std::vector<unsigned char> picture = sample.GetAsBlob(L"ImgData", 1);
        db->BeginTransaction();
        db->Execute(L"DELETE FROM FamilyLib");
        int id = 0;
        const int familiesPerFolder = kFamilyRows / kFamilyFolders - 1;
        for (int folder = 0; folder < kFamilyFolders; ++folder) {
            const int folderId = ++id;
            db->Execute(L"INSERT INTO FamilyLib (id, level, Nodename, IsFolder, ImgPath, ParentId, iComtype, FilePath, "
                        L"ReMark) VALUES (?, 1, ?, 1, '', 0, 0, '', '')",
                        {folderId, FormatString(L"文件夹%d", folder)});
            for (int family = 0; family < familiesPerFolder; ++family) {
                ++id;
                db->Execute(L"INSERT INTO FamilyLib (id, level, Nodename, IsFolder, ImgPath, ImgData, ParentId, iComtype, "
                            L"FilePath, ReMark) VALUES (?, 2, ?, 0, ?, ?, ?, 9213, ?, '点状族')",
                            {id, FormatString(L"族%d", id), FormatString(L"1|family_%d.png", id), picture, folderId,
                             FormatString(L"族库\\族%d.xml", id)});
            }
        }
        db->CommitTransaction();
    }

    BenchHost m_host;
    CString m_layoutPath;
    int m_expectedHits = 0;
};

// The names of the layout's items read and searched without the page: the file, its parse and a loop.
int SearchPlainly(const CString& layoutPath)
{
    std::ifstream in(mvplatform::ToPosixPath(layoutPath), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size()))
        return -1;
    std::vector<std::wstring> names;
    for (pugi::xml_node page : doc.document_element().first_child().children()) {
        for (pugi::xml_node group : page.children()) {
            for (pugi::xml_node item : group.children())
                names.push_back(CString::FromUtf8(item.attribute("Name").value()).GetString());
        }
    }
    int hits = 0;
    for (const std::wstring& name : names)
        hits += name.find(kSearchText) != std::wstring::npos ? 1 : 0;
    return hits;
}

void BM_SearchPage(benchmark::State& state)
{
    DrawerWorld& world = DrawerWorld::Get();
    CDialog_RZKTSearchDrawBar page;
    Measure(state,
            [&] {
                page.LoadSearchItems();
                page.SearchItems(kSearchText);
                return page.GetSearchNames().size() == kGroupPages * kPageItems &&
                       page.GetTree().Root()->GetChildEdit().length() == world.ExpectedHits();
            },
            [&] {
                if (SearchPlainly(world.LayoutPath()) != world.ExpectedHits())
                    std::abort();
            });
}

int ReadFamilyRowsPlainly()
{
    NDataModelDataSet rows;
    CConnectManager::Instance()->GetConnectCtrl(0)->Query(
        rows, L"SELECT id, level, Nodename, IsFolder, ImgPath, ImgData, ParentId, iComtype, FilePath, ReMark FROM "
              L"FamilyLib ORDER BY rowid");
    return rows.GetRowCount();
}

void BM_FamilyLibraryPage(benchmark::State& state)
{
    DrawerWorld::Get();
    Measure(state,
            [&] {
                // A page of a project just opened: its pictures are not yet in its cache.
                CDialog_FamilyLibDrawBar page;
                page.LoadFamilyLib();
                return page.GetTree().Root()->GetChildEdit().length() == kFamilyFolders;
            },
            [&] {
                if (ReadFamilyRowsPlainly() != kFamilyRows)
                    std::abort();
            });
}

BENCHMARK(BM_SearchPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FamilyLibraryPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
