#pragma once
// CGJTypeRuleManager: the component-type rules of a tree of the maker's layout store ("GJTypeTree",
// "\界面数据\GJTypeTree.xml" of the system data): nested <Type Code Name> elements, classes (codes that
// are multiples of 100) holding their types. The rules come in the order of the tree, each class before
// its types.

#include "base/String.h"

#include <utility>
#include <vector>

class CGJTypeRule
{
public:
    CGJTypeRule(CString code, CString name) : m_code(std::move(code)), m_name(std::move(name)) {}
    // The type code as decimal text ("101").
    const CString& GetTypeCode() const { return m_code; }
    const CString& GetTypeName() const { return m_name; }

private:
    CString m_code;
    CString m_name;
};

class CGJTypeRuleManager
{
public:
    // Reads the tree to the depth given (1 the classes, 2 the classes and their types). 0, leaving no
    // rules, when the layout is missing or malformed or a rule lacks its decimal code or its name.
    int LoadXML(const CString& name, int depth);
    const std::vector<CGJTypeRule>& GetObjectArray() const { return m_rules; }

private:
    std::vector<CGJTypeRule> m_rules;
};
