// The C interface the page calls (web/src/module.ts wraps it): texts in and out as UTF-8,
// JSON for everything structured, and the bytes of a written file through tv_bytes. Every
// function catches what the libraries throw, so no input can stop the module.
#include <emscripten.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/calculation.h"
#include "files/file_error.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"

#define TERVANA_API extern "C" EMSCRIPTEN_KEEPALIVE

namespace {

using tervana::web::JsonWriter;
using tervana::web::Session;

std::unique_ptr<Session> session = std::make_unique<Session>(',');
std::string answer;  // the text a function returns, valid until the next call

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

TERVANA_API void tv_new(int analysis) {
    session->NewProject(analysis != 0);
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

TERVANA_API const char* tv_bytes() {
    return session->bytesOut.data();
}

TERVANA_API int tv_bytes_length() {
    return static_cast<int>(session->bytesOut.size());
}

TERVANA_API const char* tv_project() {
    return Guarded([] { return session->ProjectJson(); });
}

TERVANA_API int tv_field_key(const char* field, int key) {
    return static_cast<int>(session->FieldKey(field, static_cast<char32_t>(key)));
}

TERVANA_API void tv_set_field(const char* field, const char* text) {
    session->SetFieldText(field, text);
}

TERVANA_API int tv_layer_key(int column, int key) {
    return static_cast<int>(session->LayerKey(column, static_cast<char32_t>(key)));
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

TERVANA_API const char* tv_calculate() {
    return Guarded([] { return session->Calculate(); });
}

TERVANA_API const char* tv_calculation_json() {
    return Guarded([] { return session->CalculationJson(); });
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
