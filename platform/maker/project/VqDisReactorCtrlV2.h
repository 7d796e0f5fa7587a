#pragma once
// CVqDisReactorCtrlV2: the custom-entity library's guard that keeps the maker's entity reactors quiet
// while it lives; it nests with CVqDisReactorCtrl.

#include "maker/project/VqDisReactorCtrl.h"

class CVqDisReactorCtrlV2
{
public:
    CVqDisReactorCtrlV2() = default;
    CVqDisReactorCtrlV2(const CVqDisReactorCtrlV2&) = delete;
    CVqDisReactorCtrlV2& operator=(const CVqDisReactorCtrlV2&) = delete;

private:
    CVqDisReactorCtrl m_quiet;
};
