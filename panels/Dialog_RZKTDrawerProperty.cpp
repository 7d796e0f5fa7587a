#include "panels/Dialog_RZKTDrawerProperty.h"

#include "panels/Dialog_FamilyLibDrawBar.h"
#include "panels/Dialog_RZKTDrawBar.h"
#include "panels/Dialog_RZKTSearchDrawBar.h"
#include "panels/Dialog_RZKTUserDrawBar.h"
#include "resources/DialogLayout.h"

#include "core/UIControl_Function.h"

#include "maker/Maker.h"
#include "maker/context/GridFaceManager.h"
#include "maker/project/ComponentsContainer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.style = WS_CHILD;
        dialog.rect = DialogUnitRect(0, 0, 163, 392);
        dialog.controls.push_back(
            MakeDialogControl(IDC_RZKT_DRAWER_TAB, L"Static", L"", SS_NOTIFY, DialogUnitRect(0, 0, 163, 392)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_RZKT_DRAWER_PROPERTY, dialog);
        return true;
    }();
    (void)registered;
}

CString Attribute(const pugi::xml_node& node, const char* name)
{
    return CString::FromUtf8(node.attribute(name).value());
}

COLORREF AttributeColor(const pugi::xml_node& node, const char* name, COLORREF clrDefault)
{
    return CTreeListItem::ParseColorText(Attribute(node, name), clrDefault);
}

// A positive decimal integer, or the default for a missing, malformed or smaller value.
int PositiveAttribute(const pugi::xml_node& node, const char* name, int nDefault)
{
    const CString text = Attribute(node, name).Trim();
    if (text.IsEmpty() || text.GetLength() > 6 || text.SpanIncluding(L"0123456789") != text)
        return nDefault;
    const int value = _wtoi(text);
    return value >= 1 ? value : nDefault;
}

} // namespace

CDialog_RZKTDrawerProperty::CDialog_RZKTDrawerProperty() : CDialog((RegisterTemplate(), IDD_DIALOG_RZKT_DRAWER_PROPERTY))
{
}

CDialog_RZKTDrawerProperty::~CDialog_RZKTDrawerProperty() = default;

BOOL CDialog_RZKTDrawerProperty::Create(CWnd* parent)
{
    return CDialog::Create(IDD_DIALOG_RZKT_DRAWER_PROPERTY, parent);
}

void CDialog_RZKTDrawerProperty::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RZKT_DRAWER_TAB, m_tabCtrl);
}

BOOL CDialog_RZKTDrawerProperty::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadDrawBarConfig();
    return TRUE;
}

void CDialog_RZKTDrawerProperty::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_tabCtrl.GetSafeHwnd())
        m_tabCtrl.MoveWindow(0, 0, cx, cy);
}

BOOL CDialog_RZKTDrawerProperty::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_RZKT_ADD_USER_ITEM)
        return CDialog::OnWndMsg(message, wParam, lParam, result);
    if (lParam && m_pUserDrawBar)
        m_pUserDrawBar->AddItem(reinterpret_cast<const CTreeListItem*>(lParam));
    if (result)
        *result = 0;
    return TRUE;
}

void CDialog_RZKTDrawerProperty::ForgetPage(const CDrawerTreePage* page)
{
    if (page == m_pUserDrawBar)
        m_pUserDrawBar = nullptr;
    if (page == m_pSearchDrawBar)
        m_pSearchDrawBar = nullptr;
    if (page == m_pFamilyLibDrawBar)
        m_pFamilyLibDrawBar = nullptr;
}

void CDialog_RZKTDrawerProperty::DestroyPage(CDrawerTreePage*& page)
{
    if (!page)
        return;
    if (::IsWindow(page->GetSafeHwnd()))
        page->DestroyWindow();
    MvDelete(page);
}

int CDialog_RZKTDrawerProperty::AddPageHeader(CDrawerTreePage*& page, const pugi::xml_node& element)
{
    const CString image = CTreeListCtrl::JoinImagePath(VqMfc::Fun::GetSysDataPath(), Attribute(element, "Image"));
    const int index = m_tabCtrl.AddPage(image, element.attribute("ComType").as_int(0), page);
    CTablePageHeader* header = index >= 0 ? m_tabCtrl.GetHeader(index) : nullptr;
    if (!header) {
        ForgetPage(page);
        DestroyPage(page);
        return -1;
    }
    header->SetClrNormal(AttributeColor(element, "clrnormal", RGB(240, 240, 240)));
    header->SetClrHover(AttributeColor(element, "clrhover", RGB(245, 245, 245)));
    header->SetClrSelect(AttributeColor(element, "clrselect", RGB(255, 255, 255)));
    header->SetClrFrameHover(AttributeColor(element, "clrframehover", RGB(127, 152, 203)));
    header->SetClrFrameSelect(AttributeColor(element, "clrframeselect", RGB(187, 199, 222)));
    header->SetToolTipText(Attribute(element, "tooltip"));
    m_pages.push_back(page);
    return index;
}

pugi::xml_node CDialog_RZKTDrawerProperty::LoadLayoutText(pugi::xml_document& doc)
{
    // The parser reads UTF-8: a wide copy between would cost more than the parse.
    const std::string text = CGridFaceManager::Instance()->GetGridFaceUtf8(CGridFaceManager::DarwBarControl);
    if (text.empty())
        return pugi::xml_node();
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return pugi::xml_node();
    for (pugi::xml_node child = doc.document_element().first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            return child;
    }
    return pugi::xml_node();
}

int CDialog_RZKTDrawerProperty::LoadDrawBarConfig()
{
    pugi::xml_document doc;
    const pugi::xml_node top = LoadLayoutText(doc);
    if (!top)
        return 0;
    m_tabCtrl.SetHeaderSize(35);
    const CString sysData = VqMfc::Fun::GetSysDataPath();
    for (pugi::xml_node element = top.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element)
            continue;
        const std::string_view name = element.name();
        if (name == "config") {
            m_tabCtrl.SetHeaderSize(PositiveAttribute(element, "size", 35));
            m_tabCtrl.SetBkColor(AttributeColor(element, "clrbk", RGB(255, 255, 255)));
            m_tabCtrl.SetFrameColor(AttributeColor(element, "clrframe", RGB(170, 170, 170)));
            m_tabCtrl.EnableToolTip(Attribute(element, "usetooltip") == L"true" ? 1 : 0);
            const CString up = sysData + L"\\" + Attribute(element, "pageup");
            const CString down = sysData + L"\\" + Attribute(element, "pagedown");
            if (!Attribute(element, "pageup").IsEmpty() && !Attribute(element, "pagedown").IsEmpty() &&
                VqMfc::Fun::CheckFile(up) && VqMfc::Fun::CheckFile(down))
                m_tabCtrl.EnablePageControl(up, down);
            continue;
        }
        CDrawerTreePage* page = nullptr;
        if (name == "UserDrawBar") {
            page = m_pUserDrawBar = MV_NEW(CDialog_RZKTUserDrawBar);
        } else if (name == "SearchDrawBar") {
            page = m_pSearchDrawBar = MV_NEW(CDialog_RZKTSearchDrawBar);
        } else if (name == "FamilyLibDrawBar") {
            page = m_pFamilyLibDrawBar = MV_NEW(CDialog_FamilyLibDrawBar);
        } else {
            page = MV_NEW(CDialog_RZKTDrawBar);
        }
        const bool special = page != nullptr && dynamic_cast<CDialog_RZKTDrawBar*>(page) == nullptr;
        if (special)
            page->SetTreeBkColor(AttributeColor(element, "ctrlbkclr", RGB(240, 240, 240)));
        if (!page->Create(this)) {
            ForgetPage(page);
            MvDelete(page);
            continue;
        }
        if (auto* group = dynamic_cast<CDialog_RZKTDrawBar*>(page)) {
            group->LoadPageItems(element);
            group->SetOwnerPageSet(this);
        }
        AddPageHeader(page, element);
    }
    CRect client;
    GetClientRect(&client);
    m_tabCtrl.MoveWindow(0, 0, client.Width(), client.Height());
    if (m_tabCtrl.GetHeaderCount() >= 2)
        m_tabCtrl.SelectByIndex(1);
    m_tabCtrl.Invalidate(FALSE);
    return GetPageCount();
}

void CDialog_RZKTDrawerProperty::SelComponentPage(int classId, int typeId, int componentId)
{
    if (classId == 6100)
        classId = 8400;
    if (typeId == 9211 || typeId == 9213 || typeId == 9214)
        classId = RZKT_FAMILYLIB_PAGE_DATA;
    if (m_tabCtrl.SelectByData(classId) < 0)
        return;
    CWnd* page = m_tabCtrl.GetPage(m_tabCtrl.GetCurSelect());
    if (auto* group = dynamic_cast<CDialog_RZKTDrawBar*>(page)) {
        group->SelectItemByData(typeId);
    } else if (page && page == m_pFamilyLibDrawBar && componentId >= 101) {
        const int recordId = _wtoi(CComponentsContainer::GetComAttribute(componentId, L"FamilyLibId", L""));
        m_pFamilyLibDrawBar->SelectItemByData(recordId);
        CUIControl_Function::TarnSelDb(recordId);
    }
}

void CDialog_RZKTDrawerProperty::SearchItems(const CString& text)
{
    if (!m_pSearchDrawBar)
        return;
    m_tabCtrl.SelectByData(RZKT_SEARCH_PAGE_DATA);
    m_pSearchDrawBar->SearchItems(text);
}

void CDialog_RZKTDrawerProperty::ReloadFamilyLib()
{
    if (m_pFamilyLibDrawBar)
        m_pFamilyLibDrawBar->LoadFamilyLib();
}

void CDialog_RZKTDrawerProperty::ClearFamilyLib()
{
    if (m_pFamilyLibDrawBar)
        m_pFamilyLibDrawBar->ClearFamilyLib();
}

int CDialog_RZKTDrawerProperty::IsFamilyLibVisible() const
{
    return m_pFamilyLibDrawBar && ::IsWindow(m_pFamilyLibDrawBar->GetSafeHwnd()) &&
                   m_pFamilyLibDrawBar->IsWindowVisible()
               ? 1
               : 0;
}

void CDialog_RZKTDrawerProperty::WriteFamilyAttributes(int componentId, int familyLibId)
{
    if (m_pFamilyLibDrawBar)
        m_pFamilyLibDrawBar->WriteFamilyAttributesByData(componentId, familyLibId);
}
