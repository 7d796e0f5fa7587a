#pragma once
// The connection the project tables work on: slot 0 of the data service.

#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"

namespace MakerProject
{

inline CConnectBase* ProjectConnection()
{
    return CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot);
}

} // namespace MakerProject
