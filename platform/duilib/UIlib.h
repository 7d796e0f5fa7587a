#pragma once
// The skin library: windows whose controls are read from skin XML files and painted through GDI.

#include "duilib/UIBase.h"
#include "duilib/UIButton.h"
#include "duilib/UIContainer.h"
#include "duilib/UIControl.h"
#include "duilib/UIDlgBuilder.h"
#include "duilib/UILabel.h"
#include "duilib/UIManager.h"
#include "duilib/WindowImplBase.h"
#include "duilib/WindowWnd.h"
