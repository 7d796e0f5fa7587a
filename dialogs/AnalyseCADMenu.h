#pragma once
// CAnalyseCADMenu: the pull-down menus of the product's CAD menu source (SysData\menu\acad_sl.mnu) as a
// chain of menus, each with its chain of items (caption and command). Only the lines between "***POP1"
// and "***POP500" count. The top chain ends with an empty node; readers stop at an empty name.

#include "base/String.h"

class CStdioFile;

class CAnalyseCADMenu
{
public:
    class CCADMenuTreeNode
    {
    public:
        CCADMenuTreeNode() = default;
        ~CCADMenuTreeNode();
        CCADMenuTreeNode(const CCADMenuTreeNode&) = delete;
        CCADMenuTreeNode& operator=(const CCADMenuTreeNode&) = delete;

        int type = 0; // 0 a pull-down menu (or a new, empty node), 1 a menu item
        CString name;
        CString command;
        CCADMenuTreeNode* child = nullptr;
        CCADMenuTreeNode* next = nullptr;
    };

    // Reads the menu file at once; a file that cannot be opened is told and leaves the empty root.
    CAnalyseCADMenu();
    virtual ~CAnalyseCADMenu();
    CAnalyseCADMenu(const CAnalyseCADMenu&) = delete;
    CAnalyseCADMenu& operator=(const CAnalyseCADMenu&) = delete;

    static CString GetMenuFilePath();
    CCADMenuTreeNode* GetCADMenuTreeNode() const { return m_pRoot; }

    // 1 "***POP1", -1 "***POP500", 2 outside the section, 3 a "**" header, 4 the end of the file reached
    // while skipping separator ("[--]") and comment ("//") lines, 0 a line to analyse.
    static int CheckIsNormalInfo(CString& line, int& inSection, CStdioFile* file);
    // The caption (the label between the first "[" and "]", cut before "(", without "->"/"<-" marks)
    // and the command (after "^C^C_", else "^C^C"); 1 when the line has both, 0 otherwise.
    static int SplitMenuLine(const CString& line, CString& caption, CString& command);

private:
    int InitCADMenu();
    int AnalyseMenuSLine(CStdioFile& file, CCADMenuTreeNode* node);

    int m_nInSection = 0;
    CCADMenuTreeNode* m_pRoot = nullptr;
};
