#pragma once
// Module-wide constant texts shared by the drawer, the dialogs and the imports, so that every user takes
// the same text from one place. Made at static construction, before the host sends the init message.

#include "base/String.h"

#include <string>

// The "no item" value of the drawer pages.
extern const std::wstring g_strNoneItemId;
// The statistics entry that stands for every component.
extern const CString g_strGlobalStatistics;

// Texture kinds of the 3D style dialogs.
extern const CString g_strTextureKindBitmap;
extern const CString g_strTextureKindColour;

// Field names of the 3D style file Textrue.ini.
extern const CString g_strTextrueGjName;
extern const CString g_strTextrueStyleName;
extern const CString g_strTextrueUStretch;
extern const CString g_strTextrueVStretch;
extern const CString g_strTextrueTextrue;
extern const CString g_strTextrueComType;
extern const CString g_strTextrueSolidType;
extern const CString g_strTextrueValue;
extern const CString g_strTextrueItemHeight;

// Field names of the user command file OwnCommand.ini.
extern const CString g_strOwnCommandId;
extern const CString g_strOwnCommandName;
extern const CString g_strOwnCommandCommand;
extern const CString g_strOwnCommandOwnCommand;

// A downloaded welcome page whose body starts with this is the server's failure page.
extern const std::string g_strHtmlFailurePageStart;

// Layers that the unit-project import treats apart.
extern const CString g_strAxisLayer;
extern const CString g_strAxisDimLayer;
extern const CString g_strAxisAidLayer;
extern const CString g_strAmLayer;

// Separator of the report-application link's messages.
extern const CString g_strReportSeparator;
