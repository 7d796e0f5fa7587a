#pragma once
// CUpdate_Template: keeps databases in step with the system's project template
// (SysData\SysData\project.vqdb): every table and column of the template, and the current version.

#include "base/String.h"
#include "base/WinTypes.h"

class CConnectBase;

class CUpdate_Template
{
public:
    static CString GetTemplatePath();
    // Stamps the system template with the current data version; non-zero when it is usable.
    static BOOL Update();
    // Upgrades the project database at dbPath; non-zero on success. A failure leaves the file as it was.
    static BOOL Update(const CString& dbPath);
    // The same on an open connection, inside one transaction.
    static BOOL UpgradeConnection(CConnectBase& connection, CString& error);
    // Whether the project database lacks a table or a column of the template (an unreadable one does).
    static bool LacksTemplateSchema(CConnectBase& templ, CConnectBase& project);
};
