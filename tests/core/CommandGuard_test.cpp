#include "core/CommandGuard.h"

#include "maker/base/VQTryCatch.h"
#include "maker/cad/SetMyLayer.h"
#include "maker/callback/SubCallBack.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

int SaveHook()
{
    g_events.push_back("save hook, layer depth " + std::to_string(SLPubCls::CSetMyLayer::GetDepth()));
    return 1;
}

void CloseApp()
{
    g_events.push_back("close application, layer depth " + std::to_string(SLPubCls::CSetMyLayer::GetDepth()));
}

void RecordingBody()
{
    const SLPubCls::GjLayerParam_T& layer = SLPubCls::CSetMyLayer::GetCurrentLayer();
    g_events.push_back("body on " + layer.name.ToUtf8() + " colour " +
                       std::to_string(layer.color.colorIndex()) + " " + layer.linetype.ToUtf8() + ", depth " +
                       std::to_string(SLPubCls::CSetMyLayer::GetDepth()));
}

void ThrowingBody()
{
    g_events.push_back("throwing");
    throw std::runtime_error("body failed");
}

class CommandGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        CVQTryCatch::Instance()->RegCloseAppFun(&CloseApp);
    }
    void TearDown() override
    {
        SubCallBack::SubUIControl::UnRegistForSaveAsCurProject();
        CVQTryCatch::Instance()->UnRegCloseAppFun();
    }
};

TEST_F(CommandGuardTest, GuardedEntriesRunTheEnvelope)
{
    struct Case
    {
        const char* name;
        CommandHandler entry;
        bool hook;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"normal body: layer guard around it, then the save hook",
         &GuardedEntry<L"TestNormal", &RecordingBody>,
         true,
         {"body on tempLayerName colour 0 CONTINUOUS, depth 1", "save hook, layer depth 1"}},
        {"no save hook registered: the command still completes",
         &GuardedEntry<L"TestNoHook", &RecordingBody>,
         false,
         {"body on tempLayerName colour 0 CONTINUOUS, depth 1"}},
        {"empty wrapper: only the save hook",
         &GuardedEntry<L"TestEmpty", nullptr>,
         true,
         {"save hook, layer depth 1"}},
        {"a body not in this build prints its line, then the hook",
         &GuardedEntry<L"TestNotBuilt", &NotBuiltBody<L"TestNotBuilt">>,
         true,
         {"save hook, layer depth 1"}},
        {"a throwing body reaches the guard's close hook, no layer guard alive, no save",
         &GuardedEntry<L"TestThrow", &ThrowingBody>,
         true,
         {"throwing", "close application, layer depth 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_events.clear();
        if (c.hook)
            SubCallBack::SubUIControl::RegistForSaveAsCurProject(&SaveHook);
        else
            SubCallBack::SubUIControl::UnRegistForSaveAsCurProject();
        EXPECT_NO_THROW(c.entry());
        EXPECT_EQ(g_events, c.expected);
        EXPECT_EQ(SLPubCls::CSetMyLayer::GetDepth(), 0);
    }
}

TEST_F(CommandGuardTest, BareEntriesBypassTheEnvelope)
{
    SubCallBack::SubUIControl::RegistForSaveAsCurProject(&SaveHook);
    BareEntry<L"TestBare", &RecordingBody>();
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(g_events[0].find("depth 0") != std::string::npos, true) << g_events[0];

    g_events.clear();
    EXPECT_THROW((BareEntry<L"TestBareThrow", &ThrowingBody>()), std::runtime_error);
    EXPECT_EQ(g_events, std::vector<std::string>{"throwing"});
}

TEST_F(CommandGuardTest, EveryCommandHasAnEntryOfItsOwn)
{
    const CommandHandler a = &GuardedEntry<L"A", &RecordingBody>;
    const CommandHandler b = &GuardedEntry<L"B", &RecordingBody>;
    const CommandHandler emptyA = &GuardedEntry<L"A", nullptr>;
    const CommandHandler emptyB = &GuardedEntry<L"B", nullptr>;
    EXPECT_NE(a, b);
    EXPECT_NE(emptyA, emptyB);
}

} // namespace
