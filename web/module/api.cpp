// The C interface the page calls (web/src/module.ts wraps it): texts in and out as UTF-8,
// JSON for everything structured, and the bytes of a written file through tv_bytes. Every
// function catches what the libraries throw, so no input can stop the module.
#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/calculation.h"
#include "engine/numbers.h"
#include "files/file_error.h"
#include "files/firm_drawings.h"
#include "ui/rules/grid_keys.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"
#include "web/module/typed_text.h"

#define TERVANA_API extern "C" EMSCRIPTEN_KEEPALIVE

namespace {

using tervana::web::JsonWriter;
using tervana::web::Session;

std::unique_ptr<Session> session = std::make_unique<Session>(',');
std::string answer;    // the text a function returns, valid until the next call
std::string baseline;  // the bytes of the file the last draft compares with

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

std::string Failure(const char* what) {
    JsonWriter j;
    j.BeginObject().Bool("ok", false).String("message", what).EndObject();
    return j.Text();
}

// Runs `f`, turning anything it throws into {"ok":false,"message":…}.
template <class F>
const char* Guarded(F f) {
    try {
        return Answer(f());
    } catch (const std::exception& e) {
        return Answer(Failure(e.what()));
    }
}

}  // namespace

// A new session whose texts use `separator` ("," or ".") as the decimal separator.
TERVANA_API void tv_init(int separator) {
    session = std::make_unique<Session>(separator == '.' ? '.' : ',');
}

// ---- the document

// A new project; `analysis` < 0: the normative analysis as the settings say (ANALYSIS).
TERVANA_API void tv_new(int analysis) {
    session->NewProject(analysis < 0 ? session->AnalysisDefault() : analysis != 0);
}

TERVANA_API const char* tv_open(const char* bytes, int length, const char* name, int startup,
                                int analysis) {
    return Guarded([&] {
        return session->Open(std::string_view(bytes, static_cast<std::size_t>(length)), name,
                             startup != 0, analysis != 0);
    });
}

TERVANA_API const char* tv_save() {
    return Guarded([] {
        std::string warning;
        session->bytesOut = session->Save(warning);
        JsonWriter j;
        j.BeginObject().Bool("ok", true).String("warning", warning).EndObject();
        return j.Text();
    });
}

// The bytes "Zapisz" writes, in tv_bytes, with the project still compared with its file.
TERVANA_API const char* tv_save_bytes() {
    return Guarded([] {
        std::string warning;
        session->bytesOut = session->SaveBytes(warning);
        JsonWriter j;
        j.BeginObject().Bool("ok", true).String("warning", warning).EndObject();
        return j.Text();
    });
}

// The browser wrote `bytes` into the file `name`.
TERVANA_API void tv_saved(const char* bytes, int length, const char* name) {
    session->Saved(name, std::string_view(bytes, static_cast<std::size_t>(length)));
}

TERVANA_API const char* tv_bytes() {
    return session->bytesOut.data();
}

TERVANA_API int tv_bytes_length() {
    return static_cast<int>(session->bytesOut.size());
}

TERVANA_API const char* tv_document() {
    return Guarded([] { return session->DocumentJson(); });
}

TERVANA_API int tv_modified() {
    try {
        return session->Modified() ? 1 : 0;
    } catch (const std::exception&) {
        return 1;  // what cannot be compared counts as changed
    }
}

// The draft's bytes go to tv_bytes, the bytes of the file it compares with to tv_baseline.
TERVANA_API const char* tv_draft() {
    return Guarded([] { return session->Draft(session->bytesOut, baseline); });
}

TERVANA_API const char* tv_baseline() {
    return baseline.data();
}

TERVANA_API int tv_baseline_length() {
    return static_cast<int>(baseline.size());
}

TERVANA_API const char* tv_restore(const char* draft, int draftLength, const char* base,
                                   int baseLength, const char* name, int imported) {
    return Guarded([&] {
        return session->Restore(std::string_view(draft, static_cast<std::size_t>(draftLength)),
                                std::string_view(base, static_cast<std::size_t>(baseLength)), name,
                                imported != 0);
    });
}

TERVANA_API const char* tv_project() {
    return Guarded([] { return session->ProjectJson(); });
}

// ---- typing

TERVANA_API int tv_field_key(const char* field, int key, const char* beside) {
    return static_cast<int>(session->FieldKey(field, static_cast<char32_t>(key), beside));
}

TERVANA_API void tv_set_field(const char* field, const char* text) {
    session->SetFieldText(field, text);
}

TERVANA_API const char* tv_field_refusal(const char* field) {
    return Guarded([&] { return session->FieldRefusal(field); });
}

// `caption` names the field in a refusal when it is not the field's own (the expanded base,
// which takes the keys of the pile's diameter); "" for the field's own.
TERVANA_API const char* tv_paste_field(const char* field, const char* pasted, const char* before,
                                       const char* after, const char* caption) {
    return Guarded([&] { return session->PasteIntoField(field, pasted, before, after, caption); });
}

TERVANA_API int tv_layer_key(int column, int key) {
    return static_cast<int>(session->LayerKey(column, static_cast<char32_t>(key)));
}

// Left or right arrow in the soil-layer grid from (row, column): the cell it moves to, as
// row · 10 + column.
TERVANA_API int tv_layer_arrow(int row, int column, int left, int rowCount) {
    const tervana::GridCell to = tervana::LayerGridArrow({row, column}, left != 0, rowCount);
    return to.row * 10 + to.column;
}

TERVANA_API const char* tv_paste_cell(int normative, int row, int column, const char* pasted) {
    return Guarded([&] { return session->PasteIntoCell(normative != 0, row, column, pasted); });
}

TERVANA_API const char* tv_set_layer_cell(int row, const char* field, const char* text) {
    return Guarded([&] { return session->SetLayerCell(row, field, text); });
}

TERVANA_API void tv_layer_command(const char* command, int row) {
    session->LayerCommand(command, row);
}

TERVANA_API void tv_choose(const char* what, int value) {
    try {
        session->Choose(what, value);
    } catch (const std::exception&) {
        // A choice never fails but through the memory; the page re-reads the project.
    }
}

TERVANA_API void tv_set_expanded_base(const char* text) {
    session->SetExpandedBaseText(text);
}

// A key into "od" or "do" of the results file: digits only, as the desktop's fields.
TERVANA_API int tv_metres_key(int key) {
    return static_cast<int>(tervana::IntegerKeyFilter(static_cast<char32_t>(key)));
}

TERVANA_API const char* tv_paste_metres(const char* caption, const char* pasted) {
    return Guarded([&] {
        const auto taken = tervana::web::TakenWhole(pasted, [](char32_t key, const std::string&) {
            return tervana::IntegerKeyFilter(key);
        });
        JsonWriter j;
        j.BeginObject().Bool("ok", taken.has_value());
        if (taken)
            j.String("text", *taken);
        else
            j.String("message", tervana::RefusedPasteMessage(caption, pasted));
        j.EndObject();
        return j.Text();
    });
}

// ---- the page "Obliczenia"

TERVANA_API const char* tv_calculation_page() {
    return Guarded([] { return session->CalculationPageJson(); });
}

TERVANA_API int tv_normative_key(int row, int column, int key) {
    return static_cast<int>(session->NormativeKey(row, column, static_cast<char32_t>(key)));
}

TERVANA_API const char* tv_set_normative_cell(int row, const char* field, const char* text) {
    return Guarded([&] { return session->SetNormativeCell(row, field, text); });
}

TERVANA_API void tv_restore_normative() {
    session->RestoreNormative();
}

// ---- undo and redo: 1 when the project changed

TERVANA_API int tv_undo() {
    return session->Undo() ? 1 : 0;
}

TERVANA_API int tv_redo() {
    return session->Redo() ? 1 : 0;
}

// 1: a step to undo, 2: a step to redo.
TERVANA_API int tv_history() {
    return (session->CanUndo() ? 1 : 0) | (session->CanRedo() ? 2 : 0);
}

// ---- the calculation and its products

TERVANA_API const char* tv_calculate() {
    return Guarded([] { return session->Calculate(); });
}

TERVANA_API const char* tv_calculation_json() {
    return Guarded([] { return session->CalculationJson(); });
}

TERVANA_API const char* tv_cross_section() {
    return Guarded([] { return session->CrossSectionSvgNow(); });
}

TERVANA_API const char* tv_results(int row) {
    return Guarded([&] { return session->ResultsJson(row); });
}

TERVANA_API const char* tv_sheet(int row) {
    return Guarded([&] { return session->SheetJson(row); });
}

TERVANA_API const char* tv_results_text(const char* from, const char* to, int foundation) {
    return Guarded([&] { return session->ResultsText(from, to, foundation != 0); });
}

// The workbook of the results (`detailed` 0) over the lengths from..to, or of the detailed
// tables (1), as cells for the page's workbook library.
TERVANA_API const char* tv_workbook(int detailed, const char* from, const char* to) {
    return Guarded([&] { return session->WorkbookJson(detailed != 0, from, to); });
}

// The printed report: `parts` ticks the print window's boxes (1 the text part, 2 the
// substitute foundation's sections, 4 the pile's intermediate values, 8 the foundation's,
// 16 the charts page).
TERVANA_API const char* tv_report(int parts, const char* from, const char* to,
                                  const char* chartLength, const char* date) {
    return Guarded([&] {
        Session::ReportRequest r;
        r.text = (parts & 1) != 0;
        r.foundation = (parts & 2) != 0;
        r.pileValues = (parts & 4) != 0;
        r.foundationValues = (parts & 8) != 0;
        r.charts = (parts & 16) != 0;
        r.from = from;
        r.to = to;
        r.chartLength = chartLength;
        r.date = date;
        return session->ReportJson(r);
    });
}

TERVANA_API const char* tv_detailed() {
    return Guarded([] { return session->DetailedJson(); });
}

TERVANA_API const char* tv_foundation(int row) {
    return Guarded([&] { return session->FoundationJson(row); });
}

TERVANA_API int tv_pick_row(int pictureY) {
    try {
        return session->PickedRow(pictureY);
    } catch (const std::exception&) {
        return -1;
    }
}

TERVANA_API const char* tv_cad() {
    return Guarded([] { return session->CadScript(); });
}

// The menu "Pale prefabrykowane" of the desktop: {"drawings":[{"caption","file"}…] (the submenu
// "Rysunki pali"),"documents":[…]}, the files in the folder "Rysunki".
TERVANA_API const char* tv_firm_drawings() {
    return Guarded([] {
        JsonWriter j;
        j.BeginObject();
        for (const auto& [key, list] : {std::pair{"drawings", tervana::FirmPileDrawings()},
                                        std::pair{"documents", tervana::FirmPileDocuments()}}) {
            j.BeginArray(key);
            for (const tervana::FirmDocument& d : list)
                j.BeginObject().String("caption", d.caption).String("file", d.fileName).EndObject();
            j.EndArray();
        }
        j.EndObject();
        return j.Text();
    });
}

// ---- "Weryfikacja wg PN-EN 1997-1" (the form's texts and flags: Ec7FormOfPage)

TERVANA_API const char* tv_eurocode() {
    return Guarded([] { return session->Ec7Json(); });
}

TERVANA_API const char* tv_eurocode_restore(const char* texts, int flags, int profiles) {
    return Guarded(
        [&] { return session->Ec7Restore(tervana::web::Ec7FormOfPage(texts, flags, profiles)); });
}

TERVANA_API const char* tv_eurocode_save(const char* texts, int flags, int profiles) {
    return Guarded(
        [&] { return session->Ec7Save(tervana::web::Ec7FormOfPage(texts, flags, profiles)); });
}

// ---- the settings

TERVANA_API void tv_load_settings(const char* bytes, int length) {
    try {
        session->LoadSettings(std::string_view(bytes, static_cast<std::size_t>(length)));
    } catch (const std::exception&) {
        // Memory the module owns cannot refuse a file; the defaults stay in effect if it did.
    }
}

TERVANA_API const char* tv_settings() {
    return Guarded([] { return session->SettingsJson(); });
}

// `print`: bit i ticks PRINT_(i+1).
TERVANA_API const char* tv_save_settings(int precision, const char* factor, int print,
                                         int analysis, int utf8) {
    return Guarded([&] {
        std::array<bool, 5> boxes{};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i] = (print >> i & 1) != 0;
        return session->SaveSettings(precision, factor, boxes, analysis != 0, utf8 != 0);
    });
}

// ---- "Parametry pala użytkownika"

TERVANA_API const char* tv_user_pile() {
    return Guarded([] { return session->UserPileJson(); });
}

TERVANA_API void tv_set_user_pile(const char* field, const char* text) {
    session->SetUserPileField(field, text);
}

TERVANA_API const char* tv_user_pile_command(const char* command) {
    return Guarded([&] { return session->UserPileCommand(command); });
}

// ---- "Dobór pala"

TERVANA_API const char* tv_variants_page() {
    return Guarded([] { return session->VariantsPageJson(); });
}

// `kinds`: "type:technology" pairs separated by ";"; `flags`: 1 plain base, 2 expanded base,
// 4 Nt required, 8 Nw required.
TERVANA_API const char* tv_variants(const char* kinds, const char* sizes, int flags,
                                    const char* baseRatio, const char* nt, const char* nw) {
    return Guarded([&] {
        tervana::VariantEntries e;
        const std::string list = kinds;
        for (std::size_t at = 0; at < list.size();) {
            const std::size_t end = std::min(list.find(';', at), list.size());
            const std::string pair = list.substr(at, end - at);
            const std::size_t colon = pair.find(':');
            if (colon != std::string::npos)
                e.kinds.push_back({std::atoi(pair.substr(0, colon).c_str()),
                                   std::atoi(pair.substr(colon + 1).c_str())});
            at = end + 1;
        }
        e.sizes = sizes;
        e.plainBase = (flags & 1) != 0;
        e.expandedBase = (flags & 2) != 0;
        e.baseRatio = baseRatio;
        e.nt = (flags & 4) != 0;
        e.nw = (flags & 8) != 0;
        e.ntText = nt;
        e.nwText = nw;
        return session->Variants(e);
    });
}

TERVANA_API const char* tv_take_variant(int index) {
    return Guarded([&] { return session->TakeVariant(index); });
}

// ---- "Zestawienie projektów"

TERVANA_API void tv_summary_add(const char* bytes, int length, const char* name) {
    try {
        session->AddSummaryFile(name, std::string_view(bytes, static_cast<std::size_t>(length)));
    } catch (const std::exception&) {
        // SummarizeProjectBytes turns every failure into its row; nothing is left to stop.
    }
}

// `boreholes` 1: the files are one pile in several boreholes, verified together as well.
TERVANA_API const char* tv_summary(int boreholes) {
    return Guarded([&] { return session->SummaryJson(boreholes != 0); });
}

// The CSV of the windows "Zestawienie projektów" and "Dobór pala", its bytes by tv_bytes.
TERVANA_API const char* tv_summary_csv() {
    return Guarded([] { return session->SummaryCsv(); });
}

// The table of "Zestawienie projektów" on the desktop's PDF pages, `date` at their feet.
TERVANA_API const char* tv_summary_pages(const char* date) {
    return Guarded([&] { return session->SummaryPagesJson(date); });
}

TERVANA_API const char* tv_variants_csv() {
    return Guarded([] { return session->VariantsCsv(); });
}

// The path of a first result gone through once on a project of its own (`bytes`, a project
// file): opened, calculated, its results, pictures and document written, and then dropped.
// The browser compiles the module's functions at their first call; the page calls this while
// it waits for the user, so that the user's own first result does not wait for them. The open
// project is not touched.
TERVANA_API void tv_warm_up(const char* bytes, int length) {
    try {
        Session scratch(session->Separator());
        scratch.Open(std::string_view(bytes, static_cast<std::size_t>(length)), "x.pal", false,
                     true);
        scratch.Calculate();
        scratch.ResultsJson(-1);
        scratch.CrossSectionSvgNow();
        scratch.ProjectJson();
        scratch.DocumentJson();
    } catch (const std::exception&) {
        // Only time is lost: the first result takes the longer way.
    }
}

// Microseconds per calculation of the open project, over `times` runs of the engine alone
// (the speed measurement of web/bench); -1 when the project does not calculate.
TERVANA_API double tv_bench(int times) {
    try {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < times; ++i) {
            tervana::Project copy = session->ProjectForBench();
            if (!tervana::Calculate(copy, session->Separator()).ran)
                return -1;
        }
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        return spent.count() / (times > 0 ? times : 1);
    } catch (const std::exception&) {
        return -1;
    }
}
