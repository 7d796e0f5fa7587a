#pragma once
// The tables every project database holds (schema/Project.sql creates them). A project database that
// lacks one of them is not sound.

#include <array>

namespace MakerData
{

inline constexpr std::array<const wchar_t*, 8> kProjectTables = {
    L"Floor", L"Components", L"ComParms", L"ProjectInfo", L"ProjectCode", L"KcEntity", L"LayerInfo", L"PublicGJInfo",
};

// The floor table's columns as the project reads them: a floor table without one of them lists no floors.
inline constexpr const wchar_t* kFloorSelect = L"SELECT id, lcmc, cs, filename, cg, dbbg, px, bzcs FROM Floor";

} // namespace MakerData
