/*
 * Checks how FamilyLib rows become a tree, how their picture blobs reach the project folder, and
 * what a click on a family does to components and the command line. A test first changes rows or
 * files, then calls Build(), because creating the drawer is what loads the table. Results are read
 * back from the tree, the disk, component attributes, the link table and the command text. The
 * component manager and the project variables are singletons, so the current component and the
 * busy flag are put back by SetUp() or by the test that changed them.
 */
#include "panels/Dialog_FamilyLibDrawBar.h"
#include "panels/Dialog_RZKTDrawerProperty.h"

#include "DrawerFixture.h"
#include "support/CaseName.h"

#include "project/Project_Control.h"

#include "maker/Maker.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/AccessFamilyLibTable.h"
#include "maker/project/ComponentsContainer.h"
#include "maker/project/ProjectDb.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// An empty expected path means that the name is refused.
struct PathCase
{
    const char* name;
    const wchar_t* imgPath;
    const wchar_t* expected;
};

class FamilyImagePathTest : public ::testing::TestWithParam<PathCase>
{
};

// ResolveImagePath is static, so these cases need no window, project or database. Whatever
// precedes the bar is dropped: "1|灯.png" in /p/工程 gives the folder, a backslash and 灯.png.
TEST_P(FamilyImagePathTest, OnlyAPictureNameInTheProjectFolderIsTaken)
{
    EXPECT_EQ(CDialog_FamilyLibDrawBar::ResolveImagePath(GetParam().imgPath, L"/p/工程").ToUtf8(),
              CString(GetParam().expected).ToUtf8());
}

// The upper-case JPG passes, so the extension is compared without regard to case. A name holding a
// slash, backslash or colon is refused even when its extension is that of a picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyImagePathTest,
    ::testing::Values(PathCase{"marker and a file name", L"1|灯.png", L"/p/工程\\灯.png"},
                      PathCase{"a file name alone", L"fence.JPG", L"/p/工程\\fence.JPG"},
                      PathCase{"parent folder", L"1|..\\autorun.png", L""},
                      PathCase{"parent folder by slash", L"1|../x.png", L""},
                      PathCase{"absolute path", L"/etc/x.png", L""},
                      PathCase{"drive letter", L"C:\\x.png", L""},
                      PathCase{"subfolder", L"1|pics\\x.png", L""},
                      PathCase{"stream", L"1|x.png:evil", L""},
                      PathCase{"not a picture", L"1|startup.lsp", L""},
                      PathCase{"dots only", L"1|..", L""},
                      PathCase{"marker alone", L"1|", L""}),
    mvtest::CaseName());

std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps line-end bytes unchanged, so pictures compare byte for byte. A file that
    // cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The tree as "name/name" paths in pre-order.
void Paths(const CTreeListItem* item, const std::string& prefix, std::vector<std::string>& out)
{
    // The item passed in is not listed itself; calling this with the root therefore starts at the
    // top-level entries.
    const VqArray<CTreeListItem*>& children = item->GetChildEdit();
    for (int i = 0; i < children.length(); ++i) {
        CString text;
        children[i]->GetText(text);
        const std::string path = prefix.empty() ? text.ToUtf8() : prefix + "/" + text.ToUtf8();
        // The parent is added before the recursion, which gives the pre-order that the expected
        // lists rely on.
        out.push_back(path);
        Paths(children[i], path, out);
    }
}

// Only a PNG signature and four more bytes: enough for the page to write the blob to disk, though
// it holds no image to decode.
const std::vector<unsigned char> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0};

// Gives each test a new project, the system database and a parent window, but no drawer: the test
// calls Build() itself once its rows and files are ready.
class FamilyLibTest : public DrawerTest
{
protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        // The project comes first because its folder, 工程甲, is where the pictures are written.
        ASSERT_EQ(CProject_Control::Instance()->NewProject(Win("工程甲")), PROJECT_DONE);
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(
            2, VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\SysData.vqdb"));
        ASSERT_EQ(Drawer().ReFreshFloorInfo(), 1);
        RunCommandLine();
        // With no current component, a click has to find its component through the link table or
        // make one.
        CSLComponentManager::Instance()->SetCurComID(-1);
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"drawer", WS_POPUP | WS_VISIBLE, 0, 0, 240, 600, nullptr, nullptr));
        // The drawer's page list has to be on disk before Build() creates the drawer.
        WriteSysDataFile("界面数据/DarwBarControl.xml",
                         "<GridFace><DarwBarControl><Page100 ComType=\"100\" Image=\"\\bmp\\RZKT\\tab_column.png\"/>"
                         "<FamilyLibDrawBar ComType=\"-100002\" Image=\"\\bmp\\RZKT\\tab_family.png\"/>"
                         "</DarwBarControl></GridFace>");
    }
    void TearDown() override
    {
        // The drawer is a child of m_parent, so it goes while its parent window still exists; the
        // base fixture is taken down last.
        m_set.reset();
        m_parent.DestroyWindow();
        DrawerTest::TearDown();
    }
    // The returned page belongs to m_set: the reference ends with TearDown() or with a second
    // Build(). Tree() and Click() use m_set unchecked, so they need this call first.
    CDialog_FamilyLibDrawBar& Build()
    {
        m_set = std::make_unique<CDialog_RZKTDrawerProperty>();
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
        // void.
        EXPECT_TRUE(m_set->Create(&m_parent));
        return *m_set->GetFamilyLibPage();
    }
    std::vector<std::string> Tree()
    {
        std::vector<std::string> paths;
        Paths(m_set->GetFamilyLibPage()->GetTree().Root(), "", paths);
        return paths;
    }
    static CConnectBase& Db() { return *MakerProject::ProjectConnection(); }
    // Parent 0 puts a row at the top, as with level 1 rows here. A failed insert ends only this
    // helper; the test is marked as failed but runs on.
    static void Row(int id, int level, const wchar_t* name, int folder, const wchar_t* img, int parent, int type,
                    std::vector<unsigned char> blob = {})
    {
        ASSERT_TRUE(Db().Execute(L"INSERT INTO FamilyLib (id, level, Nodename, IsFolder, ImgPath, ImgData, ParentId, "
                                 L"iComtype, FilePath) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                 {id, level, name, folder, img, CDbValue(blob), parent, type, CString(L"族\\") + name}));
    }
    // Sends the page the notification of a left click in the tree. The result is 0 when the
    // family's command is started and -1 when the click is refused. The record must be in the
    // tree, as its item is used without a check.
    LRESULT Click(int recordId)
    {
        CDialog_FamilyLibDrawBar& page = *m_set->GetFamilyLibPage();
        CTreeListItem* item = page.GetTree().GetTreeNodeByData(recordId);
        TREEITEM_NMINFO info;
        info.hdr.hwndFrom = page.GetTree().GetSafeHwnd();
        info.hdr.code = TREELIST_NM_LCLICK;
        info.nData = recordId;
        info.strCmdLine = item->GetCmdLine();
        info.pItem = item;
        // SendMessage returns only after the page has handled the message, so pointing it at a
        // local structure is fine.
        return page.SendMessage(WM_NOTIFY, IDC_RZKT_DRAWBAR_TREE, reinterpret_cast<LPARAM>(&info));
    }
    static int LinkCount(int recordId)
    {
        return static_cast<int>(Db().QueryInt(L"SELECT count(*) FROM FamilyLibComid WHERE FamilyLibId = ?", {recordId}));
    }

    CWnd m_parent;
    // Declared after m_parent, so member destruction would also release it first.
    std::unique_ptr<CDialog_RZKTDrawerProperty> m_set;
};

TEST_F(FamilyLibTest, TheSampleLibraryShowsItsFoldersAndFamiliesWithTheirPictures)
{
    CDialog_FamilyLibDrawBar& page = Build();
    EXPECT_EQ(Tree(), (std::vector<std::string>{"园区设施", "园区设施/点状设施", "园区设施/点状设施/传感器",
                                                "园区设施/点状设施/路灯", "园区设施/线状设施", "园区设施/线状设施/围栏",
                                                "园区设施/线状设施/管线", "园区设施/岗亭"}));
    const std::filesystem::path picture = Posix("工程甲/family_sensor.png");
    EXPECT_EQ(ReadAll(picture), ReadAll(SysDataPath() / "bmp/RZKT/family/dot_sensor.png"))
        << "the blob is written where the picture is missing";
    const CTreeListItem* sensor = page.GetTree().GetTreeNodeByData(3);
    EXPECT_NE(sensor->GetImage(), nullptr);
    // The command depends on the family: records 3, 6 and 8 each give a different one, and folder
    // record 1 gives none.
    EXPECT_EQ(sensor->GetCmdLine(), L"DrawDotXML");
    EXPECT_EQ(sensor->GetExData(), 9213);
    EXPECT_EQ(page.GetTree().GetTreeNodeByData(6)->GetCmdLine(), L"DrawLineXML");
    EXPECT_EQ(page.GetTree().GetTreeNodeByData(8)->GetCmdLine(), L"DrawGroupGj");
    EXPECT_NE(page.GetTree().GetTreeNodeByData(1)->GetImage(), nullptr) << "the folder picture";
    EXPECT_EQ(page.GetTree().GetTreeNodeByData(1)->GetCmdLine(), L"");
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(FamilyLibTest, APictureRemovedSinceTheLastLoadIsWrittenAgainFromItsBlob)
{
    Build();
    const std::filesystem::path picture = Posix("工程甲/family_sensor.png");
    ASSERT_TRUE(std::filesystem::remove(picture));
    m_set->ReloadFamilyLib();
    EXPECT_EQ(ReadAll(picture), ReadAll(SysDataPath() / "bmp/RZKT/family/dot_sensor.png"));
    const CTreeListItem* sensor = m_set->GetFamilyLibPage()->GetTree().GetTreeNodeByData(3);
    ASSERT_NE(sensor, nullptr);
    ASSERT_NE(sensor->GetImage(), nullptr);
    // A width above zero shows that the file was really decoded; a non-null image alone would not.
    EXPECT_GT(sensor->GetImage()->GetWidth(), 0u) << "the picture the item shows is the one written";
}

TEST_F(FamilyLibTest, RowsFindTheirPlaceWhateverTheirOrderAndStrayRowsAreLeftOut)
{
    ASSERT_TRUE(Db().Execute(L"DELETE FROM FamilyLib"));
    // Row 10 is inserted before its parent 11, so the tree cannot depend on parents being read
    // first.
    Row(10, 2, L"先列出的族", 0, L"1|a.png", 11, 9213, kPng);
    Row(11, 1, L"文件夹", 1, L"", 0, 0);
    Row(12, 0, L"零级", 0, L"1|b.png", 0, 9213, kPng);
    Row(13, 1, L"无图", 0, L"", 0, 9213);
    Row(14, 2, L"无父", 0, L"1|c.png", 99, 9213, kPng);
    Row(15, 2, L"族下之族", 0, L"1|d.png", 10, 9213, kPng);
    Row(16, 2, L"环一", 1, L"", 17, 0);
    // Rows 16 and 17 name each other as parent. Going up from 18 leads to 16, 17, 16 and so on
    // without reaching 0, and loading must still come to an end.
    Row(17, 2, L"环二", 1, L"", 16, 0);
    Row(18, 2, L"环中族", 0, L"1|e.png", 16, 9213, kPng);
    Build();
    EXPECT_EQ(Tree(), (std::vector<std::string>{"文件夹", "文件夹/先列出的族"}))
        << "level 0, no picture, a missing or circular parent and a family as parent leave a row out";
}

TEST_F(FamilyLibTest, APictureOnDiskIsUsedAsItIsAndOneNameIsWrittenOnce)
{
    ASSERT_TRUE(Db().Execute(L"DELETE FROM FamilyLib"));
    std::vector<unsigned char> otherPng = kPng;
    // One differing byte tells which of the two blobs ended up in shared.png.
    otherPng.back() = 1;
    Row(30, 1, L"大写", 0, L"1|upper.png", 0, 9213, kPng);
    Row(31, 1, L"同图一", 0, L"1|shared.png", 0, 9213, kPng);
    Row(32, 1, L"同图二", 0, L"1|shared.png", 0, 9213, otherPng);
    Row(33, 1, L"文件夹同名", 0, L"1|folder.png", 0, 9213, kPng);
    std::ofstream(Posix("工程甲/UPPER.PNG"), std::ios::binary) << "the user's own picture";
    std::filesystem::create_directory(Posix("工程甲/folder.png"));
    CDialog_FamilyLibDrawBar& page = Build();
    EXPECT_EQ(ReadAll(Posix("工程甲/UPPER.PNG")), "the user's own picture") << "found in another case, kept";
    // This check needs a case-sensitive file system; elsewhere the name would match UPPER.PNG.
    EXPECT_FALSE(std::filesystem::exists(Posix("工程甲/upper.png")));
    EXPECT_NE(page.GetTree().GetTreeNodeByData(30)->GetImage(), nullptr);
    EXPECT_EQ(ReadAll(Posix("工程甲/shared.png")), std::string(kPng.begin(), kPng.end()))
        << "the second family finds the picture the first one wrote";
    EXPECT_NE(page.GetTree().GetTreeNodeByData(32)->GetImage(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(Posix("工程甲/folder.png")));
    EXPECT_EQ(page.GetTree().GetTreeNodeByData(33)->GetImage(), nullptr) << "a folder is no picture";
}

TEST_F(FamilyLibTest, APictureNameThatLeavesTheProjectIsRefusedAndNothingIsWrittenThere)
{
    ASSERT_TRUE(Db().Execute(L"DELETE FROM FamilyLib"));
    Row(20, 1, L"越界", 0, L"1|..\\escaped.png", 0, 9213, kPng);
    Row(21, 1, L"假图", 0, L"1|fake.png", 0, 9213, {'M', 'Z', 0, 0});
    Row(22, 1, L"已有", 0, L"1|kept.png", 0, 9213, kPng);
    std::ofstream(Posix("工程甲/kept.png"), std::ios::binary) << "the user's own picture";
    // Registered before Build(), because the message comes up while the library loads.
    Ui().ExpectMessageBox(IDOK);
    CDialog_FamilyLibDrawBar& page = Build();
    // A refused or unwritten picture costs the family only its image; the row stays in the tree. A
    // row with an empty picture path, by contrast, is left out.
    EXPECT_EQ(Tree(), (std::vector<std::string>{"越界", "假图", "已有"}));
    // This is the folder above 工程甲, where the "..\" in row 20 would lead.
    EXPECT_FALSE(std::filesystem::exists(Posix("escaped.png")));
    EXPECT_FALSE(std::filesystem::exists(Posix("工程甲/fake.png"))) << "bytes that are no picture are not written";
    EXPECT_EQ(ReadAll(Posix("工程甲/kept.png")), "the user's own picture");
    EXPECT_EQ(page.GetTree().GetTreeNodeByData(20)->GetImage(), nullptr);
    ASSERT_EQ(ShownCount(), 1);
    EXPECT_GE(Ui().Seen()[0].Find(L"越界：1|..\\escaped.png"), 0);
}

TEST_F(FamilyLibTest, AFirstClickMakesTheFamilysComponentAndLaterClicksUseIt)
{
    Build();
    EXPECT_EQ(Click(3), 0);
    const int made = CSLComponentManager::Instance()->GetCurComID();
    ASSERT_GT(made, 0);
    EXPECT_EQ(CSLComponentManager::Instance()->GetComName(made), L"传感器");
    EXPECT_EQ(CSLComponentManager::Instance()->GetComType(made), 9213);
    EXPECT_EQ(CComponentsContainer::GetComAttribute(made, L"DbPath", L""), L"族库\\传感器.xml");
    EXPECT_EQ(CComponentsContainer::GetComAttribute(made, L"FamilyLibId", L""), L"3");
    EXPECT_EQ(CComponentsContainer::GetComAttribute(made, L"VectorID", L""), L"920801");
    EXPECT_EQ(LinkCount(3), 1);
    EXPECT_GE(RunCommandLine().Find(L"DrawDotXML"), 0);
    // Without a current component, the second click can reach the first one only through its link
    // record.
    CSLComponentManager::Instance()->SetCurComID(-1);
    EXPECT_EQ(Click(3), 0);
    EXPECT_EQ(LinkCount(3), 1) << "the linked component is used";
    EXPECT_GE(RunCommandLine().Find(L"DrawDotXML"), 0);
}

TEST_F(FamilyLibTest, TheCurrentComponentIsUsedWhenItIsOneOfTheLinked)
{
    Build();
    ASSERT_TRUE(CAccessFamilyLibComid::InsertNewRecord(4, 101));
    ASSERT_TRUE(CAccessFamilyLibComid::InsertNewRecord(4, 102));
    CSLComponentManager::Instance()->SetCurComID(102);
    EXPECT_EQ(Click(4), 0);
    EXPECT_EQ(CComponentsContainer::GetComAttribute(102, L"FamilyLibId", L""), L"4");
    EXPECT_EQ(CComponentsContainer::GetComAttribute(101, L"FamilyLibId", L""), L"");
    // 103 is not linked to family 4, so being current does not count and the click falls back to
    // 101.
    CSLComponentManager::Instance()->SetCurComID(103);
    EXPECT_EQ(Click(4), 0);
    EXPECT_EQ(CComponentsContainer::GetComAttribute(101, L"FamilyLibId", L""), L"4") << "else the first linked";
}

TEST_F(FamilyLibTest, OnlyFamilyTypesRunAndNothingRunsWhileACommandDoes)
{
    // Changed before Build(), since the page takes the type from the table when it loads.
    ASSERT_TRUE(Db().Execute(L"UPDATE FamilyLib SET iComtype = 9215 WHERE id = 6"));
    Build();
    EXPECT_EQ(Click(6), -1);
    EXPECT_EQ(Click(1), -1) << "a folder";
    CProjectVar::Instance()->SetIsVQCommand(1);
    EXPECT_EQ(Click(3), -1);
    // The flag sits in a singleton that outlives this test, so it is cleared again.
    CProjectVar::Instance()->SetIsVQCommand(0);
    EXPECT_TRUE(Shown(L"当前命令没有结束，请结束后再执行!"));
    EXPECT_EQ(LinkCount(3), 0);
    EXPECT_EQ(RunCommandLine().Find(L"Draw"), -1);
}

// An empty dbPath or vectorId means that the component starts without that attribute.
struct AttributeCase
{
    const char* name;
    const wchar_t* dbPath;
    const wchar_t* vectorId;
    const wchar_t* expectedDbPath;
    const wchar_t* expectedVectorId;
};

// FamilyLibTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class FamilyAttributeTest : public FamilyLibTest, public ::testing::WithParamInterface<AttributeCase>
{
};

TEST_P(FamilyAttributeTest, WritesWhatTheComponentLacks)
{
    const AttributeCase& c = GetParam();
    Build();
    if (*c.dbPath)
        CComponentsContainer::SetComAttribute(101, L"DbPath", c.dbPath);
    if (*c.vectorId)
        CComponentsContainer::SetComAttribute(101, L"VectorID", c.vectorId);
    // Preset to a wrong id to show that FamilyLibId is overwritten even when present, unlike
    // DbPath, which is kept.
    CComponentsContainer::SetComAttribute(101, L"FamilyLibId", L"0");
    m_set->WriteFamilyAttributes(101, 3);
    EXPECT_EQ(CComponentsContainer::GetComAttribute(101, L"DbPath", L"").ToUtf8(), CString(c.expectedDbPath).ToUtf8());
    EXPECT_EQ(CComponentsContainer::GetComAttribute(101, L"VectorID", L""), c.expectedVectorId);
    EXPECT_EQ(CComponentsContainer::GetComAttribute(101, L"FamilyLibId", L""), L"3");
}

// A VectorID that is present is not always kept: 920702 stays, while 920701 gives way to the
// family's 920801.
INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyAttributeTest,
    ::testing::Values(AttributeCase{"nothing set", L"", L"", L"族库\\传感器.xml", L"920801"},
                      AttributeCase{"path kept", L"mine.xml", L"", L"mine.xml", L"920801"},
                      AttributeCase{"section 920702 kept", L"", L"920702", L"族库\\传感器.xml", L"920702"},
                      AttributeCase{"section 920701 replaced", L"", L"920701", L"族库\\传感器.xml", L"920801"}),
    mvtest::CaseName());

TEST_F(FamilyLibTest, ClearEmptiesThePageAndReloadReadsItAgain)
{
    CDialog_FamilyLibDrawBar& page = Build();
    page.ClearFamilyLib();
    EXPECT_TRUE(Tree().empty());
    m_set->ReloadFamilyLib();
    EXPECT_EQ(Tree().size(), 8u);
    m_set->SelComponentPage(9200, 9213, 100);
    EXPECT_EQ(page.GetTree().GetSelectItem(), nullptr) << "component 100 only changes the page";
    // The page finds the item to select through this attribute: "4" on component 101 selects the
    // item whose data is 4.
    CComponentsContainer::SetComAttribute(101, L"FamilyLibId", L"4");
    m_set->SelComponentPage(9200, 9213, 101);
    ASSERT_NE(page.GetTree().GetSelectItem(), nullptr);
    EXPECT_EQ(page.GetTree().GetSelectItem()->GetData(), 4);
}

} // namespace
