#include "core/VQLayerRecorderDatabaseReactor.h"

#include "ReactorFixture.h"

#include "arx/AcDbDatabase.h"
#include "win32/Files.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class LayerRecorderTest : public ReactorTest
{
protected:
    void SetUp() override
    {
        ReactorTest::SetUp();
        m_savedSupportPath = mvarx::GetSupportPath();
        m_support = HomePath() / "support";
        std::filesystem::create_directories(m_support);
        mvarx::SetSupportPath({CString::FromUtf8(m_support.string())});
        WCHAR windows[MAX_PATH] = {};
        GetWindowsDirectory(windows, MAX_PATH);
        m_fonts = std::filesystem::path(mvplatform::ToPosixPath(windows)) / "Fonts";
        std::filesystem::create_directories(m_fonts);
    }
    void TearDown() override
    {
        ReleaseLayerRecorderReactor();
        mvarx::SetSupportPath(m_savedSupportPath);
        ReactorTest::TearDown();
    }

    static void Touch(const std::filesystem::path& file) { std::ofstream(file) << "font"; }

    static Acad::ErrorStatus AddLayer(AcDbDatabase& db, const wchar_t* name)
    {
        AcDbLayerTable* table = nullptr;
        Acad::ErrorStatus es = db.getLayerTable(table, AcDb::kForWrite);
        if (es != Acad::eOk)
            return es;
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name);
        es = table->add(layer);
        if (es == Acad::eOk)
            layer->close();
        else
            delete layer;
        table->close();
        return es;
    }

    // Adds a text style with that big font and gives back the big font the drawing keeps.
    static CString AddStyleWithBigFont(AcDbDatabase& db, const CString& name, const CString& bigFont)
    {
        AcDbTextStyleTable* table = nullptr;
        if (db.getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk)
            return L"<no table>";
        auto* style = new AcDbTextStyleTableRecord;
        style->setName(name);
        style->setBigFontFileName(bigFont);
        AcDbObjectId id;
        const Acad::ErrorStatus es = table->add(id, style);
        table->close();
        if (es != Acad::eOk) {
            delete style;
            return L"<not added>";
        }
        style->close();
        AcDbTextStyleTableRecord* stored = nullptr;
        if (acdbOpenObject(stored, id, AcDb::kForRead) != Acad::eOk)
            return L"<not stored>";
        const ACHAR* kept = nullptr;
        stored->bigFontFileName(kept);
        const CString result = kept ? kept : L"";
        stored->close();
        return result;
    }

    std::filesystem::path m_support;
    std::filesystem::path m_fonts;

private:
    std::vector<CString> m_savedSupportPath;
};

TEST_F(LayerRecorderTest, TheModuleWideReactorIsMadeOnceWithoutAttachingItself)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    EXPECT_EQ(FindLayerRecorderReactor(), nullptr);
    VQLayerRecorderDatabaseReactor* reactor = GetLayerRecorderReactor();
    EXPECT_EQ(GetLayerRecorderReactor(), reactor);
    EXPECT_EQ(reactor->GetAttachedCount(), 0);
    EXPECT_FALSE(acDocManager->curDocument()->database()->mvHasReactor(reactor));
    EXPECT_STREQ(reactor->isA()->name(), L"VQLayerRecorderDatabaseReactor");
    EXPECT_STREQ(reactor->isA()->myParent()->name(), L"AcDbDatabaseReactor");
    ReleaseLayerRecorderReactor();
    EXPECT_EQ(FindLayerRecorderReactor(), nullptr);
}

TEST_F(LayerRecorderTest, ReleasingTheReactorDetachesItFromEveryDatabase)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    AcDbDatabase* floorDrawing = acDocManager->curDocument()->database();
    AcDbDatabase sideA, sideB;
    VQLayerRecorderDatabaseReactor* reactor = GetLayerRecorderReactor();
    reactor->AttachTo(&sideA);
    reactor->AttachTo(&sideB);
    // Floor code may attach it the host's way, without telling the reactor.
    floorDrawing->addReactor(reactor);
    ASSERT_TRUE(sideA.mvHasReactor(reactor));

    ReleaseLayerRecorderReactor();
    const AcDbDatabase* databases[] = {&sideA, &sideB, floorDrawing};
    for (const AcDbDatabase* db : databases)
        EXPECT_FALSE(db->mvHasReactor(reactor));
    // New records reach no freed reactor (the sanitizer build would stop here).
    EXPECT_EQ(AddLayer(sideA, L"after"), Acad::eOk);
    EXPECT_EQ(AddLayer(*floorDrawing, L"after"), Acad::eOk);
}

TEST_F(LayerRecorderTest, ADatabaseThatGoesFirstIsForgotten)
{
    VQLayerRecorderDatabaseReactor* reactor = GetLayerRecorderReactor();
    auto gone = std::make_unique<AcDbDatabase>();
    AcDbDatabase kept;
    reactor->AttachTo(gone.get());
    reactor->AttachTo(&kept);
    gone.reset();
    EXPECT_EQ(reactor->GetAttachedCount(), 1);
    EXPECT_TRUE(reactor->IsAttachedTo(&kept));
    reactor->DetachFrom(&kept);
    EXPECT_FALSE(kept.mvHasReactor(reactor));
    ReleaseLayerRecorderReactor();
}

TEST_F(LayerRecorderTest, AMissingBigFontBecomesGbcbigAndOthersAreLeftAlone)
{
    Touch(m_support / "hz.shx");
    Touch(m_support / "a.b");
    Touch(m_fonts / "fontsonly.shx");
    struct Case
    {
        CString bigFont;
        CString kept;
    };
    const CString tooLong(L'x', 300);
    const Case cases[] = {
        {L"hzfs", L"gbcbig.shx"},     // nowhere, even with ".shx" added
        {L"", L""},                   // no big font: nothing to repair
        {L"hz", L"hz"},               // on the support path as hz.shx
        {L"a.b", L"a.b"},             // a name with a dot is looked up as it is
        {L"c.b", L"gbcbig.shx"},      //   ... and not found without ".shx"
        {L"fontsonly", L"fontsonly"}, // only in the Windows fonts folder
        {tooLong, L"gbcbig.shx"},     // longer than a path can be: not found
    };
    AcDbDatabase db;
    GetLayerRecorderReactor()->AttachTo(&db);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bigFont.Left(20).GetString());
        const size_t logged = ErrorLog().size();
        EXPECT_EQ(AddStyleWithBigFont(db, FormatString(L"Style%d", ++n), c.bigFont), c.kept);
        // A repair is written down, with the name the drawing had.
        const bool repaired = c.kept != c.bigFont;
        ASSERT_EQ(ErrorLog().size(), logged + (repaired ? 1 : 0));
        if (repaired) {
            EXPECT_NE(ErrorLog().back().find(c.bigFont.Left(20).str()), std::wstring::npos);
        }
    }
}

TEST_F(LayerRecorderTest, FontFilesAreFoundOnTheSupportPathOrInTheFontsFolder)
{
    Touch(m_support / "hz.shx");
    Touch(m_fonts / "win.shx");
    struct Case
    {
        const wchar_t* name;
        bool exists;
    };
    const Case cases[] = {
        {L"hz", true}, {L"HZ.SHX", true}, {L"win", true}, {L"missing", false}, {L"hz.ttf", false}};
    for (const Case& c : cases)
        EXPECT_EQ(VQLayerRecorderDatabaseReactor::FontFileExists(c.name), c.exists) << c.name;
}

} // namespace
