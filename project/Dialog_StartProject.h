#pragma once
// The plain start dialog of the first project: new project, open project (a main file typed into the
// path box, or chosen afterwards in the file dialog) or cancel.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_START_PROJECT = 9101;
constexpr int IDC_START_NEW_PROJECT = 9102;
constexpr int IDC_START_OPEN_PROJECT = 9103;
constexpr int IDC_START_PROJECT_PATH = 9104;

class CDialog_StartProject : public CDialog
{
public:
    enum Choice {
        kNone,
        kNewProject,
        kOpenProject,
    };

    explicit CDialog_StartProject(CWnd* parent = nullptr);

    Choice GetChoice() const { return m_choice; }
    // The main file typed for an open; empty to ask with the file dialog.
    CString GetProjectPath() const { return m_strProjectPath; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    Choice m_choice = kNone;
    CString m_strProjectPath;
};
