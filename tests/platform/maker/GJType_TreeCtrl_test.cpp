#include "maker/ui/GJType_TreeCtrl.h"

#include <gtest/gtest.h>

namespace {

class MutiTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_group = m_tree.InsertItem(L"构件");
        m_class = m_tree.InsertItem(L"柱", m_group);
        m_first = m_tree.InsertItem(L"框架柱", m_class);
        m_second = m_tree.InsertItem(L"构造柱", m_class);
        m_tree.SetMutiTreeState();
    }

    CGJType_TreeCtrl m_tree;
    HTREEITEM m_group = nullptr;
    HTREEITEM m_class = nullptr;
    HTREEITEM m_first = nullptr;
    HTREEITEM m_second = nullptr;
};

TEST_F(MutiTreeTest, CheckingAParentChecksEveryDescendant)
{
    m_tree.TreeCtrl_SetCheckState(m_group, 1);
    EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(m_first), 1);
    EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(m_second), 1);
}

TEST_F(MutiTreeTest, AncestorsShowWhetherAllSomeOrNoneOfTheirChildrenAreChecked)
{
    m_tree.TreeCtrl_SetCheckState(m_first, 1);
    EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(m_class), 2);
    EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(m_group), 2);
    m_tree.TreeCtrl_SetCheckState(m_second, 1);
    EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(m_group), 1);
    m_tree.TreeCtrl_SetCheckState(m_first, 0);
    m_tree.TreeCtrl_SetCheckState(m_second, 0);
    EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(m_group), 0);
}

TEST_F(MutiTreeTest, ANullItemSetsEveryItem)
{
    m_tree.TreeCtrl_SetCheckState(nullptr, 1);
    for (HTREEITEM item : {m_group, m_class, m_first, m_second})
        EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(item), 1);
}

TEST_F(MutiTreeTest, ParentsTakeTheirChildrenStateAfterABuild)
{
    HTREEITEM other = m_tree.InsertItem(L"梁");
    m_tree.InsertItem(L"框架梁", other);
    m_tree.TreeCtrl_SetCheckState(m_tree.GetChildItem(other), 1);
    m_tree.TreeCtrl_SetCheckState(m_first, 1);
    m_tree.RefreshParentStates();
    EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(other), 1);
    EXPECT_EQ(m_tree.TreeCtrl_GetCheckState(m_group), 2);
}

} // namespace
