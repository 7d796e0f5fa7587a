#pragma once
// The bodies of the tool commands: small settings and tool dialogs, programs started through the shell,
// the view and dimension tools, the component panel and search, the replacement of five CAD editing
// commands, and the move of every floor drawing.

void ResetComponentInfoBody();
void CalculatorBody();
void DimAlignedBody();
void AutoSaveTimeBody();
void FloorCopyBody();
void ClearComponentsBody();
void EmptyComBody();
void ProjectNotesBody();
void SaveTemplateBody();
void RotateViewBody();
void ResultSelectColBody();
void SearchComponentBody();
void SimComShowResultBody();
void ProjectOptionTabBody();
void SteelSwitchBody();
void HelpBody();
void SteelFrameBody();
void BeamAnnotationBody();
// The user command aliases dialog.
void OwnCommandRegBody();
void File2MdbBody();
void TraceResultBody();
// Undefines "mirror", "copy", "move", "erase" and "rotate" and puts the start-up add-in's tools in
// their place.
void UnRegSpecCommandBody();
void DataBaseToolBody();
void RegInfoBody();
void QdDeCustomizeBody();
void DeleteKcEntityBody();
void LayerColorBody();
void Style3DBody();

// Replaces the command-input dialog with a new one at the screen's top-left corner.
void InputCommandBody();
// Deletes the command-input dialog (at unload).
void ReleaseInputCommandDialog();

// Moves the model space of every floor drawing by (2329652, -346828, 0); registered directly.
void MoveAllDwg();
