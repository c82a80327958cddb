// The sections of the calculation sheet, shared by its two source files.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
    const CalcRow& base() const { return result.calc[calcIndex]; }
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
    void Formula(const std::string& text, const std::string& ref = {}) {
        lines_.push_back({SheetLine::Kind::Formula, text, ref});
    }
    void Title(const std::string& text) { lines_.push_back({SheetLine::Kind::Title, text, {}}); }
    std::vector<SheetLine>& lines() { return lines_; }

private:
    std::vector<SheetLine> lines_;
    int heading_ = 0;
};

// Standard, clause: the margin column.
inline std::string Ref(const std::string& clause) {
    return "PN-83/B-02482, " + clause;
}

void WriteData(const SheetInput& in, SheetWriter& w);
void WriteGeometry(const SheetInput& in, SheetWriter& w);
void WriteSoilParameters(const SheetInput& in, SheetWriter& w);
void WriteInterpolationLevel(const SheetInput& in, SheetWriter& w);
void WriteBase(const SheetInput& in, SheetWriter& w);
void WriteShaft(const SheetInput& in, SheetWriter& w);
void WriteNegativeFriction(const SheetInput& in, SheetWriter& w);
void WriteGroup(const SheetInput& in, SheetWriter& w);
void WriteCapacities(const SheetInput& in, SheetWriter& w);
void WriteConditions(const SheetInput& in, SheetWriter& w);

// The Calc rows of the shaft from the head down to the base (the rows below the head).
std::vector<std::size_t> ShaftRows(const SheetInput& in, std::size_t last);

}  // namespace tervana::sheet
