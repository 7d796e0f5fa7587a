/*
 * Defines the texts that the header declares for its users. They are objects built while the
 * module loads, and the order between source files is not fixed, so a static initialiser elsewhere
 * must not read them.
 */
#include "core/GlobalConst.h"

const std::wstring g_strNoneItemId = L"-1";
const CString g_strGlobalStatistics = L"全局统计";

const CString g_strTextureKindBitmap = L"位图";
const CString g_strTextureKindColour = L"颜色";

const CString g_strTextrueGjName = L"gjname";
const CString g_strTextrueStyleName = L"stylename";
const CString g_strTextrueUStretch = L"ustretch";
const CString g_strTextrueVStretch = L"vstretch";
const CString g_strTextrueTextrue = L"textrue";
const CString g_strTextrueComType = L"comtype";
const CString g_strTextrueSolidType = L"solidtype";
const CString g_strTextrueValue = L"textruevalue";
const CString g_strTextrueItemHeight = L"itemheight";

const CString g_strOwnCommandId = L"ID";
const CString g_strOwnCommandName = L"commandname";
const CString g_strOwnCommandCommand = L"command";
const CString g_strOwnCommandOwnCommand = L"owncommand";

const std::string g_strHtmlFailurePageStart = "<!DOCTYPE HTML PUBLIC";

// core/IPM.cpp writes the first two names out again in its own list, so a rename has to be made
// there too.
const CString g_strAxisLayer = L"VQ_轴网";
const CString g_strAxisDimLayer = L"VQ_轴网dim";
const CString g_strAxisAidLayer = L"VQ_轴网Aid";
const CString g_strAmLayer = L"AmLayer";

const CString g_strReportSeparator = L"##";
