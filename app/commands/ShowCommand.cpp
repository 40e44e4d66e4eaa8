/*
 * Implements the show command. A table pairs each topic name with its help line and a printing
 * function; the same table builds the list of names used in refusals and the aligned topic list in
 * the help text. RunShow matches the topic before opening the project read-only, then hands the
 * root to that topic's printer.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "commands/ShowTopics.h"
#include "diagnostics/Refusal.h"
#include "project/Project.h"

namespace orqlog {
namespace {

// One topic of `orqlog show`: a manager of the project and how its content is printed.
struct ShowTopic {
    const char* name;
    const char* help;
    // Every printer takes the project's root and writes to the stream, so the table holds them
    // side by side.
    void (*print)(CORQLogDataManager& root, std::ostream& out);
};

constexpr ShowTopic kTopics[] = {
    {"standard", "standard strata of each well (StandardStratum.cfg)", PrintStandardStrata},
    {"compare", "main wells and the wells compared with them (CompareWellData.cfg)", PrintCompareWells},
    {"groups", "well groups and the wells picked in them (GroupData.cfg)", PrintWellGroups},
    {"dq9", "DQ9 perforation sheet, one line per well (ShootParDQ9.cfg)", PrintShootParDQ9},
    {"dqtt", "DQTT perforation sheet, the wells it was filled for (ShootParDQTT.cfg)", PrintShootParDQTT},
    {"fracture", "fracturing sand and slot per layer of each well (FractureParam.cfg)", PrintFractureParams},
};

std::string TopicNames()
{
    std::string names;
    // Names are joined with ", " in table order.
    for (const ShowTopic& topic : kTopics) names.append(names.empty() ? "" : ", ").append(topic.name);
    return names;
}

std::string Details()
{
    std::string details =
        "The settings are read as the library reads them (entries of wells the project no longer\n"
        "lists are left out); nothing is written. TOPIC is one of:";
    std::size_t width = 0;
    // The longest name sets the column: with "standard" at 8 letters, "dq9" is followed by 8 - 3 +
    // 2 = 7 spaces.
    for (const ShowTopic& topic : kTopics) width = std::max(width, std::string_view(topic.name).size());
    for (const ShowTopic& topic : kTopics) {
        const std::string name = topic.name;
        details.append("\n  ").append(name).append(width - name.size() + 2, ' ').append(topic.help);
    }
    return details;
}

int RunShow(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    const std::string& name = args.positionals.at(1);
    const auto topic =
        std::ranges::find_if(kTopics, [&](const ShowTopic& known) { return name == known.name; });
    // The topic is checked first, so an unknown name is refused before the project is opened.
    if (topic == std::end(kTopics))
        RefuseArgument(name, std::string("unknown topic; the topics are ") + TopicNames());
    // Opened for reading only, so showing a topic never writes the settings.
    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Skip, ProjectAccess::Read, err);
    topic->print(project.Root(), out);
    return 0;
}

}  // namespace

Command ShowCommand()
{
    return {"show",
            "print what the project's settings hold on one topic",
            "PROJECT TOPIC [--encoding gbk]",
            Details(),
            {EncodingOption()},
            2,
            2,
            RunShow};
}

}  // namespace orqlog
