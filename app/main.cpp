/*
 * Passes the arguments after the program name, with both standard streams, to Run.
 */
#include <iostream>
#include <string>
#include <vector>

#include "commands/CommandLine.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orqlog::Run(args, std::cout, std::cerr);
}
