#include "maker/cad/SetMyLayer.h"

#include <gtest/gtest.h>

namespace {

TEST(GjLayerParam_T, FreshRecord)
{
    const SLPubCls::GjLayerParam_T record;
    EXPECT_TRUE(record.name.IsEmpty());
    EXPECT_EQ(7, record.color.colorIndex());
    EXPECT_EQ(L"CONTINUOUS", record.linetype);
}

TEST(CSetMyLayer, NestedGuardsRestoreInOrder)
{
    SLPubCls::CSetMyLayer::ClearSwitchHistory();
    const CString start = SLPubCls::CSetMyLayer::GetCurrentLayer().name;
    const int depth = SLPubCls::CSetMyLayer::GetDepth();
    {
        SLPubCls::GjLayerParam_T outer;
        outer.name = L"tempLayerName";
        outer.color.setColorIndex(0);
        SLPubCls::CSetMyLayer outerGuard(outer);
        EXPECT_EQ(L"tempLayerName", SLPubCls::CSetMyLayer::GetCurrentLayer().name);
        EXPECT_EQ(0, SLPubCls::CSetMyLayer::GetCurrentLayer().color.colorIndex());
        {
            SLPubCls::GjLayerParam_T inner;
            inner.name = L"柱";
            SLPubCls::CSetMyLayer innerGuard(inner);
            EXPECT_EQ(L"柱", SLPubCls::CSetMyLayer::GetCurrentLayer().name);
            EXPECT_EQ(depth + 2, SLPubCls::CSetMyLayer::GetDepth());
        }
        EXPECT_EQ(L"tempLayerName", SLPubCls::CSetMyLayer::GetCurrentLayer().name);
        EXPECT_EQ(0, SLPubCls::CSetMyLayer::GetCurrentLayer().color.colorIndex());
    }
    EXPECT_EQ(start, SLPubCls::CSetMyLayer::GetCurrentLayer().name);
    EXPECT_EQ(depth, SLPubCls::CSetMyLayer::GetDepth());
    EXPECT_EQ((std::vector<CString>{L"tempLayerName", L"柱", L"tempLayerName", start}),
              SLPubCls::CSetMyLayer::GetSwitchHistory());
}

TEST(CSetMyLayer, GuardIsUndoneWhenTheBodyThrows)
{
    const CString start = SLPubCls::CSetMyLayer::GetCurrentLayer().name;
    try {
        SLPubCls::GjLayerParam_T record;
        record.name = L"tempLayerName";
        SLPubCls::CSetMyLayer guard(record);
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(start, SLPubCls::CSetMyLayer::GetCurrentLayer().name);
}

} // namespace
