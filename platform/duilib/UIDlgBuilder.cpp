#include "duilib/UIDlgBuilder.h"

#include "duilib/UIButton.h"
#include "duilib/UIContainer.h"
#include "duilib/UILabel.h"
#include "duilib/UIManager.h"
#include "win32/Files.h"

#include <pugixml.hpp>

#include <memory>

namespace DuiLib {
namespace {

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

std::unique_ptr<CControlUI> Build(const pugi::xml_node& node, IDialogBuilderCallback* callback, CDuiString& error)
{
    const CDuiString element = CDuiString::FromUtf8(node.name());
    std::unique_ptr<CControlUI> control(MakeControl(element, callback));
    if (!control) {
        error = L"unknown control <" + element + L">";
        return nullptr;
    }
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        CDuiString why;
        if (!control->SetAttribute(CDuiString::FromUtf8(attribute.name()), CDuiString::FromUtf8(attribute.value()),
                                   why)) {
            error = L"<" + element + L">: " + why;
            return nullptr;
        }
    }
    auto* container = dynamic_cast<CContainerUI*>(control.get());
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (!container) {
            error = L"<" + element + L"> cannot hold <" + CDuiString::FromUtf8(child.name()) + L">";
            return nullptr;
        }
        std::unique_ptr<CControlUI> built = Build(child, callback, error);
        if (!built)
            return nullptr;
        container->Add(built.release());
    }
    return control;
}

bool ReadWindowSettings(const pugi::xml_node& window, CPaintManagerUI& manager, CDuiString& error)
{
    int numbers[4] = {};
    const CDuiString size = CDuiString::FromUtf8(window.attribute("size").value());
    if (!size.IsEmpty()) {
        if (!ParseSkinNumbers(size, numbers, 2) || numbers[0] <= 0 || numbers[1] <= 0) {
            error = L"<Window> size \"" + size + L"\" is not a width and a height";
            return false;
        }
        manager.SetInitSize(numbers[0], numbers[1]);
    }
    for (const char* name : {"caption", "sizebox"}) {
        const CDuiString value = CDuiString::FromUtf8(window.attribute(name).value());
        if (value.IsEmpty())
            continue;
        if (!ParseSkinNumbers(value, numbers, 4) || numbers[0] < 0 || numbers[1] < 0 || numbers[2] < 0 ||
            numbers[3] < 0) {
            error = L"<Window> " + CDuiString::FromUtf8(name) + L" \"" + value + L"\" is not four numbers";
            return false;
        }
        const RECT rect{numbers[0], numbers[1], numbers[2], numbers[3]};
        if (name[0] == 'c')
            manager.SetCaptionRect(rect);
        else
            manager.SetSizeBox(rect);
    }
    for (const pugi::xml_node& font : window.children("Font")) {
        const int id = font.attribute("id").as_int(-1);
        const int height = font.attribute("size").as_int(12);
        if (id < 0 || height <= 0 || height > 200) {
            error = L"<Font> needs an id and a size";
            return false;
        }
        manager.AddFont(id, CDuiString::FromUtf8(font.attribute("name").value()), height,
                        font.attribute("bold").as_bool(), font.attribute("underline").as_bool(),
                        font.attribute("default").as_bool());
    }
    return true;
}

} // namespace

CControlUI* CDialogBuilder::Create(const CDuiString& path, IDialogBuilderCallback* callback,
                                   CPaintManagerUI* manager, CDuiString& error)
{
    std::string bytes;
    if (!mvplatform::ReadWholeFile(mvplatform::ToPosixPath(path), bytes)) {
        error = L"Cannot read the skin \"" + path + L"\".";
        return nullptr;
    }
    return CreateFromText(bytes, path, callback, manager, error);
}

CControlUI* CDialogBuilder::CreateFromText(const std::string& xml, const CDuiString& name,
                                           IDialogBuilderCallback* callback, CPaintManagerUI* manager,
                                           CDuiString& error)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error.Format(L"The skin \"%s\" is not well-formed XML (%s at byte %d).", name.GetString(),
                     CDuiString::FromUtf8(parsed.description()).GetString(), static_cast<int>(parsed.offset));
        return nullptr;
    }
    const pugi::xml_node window = document.child("Window");
    pugi::xml_node rootNode;
    int roots = 0;
    for (const pugi::xml_node& child : window.children())
        if (child.type() == pugi::node_element && CDuiString::FromUtf8(child.name()) != L"Font") {
            rootNode = child;
            ++roots;
        }
    if (!window || roots != 1) {
        error = L"The skin \"" + name + L"\" has no <Window> with one root control.";
        return nullptr;
    }
    CPaintManagerUI scratch;
    CPaintManagerUI& settings = manager ? *manager : scratch;
    CDuiString why;
    if (!ReadWindowSettings(window, settings, why)) {
        error = L"The skin \"" + name + L"\": " + why + L".";
        return nullptr;
    }
    std::unique_ptr<CControlUI> root = Build(rootNode, callback, why);
    if (!root) {
        error = L"The skin \"" + name + L"\": " + why + L".";
        return nullptr;
    }
    return root.release();
}

} // namespace DuiLib
