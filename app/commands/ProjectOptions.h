#pragma once

#include "commands/CommandLine.h"
#include "text/TextEncoding.h"

namespace orqlog {

// The --encoding option every project command accepts.
OptionSpec EncodingOption();
// Its value; a usage error for an encoding the host does not know.
TextEncoding EncodingOf(const ParsedArgs& args);

// The --force option of every command that saves settings: a damaged settings file may be
// replaced (the damaged one is kept beside it).
OptionSpec ForceOption();

}  // namespace orqlog
