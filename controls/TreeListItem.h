#pragma once
// One node of the owner-drawn tree list: texts, colours, an image and ordered children. It draws its own
// row and writes itself and its subtree as an element of the user drawer page file.

#include "core/VqArray.h"
#include "mfc/Afx.h"
#include "win32/GdiPlus.h"

#include <atomic>
#include <string_view>
#include <utility>
#include <vector>

class CTreeListItem;

struct TREEITEM_NMINFO
{
    NMHDR hdr;
    int nData = 0;
    CString strCmdLine;
    CTreeListItem* pItem = nullptr;
};

class CTreeListItem
{
public:
    CTreeListItem();
    CTreeListItem(const CTreeListItem&) = default;
    CTreeListItem& operator=(const CTreeListItem&) = default;
    ~CTreeListItem() = default;

    void SetData(int nData) { m_nData = nData; }
    int GetData() const { return m_nData; }
    void SetExData(int nExData) { m_nExData = nExData; }
    int GetExData() const { return m_nExData; }
    void SetCmdLine(CString strCmdLine) { m_strCmdLine = std::move(strCmdLine); }
    CString GetCmdLine() const { return m_strCmdLine; }
    CTreeListItem* GetParent() const { return m_pParent; }
    void SetExpan(int bExpan)
    {
        if (m_bExpan != bExpan)
            ++s_nLayoutRevision;
        m_bExpan = bExpan;
    }
    int IsExpan() const { return m_bExpan; }
    void SetHover(int bHover) { m_bHover = bHover; }
    int IsHover() const { return m_bHover; }
    void SetTag(int bTag) { m_bTag = bTag; }
    int HasTag() const { return m_bTag; }
    void SetItemIndent(int nIndent) { m_nIndent = nIndent; }
    int GetItemIndent() const { return m_nIndent; }
    void SetItemHeight(int nHeight)
    {
        if (m_nItemHeight != nHeight)
            ++s_nLayoutRevision;
        m_nItemHeight = nHeight;
    }
    int GetItemHeight() const { return m_nItemHeight; }
    void SetImageSize(int nSize) { m_nImageSize = nSize; }
    int GetImageSize() const { return m_nImageSize; }
    void SetImageFilePath(CString strPath) { m_strImageFilePath = std::move(strPath); }
    void GetImageFilePath(CString& strPath) const { strPath = m_strImageFilePath; }
    void SetText(CString strText) { m_strText = std::move(strText); }
    void GetText(CString& strText) const { strText = m_strText; }
    void SetFilePath(CString strPath) { m_strFilePath = std::move(strPath); }
    void GetFilePath(CString& strPath) const { strPath = m_strFilePath; }
    void SetRemark(CString strRemark) { m_strRemark = std::move(strRemark); }
    CString GetRemark() const { return m_strRemark; }
    void SetPicImage(Gdiplus::Image* pImage) { m_pImage = pImage; }
    Gdiplus::Image* GetImage() const { return m_pImage; }

    void SetItemNormalColor(COLORREF clr) { m_clrItemNormal = clr; }
    COLORREF GetItemNormalColor() const { return m_clrItemNormal; }
    void SetItemHoverColor(COLORREF clr) { m_clrItemHover = clr; }
    COLORREF GetItemHoverColor() const { return m_clrItemHover; }
    void SetItemSelectColor(COLORREF clr) { m_clrItemSelect = clr; }
    COLORREF GetItemSelectColor() const { return m_clrItemSelect; }
    void SetTextNormalColor(COLORREF clr) { m_clrTextNormal = clr; }
    COLORREF GetTextNormalColor() const { return m_clrTextNormal; }
    void SetTextHoverColor(COLORREF clr) { m_clrTextHover = clr; }
    COLORREF GetTextHoverColor() const { return m_clrTextHover; }
    void SetTextSelectColor(COLORREF clr) { m_clrTextSelect = clr; }
    COLORREF GetTextSelectColor() const { return m_clrTextSelect; }
    void SetSelFrameColor(COLORREF clr) { m_clrSelFrame = clr; }
    COLORREF GetSelFrameColor() const { return m_clrSelFrame; }

    // Leaves the old parent's children and joins the end of the new parent's.
    void SetParent(CTreeListItem* pParent);
    // The children; with bRecursive every descendant, breadth first.
    void GetChilds(VqArray<CTreeListItem*>& arrChilds, int bRecursive) const;
    // For reordering: the caller may change the list, so the rows are laid out anew.
    VqArray<CTreeListItem*>& GetChildEdit()
    {
        ++s_nLayoutRevision;
        return m_arrChilds;
    }
    const VqArray<CTreeListItem*>& GetChildEdit() const { return m_arrChilds; }
    void GetSiblingItems(VqArray<CTreeListItem*>& arrSiblings) const;
    CTreeListItem* GetNextSiblingItem() const;
    int HasChildItems() const { return m_arrChilds.length(); }
    // A deep copy on the heap, registered with the memory tracker.
    CTreeListItem* clone() const;
    // Frees every descendant under the process-wide session lock.
    void ReleaseChilds();
    void BuildXML(CString& strXML) const;
    void DrawItem(CDC* pDC, const CRect& rect) const;

    // Escapes the XML special characters of an attribute value; the reader accepts both forms. Tabs and
    // line breaks become character references, since a reader turns them into spaces when they stand as
    // they are.
    static CString EscapeXML(const CString& strText);
    // "r,g,b" of a colour reference.
    static CString ColorText(COLORREF clr);
    // The colour of an "r,g,b" text: exactly three comma-separated decimal integers from 0 to 255 (spaces
    // around each allowed); any other text gives the default.
    static COLORREF ParseColorText(const CString& strText, COLORREF clrDefault);
    // The same reading of the UTF-8 text of an attribute, without a wide copy.
    static COLORREF ParseColorUtf8(std::string_view text, COLORREF clrDefault);
    // The lines a text is drawn in within a box: the whole text on one line when it fits; else, when the box
    // is tall enough, on two, broken after a blank where one is near the end of the first line; the last
    // line ends in an ellipsis only when the text cannot be held whole.
    static std::vector<CString> TextLines(CDC* pDC, const CString& strText, const CSize& box);
    // Changes whenever any item's children, expansion or height change, so a control knows when the rows it
    // laid out are stale.
    static unsigned GetLayoutRevision() { return s_nLayoutRevision; }

protected:
    void AppendChildNode(CTreeListItem* pChild);
    void RemoveChildNode(CTreeListItem* pChild);

private:
    static inline std::atomic<unsigned> s_nLayoutRevision{0};

    // The text in its box, in the lines of TextLines, centred as a block in the row.
    void DrawItemText(CDC* pDC, const CRect& rcText) const;

    int m_bExpan = 0;
    CTreeListItem* m_pParent = nullptr;
    VqArray<CTreeListItem*> m_arrChilds;
    int m_nIndent = 0;
    int m_nItemHeight = 0;
    int m_nImageSize = 16;
    int m_bTag = 1;
    COLORREF m_clrItemNormal = 0xF0F0F0;
    COLORREF m_clrItemHover = 0xEE8826;
    COLORREF m_clrItemSelect = 0xF1B478;
    COLORREF m_clrTextNormal = 0x3C3C3C;
    COLORREF m_clrTextHover = 0xFFFFFF;
    COLORREF m_clrTextSelect = 0x505050;
    COLORREF m_clrSelFrame = 0xE6BDA2;
    int m_bHover = 0;
    CString m_strText;
    CString m_strImageFilePath;
    Gdiplus::Image* m_pImage = nullptr;
    CString m_strFilePath;
    CString m_strRemark;
    int m_nData = 0;
    int m_nExData = 0;
    CString m_strCmdLine;
};
