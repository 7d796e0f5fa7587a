#pragma once
// The point-offset library: the offset added to picked points, its dialog's visibility, and the hook for
// clearing the module's offset settings.

class CManagePtOffset
{
public:
    using ClearCallBack = void (*)();

    static void RegistClearCallBack(ClearCallBack fun);
    static void UnRegistClearCallBack();
    static ClearCallBack GetClearCallBack();
    // Runs the registered hook; false when none is registered.
    static bool DoClearCallBack();

    // The process's one manager.
    static CManagePtOffset* Instance();

    // Non-zero shows the offset dialog, 0 hides it.
    void SetDlgVisible(int visible);
    bool IsDlgVisible() const { return m_bDlgVisible; }
    void GetPtOffset(double& x, double& y) const;
    void SetPtOffset(double x, double y);

private:
    CManagePtOffset() = default;

    double m_x = 0.0;
    double m_y = 0.0;
    bool m_bDlgVisible = false;
};
