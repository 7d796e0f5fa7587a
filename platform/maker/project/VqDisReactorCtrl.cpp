#include "maker/project/VqDisReactorCtrl.h"

namespace
{
int g_suspended = 0;
}

CVqDisReactorCtrl::CVqDisReactorCtrl()
{
    ++g_suspended;
}

CVqDisReactorCtrl::~CVqDisReactorCtrl()
{
    --g_suspended;
}

bool CVqDisReactorCtrl::IsReactorEnabled()
{
    return g_suspended == 0;
}
