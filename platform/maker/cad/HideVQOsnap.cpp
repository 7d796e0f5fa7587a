/*
 * Sets OSMODE to 0 for a scope and restores the old value, provided it could be read.
 */
#include "maker/cad/HideVQOsnap.h"

#include "arx/Aced.h"

CHideVQOsnap::CHideVQOsnap()
{
    resbuf value;
    if (acedGetVar(L"OSMODE", &value) != RTNORM)
        return;
    m_previous = value.resval.rint;
    m_saved = true;
    value.resval.rint = 0;
    acedSetVar(L"OSMODE", &value);
}

CHideVQOsnap::~CHideVQOsnap()
{
    if (!m_saved)
        return;
    resbuf value;
    // This resbuf was not filled by acedGetVar as the constructor's was, so its type is set by
    // hand.
    value.restype = RTSHORT;
    value.resval.rint = m_previous;
    acedSetVar(L"OSMODE", &value);
}
