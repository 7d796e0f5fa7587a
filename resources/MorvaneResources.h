#pragma once
// The module's dialog templates, made known to the class library when the module attaches (the toolbar
// strips and buttons are registered by resources/ToolbarResources.cpp).

// Dialog templates by id.
constexpr int IDD_DIALOG_DRAWER_PROPERTY = 200;
constexpr int IDD_DIALOG_COMPONENT_PROPERTY = 222;
constexpr int IDD_DIALOG_COMINFO_PROPERTY = 223;
constexpr int IDD_DIALOG_DRAWBAR_COMTYPE = 296;
constexpr int IDD_DIALOG_SHOWGJ_TAB = 282;

// Menus by id.
constexpr int IDR_MENU_COMPONENT = 272;

void RegisterMorvaneResources();
