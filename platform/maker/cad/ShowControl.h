#pragma once
// CShowControl: the logic kernel's 2D display of component types. A type is hidden by freezing its
// component layers (the project's layer table says which) and shown by thawing them, so the state is
// the drawing's own: it is saved with the drawing and read back from it.

#include "mfc/Arrays.h"

class AcDbDatabase;

class CShowControl
{
public:
    // Shows (flag 1) or hides (flag 0) the types in the working drawing; the number of layers changed.
    static int Show2D(const CUIntArray& types, int flag);
    // The same on the floors' drawings: types[i] on the drawing of floors[i] (the lists are parallel;
    // a missing floor entry means the current floor). A floor's drawing that is not open is read from
    // its file, changed and written back. The number of layers changed; -1 when a drawing could not be
    // written.
    static int Show2D(const CUIntArray& types, const CUIntArray& floors, int flag);
    // One flag per listed type: 1 when the type is shown in the drawing (a type none of whose layers is
    // frozen, also a type with no layer there), 0 when hidden.
    static int LoadShowControl(AcDbDatabase* db, const CUIntArray& types, CUIntArray& flags);
    // The project's component types now hidden / shown in the working drawing, in number order.
    static int GetComtypeHide(CUIntArray& types);
    static int GetComtypeShowed(CUIntArray& types);
    // Whether the type is shown in the drawing (null: the working one).
    static bool IsComTypeShown(int type, AcDbDatabase* db = nullptr);
};
