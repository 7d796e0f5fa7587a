#pragma once
// CVectorChangeWithBz: the section of a component and its mark (bz). The section kind follows the
// component's class: a rectangle b*h (columns, beams), a thickness hd (slabs "h=120", walls "200"), a
// block cd*kd*gd (foundations) or an opening kd*gd (doors and windows); a column may instead name the
// round section d ("D=500") in its parameter "VectorID". The mark is made from the section parameters,
// and a typed mark sets them.

#include "base/String.h"

#include <vector>

class NDataModelDataSet;

class CVectorChangeWithBz
{
public:
    enum class SectionKind {
        None,
        Rectangle,
        Thickness,
        Block,
        Opening,
        Round,
    };
    // Codes of ChangeVector.
    static constexpr int kChanged = 0;
    static constexpr int kNotRectangle = 2;
    static constexpr int kBadRectangle = 3;
    static constexpr int kBadThickness = 4;
    static constexpr int kNoComponent = 5;
    // Section sizes are whole or decimal millimetres within this range.
    static constexpr double kMinSize = 1.0;
    static constexpr double kMaxSize = 100000.0;

    // The section of a class's drawing; the vector id of a kind's drawing is the kind's number.
    static SectionKind KindOf(int comType);
    // The section a component's parameters name: its "VectorID" when the type may draw with it, else the
    // class's own.
    static SectionKind KindOf(int comType, const NDataModelDataSet& parms);
    // The sections a type may draw with, its class's own first; empty for a type without a section.
    static std::vector<SectionKind> KindsFor(int comType);
    // The parameter names of a kind's section, in mark order.
    static std::vector<CString> SectionParms(SectionKind kind);
    // The mark the parameters give ("300*600", "h=120", "D=500"); empty when a size is missing.
    static CString ReSumBz(int comType, const NDataModelDataSet& parms);
    // A size as typed: a number within the range; false otherwise.
    static bool ParseSize(const CString& text, double& value);

    // Sets the component's section parameters from a typed mark: kChanged, or the code of what is wrong
    // (nothing changes then).
    static int ChangeVector(int comId, const CString& text);
    // What ChangeVector would answer, with nothing changed.
    static int CheckMark(int comId, const CString& text);
    // Whether the mark can stand for the component.
    static bool CheckGjms(int comId, const CString& text) { return CheckMark(comId, text) == kChanged; }

private:
    static int ParseMark(SectionKind kind, const CString& text, std::vector<CString>& sizes);
    static SectionKind KindOfComponent(int comId, int comType);
};
