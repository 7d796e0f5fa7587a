#pragma once
// The settings-page commands: each opens the global settings dialog of the component services at one
// page, after ending the component editing of the property bar.

// The clear step before the dialog.
enum class SettingsClear {
    EndEditing, // CUIControl_Function::SetEmptyComId
    PanelOnly,  // the property panel only, without the set-empty-component callback
};

// Runs the clear step and the dialog at the page.
void OpenSettingsPage(SettingsClear clear, int pageFlag);

template <int PageFlag, SettingsClear Clear = SettingsClear::EndEditing> void SettingsPageBody()
{
    OpenSettingsPage(Clear, PageFlag);
}

// Page 0x2, rebuilding the drawer when the construction-safety type changed there.
void SettingsProjectFeatureBody();
// Page 0x8 with the maker's entity reactors quiet.
void SettingsFloorBody();
// Sends "IDENTIFYGZMRULE", then "REFRESHPROJECT"; nothing is cleared and no dialog opens.
void SettingsIdentifyRuleBody();
