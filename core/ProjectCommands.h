#pragma once
// The bodies of the commands that start, create, open, save and archive projects and switch floors.
// Each returns false when it ended early, which skips the save-after-command hook of a guarded entry.

bool VqFloorChangeBody();
bool RefreshComType2Body();
bool RefreshProjectBody();
bool VqNewProjectBody();
bool VqOpenProjectBody();
bool VqSaveAsProjectBody();
bool VqArchiveProjectBody();
bool VqSaveProjectBody();
bool VqSelAllFloorBody();
bool VqWelcomeBody();
bool VqQoWelcomeBody();
bool VqTestChangeFloorBody();
bool VqOpenProjectDirBody();
bool Save2LowVersionBody();
bool UnitPropertyBody();
bool WqUniteProjectBody();

// Whether VQSAVEPROJECT is saving now (its re-entry flag).
int IsProjectSaveRunning();
// The first-run flags of the two start-up commands: 1 until the command's first run.
int IsWelcomeFirstRun();
int IsQoWelcomeFirstRun();
// Back to the state at load (module unload).
void ResetProjectCommandState();
