/*
 * Implements the layers command for one well. It lists the well's layer borders, and when a third
 * positional names an action it first adds, moves or deletes one border. Each edit checks its
 * numbers and calls the layer object's own editing method. It then reads failure from that call's
 * outcome (recorded message boxes, an unasked choice, an unchanged count or a false return) and
 * refuses with nothing written. A successful edit rewrites layers.csv and saves the settings
 * inside one SettingsChange before the borders are printed.
 */
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "commands/Arguments.h"
#include "commands/Commands.h"
#include "commands/ProjectOptions.h"
#include "commands/RecordingMessageBox.h"
#include "commands/SettingsChange.h"
#include "commands/TerminalSingleSelect.h"
#include "core/CORQLogDataManager.h"
#include "diagnostics/Refusal.h"
#include "framework/dialog/MessageBox.h"
#include "project/LayerTables.h"
#include "project/Project.h"
#include "text/Terminal.h"
#include "welldb/CWellDataManager.h"

namespace orqlog {
namespace {

// One decimal, the 0.1 precision borders are placed to; for example 1234.56 prints as 1234.6.
std::string Depth(double depth)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", depth);
    return text;
}

// "-" when the border names no layer at that grade.
std::string LayerName(const INTERPRETERLAYER& border, int grade)
{
    const CString name = border.GetName(grade);
    return name.IsEmpty() ? "-" : Utf8(name);
}

void PrintBorders(const CInterpreterLayer& layers, std::ostream& out)
{
    out << "layer borders of well " << Utf8(layers.GetWellName()) << ": " << layers.GetDataCount() << '\n';
    // For a well with no borders only the count line is printed, with no table header.
    if (layers.GetDataCount() == 0) return;
    out << "  #  depth  grade  grade-0 layer  grade-1 layer\n";
    for (int k = 0; k < layers.GetDataCount(); ++k) {
        const INTERPRETERLAYER& border = layers.GetDataBuf()[k];
        out << "  " << k << "  " << Depth(border.depth) << "  " << static_cast<int>(border.borderType) << "  "
            << LayerName(border, 0) << "  " << LayerName(border, 1) << '\n';
    }
}

// GRADE is parsed as a number and only exactly 0 or 1 pass, so "1.0" becomes 1 while "2" or "0.5"
// are refused.
int GradeArgument(const std::string& text)
{
    const double grade = NumberArgument(text, "GRADE");
    if (grade != 0.0 && grade != 1.0)
        RefuseArgument("GRADE", std::string("layers have grade 0 or 1, not ") + text);
    return static_cast<int>(grade);
}

// INDEX must be whole and lie within 0 to count-1. "2.5" fails the whole-number test, and with 4
// borders "4" is refused with "borders 0 to 3". With no borders every index is refused.
int BorderArgument(const std::string& text, const CInterpreterLayer& layers)
{
    const double index = NumberArgument(text, "INDEX");
    if (index != static_cast<int>(index) || index < 0 || index >= layers.GetDataCount()) {
        RefuseArgument("INDEX", std::string("well ") + Utf8(layers.GetWellName()) + " has borders 0 to " +
                                    std::to_string(layers.GetDataCount() - 1) + ", not " + text);
    }
    return static_cast<int>(index);
}

// Runs one edit; returns what was done, or refuses in words with nothing changed.
std::string Edit(CInterpreterLayer& layers, const ParsedArgs& args, const std::string& table)
{
    const std::string& action = args.positionals.at(2);
    // The positionals are PROJECT WELL ACTION and then the values, so `count` includes the action
    // and count-1 values are expected. Every action passes 3, so "add 0 1500" makes 5 positionals.
    const auto expect = [&](std::size_t count) {
        if (args.positionals.size() != 2 + count)
            RefuseArgument(action, std::string("takes ") + std::to_string(count - 1) + " values");
    };
    if (action == "add") {
        expect(3);
        const int grade = GradeArgument(args.positionals[3]);
        const double depth = NumberArgument(args.positionals[4], "DEPTH");
        // For this branch only, NewLayer's message boxes go to `messages` and its layer choice
        // goes to a terminal prompt. The prompt is told whether stdin is a terminal.
        RecordingMessageBox messages;
        const MessageBoxScope messageScope(messages);
        TerminalSingleSelect select(std::cin, std::cerr, isatty(STDIN_FILENO) != 0);
        const SingleSelectScope selectScope(select);
        const int before = layers.GetDataCount();
        layers.NewLayer(grade, depth);
        // Any recorded message means NewLayer declined; the first text is reported as the reason.
        if (!messages.Texts().empty())
            RefuseFile(table, 0, std::string("no border added: ") + Utf8(messages.Texts().front()));
        // Several layers fitted but the choice could not be put to anyone, so the refusal lists
        // the candidates and asks for a rerun at a terminal.
        if (select.Unasked()) {
            std::string offered;
            for (const std::string& name : select.Offered()) offered += (offered.empty() ? "" : ", ") + name;
            RefuseFile(table, 0,
                       std::string("no border added: layers ") + offered + " all fit at " + Depth(depth) +
                           "; run at a terminal to choose one");
        }
        // With no message and no unasked choice, an unchanged border count is the only sign of the
        // remaining failures the text lists.
        if (layers.GetDataCount() == before) {
            RefuseFile(table, 0,
                       std::string("no border added at ") + Depth(depth) +
                           ": a border lies within 0.1, no layer of grade " + std::to_string(grade) +
                           " fits between its neighbours, or the choice was cancelled");
        }
        return std::string("border added at grade ") + std::to_string(grade) + ", " + Depth(depth);
    }
    if (action == "move") {
        expect(3);
        const int index = BorderArgument(args.positionals[3], layers);
        const double depth = NumberArgument(args.positionals[4], "DEPTH");
        // On false the border has not moved, so the message reads its current depth back from the
        // buffer.
        if (!layers.ChangeDepth(index, depth)) {
            RefuseFile(table, 0,
                       std::string("border ") + std::to_string(index) + " stays at " +
                           Depth(layers.GetDataBuf()[index].depth) + ": " + Depth(depth) +
                           " is its depth or not strictly between its neighbours");
        }
        // Reports the depth as stored rather than as typed.
        return std::string("border ") + std::to_string(index) + " moved to " +
               Depth(layers.GetDataBuf()[index].depth);
    }
    if (action == "delete") {
        expect(3);
        const int grade = GradeArgument(args.positionals[3]);
        const int index = BorderArgument(args.positionals[4], layers);
        // Checked before DeleteLayer, so a wrong grade is refused with the borders untouched.
        if (!layers.GetDataBuf()[index].IsLayer(grade))
            RefuseFile(table, 0,
                       std::string("border ") + std::to_string(index) + " closes no layer of grade " +
                           std::to_string(grade));
        const int before = layers.GetDataCount();
        layers.DeleteLayer(grade, index);
        // The editor leaves the tables alone once no border is left; the well then has no layers.
        if (before == 1) layers.ClearLayer(0);
        return std::string("border ") + std::to_string(index) + " deleted";
    }
    // Any action word other than add, move or delete ends here as a usage error.
    RefuseArgument(action, "is no edit: add, move or delete");
}

int RunLayers(const ParsedArgs& args, std::ostream& out, std::ostream& err)
{
    // Anything after PROJECT and WELL is an edit.
    const bool editing = args.positionals.size() > 2;
    if (args.Has("--force") && !editing) RefuseArgument("--force", "only goes with an edit");
    Project project(args.positionals.at(0), EncodingOf(args), LogCurves::Skip,
                    editing ? ProjectAccess::Change : ProjectAccess::Read, err);
    const CString well = WellArgument(project, args.positionals.at(1));
    // The well's layer tables are ensured before its layer object is fetched from the root.
    EnsureLayerTables(project.Database(), well);
    CORQLogDataManager& root = project.Root();
    CInterpreterLayer& layers = *root.GetInterpreterLayer(well);
    if (editing) {
        const std::filesystem::path table = project.Folder() / "layers.csv";
        // layers.csv is written inside the change, so the layers and the settings are one commit.
        SettingsChange change(project, args.Has("--force"));
        // Edit refuses rather than returning on failure, so layers.csv and the settings are
        // written only after a successful edit.
        out << Edit(layers, args, table.string()) << '\n';
        WriteLayerTable(project.Database(), table, EncodingOf(args));
        root.SaveDataToFile();
        change.Confirm();
    }
    PrintBorders(layers, out);
    return 0;
}

}  // namespace

// Two to five positionals: PROJECT and WELL, plus an action and its two values.
Command LayersCommand()
{
    return {
        "layers",
        "list or edit the layer borders of a well",
        "PROJECT WELL [add GRADE DEPTH | move INDEX DEPTH | delete GRADE INDEX] [--force] [--encoding gbk]",
        "A border is the bottom of a layer of the layer system (layer-system.csv) at grade 0 or 1;\n"
        "the borders come from the well's rows of layers.csv. add places a border at DEPTH (to 0.1)\n"
        "for the layer of GRADE that fits between its neighbours, asking which when several do;\n"
        "move shifts border INDEX to DEPTH, strictly between its neighbours; delete removes border\n"
        "INDEX if it closes a layer of GRADE. After an edit the well's layers are worked out again\n"
        "from the borders and layers.csv is rewritten.",
        {EncodingOption(), ForceOption()},
        2,
        5,
        RunLayers};
}

}  // namespace orqlog
