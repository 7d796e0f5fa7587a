#include "dialogs/AnalyseCADMenu.h"

#include "mfc/Afx.h"

#include "maker/Maker.h"
#include "maker/ui/UIFunction.h"

#include <string>
#include <utility>

namespace {

enum class ItemLine {
    None,  // the end of the file, a header or the end of the section: no item
    Empty, // some other line that is not an item: the node stays empty
    Item,
};

bool IsBlank(wchar_t ch)
{
    return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n' || ch == L'\v' || ch == L'\f';
}

// A separator ("[--]") or a comment ("//") anywhere in the line.
bool IsSeparatorOrComment(const std::wstring& line)
{
    return line.find(L"[--]") != std::wstring::npos || line.find(L"//") != std::wstring::npos;
}

} // namespace

CAnalyseCADMenu::CCADMenuTreeNode::~CCADMenuTreeNode()
{
    MvDelete(child);
    // The next chain is unlinked one node at a time, so a long menu does not nest the deletes.
    while (next) {
        CCADMenuTreeNode* following = next->next;
        next->next = nullptr;
        MvDelete(next);
        next = following;
    }
}

CAnalyseCADMenu::CAnalyseCADMenu()
{
    InitCADMenu();
}

CAnalyseCADMenu::~CAnalyseCADMenu()
{
    MvDelete(m_pRoot);
}

CString CAnalyseCADMenu::GetMenuFilePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\menu\\acad_sl.mnu";
}

int CAnalyseCADMenu::CheckIsNormalInfo(CString& line, int& inSection, CStdioFile* file)
{
    while (true) {
        const std::wstring& text = line.str();
        // Only a line that starts with "*" can be a marker or a header.
        const bool starred = !text.empty() && text[0] == L'*';
        if (starred && text == L"***POP1") {
            inSection = 1;
            return 1;
        }
        if (starred && text == L"***POP500") {
            inSection = 0;
            return -1;
        }
        if (!inSection)
            return 2;
        if (starred && text.size() >= 2 && text[1] == L'*')
            return 3;
        if (!IsSeparatorOrComment(text))
            return 0;
        if (!file || !file->ReadString(line))
            return 4;
    }
}

int CAnalyseCADMenu::SplitMenuLine(const CString& line, CString& caption, CString& command)
{
    const int open = line.Find(L'[');
    if (open < 0)
        return 0;
    // The label is found by its bounds in the line and copied once: menu files run to thousands of lines.
    const wchar_t* text = line.GetString();
    const int close = line.Find(L']');
    int from = open + 1;
    int to = close > open ? close : line.GetLength();
    // A label without an access key in brackets keeps its whole text: an empty caption would end the
    // menu's chain for every reader.
    for (int at = from; at < to; ++at)
        if (text[at] == L'(') {
            to = at;
            break;
        }
    const auto marks = [text](int at, wchar_t first, wchar_t second) {
        return text[at] == first && text[at + 1] == second;
    };
    if (to - from >= 2 && (marks(from, L'-', L'>') || marks(from, L'<', L'-'))) {
        from += 2;
        while (from < to && (text[from] == L'<' || text[from] == L'-'))
            ++from;
    }
    caption = CString(text + from, to - from);
    // The marks hold no blanks, so they are found where they are in the line with its trailing blanks cut.
    // The first "^C^C" is mostly the first "^C^C_" too; only where it is not is the rest searched again.
    int at = line.Find(L"^C^C");
    if (at < 0)
        return 0;
    int skip = 5;
    if (text[at + 4] != L'_') {
        const int marked = line.Find(L"^C^C_", at + 1);
        if (marked >= 0)
            at = marked;
        else
            skip = 4;
    }
    int end = line.GetLength();
    while (end > at + skip && IsBlank(text[end - 1]))
        --end;
    command = CString(text + at + skip, end - at - skip);
    return 1;
}

int CAnalyseCADMenu::InitCADMenu()
{
    m_pRoot = MV_NEW(CCADMenuTreeNode);
    CStdioFile file;
    CFileException error;
    if (!file.Open(GetMenuFilePath(), CFile::modeRead | CFile::shareDenyRead | CFile::typeText, &error)) {
        UIFunction::VQMessageBox(L"无法读取菜单文件：" + GetMenuFilePath(), CString());
        return 1;
    }
    CCADMenuTreeNode* current = m_pRoot;
    CString line;
    while (file.ReadString(line)) {
        if (CheckIsNormalInfo(line, m_nInSection, &file) != 0)
            continue;
        CString caption;
        CString command;
        // The line that stops the reading is left out, so the top chain still ends with an empty node.
        if (SplitMenuLine(line, caption, command) == 1) {
            UIFunction::VQMessageBox(L"分析出现 未知情况:" + line, CString(), 0);
            break;
        }
        current->type = 0;
        current->name = std::move(caption);
        auto* items = MV_NEW(CCADMenuTreeNode);
        if (AnalyseMenuSLine(file, items) == 1)
            current->child = items;
        else
            MvDelete(items);
        current->next = MV_NEW(CCADMenuTreeNode);
        current = current->next;
    }
    return 1;
}

int CAnalyseCADMenu::AnalyseMenuSLine(CStdioFile& file, CCADMenuTreeNode* node)
{
    // Fills one node from the lines that follow: a line that is no item is passed over.
    const auto fill = [this, &file](CCADMenuTreeNode& item) {
        CString line;
        while (file.ReadString(line)) {
            const int code = CheckIsNormalInfo(line, m_nInSection, &file);
            if (code == 3 || code == -1)
                return ItemLine::None;
            if (code != 0)
                return ItemLine::Empty;
            CString caption;
            CString command;
            if (SplitMenuLine(line, caption, command) == 1) {
                item.type = 1;
                item.name = std::move(caption);
                item.command = std::move(command);
                return ItemLine::Item;
            }
        }
        return ItemLine::None;
    };
    ItemLine filled = fill(*node);
    if (filled == ItemLine::None)
        return 0;
    while (filled == ItemLine::Item) {
        auto* next = MV_NEW(CCADMenuTreeNode);
        filled = fill(*next);
        if (filled == ItemLine::None) {
            MvDelete(next);
            break;
        }
        node->next = next;
        node = next;
    }
    return 1;
}
