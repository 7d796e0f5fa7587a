#pragma once
// The component UI library's context: which calculation strategy the component service follows
// (quantity or rebar), the project wizard and the drawer's layout text.

#include "base/String.h"
#include "mfc/Arrays.h"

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

    // The global settings dialog (CSimGlobalSettingDlg), modal, at the page of a single-bit page flag;
    // the button that closed it.
    int ShowSimGlobalSettingDlg(int pageFlag);

    // The project's option pages: the global settings dialog at its first page, "工程信息".
    int OpenProjectTab();
    // The component search, shown modally through the UI driver as "CDialog_SearchGJ": control 1001 a
    // component's name in the open project. On IDOK the first component of that name (by id) becomes the
    // current one; a name of none is a message. Returns the button.
    int GetSearchDlg();

    // The drawer XML of the components service: the text of "\界面数据\DrawBar.xml" in the system-data
    // folder, decoded by the encoding its XML declaration names (UTF-8 when it names none; a leading
    // byte-order mark dropped). Empty when the file cannot be read, and, with a message saying why, when
    // the declared encoding is unknown or the text does not follow it.
    CString GetMorvaneXML() const;
    static CString GetMorvaneXMLPath();

    // The component classes (classType 0) or the component types of one class (a multiple of 100), from
    // the system database's ComClass and ComType tables, in number order. FALSE when the system
    // database is not connected (slot 2) or cannot be read; the arrays are then empty.
    BOOL GetComType_Array(int classType, CUIntArray& types, CStringArray& names) const;
    // Whether the type belongs in this product's display tree: every type and class that is not negative.
    static int CheckComType_CanShow(int type) { return type >= 0 ? 1 : 0; }
    // The concrete types a type stands for: the types of a class (a multiple of 100) from the system
    // database, else the type itself. FALSE when a class's types cannot be read.
    BOOL TransComType(int type, CUIntArray& types) const;
    // The type the drawer shows for a type: the type itself (the quantity strategy maps none).
    static int TransSpec_ComType(int type) { return type; }
    // The component type the component list selects for a type of the drawers: the type itself, as this
    // product's drawers name its own types; -1 for a negative value, which names a page and no type.
    static int TransSLComType2GJComType(int type) { return type < 0 ? -1 : type; }

private:
    CVQUI_Context() = default;

    Strategy m_strategy = Strategy::SL;
};
