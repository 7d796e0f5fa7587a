#pragma once
// The module's resources: dialog templates, the offset toolbar's buttons and the string table, made
// known to the class library when the module attaches.

// Dialog templates by id.
constexpr int IDD_DIALOG_DRAWER_PROPERTY = 200;
constexpr int IDD_DIALOG_COMINFO_PROPERTY = 223;
constexpr int IDD_DIALOG_SHOWGJ_TAB = 282;
// The offset toolbar's buttons.
constexpr int IDR_PYSZ_TOOLBAR = 260;

void RegisterMorvaneResources();
