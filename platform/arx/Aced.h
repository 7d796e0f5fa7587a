#pragma once
// The editor's global functions: command-line output, prompts, posted input, synchronous commands,
// system variables, file search and the main-window message filters.

#include "arx/AdTypes.h"

// Result and value codes.
#define RTNONE 5000
#define RTREAL 5001
#define RTPOINT 5002
#define RTSHORT 5003
#define RTANG 5004
#define RTSTR 5005
#define RTENAME 5006
#define RTPICKS 5007
#define RTORINT 5008
#define RT3DPOINT 5009
#define RTLONG 5010
#define RTVOID 5014
#define RTLB 5016
#define RTLE 5017
#define RTNIL 5019
#define RTT 5021
#define RTNORM 5100
#define RTERROR (-5001)
#define RTCAN (-5002)
#define RTREJ (-5003)
#define RTFAIL (-5004)
#define RTKWORD (-5005)
#define RTINPUTTRUNCATED (-5008)

// The longest text a prompt hands back, terminator excluded, as the host's command line allows.
#define MV_ACED_MAX_INPUT 132

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = Adesk::LongPtr[2];

struct resbuf
{
    resbuf* rbnext = nullptr;
    short restype = RTNONE;
    union ads_u_val {
        ads_real rreal;
        ads_real rpoint[3];
        short rint;
        ACHAR* rstring;
        Adesk::Int32 rlong;
        Adesk::Int64 mnInt64;
        ads_name rlname;
    } resval{};
};

resbuf* acutNewRb(int type);
// Frees the whole chain, with the strings it owns.
int acutRelRb(resbuf* rb);
// Builds a chain from (type, value) pairs ended by 0 or RTNONE. Strings are copied.
resbuf* acutBuildList(int rtype, ...);

// Prints to the command line (the transcript). printf rules with wide %s.
int acutPrintf(const ACHAR* format, ...);

// Prompts. Each prints its prompt and reads the next input: what is left of the line in progress or
// posted text, else the next line the user types (script or console), else the UI driver's answer.
// Esc in the input cancels (RTCAN). An empty answer is RTNONE for numbers and points, "" for strings.
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result);
int acedGetString(int cronly, const ACHAR* prompt, ACHAR* result, size_t bufLen);
int acedGetInt(const ACHAR* prompt, int* result);
int acedGetReal(const ACHAR* prompt, ads_real* result);
int acedGetPoint(const ads_point basePoint, const ACHAR* prompt, ads_point result);
// The answer is a point ("x,y"), which picks the topmost entity drawn within the aperture there, as a
// click does, or the entity's handle (hex), as the host's drawing and list commands show it.
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickedPoint);
int acedInitGet(int val, const ACHAR* keywords);
// Nonzero once when the user has pressed Esc: an Esc waiting on the command line, or a script's next
// line "{ESC}". A long loop asks it between passes to let the user stop it.
int acedUsrBrk();

// Queues text for the command line; "\x1B" cancels the prompt or command in progress.
int acedPostCommand(const ACHAR* text);
// Runs a command now with its answers: (RTSTR, text | RTSHORT, n | RTREAL, x | RTPOINT, pt)... RTNONE.
int acedCommand(int rtype, ...);
int acedCmd(const resbuf* rbp);
int acedMenuCmd(const ACHAR* text);
bool acedIsDragging();
int acedUpdateDisplay();
int acedAlert(const ACHAR* text);

// System variables: CVPORT, CMDECHO, FILEDIA, DIMTXT, CMDACTIVE, DWGNAME, DWGPREFIX, ... RTERROR when
// the name is unknown or the value has the wrong type.
int acedGetVar(const ACHAR* sym, resbuf* result);
int acedSetVar(const ACHAR* sym, const resbuf* value);

// Looks the file up as given, then beside the current drawing, then on the support path.
int acedFindFile(const ACHAR* fname, ACHAR* result);
int acedFindFile(const ACHAR* fname, ACHAR* result, size_t bufLen);

struct MSG;
using AcedFilterWinMsgFn = BOOL (*)(MSG* msg);
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter);
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter);

bool acedSetStatusBarProgressMeter(const ACHAR* label, int minPos, int maxPos);
int acedSetStatusBarProgressMeterPos(int pos);
void acedRestoreStatusBar();
