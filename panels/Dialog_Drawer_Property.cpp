#include "panels/Dialog_Drawer_Property.h"

#include "resources/MorvaneResources.h"

CDialog_Drawer_Property::CDialog_Drawer_Property() : CDialog(IDD_DIALOG_DRAWER_PROPERTY) {}
