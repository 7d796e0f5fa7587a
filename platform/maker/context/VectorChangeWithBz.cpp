#include "maker/context/VectorChangeWithBz.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/context/SLComponentManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/SLComponentData.h"

#include <cmath>
#include <cwchar>

namespace {

CString ParmValue(const NDataModelDataSet& parms, const CString& name)
{
    const int row = parms.FindString(L"parmname", name);
    return row < 0 ? CString() : parms.GetAsString(L"parmvalue", row);
}

std::vector<CString> Split(const CString& text, wchar_t separator)
{
    std::vector<CString> parts;
    int start = 0;
    for (;;) {
        const int at = text.Find(separator, start);
        parts.push_back(text.Mid(start, at < 0 ? text.GetLength() - start : at - start).Trim());
        if (at < 0)
            break;
        start = at + 1;
    }
    return parts;
}

} // namespace

CVectorChangeWithBz::SectionKind CVectorChangeWithBz::KindOf(int comType)
{
    switch (comType / 100) {
    case 1:
    case 2:
        return SectionKind::Rectangle;
    case 3:
    case 4:
        return SectionKind::Thickness;
    case 5:
        return SectionKind::Block;
    case 7:
        return SectionKind::Opening;
    default:
        return SectionKind::None;
    }
}

CVectorChangeWithBz::SectionKind CVectorChangeWithBz::KindOf(int comType, const NDataModelDataSet& parms)
{
    const int vectorId = static_cast<int>(std::wcstol(ParmValue(parms, L"VectorID").GetString(), nullptr, 10));
    for (SectionKind kind : KindsFor(comType))
        if (static_cast<int>(kind) == vectorId)
            return kind;
    return KindOf(comType);
}

std::vector<CVectorChangeWithBz::SectionKind> CVectorChangeWithBz::KindsFor(int comType)
{
    const SectionKind own = KindOf(comType);
    if (own == SectionKind::None)
        return {};
    if (comType / 100 == 1)
        return {own, SectionKind::Round};
    return {own};
}

CVectorChangeWithBz::SectionKind CVectorChangeWithBz::KindOfComponent(int comId, int comType)
{
    const MvUniquePtr<NDataModelDataSet> parms(CSLComponentData::Instance()->GetComParmDataSet(comId));
    return parms ? KindOf(comType, *parms) : KindOf(comType);
}

std::vector<CString> CVectorChangeWithBz::SectionParms(SectionKind kind)
{
    switch (kind) {
    case SectionKind::Rectangle:
        return {L"b", L"h"};
    case SectionKind::Thickness:
        return {L"hd"};
    case SectionKind::Block:
        return {L"cd", L"kd", L"gd"};
    case SectionKind::Opening:
        return {L"kd", L"gd"};
    case SectionKind::Round:
        return {L"d"};
    case SectionKind::None:
        break;
    }
    return {};
}

bool CVectorChangeWithBz::ParseSize(const CString& text, double& value)
{
    const CString trimmed = CString(text).Trim();
    if (trimmed.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    value = std::wcstod(trimmed.GetString(), &end);
    return end && *end == L'\0' && std::isfinite(value) && value >= kMinSize && value <= kMaxSize;
}

CString CVectorChangeWithBz::ReSumBz(int comType, const NDataModelDataSet& parms)
{
    const SectionKind kind = KindOf(comType, parms);
    const std::vector<CString> names = SectionParms(kind);
    CString mark;
    for (const CString& name : names) {
        const CString value = ParmValue(parms, name);
        if (value.IsEmpty())
            return CString();
        mark += (mark.IsEmpty() ? L"" : L"*") + value;
    }
    if (comType / 100 == 3 && !mark.IsEmpty())
        mark = L"h=" + mark;
    if (kind == SectionKind::Round && !mark.IsEmpty())
        mark = L"D=" + mark;
    return mark;
}

int CVectorChangeWithBz::ParseMark(SectionKind kind, const CString& text, std::vector<CString>& sizes)
{
    const std::vector<CString> names = SectionParms(kind);
    if (names.empty())
        return kNotRectangle;
    CString body = CString(text).Trim();
    if (kind == SectionKind::Round) {
        if (body.GetLength() < 3 || (body.Left(2) != L"D=" && body.Left(2) != L"d="))
            return kBadThickness;
        double value = 0;
        body = body.Mid(2).Trim();
        if (!ParseSize(body, value))
            return kBadThickness;
        sizes = {body};
        return kChanged;
    }
    if (kind == SectionKind::Thickness) {
        if (body.GetLength() > 2 && (body.Left(2) == L"h=" || body.Left(2) == L"H="))
            body = body.Mid(2);
        double value = 0;
        if (!ParseSize(body, value))
            return kBadThickness;
        sizes = {body.Trim()};
        return kChanged;
    }
    if (body.Find(L'=') >= 0)
        return kNotRectangle;
    sizes = Split(body, L'*');
    if (sizes.size() != names.size())
        return kBadRectangle;
    for (const CString& size : sizes) {
        double value = 0;
        if (!ParseSize(size, value))
            return kBadRectangle;
    }
    return kChanged;
}

int CVectorChangeWithBz::ChangeVector(int comId, const CString& text)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType < 0)
        return kNoComponent;
    std::vector<CString> sizes;
    const SectionKind kind = KindOfComponent(comId, comType);
    const int code = ParseMark(kind, text, sizes);
    if (code != kChanged)
        return code;
    const MvUniquePtr<NDataModelDataSet> parms(CSLComponentData::Instance()->GetComParmDataSet(comId));
    if (!parms)
        return kNoComponent;
    const std::vector<CString> names = SectionParms(kind);
    for (size_t i = 0; i < names.size(); ++i) {
        int row = parms->FindString(L"parmname", names[i]);
        if (row < 0) {
            row = parms->InsertRow();
            parms->SetAsString(L"parmname", row, names[i]);
            parms->SetAsInteger(L"DataType", row, NDataModelDataSet::kFieldText);
        }
        parms->SetAsString(L"parmvalue", row, sizes[i]);
    }
    return CSLComponentData::Instance()->SetComParmDataSet(comId, *parms) ? kChanged : kNoComponent;
}

int CVectorChangeWithBz::CheckMark(int comId, const CString& text)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType < 0)
        return kNoComponent;
    std::vector<CString> sizes;
    return ParseMark(KindOfComponent(comId, comType), text, sizes);
}
