#include "cli/commands.h"

namespace tervana::cli {

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {};
    return commands;
}

}  // namespace tervana::cli
