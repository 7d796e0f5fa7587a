#pragma once
// CManageAxisControl: the axis-grid callbacks that follow drawing changes; unloaded while a project is
// saved or closed.

class CManageAxisControl
{
public:
    static void UnLoadAmCallBack();
    static void LoadAmCallBack();
    static void ReBuildAmCallBack();
    static bool IsAmCallBackLoaded();
};
