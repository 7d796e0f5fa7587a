// The drawer XML of the system-data folder (界面数据\DrawBar.xml): read as the drawer dialog reads it at
// start-up, then every folder's items are listed as the drawer lays them out.

#include "FuzzSupport.h"

#include "maker/context/VQUI_Context.h"
#include "panels/Dialog_Drawer_Property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path file = mvfuzz::UseSampleSystemData() / "界面数据" / "DrawBar.xml";
    static CDialog_Drawer_Property* drawer = new CDialog_Drawer_Property;
    mvfuzz::WriteInput(file, data, size);

    if (!drawer->LoadXML(CVQUI_Context::Instance()->GetMorvaneXML()))
        return 0;
    const CDWordArray& types = drawer->GetFolderTypes();
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        drawer->GetFolderItemRows(static_cast<int>(types[i]));
    return 0;
}
