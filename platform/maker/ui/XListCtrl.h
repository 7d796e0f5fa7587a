#pragma once
// CXListCtrl: the maker's list control. It paints with colours of its own, read from the system when the
// control is attached; a derived list changes them by overriding GetColors.

#include "mfc/Afx.h"

class CXListCtrl : public CListCtrl
{
public:
    COLORREF GetBackColor() const { return m_crWindow; }
    COLORREF GetTextColor() const { return m_crWindowText; }

protected:
    // Reads the colours the list paints with.
    virtual void GetColors();
    void PreSubclassWindow() override;

    COLORREF m_crWindow = 0;
    COLORREF m_crWindowText = 0;
    COLORREF m_crHighLight = 0;
    COLORREF m_crHighLightText = 0;
};
