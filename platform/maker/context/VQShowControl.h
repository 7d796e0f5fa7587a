#pragma once
// The data-service library's names for the fill switches in VqConfig.ini: the section, one key per
// component kind, and the two values (fill drawn, fill not drawn), whose integer readings are the project
// variables' 1 and 0.

namespace CVQShowControl {

inline constexpr const wchar_t* GjShowControl = L"GjShowControl";
inline constexpr const wchar_t* mjtx = L"mjtx";
inline constexpr const wchar_t* xjbtx = L"xjbtx";
inline constexpr const wchar_t* ltx = L"ltx";
inline constexpr const wchar_t* qtx = L"qtx";
inline constexpr const wchar_t* zhutx = L"zhutx";
inline constexpr const wchar_t* TC = L"1";
inline constexpr const wchar_t* NTC = L"0";

} // namespace CVQShowControl
