/*
 * Defines the shared --encoding and --force options, and reads --encoding's value, taking utf-8
 * when it is not given.
 */
#include "commands/ProjectOptions.h"

#include "diagnostics/Refusal.h"

namespace orqlog {

OptionSpec EncodingOption()
{
    return {"--encoding", OptionSpec::Arity::One,
            "text encoding of the project's files: utf-8 (default) or gbk"};
}

TextEncoding EncodingOf(const ParsedArgs& args)
{
    TextEncoding encoding = TextEncoding::Utf8;
    const std::string name = args.Value("--encoding", "utf-8");
    // Any name ParseTextEncoding does not accept is a usage error that quotes the name.
    if (!ParseTextEncoding(name, encoding)) RefuseArgument("--encoding", "unknown encoding \"" + name + "\"");
    return encoding;
}

OptionSpec ForceOption()
{
    return {"--force", OptionSpec::Arity::Flag,
            "save over damaged settings files, keeping each beside it as NAME.damaged-DATE"};
}

}  // namespace orqlog
