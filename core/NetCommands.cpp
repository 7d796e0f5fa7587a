#include "core/NetCommands.h"

#include "net/VQSLAutoUpdateCtrl.h"

void VqTipBody()
{
    CVQSLAutoUpdateCtrl check;
    check.CheckUpdate();
}
