#pragma once
// CCmdTarget: an object that commands and command-update requests are routed to. Without message maps a
// target overrides OnCmdMsg: code CN_COMMAND runs the command, CN_UPDATE_COMMAND_UI updates the CCmdUI
// given as extra. Either returns TRUE when it handled the id.

#include "mfc/Object.h"

#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo);
};
