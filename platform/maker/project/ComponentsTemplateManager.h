#pragma once
// CComponentsTemplateManager: which component template (a set of default component types and
// parameters) the open project uses.

class CComponentsTemplateManager
{
public:
    static CComponentsTemplateManager* Instance();
    static void Release();

    void SetCurTemplate(int templateId) { m_current = templateId; }
    // 0 when none was chosen.
    int GetCurTemplate() const { return m_current; }

private:
    int m_current = 0;
};
