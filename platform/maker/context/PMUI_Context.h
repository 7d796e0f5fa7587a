#pragma once
// CPMUI_Context: the component service's answers to the component panels (which types a list shows,
// names for new components, section marks, attribute sets and section drawings).

#include "base/String.h"
#include "mfc/Arrays.h"

#include <vector>

class NDataModelDataSet;
struct CVectorDrawable;

class CPMUI_Context
{
public:
    // The concrete types a list type stands for: the type itself.
    static std::vector<int> TransComType(int comType);
    // A type no component can have: a class (a multiple of 100) or no type at all.
    static bool CheckIsNoGJComType(int comType);
    // The type a new component of the list's type gets: the same.
    static int GetAddGJChooseComType(int comType) { return comType; }
    // 7 and 8 are the soft run modes that name new components after the type; this edition runs none.
    static int GetSoftRunMode() { return 0; }
    // The mark the component's section parameters give; empty when they give none.
    static CString GetVectorBz(int comId);
    // A name for a copy of source among names: the source's letters followed by one more than the highest
    // number any name of those letters ends with ("KZ1" among KZ1, KZ2 gives "KZ3").
    static CString GetNewComponentName(const CString& source, const CStringArray& names);

    // The attribute rows of a component (parmname, disparmname, parmvalue, Hide, UpdateMode, kind) as a new
    // data set the caller owns, in the order the system database gives the names; null without it.
    static NDataModelDataSet* GetComponentGJSX(int comId);
    // Whether a typed attribute value may stand: a size is a number of millimetres within range, a price a
    // number not below 0 (written with 3 decimals), any other value not empty. value comes back as it is
    // to be stored; message says what is wrong.
    static bool CheckGridValue(const CString& parmName, CString& value, CString& message);
    // The vector of a section kind's drawing: 1 rectangle, 2 thickness, 3 block, 4 opening; 0 none.
    static int GetDefaultVectorId(int comType);
    static CString GetVectorName(int vectorId);
    // The maker's section chooser ("CDlgSelectVector", control 1001 the name of a section drawing the
    // component's type may draw with): 1 when a drawing was chosen, which the component then names in its
    // parameter "VectorID", its sizes kept where the new section has them and taken from the old one where
    // it has not; vectorId comes back as the chosen one. 0 when cancelled, or with a message when the
    // name is of no drawing the type may have; nothing changes then.
    static int GetSelectVectorDlg(int comId, int& vectorId);
    // The drawing of the section with its parameters (parmname, parmvalue) and the cover, in millimetres:
    // outline, cover line, dimensions and parameter texts. False when a size is missing or not a number.
    static bool GetGanJinVector_DrawableArr(int comId, int vectorId, double cover, const NDataModelDataSet& parms,
                                            std::vector<CVectorDrawable>& drawables);
};
