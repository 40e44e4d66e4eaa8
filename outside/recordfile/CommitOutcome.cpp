#include "recordfile/CommitOutcome.h"

#include <filesystem>

std::string CommitOutcome::Message() const
{
    const std::string filename = std::filesystem::path(file).filename().string();
    const std::string name = filename.empty() ? "a save within the commit" : filename;
    switch (result) {
        case Result::NothingToDo:
            return "Nothing was saved.";
        case Result::Committed:
            return "Saved " + std::to_string(replaced.size()) + (replaced.size() == 1 ? " file." : " files.");
        case Result::Joined:
            return "The files are saved with the enclosing save.";
        case Result::Refused:
            return "Nothing was saved: " + name + " was not replaced because it " + reason + ".";
        case Result::Failed:
            return "Nothing was saved: " + name + " " + reason + ".";
    }
    return {};
}
