#pragma once

#include "host/CommandLine.h"
#include "host/TextEncoding.h"

namespace orqlog {

// The --encoding option every project command accepts.
OptionSpec EncodingOption();
// Its value; an InputError for an encoding the host does not know.
TextEncoding EncodingOf(const ParsedArgs& args);

}  // namespace orqlog
