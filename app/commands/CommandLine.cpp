/*
 * Dispatches the command line to one of the registered commands. Help and version are answered
 * first. Then the command is found by name, its arguments are parsed against its option specs, and
 * its run function is called. Refusals and other exceptions from parsing or running become a
 * printed diagnostic and an exit status: 1 for data and 2 for usage, with the usage line added for
 * usage errors. A --help or -h anywhere after the command name wins over all other arguments.
 */
#include "commands/CommandLine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diagnostics/Refusal.h"

namespace orqlog {
namespace {

// Exit statuses: data that was refused or could not be read, and a command line that was wrong.
constexpr int kDataError = 1;
constexpr int kUsageError = 2;
constexpr const char* kOverviewUsage = "orqlog <command> [arguments] [options]";

// Prints name and text pairs as two aligned columns.
void PrintTable(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::size_t width = 0;
    // The width is the longest name, and each text starts two spaces past it. For names "--a" and
    // "--help", both texts begin after 2 + 6 + 2 characters.
    for (const auto& [name, text] : rows) width = std::max(width, name.size());
    for (const auto& [name, text] : rows) {
        out << "  " << name << std::string(width - name.size() + 2, ' ') << text << "\n";
    }
}

void PrintOverview(std::ostream& out)
{
    out << "orqlog: interpretation data of a well-log project, on the command line.\n\n"
           "usage: "
        << kOverviewUsage << "\n\ncommands:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    // Commands are listed in the order of Commands().
    for (const Command& command : Commands()) rows.emplace_back(command.name, command.summary);
    PrintTable(out, rows);
    out << "\n`orqlog <command> --help` tells more about one command; `orqlog --version` prints the "
           "version.\nExit status: 0 done, 1 data refused or unreadable, 2 a wrong command line.\n";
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

const OptionSpec* FindOption(const Command& command, std::string_view name)
{
    for (const OptionSpec& option : command.options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Sorts the arguments; a Refusal about the argument for an unknown option, a missing value or
// a count of arguments the command does not take. "--option=value" is "--option value".
ParsedArgs Parse(const Command& command, const std::vector<std::string>& args)
{
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything not starting with "--" is a positional, including "-x" and a lone "-".
        if (!arg.starts_with("--")) {
            parsed.positionals.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        // For "--top=12" the name is "--top"; without '=', find gives npos and substr takes the
        // whole argument.
        const std::string name = arg.substr(0, equals);
        const OptionSpec* option = FindOption(command, name);
        if (!option) RefuseArgument(name, "orqlog " + command.name + " has no such option");
        if (equals != std::string::npos && option->arity == OptionSpec::Arity::Flag) {
            RefuseArgument(name, "the option takes no value");
        }
        // Only lists may grow over several mentions; a second value for one setting would be
        // a silent choice between the two.
        if (option->arity != OptionSpec::Arity::Many && parsed.options.contains(name)) {
            RefuseArgument(name, "the option is given more than once");
        }
        // operator[] creates the entry even for a flag with no values, which is what Has later
        // detects.
        std::vector<std::string>& values = parsed.options[name];
        if (equals != std::string::npos) {
            // "--name=" with nothing after it is refused rather than taken as an empty value.
            if (equals + 1 == arg.size()) RefuseArgument(name, "the option needs a value after \"=\"");
            values.push_back(arg.substr(equals + 1));
        }
        // A One option written as "--top=5" already holds its value, so the next argument is not
        // consumed.
        if (option->arity == OptionSpec::Arity::One && equals == std::string::npos) {
            if (i + 1 >= args.size()) RefuseArgument(name, "the option needs a value");
            values.push_back(args[++i]);
        } else if (option->arity == OptionSpec::Arity::Many) {
            while (i + 1 < args.size() && !args[i + 1].starts_with("--")) values.push_back(args[++i]);
            // "--wells" as the last argument, or followed directly by another option, collects
            // nothing and is refused.
            if (values.empty()) RefuseArgument(name, "the option needs at least one value");
        }
    }
    // The count is checked after all options, so option values never count as positionals.
    const int count = static_cast<int>(parsed.positionals.size());
    if (count < command.minPositionals || count > command.maxPositionals) {
        RefuseArgument(command.name,
                       count < command.minPositionals ? "needs more arguments" : "takes fewer arguments");
    }
    return parsed;
}

// What a failed command prints: the diagnostic, and for a usage error the usage line that
// shows the right way.
int Report(const Diagnostic& diagnostic, const std::string& usage, std::ostream& err)
{
    Tell(err, diagnostic);
    // A data error returns 1 without the usage line.
    if (!diagnostic.IsUsageError()) return kDataError;
    err << "usage: " << usage << "\n";
    return kUsageError;
}

}  // namespace

std::string ParsedArgs::Value(const std::string& option, const std::string& fallback) const
{
    const auto found = options.find(option);
    // A flag, which has no values, also yields the fallback; for a Many option only the first
    // value is returned.
    return found == options.end() || found->second.empty() ? fallback : found->second.front();
}

const std::vector<std::string>& ParsedArgs::Values(const std::string& option) const
{
    // A static empty vector lets an absent option be returned by reference.
    static const std::vector<std::string> none;
    const auto found = options.find(option);
    return found == options.end() ? none : found->second;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // With no arguments the overview goes to err with status 2, since nothing was asked.
    if (args.empty()) {
        PrintOverview(err);
        return kUsageError;
    }
    // The bare word "help" also counts when it comes first.
    if (args.front() == "--help" || args.front() == "-h" || args.front() == "help") {
        PrintOverview(out);
        return 0;
    }
    if (args.front() == "--version") {
        out << "orqlog " << ORQ_VERSION << "\n";
        return 0;
    }
    const auto command = std::find_if(Commands().begin(), Commands().end(),
                                      [&](const Command& known) { return known.name == args.front(); });
    if (command == Commands().end()) {
        return Report(
            Diagnostic::InArgument(args.front(), "unknown command; `orqlog --help` lists the commands"),
            kOverviewUsage, err);
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help is checked before Parse, so it is printed even when the other arguments would be
    // refused.
    if (std::find_if(rest.begin(), rest.end(),
                     [](const std::string& arg) { return arg == "--help" || arg == "-h"; }) != rest.end()) {
        PrintCommandHelp(*command, out);
        return 0;
    }
    const std::string usage = "orqlog " + command->name + " " + command->usage;
    try {
        // A refusal from Parse is caught below, in the same way as one from the command itself.
        return command->run(Parse(*command, rest), out, err);
    } catch (const Refusal& refusal) {
        return Report(refusal.What(), usage, err);
    } catch (const std::exception& error) {
        return Report(Diagnostic::InFile(command->name, 0, std::string("failed: ") + error.what()), usage,
                      err);
    }
}

}  // namespace orqlog
