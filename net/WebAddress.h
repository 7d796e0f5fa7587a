#pragma once
// Addresses that the module hands to the shell: only web pages, never a program or a local path.

#include "base/String.h"

// True for an "http://" or "https://" address (any case) with a host and nothing a shell would run.
bool IsWebAddress(const CString& address);
