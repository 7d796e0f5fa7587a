/*
 * Parses a layout with pugixml and flattens its nested Type elements into one list. LoadXML
 * collects the rules in a local vector and moves it into the member only after every element read
 * has passed, so a bad element never leaves half a tree.
 */
#include "maker/context/GJTypeRuleManager.h"

#include "maker/context/GridFaceManager.h"

#include <pugixml.hpp>

#include <cwctype>

namespace {

// Digits only: "101" passes, while "-1", "1.5" and an empty text fail.
bool IsDecimal(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!std::iswdigit(text[i]))
            return false;
    return true;
}

// Depth counts the levels still to read; elements below the last one are neither read nor checked.
bool ReadLevel(const pugi::xml_node& parent, int depth, std::vector<CGJTypeRule>& rules)
{
    for (pugi::xml_node type : parent.children("Type")) {
        const CString code = CString::FromUtf8(type.attribute("Code").value());
        const CString name = CString::FromUtf8(type.attribute("Name").value());
        if (!IsDecimal(code) || name.IsEmpty())
            return false;
        rules.emplace_back(code, name);
        if (depth > 1 && !ReadLevel(type, depth - 1, rules))
            return false;
    }
    return true;
}

} // namespace

int CGJTypeRuleManager::LoadXML(const CString& name, int depth)
{
    m_rules.clear();
    const std::string text = CGridFaceManager::Instance()->GetGridFace(name).ToUtf8();
    pugi::xml_document document;
    if (text.empty() || !document.load_buffer(text.data(), text.size()))
        return 0;
    // The root element must bear the layout's name; a root without Type children still succeeds,
    // with no rules.
    const pugi::xml_node root = document.child(name.ToUtf8().c_str());
    std::vector<CGJTypeRule> rules;
    if (!root || !ReadLevel(root, depth, rules))
        return 0;
    m_rules = std::move(rules);
    return 1;
}
