#include "commands/CommandLine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "diagnostics/InputError.h"

namespace orqlog {
namespace {

constexpr int kFailure = 1;

// Prints name and text pairs as two aligned columns.
void PrintTable(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::size_t width = 0;
    for (const auto& [name, text] : rows) width = std::max(width, name.size());
    for (const auto& [name, text] : rows) {
        out << "  " << name << std::string(width - name.size() + 2, ' ') << text << "\n";
    }
}

void PrintOverview(std::ostream& out)
{
    out << "orqlog: interpretation data of a well-log project, on the command line.\n\n"
           "usage: orqlog <command> [arguments] [options]\n\ncommands:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Command& command : Commands()) rows.emplace_back(command.name, command.summary);
    PrintTable(out, rows);
    out << "\n`orqlog <command> --help` tells more about one command.\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out)
{
    out << "usage: orqlog " << command.name << " " << command.usage << "\n\n" << command.summary << "\n";
    if (!command.details.empty()) out << "\n" << command.details << "\n";
    std::vector<std::pair<std::string, std::string>> rows;
    for (const OptionSpec& option : command.options) rows.emplace_back(option.name, option.help);
    rows.emplace_back("--help", "show this text");
    out << "\noptions:\n";
    PrintTable(out, rows);
}

const OptionSpec* FindOption(const Command& command, const std::string& name)
{
    for (const OptionSpec& option : command.options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Sorts the arguments; throws InputError (without file) for an unknown option or a missing value.
ParsedArgs Parse(const Command& command, const std::vector<std::string>& args)
{
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            parsed.positionals.push_back(arg);
            continue;
        }
        const OptionSpec* option = FindOption(command, arg);
        if (!option) throw InputError(command.name, 0, "unknown option " + arg);
        // Only lists may grow over several mentions; a second value for one setting would be
        // a silent choice between the two.
        if (option->arity != OptionSpec::Arity::Many && parsed.options.contains(arg)) {
            throw InputError(command.name, 0, arg + " is given more than once");
        }
        std::vector<std::string>& values = parsed.options[arg];
        if (option->arity == OptionSpec::Arity::One) {
            if (i + 1 >= args.size()) throw InputError(command.name, 0, arg + " needs a value");
            values.push_back(args[++i]);
        } else if (option->arity == OptionSpec::Arity::Many) {
            while (i + 1 < args.size() && !args[i + 1].starts_with("--")) values.push_back(args[++i]);
            if (values.empty()) throw InputError(command.name, 0, arg + " needs at least one value");
        }
    }
    const int count = static_cast<int>(parsed.positionals.size());
    if (count < command.minPositionals || count > command.maxPositionals) {
        throw InputError(command.name, 0, "usage: orqlog " + command.name + " " + command.usage);
    }
    return parsed;
}

}  // namespace

std::string ParsedArgs::Value(const std::string& option, const std::string& fallback) const
{
    const auto found = options.find(option);
    return found == options.end() || found->second.empty() ? fallback : found->second.front();
}

const std::vector<std::string>& ParsedArgs::Values(const std::string& option) const
{
    static const std::vector<std::string> none;
    const auto found = options.find(option);
    return found == options.end() ? none : found->second;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || args.front() == "--help" || args.front() == "-h" || args.front() == "help") {
        PrintOverview(args.empty() ? err : out);
        return args.empty() ? kFailure : 0;
    }
    for (const Command& command : Commands()) {
        if (command.name != args.front()) continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        for (const std::string& arg : rest) {
            if (arg == "--help" || arg == "-h") {
                PrintCommandHelp(command, out);
                return 0;
            }
        }
        try {
            return command.run(Parse(command, rest), out, err);
        } catch (const InputError& error) {
            err << "orqlog: " << error.what() << "\n";
            return kFailure;
        } catch (const std::exception& error) {
            err << "orqlog: " << command.name << " failed: " << error.what() << "\n";
            return kFailure;
        }
    }
    err << "orqlog: unknown command \"" << args.front() << "\"; `orqlog --help` lists the commands\n";
    return kFailure;
}

}  // namespace orqlog
