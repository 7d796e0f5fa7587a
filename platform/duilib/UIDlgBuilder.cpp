/*
 * Turns skin XML into a control tree in two stages. Parse reads the text into a ParsedSkin that
 * holds no controls, and BuildWindow makes fresh controls from it for each window, so one parsed
 * skin can serve many windows. Create goes through a store of parsed files shared by the process
 * and guarded by a mutex, while CreateFromText parses its text on each call. Failures return null,
 * with a reason that gains the element and skin name on its way up.
 */
#include "duilib/UIDlgBuilder.h"

#include "duilib/UIButton.h"
#include "duilib/UIContainer.h"
#include "duilib/UILabel.h"
#include "duilib/UIManager.h"
#include "win32/Files.h"

#include <pugixml.hpp>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DuiLib {
namespace {

// A skin as its XML gives it, its texts already wide: what a window is built from, kept for the next
// window of the same file.
struct SkinNode
{
    CDuiString element;
    std::vector<std::pair<CDuiString, CDuiString>> attributes;
    std::vector<SkinNode> children;
};

struct SkinFont
{
    int id = 0;
    CDuiString face;
    int size = 12;
    bool bold = false;
    bool underline = false;
    bool isDefault = false;
};

// Handed out as a shared pointer to const, since several windows may build from the same one.
struct ParsedSkin
{
    SIZE size{};
    // An absent attribute stays empty here, so BuildWindow can tell it from a rectangle of zeros
    // and leave the manager's own setting alone.
    std::optional<RECT> caption;
    std::optional<RECT> sizeBox;
    std::vector<SkinFont> fonts;
    SkinNode root;
};

// The built-in names are compared first, so the callback is asked only about other elements and
// cannot replace a built-in one. Build deletes what it gets here if a later step fails, so the
// callback must return a control allocated with new, or null when it does not know the name.
CControlUI* MakeControl(const CDuiString& element, IDialogBuilderCallback* callback)
{
    if (element == L"Control")
        return new CControlUI;
    if (element == L"Container")
        return new CContainerUI;
    if (element == L"VerticalLayout")
        return new CVerticalLayoutUI;
    if (element == L"HorizontalLayout")
        return new CHorizontalLayoutUI;
    if (element == L"Label")
        return new CLabelUI;
    if (element == L"Text")
        return new CTextUI;
    if (element == L"Button")
        return new CButtonUI;
    if (element == L"Option")
        return new COptionUI;
    if (element == L"Edit")
        return new CEditUI;
    return callback ? callback->CreateControl(element.GetString()) : nullptr;
}

// Copies the element and everything below it, so the result does not depend on the XML document,
// which is gone once Parse returns.
SkinNode ReadNode(const pugi::xml_node& node)
{
    SkinNode read;
    read.element = CDuiString::FromUtf8(node.name());
    for (const pugi::xml_attribute& attribute : node.attributes())
        read.attributes.emplace_back(CDuiString::FromUtf8(attribute.name()), CDuiString::FromUtf8(attribute.value()));
    // Comments and loose text between elements are dropped; only elements become children.
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            read.children.push_back(ReadNode(child));
    return read;
}

std::unique_ptr<CControlUI> Build(const SkinNode& node, IDialogBuilderCallback* callback, CDuiString& error)
{
    // The pointer owns the control until it is handed on, so each early return below also deletes
    // the children already added to it.
    std::unique_ptr<CControlUI> control(MakeControl(node.element, callback));
    if (!control) {
        error = L"unknown control <" + node.element + L">";
        return nullptr;
    }
    // Attributes are applied in the order of the XML, so where two touch the same field the later
    // one wins. The control has no manager yet at this point.
    for (const auto& [name, value] : node.attributes) {
        CDuiString why;
        if (!control->SetAttribute(name, value, why)) {
            error = L"<" + node.element + L">: " + why;
            return nullptr;
        }
    }
    // The cast accepts controls made by the callback as well, if they derive from the container
    // class.
    auto* container = dynamic_cast<CContainerUI*>(control.get());
    if (!container && !node.children.empty()) {
        error = L"<" + node.element + L"> cannot hold <" + node.children.front().element + L">";
        return nullptr;
    }
    for (const SkinNode& child : node.children) {
        std::unique_ptr<CControlUI> built = Build(child, callback, error);
        if (!built)
            return nullptr;
        // Ownership passes to the container, which also sets the child's parent. The manager
        // passed along is still null here, because the tree is built from the leaves up and
        // attached later.
        container->Add(built.release());
    }
    return control;
}

bool ReadWindowSettings(const pugi::xml_node& window, ParsedSkin& skin, CDuiString& error)
{
    int numbers[4] = {};
    const CDuiString size = CDuiString::FromUtf8(window.attribute("size").value());
    // A missing size leaves 0 by 0, which BuildWindow takes as no size given.
    if (!size.IsEmpty()) {
        if (!ParseSkinNumbers(size, numbers, 2) || numbers[0] <= 0 || numbers[1] <= 0) {
            error = L"<Window> size \"" + size + L"\" is not a width and a height";
            return false;
        }
        skin.size = SIZE{numbers[0], numbers[1]};
    }
    // Both attributes have the same form, and the first letter of the name picks the field to
    // fill.
    for (const char* name : {"caption", "sizebox"}) {
        const CDuiString value = CDuiString::FromUtf8(window.attribute(name).value());
        if (value.IsEmpty())
            continue;
        if (!ParseSkinNumbers(value, numbers, 4) || numbers[0] < 0 || numbers[1] < 0 || numbers[2] < 0 ||
            numbers[3] < 0) {
            error = L"<Window> " + CDuiString::FromUtf8(name) + L" \"" + value + L"\" is not four numbers";
            return false;
        }
        (name[0] == 'c' ? skin.caption : skin.sizeBox) = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    for (const pugi::xml_node& font : window.children("Font")) {
        SkinFont read;
        // A missing id reads as -1 and is refused below, while a missing size falls back to 12.
        // Sizes from 1 to 200 are accepted.
        read.id = font.attribute("id").as_int(-1);
        read.size = font.attribute("size").as_int(12);
        if (read.id < 0 || read.size <= 0 || read.size > 200) {
            error = L"<Font> needs an id and a size";
            return false;
        }
        read.face = CDuiString::FromUtf8(font.attribute("name").value());
        read.bold = font.attribute("bold").as_bool();
        read.underline = font.attribute("underline").as_bool();
        read.isDefault = font.attribute("default").as_bool();
        skin.fonts.push_back(read);
    }
    return true;
}

std::shared_ptr<const ParsedSkin> Parse(const std::string& xml, const CDuiString& name, CDuiString& error)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        // The temporary string made from the description lives until the whole call ends, so its
        // pointer stays valid while the message is formatted.
        error.Format(L"The skin \"%s\" is not well-formed XML (%s at byte %d).", name.GetString(),
                     CDuiString::FromUtf8(parsed.description()).GetString(), static_cast<int>(parsed.offset));
        return nullptr;
    }
    const pugi::xml_node window = document.child("Window");
    // Fonts may stand before or after the root control, so all children are looked at and every
    // element other than a font is counted. Without a window element the loop runs over nothing
    // and the count stays 0.
    pugi::xml_node rootNode;
    int roots = 0;
    for (const pugi::xml_node& child : window.children())
        if (child.type() == pugi::node_element && std::strcmp(child.name(), "Font") != 0) {
            rootNode = child;
            ++roots;
        }
    if (!window || roots != 1) {
        error = L"The skin \"" + name + L"\" has no <Window> with one root control.";
        return nullptr;
    }
    auto skin = std::make_shared<ParsedSkin>();
    CDuiString why;
    if (!ReadWindowSettings(window, *skin, why)) {
        error = L"The skin \"" + name + L"\": " + why + L".";
        return nullptr;
    }
    skin->root = ReadNode(rootNode);
    return skin;
}

// Reading and parsing a skin costs more than building its controls, and a window of the same skin is
// opened again and again; so the parsed skin is kept for each file while its stamp stays the same.
std::shared_ptr<const ParsedSkin> ParsedSkinFile(const CDuiString& path, CDuiString& error)
{
    static std::mutex lock;
    static std::map<std::string, std::pair<SkinFileStamp, std::shared_ptr<const ParsedSkin>>> skins;
    const std::string file = mvplatform::ToPosixPath(path);
    // The stamp is taken before the bytes are read. If the file changes in between, the kept stamp
    // is the older one, so the next call sees a difference and reads the file again.
    SkinFileStamp stamp;
    const bool found = stamp.Read(file);
    // Held through reading and parsing as well, so a second thread asking for the same file waits
    // and then finds the result instead of parsing it again.
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto it = skins.find(file); it != skins.end()) {
        if (found && it->second.first == stamp)
            return it->second.second;
        // A changed or vanished file loses its entry. Windows being built from the old skin are
        // not disturbed, as they hold their own shared pointer. Erasing also matters for the later
        // emplace, which would leave an existing entry as it is.
        skins.erase(it);
    }
    std::string bytes;
    if (!found || !mvplatform::ReadWholeFile(file, bytes)) {
        error = L"Cannot read the skin \"" + path + L"\".";
        return nullptr;
    }
    std::shared_ptr<const ParsedSkin> skin = Parse(bytes, path, error);
    // A skin that failed to parse is not kept, so the next call tries the file again.
    if (skin)
        skins.emplace(file, std::make_pair(stamp, skin));
    return skin;
}

CControlUI* BuildWindow(const ParsedSkin& skin, const CDuiString& name, IDialogBuilderCallback* callback,
                        CPaintManagerUI* manager, CDuiString& error)
{
    CDuiString why;
    // The tree is built before the manager is touched, so a skin that fails here leaves the
    // manager's size, caption and fonts unchanged.
    std::unique_ptr<CControlUI> root = Build(skin.root, callback, why);
    if (!root) {
        error = L"The skin \"" + name + L"\": " + why + L".";
        return nullptr;
    }
    if (manager) {
        if (skin.size.cx > 0)
            manager->SetInitSize(skin.size.cx, skin.size.cy);
        if (skin.caption)
            manager->SetCaptionRect(*skin.caption);
        if (skin.sizeBox)
            manager->SetSizeBox(*skin.sizeBox);
        for (const SkinFont& font : skin.fonts)
            manager->AddFont(font.id, font.face, font.size, font.bold, font.underline, font.isDefault);
    }
    // The caller becomes the owner of the tree. The manager has received only the settings and
    // fonts; the controls do not point to it yet.
    return root.release();
}

} // namespace

CControlUI* CDialogBuilder::Create(const CDuiString& path, IDialogBuilderCallback* callback,
                                   CPaintManagerUI* manager, CDuiString& error)
{
    // The local shared pointer keeps the skin alive during the build, even if another thread drops
    // its entry from the store meanwhile.
    const std::shared_ptr<const ParsedSkin> skin = ParsedSkinFile(path, error);
    return skin ? BuildWindow(*skin, path, callback, manager, error) : nullptr;
}

CControlUI* CDialogBuilder::CreateFromText(const std::string& xml, const CDuiString& name,
                                           IDialogBuilderCallback* callback, CPaintManagerUI* manager,
                                           CDuiString& error)
{
    const std::shared_ptr<const ParsedSkin> skin = Parse(xml, name, error);
    return skin ? BuildWindow(*skin, name, callback, manager, error) : nullptr;
}

} // namespace DuiLib
