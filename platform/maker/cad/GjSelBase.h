#pragma once
// CGjSelBase: the logic kernel's component picker. DoUserSingleSel asks the user to pick one entity of
// the working drawing; GetSelIdArr hands out what was picked.

#include "arx/AcDbObject.h"
#include "mfc/Arrays.h"

class CGjSelBase
{
public:
    // With 1 only an entity of a component is taken; 0 takes any entity.
    void SetOnlyForOneGj(int only) { m_onlyComponents = only; }
    // RTNORM (5100) with one entity picked; RTCAN when the pick was cancelled or refused.
    int DoUserSingleSel();
    // 1 with the picked ids (none before a pick).
    int GetSelIdArr(AcDbObjectIdArray& ids) const;

private:
    int m_onlyComponents = 1;
    AcDbObjectIdArray m_picked;
};
