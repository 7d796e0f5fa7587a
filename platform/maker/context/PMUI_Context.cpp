/*
 * Serves the component screens: it makes new names, builds the attribute grid, checks typed
 * values, changes a component's section and draws it. Parameters come from the component data as
 * rows of name and value, and LookUpParm adds display name, kind and order from the system
 * database for both the grid and the check. A vector id is the number of a SectionKind, and the
 * code casts freely between the two, so names, stored ids and drawing cases depend on the same
 * numbering.
 */
#include "maker/context/PMUI_Context.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VectorChangeWithBz.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/SLComponentData.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/ui/MakerDialog.h"
#include "maker/ui/StringCompositor.h"
#include "maker/ui/UIFunction.h"
#include "maker/ui/VectorViewParm_SLParms.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <memory>

std::vector<int> CPMUI_Context::TransComType(int comType)
{
    return {comType};
}

// True for zero, negative numbers and class codes: 100 is no component type, 101 is one.
bool CPMUI_Context::CheckIsNoGJComType(int comType)
{
    return comType <= 0 || comType % 100 == 0;
}

CString CPMUI_Context::GetVectorBz(int comId)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    const MvUniquePtr<NDataModelDataSet> parms(CSLComponentData::Instance()->GetComParmDataSet(comId));
    // A negative type or a missing parameter set gives an empty text.
    if (comType < 0 || !parms)
        return CString();
    return CVectorChangeWithBz::ReSumBz(comType, *parms);
}

// Takes the source name without its trailing digits as the base and adds one to the highest number
// found for that base.
CString CPMUI_Context::GetNewComponentName(const CString& source, const CStringArray& names)
{
    // KZ12 leaves KZ; a source made of digits alone leaves an empty base.
    int end = source.GetLength();
    while (end > 0 && std::iswdigit(source[end - 1]))
        --end;
    const CString base = source.Left(end);
    // Starting from 0 gives the first component of a base the number 1.
    int highest = 0;
    for (int number : UIFunction::StringCompositorArray(names, base))
        highest = std::max(highest, number);
    CString name;
    name.Format(L"%s%d", base.GetString(), highest + 1);
    // The numbered name may still be in the list, so a 1 is appended until it is free: KZ4 would
    // become KZ41.
    while (std::find(names.begin(), names.end(), name) != names.end())
        name += L"1";
    return name;
}

namespace {

// These values are compared with the kind column of ParmName, so they must stay in step with the
// database.
enum ParmKind {
    kTextParm = 0,
    kSizeParm = 1,
    kPriceParm = 2,
};

// Display name, kind and order of the parameter names the system database knows.
struct ParmInfo
{
    CString display;
    int kind = kTextParm;
    int order = 1000;
};

// Without a connection, or unless exactly one row matches, the parameter keeps its own name,
// counts as text and gets order 1000.
ParmInfo LookUpParm(const CString& name)
{
    ParmInfo info;
    info.display = name;
    CConnectBase* system = CConnectManager::Instance()->GetConnectCtrl(2);
    NDataModelDataSet row;
    if (system && system->Query(row, L"SELECT disparmname, kind, showorder FROM ParmName WHERE parmname = ?", {name}) &&
        row.GetRowCount() == 1) {
        info.display = row.GetAsString(L"disparmname", 1);
        info.kind = row.GetAsInteger(L"kind", 1);
        info.order = row.GetAsInteger(L"showorder", 1);
    }
    return info;
}

// The whole trimmed text must be a finite number: "12.5 " passes, but "12mm" fails because parsing
// stops at the m. The finite test refuses "inf" and "nan", which wcstod accepts. The value is
// written even on failure, so use it only after true.
bool ParseNumber(const CString& text, double& value)
{
    const CString trimmed = CString(text).Trim();
    wchar_t* end = nullptr;
    value = trimmed.IsEmpty() ? 0.0 : std::wcstod(trimmed.GetString(), &end);
    return !trimmed.IsEmpty() && end && *end == L'\0' && std::isfinite(value);
}

// The %g format drops trailing zeros, so 500.0 under the name b reads b=500; it keeps six
// significant digits.
CString SizeText(const wchar_t* name, double value)
{
    CString text;
    text.Format(L"%s=%g", name, value);
    return text;
}

CVectorDrawable Line(double x1, double y1, double x2, double y2, bool dashed = false)
{
    CVectorDrawable d;
    d.kind = dashed ? CVectorDrawable::Kind::DashedLine : CVectorDrawable::Kind::Line;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    return d;
}

// Adds four separate lines running round the rectangle from its first corner.
void Box(std::vector<CVectorDrawable>& out, double x1, double y1, double x2, double y2, bool dashed = false)
{
    out.push_back(Line(x1, y1, x2, y1, dashed));
    out.push_back(Line(x2, y1, x2, y2, dashed));
    out.push_back(Line(x2, y2, x1, y2, dashed));
    out.push_back(Line(x1, y2, x1, y1, dashed));
}

// The label is the caller's text and is not measured from the two points.
CVectorDrawable Dimension(double x1, double y1, double x2, double y2, const CString& text)
{
    CVectorDrawable d = Line(x1, y1, x2, y2);
    d.kind = CVectorDrawable::Kind::Dimension;
    d.offset = 16;
    d.text = text;
    return d;
}

CVectorDrawable Text(double x, double y, const CString& text)
{
    CVectorDrawable d;
    d.kind = CVectorDrawable::Kind::Text;
    d.x1 = x;
    d.y1 = y;
    d.offset = -12;
    d.text = text;
    return d;
}

} // namespace

// Joins the stored parameters with their display data into a new set, which the caller owns. Null
// when the component has no parameter set or a negative type.
NDataModelDataSet* CPMUI_Context::GetComponentGJSX(int comId)
{
    const MvUniquePtr<NDataModelDataSet> parms(CSLComponentData::Instance()->GetComParmDataSet(comId));
    if (!parms || CSLComponentManager::Instance()->GetComType(comId) < 0)
        return nullptr;
    struct Row
    {
        CString name;
        CString value;
        ParmInfo info;
    };
    std::vector<Row> rows;
    for (int row = 1; row <= parms->GetRowCount(); ++row) {
        const CString name = parms->GetAsString(L"parmname", row);
        rows.push_back(Row{name, parms->GetAsString(L"parmvalue", row), LookUpParm(name)});
    }
    // The stable sort keeps the stored order among equals, such as the unknown parameters that
    // share order 1000.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.info.order < b.info.order; });
    auto* attributes = new NDataModelDataSet();
    CVQMemoryManager::AddMemoryInfo(attributes, __FILE__, __LINE__);
    attributes->AddField(L"parmname", NDataModelDataSet::kFieldText);
    attributes->AddField(L"disparmname", NDataModelDataSet::kFieldText);
    attributes->AddField(L"parmvalue", NDataModelDataSet::kFieldText);
    attributes->AddField(L"Hide", NDataModelDataSet::kFieldInteger);
    attributes->AddField(L"UpdateMode", NDataModelDataSet::kFieldInteger);
    attributes->AddField(L"kind", NDataModelDataSet::kFieldInteger);
    for (const Row& row : rows) {
        const int at = attributes->InsertRow();
        attributes->SetAsString(L"parmname", at, row.name);
        attributes->SetAsString(L"disparmname", at, row.info.display);
        attributes->SetAsString(L"parmvalue", at, row.value);
        attributes->SetAsInteger(L"Hide", at, 0);
        attributes->SetAsInteger(L"UpdateMode", at, 2);
        attributes->SetAsInteger(L"kind", at, row.info.kind);
    }
    return attributes;
}

// Trims the value in place before checking it, so the caller's text can change even when it is
// refused. The message is written only on refusal.
bool CPMUI_Context::CheckGridValue(const CString& parmName, CString& value, CString& message)
{
    value.Trim();
    const ParmInfo info = LookUpParm(parmName);
    double number = 0;
    switch (info.kind) {
    case kSizeParm:
        if (!CVectorChangeWithBz::ParseSize(value, number)) {
            message.Format(L"%s应为%g到%g之间的数值", info.display.GetString(), CVectorChangeWithBz::kMinSize,
                           CVectorChangeWithBz::kMaxSize);
            return false;
        }
        return true;
    case kPriceParm:
        // Zero is allowed. An accepted price is rewritten with three decimals, so 12.5 becomes
        // 12.500.
        if (!ParseNumber(value, number) || number < 0) {
            message = info.display + L"应为不小于0的数值";
            return false;
        }
        value.Format(L"%.3f", number);
        return true;
    // Also takes any kind number in the database that has no case above.
    default:
        if (value.IsEmpty()) {
            message = info.display + L"不能为空";
            return false;
        }
        return true;
    }
}

int CPMUI_Context::GetDefaultVectorId(int comType)
{
    return static_cast<int>(CVectorChangeWithBz::KindOf(comType));
}

CString CPMUI_Context::GetVectorName(int vectorId)
{
    // The blank entry at 0 lets ids 1 to 5 index the table directly; the order must follow
    // SectionKind.
    static const wchar_t* const kNames[] = {L"", L"矩形截面", L"板墙厚度", L"基础平面", L"门窗洞口", L"圆形截面"};
    return vectorId >= 1 && vectorId <= 5 ? CString(kNames[vectorId]) : CString();
}

// Asks for a section by its display name and saves it with the component. It returns 0 when the
// dialog is cancelled, the name is not offered for the type, or the save fails. The id is assigned
// before the save, so read it only after a result of 1.
int CPMUI_Context::GetSelectVectorDlg(int comId, int& vectorId)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    std::unique_ptr<NDataModelDataSet> parms(CSLComponentData::Instance()->GetComParmDataSet(comId));
    const std::vector<CVectorChangeWithBz::SectionKind> kinds = CVectorChangeWithBz::KindsFor(comType);
    if (!parms || kinds.empty())
        return 0;
    CVQMemoryManager::RemoveMemoryInfo(parms.get());
    const CVectorChangeWithBz::SectionKind before = CVectorChangeWithBz::KindOf(comType, *parms);
    maker::MakerDialog dialog(L"CDlgSelectVector", L"选择截面");
    dialog.AddControl(1001, GetVectorName(static_cast<int>(before)));
    if (dialog.DoModal() != IDOK)
        return 0;
    // The dialog hands back text, so it is matched against the names of the kinds allowed for this
    // type.
    const CString name = CString(dialog.GetControlValue(1001)).Trim();
    const auto chosen = std::find_if(kinds.begin(), kinds.end(),
                                     [&name](auto kind) { return GetVectorName(static_cast<int>(kind)) == name; });
    if (chosen == kinds.end()) {
        UIFunction::VQMessageBox(L"没有可选的截面: " + name);
        return 0;
    }
    // The sizes the new section lacks come from the old one, in order, so a 500*600 column becomes D=500.
    const std::vector<CString> oldNames = CVectorChangeWithBz::SectionParms(before);
    const std::vector<CString> newNames = CVectorChangeWithBz::SectionParms(*chosen);
    // Changes the parameter's row, or adds one marked as text when the name is not found.
    auto set = [&parms](const CString& parmName, const CString& value) {
        int row = parms->FindString(L"parmname", parmName);
        if (row < 0) {
            row = parms->InsertRow();
            parms->SetAsString(L"parmname", row, parmName);
            parms->SetAsInteger(L"DataType", row, NDataModelDataSet::kFieldText);
        }
        parms->SetAsString(L"parmvalue", row, value);
    };
    // Sizes already present are left as they are, and the old section's rows are not removed, so
    // switching back finds its former sizes again.
    for (size_t i = 0; i < newNames.size(); ++i) {
        if (parms->FindString(L"parmname", newNames[i]) >= 0)
            continue;
        // The index stops at the last old size: going from one size of 500 to two missing ones
        // gives both 500. Without a source value, 500 is used.
        const int from = oldNames.empty() ? -1 : parms->FindString(L"parmname", oldNames[std::min(i, oldNames.size() - 1)]);
        set(newNames[i], from >= 0 ? parms->GetAsString(L"parmvalue", from) : CString(L"500"));
    }
    vectorId = static_cast<int>(*chosen);
    CString id;
    id.Format(L"%d", vectorId);
    set(L"VectorID", id);
    return CSLComponentData::Instance()->SetComParmDataSet(comId, *parms) ? 1 : 0;
}

// Draws the section from the origin in the units of its sizes. The list is cleared first, so a
// missing or refused size returns false with nothing drawn.
bool CPMUI_Context::GetGanJinVector_DrawableArr(int comId, int vectorId, double cover, const NDataModelDataSet& parms,
                                                std::vector<CVectorDrawable>& drawables)
{
    drawables.clear();
    const auto kind = static_cast<CVectorChangeWithBz::SectionKind>(vectorId);
    std::vector<double> sizes;
    // The sizes are collected in the order SectionParms lists them, and the cases below pick them
    // by position; changing that order would swap the labels.
    for (const CString& name : CVectorChangeWithBz::SectionParms(kind)) {
        const int row = parms.FindString(L"parmname", name);
        double value = 0;
        if (row < 0 || !CVectorChangeWithBz::ParseSize(parms.GetAsString(L"parmvalue", row), value))
            return false;
        sizes.push_back(value);
    }
    if (sizes.empty())
        return false;
    switch (kind) {
    case CVectorChangeWithBz::SectionKind::Rectangle: {
        const double b = sizes[0];
        const double h = sizes[1];
        // With b=500, h=600 and cover 25, the dashed box below runs from (25, 25) to (475, 575).
        Box(drawables, 0, 0, b, h);
        // The cover line, where the bars lie, when it fits inside.
        if (cover > 0 && 2 * cover < std::min(b, h))
            Box(drawables, cover, cover, b - cover, h - cover, true);
        drawables.push_back(Dimension(0, 0, b, 0, SizeText(L"b", b)));
        drawables.push_back(Dimension(b, 0, b, h, SizeText(L"h", h)));
        drawables.push_back(Text(b / 2, h / 2, SizeText(L"c", cover)));
        break;
    }
    case CVectorChangeWithBz::SectionKind::Thickness: {
        const double hd = sizes[0];
        // A wall or slab has only a thickness, so a strip four times as long is drawn, but at
        // least 600: 200 gives 800, 100 gives 600.
        const double width = std::max(hd * 4, 600.0);
        Box(drawables, 0, 0, width, hd);
        // One dashed diagonal for each full square before the end: thickness 200 and width 800
        // give three, at 200, 400 and 600. The step is the thickness, so it must be above 0.
        for (double x = hd; x < width; x += hd)
            drawables.push_back(Line(x - hd, 0, x, hd, true));
        drawables.push_back(Dimension(width, 0, width, hd, SizeText(L"hd", hd)));
        break;
    }
    case CVectorChangeWithBz::SectionKind::Block: {
        Box(drawables, 0, 0, sizes[0], sizes[1]);
        drawables.push_back(Dimension(0, 0, sizes[0], 0, SizeText(L"cd", sizes[0])));
        drawables.push_back(Dimension(sizes[0], 0, sizes[0], sizes[1], SizeText(L"kd", sizes[1])));
        // The third size has no edge in this plan view, so it is written in the middle.
        drawables.push_back(Text(sizes[0] / 2, sizes[1] / 2, SizeText(L"gd", sizes[2])));
        break;
    }
    case CVectorChangeWithBz::SectionKind::Round: {
        const double d = sizes[0];
        const double r = d / 2;
        constexpr int kSegments = 48;
        // The outline and the cover line as polygons close enough to circles at the view's sizes.
        for (const double radius : {r, cover > 0 && cover < r ? r - cover : 0.0}) {
            // Radius 0 stands for no cover line and draws nothing. For d=500 and cover 25 the
            // radii are 250 and 225, which makes 96 lines.
            for (int i = 0; radius > 0 && i < kSegments; ++i) {
                const double a = 2 * M_PI * i / kSegments;
                const double b = 2 * M_PI * (i + 1) / kSegments;
                // Both circles are centred on (r, r), so the outline touches the axes; only the
                // smaller one is dashed.
                drawables.push_back(Line(r + radius * std::cos(a), r + radius * std::sin(a), r + radius * std::cos(b),
                                         r + radius * std::sin(b), radius < r));
            }
        }
        drawables.push_back(Dimension(0, 0, d, 0, SizeText(L"d", d)));
        drawables.push_back(Text(r, r, SizeText(L"c", cover)));
        break;
    }
    case CVectorChangeWithBz::SectionKind::Opening: {
        Box(drawables, 0, 0, sizes[0], sizes[1]);
        // The two dashed diagonals set an opening apart from a solid rectangle.
        drawables.push_back(Line(0, 0, sizes[0], sizes[1], true));
        drawables.push_back(Line(0, sizes[1], sizes[0], 0, true));
        drawables.push_back(Dimension(0, 0, sizes[0], 0, SizeText(L"kd", sizes[0])));
        drawables.push_back(Dimension(sizes[0], 0, sizes[0], sizes[1], SizeText(L"gd", sizes[1])));
        break;
    }
    case CVectorChangeWithBz::SectionKind::None:
        return false;
    }
    // The drawables are already filled here; a component id of 0 or less still answers false.
    return comId > 0;
}
