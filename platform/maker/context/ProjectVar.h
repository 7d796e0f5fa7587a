#pragma once
// The product's project variables: run mode, own-command flag, rebar calculation mode, edition type and
// the current floor sub-level.
//
// The run mode is the edition the launcher started: VQCAD_Boot.ini [Run] Edition in the system-data
// folder (0 when missing). [Run] RunModel beside it is the launcher's hand-over (a new or an opened
// project) and never the run mode. It is read once per system-data folder; SetRunMode overrides it for
// the rest of the run.

#include "base/String.h"

class CProjectVar
{
public:
    enum WXTEJTType {
        WXTEJT_None = 0,
        WXTEJT_Normal = 1,
        WXTEJT_WK = 2,
    };

    static CProjectVar* Instance();
    static void Release();

    static int GetRunMode();
    static void SetRunMode(int mode);
    // Forgets an override and the value read, so the next GetRunMode reads the file again.
    static void ResetRunMode();

    void SetIsVQCommand(int running) { m_isVQCommand = running; }
    int GetIsVQCommand() const { return m_isVQCommand; }

    // Reads VqConfig.ini [GangJin] CalMode2 (0 when missing) into the rebar calculation mode.
    void ReadGangJinCalMode2Var();
    int GetGangJinCalMode2() const { return m_gangJinCalMode2; }

    // VqConfig.ini [Globe] nWXTEJTType (0 when missing).
    static WXTEJTType GetWXTEJTType();

    // The sub-levels of the current floor, "text\value;" per entry, and the current one.
    CString GetLevelName() const { return m_levelName; }
    void SetLevelName(const CString& levels) { m_levelName = levels; }
    int GetCurLevel() const { return m_curLevel; }
    void SetCurLevel(int level) { m_curLevel = level; }

    // Whether the fills of foundation slabs, cast slabs, beams, walls and columns are drawn (1) or not (0).
    void SetTc_Mj(int fill) { m_tcMj = fill; }
    void SetTc_Xjb(int fill) { m_tcXjb = fill; }
    void SetTc_L(int fill) { m_tcL = fill; }
    void SetTc_Q(int fill) { m_tcQ = fill; }
    void SetTc_Zhu(int fill) { m_tcZhu = fill; }
    int GetTc_Mj() const { return m_tcMj; }
    int GetTc_Xjb() const { return m_tcXjb; }
    int GetTc_L() const { return m_tcL; }
    int GetTc_Q() const { return m_tcQ; }
    int GetTc_Zhu() const { return m_tcZhu; }

    // The signed-in account, empty when none.
    void GetLogin_UsePwd(CString& user, CString& password) const;
    // The signed-in user's name alone, for what shows it and needs no password.
    CString GetLogin_UserName() const { return m_user; }
    void SetLogin_UsePwd(const CString& user, const CString& password);
    void LogOut();

private:
    CProjectVar() = default;

    int m_isVQCommand = 0;
    int m_gangJinCalMode2 = 0;
    CString m_levelName;
    int m_curLevel = 0;
    int m_tcMj = 0;
    int m_tcXjb = 0;
    int m_tcL = 0;
    int m_tcQ = 0;
    int m_tcZhu = 0;
    CString m_user;
    CString m_password;
};
