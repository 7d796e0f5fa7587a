#include "panels/Dialog_Cominfo_Property.h"

#include "resources/MorvaneResources.h"

CDialog_Cominfo_Property::CDialog_Cominfo_Property() : CDialog(IDD_DIALOG_COMINFO_PROPERTY) {}
