/*
 * Describes the columns of four row types as static lists: a name, a kind, a number, and a pointer
 * to the member. Any code that walks a type's Fields() sees only the members listed here, in this
 * order. Each name is spelled exactly as the member it points to. In every list the number is 2
 * for each Double and -1 for each Integer or Text field. Each list is built once, on the first
 * call, and returned by reference, so all callers share one instance that lives until the program
 * ends.
 */
#include "engine/calc_tables.h"

namespace tervana {

// These fields describe the input level. Tn is an Integer here, while CalcRow lists its Tn as a
// Double, so the same name carries a different kind in the two tables.
const std::vector<FieldDef<BasicRow>>& BasicRow::Fields() {
    using R = BasicRow;
    // A function-local static is initialised only once, even when the first calls come from
    // several threads at once.
    static const std::vector<FieldDef<R>> fields = {
        {"Z", FieldKind::Double, 2, &R::Z},
        {"H", FieldKind::Double, 2, &R::H},
        {"Kod", FieldKind::Integer, -1, &R::Kod},
        {"Nr", FieldKind::Integer, -1, &R::Nr},
        {"IDIL", FieldKind::Double, 2, &R::IDIL},
        {"Gamma", FieldKind::Double, 2, &R::Gamma},
        {"Gm", FieldKind::Double, 2, &R::Gm},
        {"Nosny", FieldKind::Integer, -1, &R::Nosny},
        {"Tn", FieldKind::Integer, -1, &R::Tn},
        {"Tneguser", FieldKind::Double, 2, &R::Tneguser},
        {"Tuser", FieldKind::Double, 2, &R::Tuser},
        {"Quser", FieldKind::Double, 2, &R::Quser},
        {"SpUser", FieldKind::Double, 2, &R::SpUser},
        {"SsUser", FieldKind::Double, 2, &R::SsUser},
        {"SwUser", FieldKind::Double, 2, &R::SwUser},
        {"StropNie", FieldKind::Double, 2, &R::StropNie},
        {"SpagNie", FieldKind::Double, 2, &R::SpagNie},
        {"Hz", FieldKind::Double, 2, &R::Hz},
        {"RzHz", FieldKind::Double, 2, &R::RzHz},
    };
    return fields;
}

// The working table of the calculation. It repeats BasicRow's soil columns, Z through Nosny, and
// then adds the base, shaft, negative-friction and condition values.
const std::vector<FieldDef<CalcRow>>& CalcRow::Fields() {
    using R = CalcRow;
    static const std::vector<FieldDef<R>> fields = {
        {"Z", FieldKind::Double, 2, &R::Z},
        {"H", FieldKind::Double, 2, &R::H},
        {"Kod", FieldKind::Integer, -1, &R::Kod},
        {"Nr", FieldKind::Integer, -1, &R::Nr},
        {"IDIL", FieldKind::Double, 2, &R::IDIL},
        {"Gamma", FieldKind::Double, 2, &R::Gamma},
        {"Gm", FieldKind::Double, 2, &R::Gm},
        {"Sigma", FieldKind::Double, 2, &R::Sigma},
        {"Nosny", FieldKind::Integer, -1, &R::Nosny},
        {"StropNie", FieldKind::Double, 2, &R::StropNie},
        {"SpagNie", FieldKind::Double, 2, &R::SpagNie},
        {"H_Nie", FieldKind::Double, 2, &R::H_Nie},
        {"Hz", FieldKind::Double, 2, &R::Hz},
        {"RzHz", FieldKind::Double, 2, &R::RzHz},
        {"Qmax", FieldKind::Double, 2, &R::Qmax},
        {"Tmax", FieldKind::Double, 2, &R::Tmax},
        {"Tnegmax", FieldKind::Double, 2, &R::Tnegmax},
        {"Qrmax", FieldKind::Double, 2, &R::Qrmax},
        {"Qr", FieldKind::Double, 2, &R::Qr},
        {"Sp", FieldKind::Double, 2, &R::Sp},
        {"Np", FieldKind::Double, 2, &R::Np},
        {"P", FieldKind::Integer, -1, &R::P},
        {"Qrmax2", FieldKind::Double, 2, &R::Qrmax2},
        {"Qr2", FieldKind::Double, 2, &R::Qr2},
        {"Sp2", FieldKind::Double, 2, &R::Sp2},
        {"Np2", FieldKind::Double, 2, &R::Np2},
        {"Trmax", FieldKind::Double, 2, &R::Trmax},
        {"Tr", FieldKind::Double, 2, &R::Tr},
        {"Ss", FieldKind::Double, 2, &R::Ss},
        {"Ns", FieldKind::Double, 2, &R::Ns},
        {"Nssum", FieldKind::Double, 2, &R::Nssum},
        {"Trwmax", FieldKind::Double, 2, &R::Trwmax},
        {"Trw", FieldKind::Double, 2, &R::Trw},
        {"Sw", FieldKind::Double, 2, &R::Sw},
        {"Nw", FieldKind::Double, 2, &R::Nw},
        {"Nwsum", FieldKind::Double, 2, &R::Nwsum},
        {"Trnegmax", FieldKind::Double, 2, &R::Trnegmax},
        {"Trneg", FieldKind::Double, 2, &R::Trneg},
        {"Tn", FieldKind::Double, 2, &R::Tn},
        {"Tnsum", FieldKind::Double, 2, &R::Tnsum},
        {"Mn", FieldKind::Double, 2, &R::Mn},
        {"Ri", FieldKind::Double, 2, &R::Ri},
        {"SumR", FieldKind::Double, 2, &R::SumR},
        {"R_r", FieldKind::Double, 2, &R::R_r},
        {"M1", FieldKind::Double, 2, &R::M1},
        {"Riw", FieldKind::Double, 2, &R::Riw},
        {"SumRw", FieldKind::Double, 2, &R::SumRw},
        {"R_rw", FieldKind::Double, 2, &R::R_rw},
        {"M1w", FieldKind::Double, 2, &R::M1w},
        {"M2", FieldKind::Double, 2, &R::M2},
        {"NiespoZag", FieldKind::Double, 2, &R::NiespoZag},
        {"SpoZwa", FieldKind::Double, 2, &R::SpoZwa},
        {"ZNosny", FieldKind::Double, 2, &R::ZNosny},
        {"MinZagl", FieldKind::Double, 2, &R::MinZagl},
        {"ZNosnyWsp", FieldKind::Double, 2, &R::ZNosnyWsp},
        {"Wspolnie", FieldKind::Integer, -1, &R::Wspolnie},
        {"Warunek", FieldKind::Integer, -1, &R::Warunek},
        {"PNosny", FieldKind::Double, 2, &R::PNosny},
        {"Warunek2", FieldKind::Integer, -1, &R::Warunek2},
        {"QrFz", FieldKind::Double, 2, &R::QrFz},
        {"NpFz", FieldKind::Double, 2, &R::NpFz},
        {"Qr2Fz", FieldKind::Double, 2, &R::Qr2Fz},
        {"Np2Fz", FieldKind::Double, 2, &R::Np2Fz},
        {"NsFz", FieldKind::Double, 2, &R::NsFz},
        {"NssumFz", FieldKind::Double, 2, &R::NssumFz},
        {"NwFz", FieldKind::Double, 2, &R::NwFz},
        {"NwsumFz", FieldKind::Double, 2, &R::NwsumFz},
        {"TnFz", FieldKind::Double, 2, &R::TnFz},
        {"TnsumFz", FieldKind::Double, 2, &R::TnsumFz},
    };
    return fields;
}

// The result rows mix numbers, condition flags (Warunek…, Integer) and their notes (Uwaga…, Text).
// These are the only Text fields in this file.
const std::vector<FieldDef<OutputRow>>& OutputRow::Fields() {
    using R = OutputRow;
    // Each WarunekN field is listed next to its UwagaN note, in the same order: 1 and 2 come
    // before NpFz, and 3 to 5 come after NwFz.
    static const std::vector<FieldDef<R>> fields = {
        {"Z", FieldKind::Double, 2, &R::Z},
        {"L", FieldKind::Double, 2, &R::L},
        {"Lc", FieldKind::Double, 2, &R::Lc},
        {"Np", FieldKind::Double, 2, &R::Np},
        {"Ns", FieldKind::Double, 2, &R::Ns},
        {"Tn", FieldKind::Double, 2, &R::Tn},
        {"Nt", FieldKind::Double, 2, &R::Nt},
        {"Nw", FieldKind::Double, 2, &R::Nw},
        {"Ntgr", FieldKind::Double, 2, &R::Ntgr},
        {"Nwgr", FieldKind::Double, 2, &R::Nwgr},
        {"Warunek", FieldKind::Integer, -1, &R::Warunek},
        {"Warunek2", FieldKind::Integer, -1, &R::Warunek2},
        {"Uwaga", FieldKind::Text, -1, &R::Uwaga},
        {"Uwaga2", FieldKind::Text, -1, &R::Uwaga2},
        {"NpFz", FieldKind::Double, 2, &R::NpFz},
        {"NNtgr", FieldKind::Double, 2, &R::NNtgr},
        {"NNwgr", FieldKind::Double, 2, &R::NNwgr},
        {"NtFz", FieldKind::Double, 2, &R::NtFz},
        {"NwFz", FieldKind::Double, 2, &R::NwFz},
        {"Warunek3", FieldKind::Integer, -1, &R::Warunek3},
        {"Warunek4", FieldKind::Integer, -1, &R::Warunek4},
        {"Warunek5", FieldKind::Integer, -1, &R::Warunek5},
        {"Uwaga3", FieldKind::Text, -1, &R::Uwaga3},
        {"Uwaga4", FieldKind::Text, -1, &R::Uwaga4},
        {"Uwaga5", FieldKind::Text, -1, &R::Uwaga5},
        {"NierozpoznaneDo", FieldKind::Double, 2, &R::NierozpoznaneDo},
    };
    return fields;
}

// The plotted values per depth. P and the second values Np2, Ns2 and Nt2 let a boundary row carry
// a value for the layer below as well as its own.
const std::vector<FieldDef<GraphRow>>& GraphRow::Fields() {
    using R = GraphRow;
    static const std::vector<FieldDef<R>> fields = {
        {"Z", FieldKind::Double, 2, &R::Z},     {"Np", FieldKind::Double, 2, &R::Np},
        {"Ns", FieldKind::Double, 2, &R::Ns},   {"Tn", FieldKind::Double, 2, &R::Tn},
        {"Nt", FieldKind::Double, 2, &R::Nt},   {"P", FieldKind::Integer, -1, &R::P},
        {"Np2", FieldKind::Double, 2, &R::Np2}, {"Ns2", FieldKind::Double, 2, &R::Ns2},
        {"Nt2", FieldKind::Double, 2, &R::Nt2}, {"Nw", FieldKind::Double, 2, &R::Nw},
    };
    // The reference stays valid for the whole run, so callers may keep it.
    return fields;
}

}  // namespace tervana
