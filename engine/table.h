// Typed table rows with nullable fields and a field list per table, so that grids, files
// and the JSON output reach a field by its name (matched without regard to case).
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/verdict_text.h"

namespace tervana {

enum class FieldKind { Integer, Double, Text };

// The value of one field: empty, whole number, double or text.
using FieldValue = std::variant<std::monostate, int, double, std::string>;

template <class Row>
struct FieldDef {
    using Member = std::variant<std::optional<int> Row::*, std::optional<double> Row::*,
                                std::optional<std::string> Row::*, VerdictText Row::*>;
    const char* name;
    FieldKind kind;
    int decimals;  // decimals shown by the views; -1 when not a shown number
    Member member;
};

inline bool SameFieldName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Row types provide: static const std::vector<FieldDef<Row>>& Fields();
template <class Row>
const FieldDef<Row>* FindField(std::string_view name) {
    for (const auto& f : Row::Fields())
        if (SameFieldName(f.name, name))
            return &f;
    return nullptr;
}

template <class Row>
FieldValue GetField(const Row& row, const FieldDef<Row>& field) {
    return std::visit(
        [&](auto member) -> FieldValue {
            const auto& v = row.*member;
            if (!v)
                return std::monostate{};
            return *v;
        },
        field.member);
}

template <class Row>
FieldValue GetField(const Row& row, std::string_view name) {
    const FieldDef<Row>* f = FindField<Row>(name);
    return f ? GetField(row, *f) : FieldValue{};
}

// Numeric reading of a field as the tables do it: empty reads as 0.
template <class Row>
double FieldAsDouble(const Row& row, std::string_view name) {
    FieldValue v = GetField(row, name);
    if (auto* d = std::get_if<double>(&v))
        return *d;
    if (auto* i = std::get_if<int>(&v))
        return *i;
    return 0.0;
}

}  // namespace tervana
