#pragma once
// The host's automation object model of its menus, as a small object tree: the application's menu
// groups, each with its toolbars, each with its buttons (name, help text, macro, small and large bitmap
// paths), visibility and docking. The group "ACAD" is always there; MENU loads a customisation file
// as a group and MENUUNLOAD takes a group away by name.
//
// A customisation file (*.cuix) is, here, an XML text:
//   <MenuGroup Name="KORVEL_GJ"><Toolbar Name="常用" Visible="1" Dock="top"><Button Name="保存" Macro="VQSAVEPROJECT"/>...
// Dock is "top", "bottom", "left" or "right"; a toolbar without it floats. The frame draws the shown
// toolbars where they are docked.
// Names compare without regard to case, as the host's do.

#include "base/String.h"

#include <memory>
#include <vector>

class IAcadToolbarItem
{
public:
    IAcadToolbarItem(const CString& name, const CString& help, const CString& macro)
        : m_name(name), m_help(help), m_macro(macro)
    {
    }
    const CString& Name() const { return m_name; }
    const CString& HelpString() const { return m_help; }
    const CString& Macro() const { return m_macro; }
    void SetBitmaps(const CString& small, const CString& large);
    void GetBitmaps(CString& small, CString& large) const;

private:
    CString m_name;
    CString m_help;
    CString m_macro;
    CString m_small;
    CString m_large;
};

class IAcadToolbar
{
public:
    enum DockStatus { kDockStatusTop = 0, kDockStatusBottom = 1, kDockStatusLeft = 2, kDockStatusRight = 3, kFloating = 4 };

    explicit IAcadToolbar(const CString& name) : m_name(name) {}
    const CString& Name() const { return m_name; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    int Count() const { return static_cast<int>(m_items.size()); }
    // Null past the end.
    IAcadToolbarItem* Item(int index) const;
    // Inserts a button at the index (the end when the index is past it); the new button.
    IAcadToolbarItem* AddToolbarButton(int index, const CString& name, const CString& help, const CString& macro,
                                       bool flyout);
    void Dock(DockStatus side) { m_dock = side; }
    DockStatus GetDockStatus() const { return m_dock; }

private:
    CString m_name;
    bool m_visible = true;
    DockStatus m_dock = kFloating;
    std::vector<std::unique_ptr<IAcadToolbarItem>> m_items;
};

class IAcadMenuGroup
{
public:
    explicit IAcadMenuGroup(const CString& name) : m_name(name) {}
    const CString& Name() const { return m_name; }
    int ToolbarCount() const { return static_cast<int>(m_toolbars.size()); }
    IAcadToolbar* Toolbar(int index) const;
    IAcadToolbar* AddToolbar(const CString& name);

private:
    CString m_name;
    std::vector<std::unique_ptr<IAcadToolbar>> m_toolbars;
};

class IAcadApplication
{
public:
    int MenuGroupCount() const { return static_cast<int>(m_groups.size()); }
    IAcadMenuGroup* MenuGroup(int index) const;
    // Loads the customisation file as a menu group, replacing a group of the same name; null (with the
    // reason) when the file is missing or is no customisation file.
    IAcadMenuGroup* LoadMenuGroup(const CString& path, CString& error);
    // False when no group has the name.
    bool UnloadMenuGroup(const CString& name);
    // Back to the group "ACAD" alone, as at start.
    void Reset();

private:
    std::vector<std::unique_ptr<IAcadMenuGroup>> m_groups;
};

// The host application's automation object (the interface its dispatch object answers for).
IAcadApplication* acedGetAcadApplication();
