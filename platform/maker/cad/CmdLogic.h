#pragma once
// CCmdLogic: the logic kernel's commands as other modules run them.

class CCmdLogic
{
public:
    static CCmdLogic* Instance();
    // The kernel's display refresh after the shown component types changed: the drawing is drawn again.
    void DoCommand_ShowGJ();
    int GetShowGJCount() const { return m_showGJCount; }

private:
    CCmdLogic() = default;
    int m_showGJCount = 0;
};
