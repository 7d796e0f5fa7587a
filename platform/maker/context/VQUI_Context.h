#pragma once
// The component UI library's context: which calculation strategy the component service follows
// (quantity or rebar) and the project wizard.

#include "mfc/String.h"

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

private:
    CVQUI_Context() = default;

    Strategy m_strategy = Strategy::SL;
};
