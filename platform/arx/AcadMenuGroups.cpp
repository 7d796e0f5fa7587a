/*
 * Builds the tree of menu groups, toolbars and buttons, and fills it from XML customization files.
 * Each level owns its children through unique_ptr and hands out raw pointers, which survive
 * additions and die with the group when it is unloaded, replaced or reset. LoadMenuGroup reads a
 * file, drops a loaded group of the same name and appends the new one. One application object,
 * made on the first call of acedGetAcadApplication, holds the whole tree.
 */
#include "arx/AcadMenuGroups.h"

#include "win32/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

void IAcadToolbarItem::SetBitmaps(const CString& small, const CString& large)
{
    m_small = small;
    m_large = large;
}

void IAcadToolbarItem::GetBitmaps(CString& small, CString& large) const
{
    small = m_small;
    large = m_large;
}

IAcadToolbarItem* IAcadToolbar::Item(int index) const
{
    // The index is checked before the cast, since -1 as a size_t would be a huge position. With
    // three buttons, 0 to 2 give a button, and -1 or 3 give null.
    return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

IAcadToolbarItem* IAcadToolbar::AddToolbarButton(int index, const CString& name, const CString& help,
                                                 const CString& macro, bool flyout)
{
    auto item = std::make_unique<IAcadToolbarItem>(name, help, macro);
    IAcadToolbarItem* raw = item.get();
    // Clamps the position to the list: with three buttons, -2 inserts at the front and 7 at the
    // end.
    const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return raw;
}

IAcadToolbar* IAcadMenuGroup::Toolbar(int index) const
{
    return index >= 0 && index < ToolbarCount() ? m_toolbars[static_cast<size_t>(index)].get() : nullptr;
}

IAcadToolbar* IAcadMenuGroup::AddToolbar(const CString& name)
{
    m_toolbars.push_back(std::make_unique<IAcadToolbar>(name));
    return m_toolbars.back().get();
}

IAcadMenuGroup* IAcadApplication::MenuGroup(int index) const
{
    return index >= 0 && index < MenuGroupCount() ? m_groups[static_cast<size_t>(index)].get() : nullptr;
}

namespace {

// "top", "bottom", "left" or "right" without regard to case; anything else floats.
IAcadToolbar::DockStatus DockStatusOf(const CString& side)
{
    if (side.CompareNoCase(L"top") == 0)
        return IAcadToolbar::kDockStatusTop;
    if (side.CompareNoCase(L"bottom") == 0)
        return IAcadToolbar::kDockStatusBottom;
    if (side.CompareNoCase(L"left") == 0)
        return IAcadToolbar::kDockStatusLeft;
    if (side.CompareNoCase(L"right") == 0)
        return IAcadToolbar::kDockStatusRight;
    return IAcadToolbar::kFloating;
}

} // namespace

IAcadMenuGroup* IAcadApplication::LoadMenuGroup(const CString& path, CString& error)
{
    std::ifstream in(mvplatform::ToPosixPath(path), std::ios::binary);
    if (!in) {
        error = L"Cannot find the customization file \"" + path + L"\".";
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    pugi::xml_document document;
    // A parse failure or a different root element leaves a null node, whose attributes read as
    // empty text, so the one test below covers both, along with a missing Name.
    const pugi::xml_node root = document.load_buffer(text.data(), text.size()) ? document.child("MenuGroup")
                                                                               : pugi::xml_node();
    const CString name = CString::FromUtf8(root.attribute("Name").value());
    if (!root || name.IsEmpty()) {
        error = L"\"" + path + L"\" is not a customization file.";
        return nullptr;
    }
    // Runs only once the file has proved readable, so a bad file leaves the loaded group of that
    // name in place. Pointers into the replaced group are dead from here on.
    UnloadMenuGroup(name);
    auto group = std::make_unique<IAcadMenuGroup>(name);
    for (pugi::xml_node element : root.children("Toolbar")) {
        IAcadToolbar* toolbar = group->AddToolbar(CString::FromUtf8(element.attribute("Name").value()));
        // A toolbar without Visible counts as shown.
        toolbar->SetVisible(element.attribute("Visible").as_int(1) != 0);
        toolbar->Dock(DockStatusOf(CString::FromUtf8(element.attribute("Dock").value())));
        for (pugi::xml_node button : element.children("Button")) {
            const CString buttonName = CString::FromUtf8(button.attribute("Name").value());
            toolbar->AddToolbarButton(toolbar->Count(), buttonName, buttonName,
                                      CString::FromUtf8(button.attribute("Macro").value()), false);
        }
    }
    m_groups.push_back(std::move(group));
    return m_groups.back().get();
}

bool IAcadApplication::UnloadMenuGroup(const CString& name)
{
    const auto it = std::find_if(m_groups.begin(), m_groups.end(),
                                 [&](const auto& group) { return group->Name().CompareNoCase(name) == 0; });
    if (it == m_groups.end())
        return false;
    m_groups.erase(it);
    return true;
}

void IAcadApplication::Reset()
{
    m_groups.clear();
    m_groups.push_back(std::make_unique<IAcadMenuGroup>(L"ACAD"));
}

IAcadApplication* acedGetAcadApplication()
{
    // The lambda runs once, so the group "ACAD" exists before a caller gets the pointer. The
    // object is not deleted and lasts until the process ends.
    static IAcadApplication* application = [] {
        auto* made = new IAcadApplication;
        made->Reset();
        return made;
    }();
    return application;
}
