#pragma once
// The component information panel hosted by the property dock bar.

#include "mfc/Afx.h"

class CDialog_Cominfo_Property : public CDialog
{
public:
    CDialog_Cominfo_Property();
};
