#pragma once
// The rebar main frame of the steel module: shown and closed on request, freed at unload.

class CManageSteelMainFrame
{
public:
    static CManageSteelMainFrame* Instance();
    static void Release();
    static bool HasInstance();

    static void ShowSteelMainFrame();
    static void CloseSteelMainFrame();
    static bool IsSteelMainFrameShown();

private:
    CManageSteelMainFrame() = default;

    bool m_shown = false;
};
