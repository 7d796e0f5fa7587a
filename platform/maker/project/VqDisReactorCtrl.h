#pragma once
// CVqDisReactorCtrl: suspends the maker's drawing reactors while it lives. Nested guards nest.

class CVqDisReactorCtrl
{
public:
    CVqDisReactorCtrl();
    ~CVqDisReactorCtrl();
    CVqDisReactorCtrl(const CVqDisReactorCtrl&) = delete;
    CVqDisReactorCtrl& operator=(const CVqDisReactorCtrl&) = delete;

    static bool IsReactorEnabled();
};
