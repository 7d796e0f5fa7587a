// The user drawer page file (UTF-16LE XML of the tree list's items): read into a tree list; a page that
// reads is saved and reads back with the same items.

#include "FuzzSupport.h"

#include "controls/TreeListCtrl.h"

#include <cstdlib>

namespace {

// The items of the tree, depth first, as "name|command|type" lines.
CString Describe(CTreeListItem* item)
{
    CString text;
    VqArray<CTreeListItem*>& children = item->GetChildEdit();
    for (int i = 0; i < children.length(); ++i) {
        CTreeListItem* child = children[i];
        CString name;
        child->GetText(name);
        CString line;
        line.Format(L"%s|%s|%d\n", name.GetString(), child->GetCmdLine().GetString(), child->GetData());
        text += line + Describe(child);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    mvfuzz::UseSampleSystemData();
    static const std::filesystem::path folder = mvfuzz::Scratch() / "page";
    static const std::filesystem::path input = folder / "input.xml";
    static const std::filesystem::path saved = folder / "saved.xml";
    static const CString images = mvfuzz::Win(folder) + L"\\";
    // An unreadable page is moved aside under a name of its own; each input starts from an empty folder.
    std::filesystem::remove_all(folder);
    mvfuzz::WriteInput(input, data, size);

    CTreeListCtrl tree;
    if (tree.ReadXML(mvfuzz::Win(input), images) != 1)
        return 0;
    tree.Save2XML(mvfuzz::Win(saved));
    CTreeListCtrl reread;
    if (reread.ReadXML(mvfuzz::Win(saved), images) != 1 || Describe(reread.Root()) != Describe(tree.Root()))
        std::abort();
    return 0;
}
