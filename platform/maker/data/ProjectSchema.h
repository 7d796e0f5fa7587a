#pragma once
// The tables every project database holds (schema/Project.sql creates them). A project database that
// lacks one of them is not sound.

#include <array>

namespace MakerData
{

inline constexpr std::array<const wchar_t*, 8> kProjectTables = {
    L"Floor", L"Components", L"ComParms", L"ProjectInfo", L"ProjectCode", L"KcEntity", L"LayerInfo", L"PublicGJInfo",
};

} // namespace MakerData
