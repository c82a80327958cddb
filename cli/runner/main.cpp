// tervana-json: the calculation of one project file as JSON, with nothing but the engine and
// the file layer, so that it builds for other processors (the portability check compares its
// output byte for byte with the native build's).
#include <iostream>
#include <string>

#include "reports/json/json_output.h"
#include "engine/calculation.h"
#include "engine/numbers.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_reader.h"

int main(int argc, char** argv) {
    using namespace tervana;
    if (argc != 2) {
        std::cerr << "Użycie: tervana-json PLIK.pal\n";
        return 2;
    }
    try {
        // The state of a freshly started program with the default settings.
        const Project startup = NewProjectAtStartup(0.9, true);
        Project project = ReadProject(ReadFileBytes(argv[1]), startup, '.').project;
        const CalculationOutcome outcome = Calculate(project, '.');
        cli::WriteCalculationJson(std::cout, outcome, project.layers);
        std::cout << '\n';
        return outcome.ran ? 0 : 2;
    } catch (const ConversionError& e) {
        std::cerr << e.what() << '\n';
    } catch (const FileError& e) {
        std::cerr << e.what() << '\n';
    }
    return 2;
}
