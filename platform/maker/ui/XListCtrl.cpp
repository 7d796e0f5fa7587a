/*
 * Reads the system colours when the window is attached and hands three of them to the base list
 * control.
 */
#include "maker/ui/XListCtrl.h"

void CXListCtrl::GetColors()
{
    m_crWindow = ::GetSysColor(COLOR_WINDOW);
    m_crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crHighLight = ::GetSysColor(COLOR_HIGHLIGHT);
    m_crHighLightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
}

void CXListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    // Virtual, so an override's colours are in the fields before the setters below read them.
    GetColors();
    SetBkColor(m_crWindow);
    SetTextBkColor(m_crWindow);
    SetTextColor(m_crWindowText);
}
