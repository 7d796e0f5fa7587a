#pragma once
// The Win32 subset: everything the module and the class library call of the operating system.

#include "base/WinTypes.h"
#include "win32/Text.h"
#include "win32/Error.h"
#include "win32/Platform.h"
#include "win32/Time.h"
#include "win32/Profile.h"
#include "win32/Registry.h"
#include "win32/Files.h"
#include "win32/Sync.h"
#include "win32/Process.h"
#include "win32/Module.h"
#include "win32/WinUser.h"
#include "win32/CommCtrl.h"
#include "win32/UiDriver.h"
#include "win32/WinGdi.h"
#include "win32/GdiPlus.h"
