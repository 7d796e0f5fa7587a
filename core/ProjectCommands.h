#pragma once
// The bodies of the commands that start, create, open, save and archive projects and switch floors.

void VqFloorChangeBody();
void RefreshComType2Body();
void RefreshProjectBody();
void VqNewProjectBody();
void VqOpenProjectBody();
void VqSaveAsProjectBody();
void VqArchiveProjectBody();
void VqSaveProjectBody();
void VqSelAllFloorBody();
void VqWelcomeMenuBody();
void VqQoWelcomeMenuBody();
void VqWelcomeBody();
void VqQoWelcomeBody();
void VqTestChangeFloorBody();
void VqOpenProjectDirBody();
void Save2LowVersionBody();
void UnitPropertyBody();
void UnitePropertyBody();
void VqProjectPwdBody();
void VqFloorLevelBody();
void WqUniteProjectBody();
void ImportProjectBody();

// The floor switch behind the facade's ChangFloor, without its busy test: 1 when the floor is current
// afterwards, 0 when the drawer refused (held by an editing dialog, unknown floor) or the switch failed.
// The before and after floor-change callbacks hear a switch that is tried; the after one only a done one.
int SwitchToFloor(int floor);

// Whether VQSAVEPROJECT is saving now (its re-entry flag).
int IsProjectSaveRunning();
// The first-run flags of the two start-up commands: 1 until the command's first run.
int IsWelcomeFirstRun();
int IsQoWelcomeFirstRun();
class CWebViewAdvertisement;
// The recommendation window the start-up of run modes 7 and 8 shows; null when none is.
CWebViewAdvertisement* GetWebAdvertisement();
// Destroys and frees it (module unload).
void ReleaseWebAdvertisement();
// Back to the state at load (module unload).
void ResetProjectCommandState();
