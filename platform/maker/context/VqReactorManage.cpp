#include "maker/context/VqReactorManage.h"

namespace {

struct ReactorState
{
    bool collecting = false;
    std::vector<CString> modified;
    int reactors = 0;
};

ReactorState& GetState()
{
    static ReactorState state;
    return state;
}

} // namespace

void CVqReactorManage::StartMdfReactorCtrl(bool start)
{
    ReactorState& state = GetState();
    state.collecting = start;
    if (!start)
        state.modified.clear();
}

bool CVqReactorManage::IsMdfReactorCollecting()
{
    return GetState().collecting;
}

bool CVqReactorManage::AddModifiedEntity(const CString& handle)
{
    ReactorState& state = GetState();
    if (!state.collecting)
        return false;
    state.modified.push_back(handle);
    return true;
}

std::vector<CString> CVqReactorManage::GetModifiedEntities()
{
    return GetState().modified;
}

void CVqReactorManage::AddReactorNumber()
{
    ++GetState().reactors;
}

int CVqReactorManage::GetReactorNumber()
{
    return GetState().reactors;
}

void CVqReactorManage::ResetReactorNumber()
{
    GetState().reactors = 0;
}
