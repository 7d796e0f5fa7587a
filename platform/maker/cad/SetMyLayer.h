#pragma once
// The maker's temporary-layer guard. While a CSetMyLayer lives, the layer named by its record is the
// current layer of the process (with the record's colour and linetype); on destruction the previous
// layer comes back. Guards nest: each restores what it found.

#include "arx/AcCm.h"
#include "base/String.h"

#include <vector>

namespace SLPubCls {

struct GjLayerParam_T
{
    GjLayerParam_T() { color.setColorIndex(7); }

    CString name;
    AcCmColor color;
    CString linetype = L"CONTINUOUS";
};

class CSetMyLayer
{
public:
    explicit CSetMyLayer(GjLayerParam_T& param);
    ~CSetMyLayer();
    CSetMyLayer(const CSetMyLayer&) = delete;
    CSetMyLayer& operator=(const CSetMyLayer&) = delete;

    // The current layer as the guards have set it; a fresh process has "0", colour 7, "CONTINUOUS".
    static const GjLayerParam_T& GetCurrentLayer();
    // How many guards are alive.
    static int GetDepth();
    // Every layer switch made so far, by name, in order (a restore is recorded too).
    static const std::vector<CString>& GetSwitchHistory();
    static void ClearSwitchHistory();

private:
    GjLayerParam_T m_previous;
};

} // namespace SLPubCls
