#pragma once
// The component UI library's context: which calculation strategy the component service follows
// (quantity or rebar), the project wizard and the drawer's layout text.

#include "base/String.h"

class CVQUI_Context
{
public:
    enum class Strategy {
        SL, // quantity
        GJ, // rebar
    };

    static CVQUI_Context* Instance();
    static void Release();

    void Set_Strategy_SL() { m_strategy = Strategy::SL; }
    void Set_Strategy_GJ() { m_strategy = Strategy::GJ; }
    Strategy GetStrategy() const { return m_strategy; }

    // The new-project wizard, shown modally through the UI driver as "CDialog_ProjectWizard" when
    // VqConfig.ini [Globe] bShowProjectWizard is true. Returns the button, 0 when it is not shown.
    int OpenProjectWizard();

    // The drawer XML of the components service: the UTF-8 text of "\界面数据\DrawBar.xml" in the
    // system-data folder (a leading byte-order mark dropped); empty when the file cannot be read.
    CString GetMorvaneXML() const;
    static CString GetMorvaneXMLPath();

private:
    CVQUI_Context() = default;

    Strategy m_strategy = Strategy::SL;
};
