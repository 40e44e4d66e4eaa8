#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace orqlog {

// An option a command accepts and how many values follow it: none (a flag), exactly one, or
// every following argument up to the next option.
struct OptionSpec {
    enum class Arity { Flag, One, Many };
    std::string name;  // with its dashes: "--encoding"
    Arity arity = Arity::Flag;
    std::string help;
};

// One command of the host: its name, what it does, its usage line, its options, and the work.
struct ParsedArgs;
struct Command {
    std::string name;
    std::string summary;
    std::string usage;  // after "orqlog <name> "
    std::string details;
    std::vector<OptionSpec> options;
    int minPositionals = 0;
    int maxPositionals = 0;
    int (*run)(const ParsedArgs& args, std::ostream& out, std::ostream& err) = nullptr;
};

// The arguments after the command name, sorted into positionals and options.
struct ParsedArgs {
    std::vector<std::string> positionals;
    std::map<std::string, std::vector<std::string>> options;

    bool Has(const std::string& option) const { return options.contains(option); }
    // The option's single value, or fallback when the option was not given.
    std::string Value(const std::string& option, const std::string& fallback = {}) const;
    const std::vector<std::string>& Values(const std::string& option) const;
};

// Every command the host knows, in the order `orqlog --help` lists them.
const std::vector<Command>& Commands();

// Runs the host on its arguments (argv without the program name); the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orqlog
