// The sections of the calculation sheet, shared by its source files.
#pragma once

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "engine/ec7_verification.h"
#include "reports/override_marks.h"
#include "reports/sheet/calculation_sheet.h"

namespace tervana::sheet {

// What every section reads: the project, the run, its trace and the length of the sheet.
struct SheetInput {
    const Project& project;
    const CalculationResult& result;
    const CalculationTrace& trace;
    const OutputRow& out;
    const LengthTrace& length;
    std::size_t calcIndex;  // the Calc row of the base
    // The Calc row where the shaft ends: the base, or 2·D' above an expanded base; nullopt
    // when that zone reaches the head and the pile has no shaft resistance.
    std::optional<std::size_t> shaftIndex;
    char separator;
    // The soil values the user typed in place of the tables' ones.
    std::vector<OverriddenValue> overrides = {};
    const CalcRow& base() const { return result.calc[calcIndex]; }
    // " (wartość użytkownika; normowa …)" after the value of grid column `column` of layer
    // `layer` when the user overrode it, else nothing.
    std::string OwnMark(std::size_t layer, int column) const {
        for (const OverriddenValue& v : overrides)
            if (v.layer == layer && v.column == column)
                return OverrideMark(v, '.');
        return {};
    }
    const LevelTrace* traceOf(const CalcRow& r) const { return trace.LevelAt(r.Z.value_or(0)); }
};

class SheetWriter {
public:
    // Headings are numbered in order, so a section left out leaves no gap.
    void Heading(const std::string& text) {
        lines_.push_back({SheetLine::Kind::Heading, std::to_string(++heading_) + ". " + text, {}});
    }
    // A layer, a slice of the shaft or the base: the lines below it belong to it.
    void Subheading(const std::string& text) {
        lines_.push_back({SheetLine::Kind::Subheading, text, {}});
    }
    void Text(const std::string& text, const std::string& ref = {}) {
        lines_.push_back({SheetLine::Kind::Text, text, ref});
    }
    // A calculation line, or a comparison "a ≤ b" of two numbers.
    void Formula(const std::string& text, const std::string& ref = {}) {
        lines_.push_back({SheetLine::Kind::Formula, text, ref});
    }
    void Title(const std::string& text) { lines_.push_back({SheetLine::Kind::Title, text, {}}); }
    void Add(SheetLine::Kind kind, const std::string& text) { lines_.push_back({kind, text, {}}); }
    // A line whose text is not the sheet's numbers (a file name, the program's version, the
    // user's title): the decimal separator is not put into it.
    void Verbatim(SheetLine::Kind kind, const std::string& text) {
        verbatim_.push_back(lines_.size());
        Add(kind, text);
    }
    std::vector<SheetLine>& lines() { return lines_; }
    bool IsVerbatim(std::size_t line) const {
        return std::find(verbatim_.begin(), verbatim_.end(), line) != verbatim_.end();
    }

private:
    std::vector<SheetLine> lines_;
    std::vector<std::size_t> verbatim_;
    int heading_ = 0;
};

// Standard, clause: the margin column. Each quantity cites the clause or table the program's
// design names for it, and nothing where it names none.
inline std::string Ref(const std::string& clause) {
    return "PN-83/B-02482, " + clause;
}
inline const std::string kInterpolationRef = Ref("p. 2.2.4");
inline const std::string kBaseRef = Ref("p. 2.2.1.a");
inline const std::string kTensionRef = Ref("p. 2.2.1.b");
inline const std::string kNegativeRef = Ref("p. 2.2.6");
inline const std::string kGroupRef = Ref("p. 3.1, 3.2");
// The stress zone's radius: the compressed pile's and the pulled pile's clauses, as the
// spreadsheet's legend names them, so the sheet and the legend cite the zone alike.
inline const std::string kZoneRef = Ref("p. 3.4.2");
inline const std::string kTensionZoneRef = Ref("p. 3.4.3");
inline const std::string kZonesRef = Ref("p. 3.4.2, 3.4.3");
inline const std::string kMnRef = "komentarz do PN-83/B-02482, wzór 8";

// The soil of a file code ("Piasek średni"), "grunt" for none.
std::string SoilOfCode(int fileCode);
std::string SoilOf(const CalcRow& r);
// "m ppt" depths, thicknesses and lengths: two decimals at least, the exact digits beyond.
std::string Depth(const OptD& v);
// "Z 7.40 m ppt" of a Calc row.
std::string LevelName(const CalcRow& r);
// A comparison of two numbers as a true statement: "a ≤ b" when a ≤ b holds, else "a > b"
// (likewise for ≥ and <); `holds` tells which was written.
std::string Compare(const Decimal& a, const char* op, const Decimal& b, const std::string& unit,
                    int decimals, bool* holds = nullptr);

void WriteIdentity(const SheetInput& in, const SheetIdentity& id, SheetWriter& w);
void WriteData(const SheetInput& in, SheetWriter& w);
void WriteGeometry(const SheetInput& in, SheetWriter& w);
void WriteSoilParameters(const SheetInput& in, SheetWriter& w);
void WriteInterpolationLevel(const SheetInput& in, SheetWriter& w);
void WriteBase(const SheetInput& in, SheetWriter& w);
void WriteShaft(const SheetInput& in, SheetWriter& w);
void WriteNegativeFriction(const SheetInput& in, SheetWriter& w);
void WriteGroup(const SheetInput& in, SheetWriter& w);
void WriteSubstituteFoundation(const SheetInput& in, SheetWriter& w);
void WriteCapacities(const SheetInput& in, SheetWriter& w);
void WriteConditions(const SheetInput& in, SheetWriter& w);
void WriteVerdict(const SheetInput& in, SheetWriter& w);
void WriteEc7(const SheetInput& in, const Ec7Verification& v, SheetWriter& w);
// The sheet's input over the characteristic run of a length of the verification, at the same
// length as `project`; nullopt when the length holds no run.
std::optional<SheetInput> CharacteristicInput(const SheetInput& project,
                                              const Ec7CalculatedLength& p);
// Np, Ns, Nsw and Tn of that run derived from its layers (for a single pile as Rb,cal,
// Rs,cal, Rs,t,cal and Tn,k).
void WriteCharacteristicDerivation(const SheetInput& project, const SheetInput& characteristic,
                                   SheetWriter& w);

// The critical depth hc of the soil of row `soil` with the span the run took.
void CriticalDepth(const SheetInput& in, const CalcRow& soil, const Decimal& span, SheetWriter& w,
                   const std::string& symbol);
// A group's mn of negative friction at the base: rn from Tn and σ, then min(…; 1).
void NegativeFrictionFactor(const SheetInput& in, SheetWriter& w);

// The Calc rows of the shaft from the head down to `last` (the rows below the head).
std::vector<std::size_t> ShaftRows(const SheetInput& in, std::size_t last);
// "Odcinek 1.50–2.40 m ppt (Piasek drobny): h 0.90 m, zm 1.950 m", the slice above Calc
// row i.
std::string SliceTitle(const SheetInput& in, std::size_t i);
// "1.50–2.40 m ppt", the depths of that slice.
std::string SliceDepths(const SheetInput& in, std::size_t i);
// zm = Z − h/2 of a slice.
Decimal MidDepth(const CalcRow& r);

// "Tn,i = Ss·trn·U·h = …" of one slice of the negative friction.
void DragSliceLine(const SheetInput& in, const CalcRow& r, const LevelTrace& t, SheetWriter& w);
// A unit resistance interpolated from RzHz, limited to 0 … its maximum (value `vmaxText`) as
// the run limited it: "symbols = numbers", or min(…) and max(…) around them.
std::string Interpolated(const std::string& symbols, const std::string& numbers, const Decimal& v,
                         const Decimal& vmax, const std::string& vmaxText);

}  // namespace tervana::sheet
