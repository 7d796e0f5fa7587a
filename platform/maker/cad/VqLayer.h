#pragma once
// The maker's layer helpers over a drawing's layer table: which layers are on or off, and switching
// them. A null database means the working one. Layer names compare without regard to case, as the
// host's layer table does.

#include "base/String.h"
#include "mfc/Arrays.h"

class AcDbDatabase;

namespace VqLayer {

// The names of the layers that are on / off, in table order (erased layers left out).
BOOL GetLayersShow(CStringArray& names, AcDbDatabase* db = nullptr);
BOOL GetLayersHide(CStringArray& names, AcDbDatabase* db = nullptr);
// Switches each named layer on (flag 1) or off (flag 0); names of no layer are skipped. The number of
// layers changed.
int ShowLayers(const CStringArray& names, int flag, AcDbDatabase* db = nullptr);
// Switches the layer off (hide 1) or on (hide 0); 0 when there is no such layer.
int HideLayer(const CString& name, int hide, AcDbDatabase* db = nullptr);
// Freezes (1) or thaws (0) the named layers; the number of layers changed.
int FreezeLayers(const CStringArray& names, int freeze, AcDbDatabase* db = nullptr);
// Gives the layer the colour (1 to 255 of the host's colour index); 0 when there is no such layer.
int SetLayerColor(const CString& name, int colorIndex, AcDbDatabase* db = nullptr);
// Whether the layer is frozen; -1 when there is no such layer.
int IsLayerFrozen(const CString& name, AcDbDatabase* db = nullptr);

} // namespace VqLayer
