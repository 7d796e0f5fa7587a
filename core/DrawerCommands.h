#pragma once
// The bodies of the commands that work the tabbed drawer's family-library page.

// RElOADFAMILYLIB: the page reads the project's family library again.
void ReloadFamilyLibBody();
// CLEARFAMILYLIBTAB: the page is emptied.
void ClearFamilyLibBody();
