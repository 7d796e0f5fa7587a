#pragma once
// The bodies of the commands that reach outside the module: the update check, the cloud and account
// commands and the report application.

void VqTipBody();
