#include "engine/length_choice.h"

#include "engine/length_verdict.h"
#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "engine/output_table.h"
#include "engine/verdict_codes.h"

namespace tervana {

namespace {

bool PassesGroupCheck(const CalculationResult& result, const OutputRow& row) {
    return !result.context.group || GroupCapacitiesPass(row.Warunek3);
}

// "Nt ≥ 800.00 kN i Nw ≥ 150.00 kN" (or with `relation` " = "), with the group's symbols for
// a group.
std::string RequirementText(const CapacityRequirement& req, bool group, char separator,
                            const char* relation = " ≥ ") {
    std::string text;
    const auto add = [&](const char* symbol, const std::optional<double>& value) {
        if (!value)
            return;
        if (!text.empty())
            text += " i ";
        text += std::string(symbol) + (group ? "gr" : "") + relation +
                FormatNumber(2, *value, separator) + " kN";
    };
    add("Nt", req.nt);
    add("Nw", req.nw);
    return text;
}

// The verdict line of an incorrect or not recommended length followed by the texts of the
// conditions it fails.
std::string FailedVerdict(const OutputRow& row, char separator) {
    std::string text = MakeLengthVerdict(row, separator).text + ":";
    if (EmbedmentFails(row.Warunek) && row.Uwaga)
        text += " " + *row.Uwaga;
    if (!BaseSoilCorrect(row.Warunek2.value_or(0)) && row.Uwaga2)
        text += " " + *row.Uwaga2;
    if (const auto note = UnexploredSoilNote(row, separator))
        text += " " + *note;
    return text;
}

}  // namespace

CapacityRequirement RequirementOf(const Project& project, char separator) {
    const LengthSelection s = LengthSelectionOf(project, separator);
    if (s.scope != ResultsScope::RequiredCapacity)
        return {};
    return {s.requiredNt, s.requiredNw};
}

std::optional<std::string> NoListedLengthMessage(const Project& project,
                                                 const CalculationResult& result, char separator) {
    for (const OutputRow& row : result.output)
        if (row.visible)
            return std::nullopt;
    const CapacityRequirement required = RequirementOf(project, separator);
    if (!required.nt && !required.nw)
        return kNoListedLength;
    return "Żadna długość pala w zdefiniowanym podłożu gruntowym nie osiąga wymaganej nośności " +
           RequirementText(required, result.context.group, separator, " = ") + ".";
}

LengthChoice ShortestCorrectLength(const CalculationResult& result,
                                   const CapacityRequirement& requirement, char separator) {
    LengthChoice choice;
    const OutputRow* lastCorrect = nullptr;   // correct, but short of the capacity
    const OutputRow* lastReaching = nullptr;  // correct and strong enough, but not as a group
    const bool required = requirement.nt || requirement.nw;
    for (const OutputRow& row : result.output) {
        // NOTE: a required capacity lists only the shortest length that reaches it, whatever
        // its grade; the correct length a designer builds may be longer than any listed.
        if (!row.visible && !(required && IsWholeMetreLength(result.context, row)))
            continue;
        if (row.visible)
            choice.last = row;
        if (choice.row || GradeOf(row) != LengthGrade::Correct)
            continue;
        lastCorrect = &row;
        if (!ReachesCapacity(row, requirement.nt, requirement.nw))
            continue;
        lastReaching = &row;
        if (PassesGroupCheck(result, row))
            choice.row = row;
    }
    if (choice.row) {
        choice.verdict = MakeLengthVerdict(*choice.row, separator).text;
    } else if (!choice.last) {
        choice.verdict = kNoListedLength;
    } else if (!result.analysis) {
        choice.verdict =
            "Nie wykonano analizy warunków normowych, więc żadnej długości pala nie oceniono.";
    } else if (lastReaching || lastCorrect) {
        choice.verdict =
            lastReaching ? lastReaching->Uwaga3.value_or("")
                         : "Żadna poprawna długość pala nie osiąga wymaganej nośności " +
                               RequirementText(requirement, result.context.group, separator) + ".";
        // The longer lengths that might have reached it are graded not recommended for the
        // soil nobody investigated below them: that is why the table ends with none.
        if (const auto note = UnexploredSoilNote(*choice.last, separator))
            choice.verdict += " " + *note;
    } else {
        choice.verdict = FailedVerdict(*choice.last, separator);
    }
    return choice;
}

std::optional<RequiredCapacityAnswer> AnswerForRequiredCapacity(
    const CalculationResult& result, const CapacityRequirement& requirement, char separator) {
    if (!result.analysis || (!requirement.nt && !requirement.nw))
        return std::nullopt;
    const bool group = result.context.group;
    RequiredCapacityAnswer answer;
    for (const OutputRow& row : result.output) {
        if (!IsWholeMetreLength(result.context, row) || GradeOf(row) != LengthGrade::Correct ||
            !ReachesCapacity(row, requirement.nt, requirement.nw) ||
            !PassesGroupCheck(result, row))
            continue;
        answer.row = row;
        break;
    }
    const std::string required = RequirementText(requirement, group, separator);
    if (!answer.row) {
        answer.text = "Żadna poprawna długość pala w zdefiniowanym podłożu gruntowym nie osiąga "
                      "wymaganej nośności " +
                      required + ".";
        return answer;
    }
    const OutputRow& r = *answer.row;
    std::string reached;
    const auto add = [&](const char* symbol, bool asked, const std::optional<double>& value) {
        if (!asked)
            return;
        reached += (reached.empty() ? "" : ", ") + std::string(symbol) + (group ? "gr" : "") +
                   " = " + FormatNumber(2, value.value_or(0), separator) + " kN";
    };
    // The values the requirement was compared with (a single pile's Ntgr is its Nt).
    add("Nt", requirement.nt.has_value(), r.Ntgr);
    add("Nw", requirement.nw.has_value(), r.Nwgr);
    answer.text = "Najkrótsza poprawna długość pala o wymaganej nośności " + required +
                  ": Lc = " + FormatNumber(2, r.Lc.value_or(0), separator) + " m (" + reached +
                  ").";
    return answer;
}

}  // namespace tervana
