/*
 * Maps each RecordFileState to a phrase that completes a sentence whose subject is the file, for
 * messages shown to a person.
 */
#include "recordfile/RecordFileState.h"

const char* DescribeState(RecordFileState state)
{
    switch (state) {
        case RecordFileState::Absent:
            return "does not exist";
        case RecordFileState::Whole:
            return "was read whole";
        case RecordFileState::Empty:
            return "is empty where records should be";
        case RecordFileState::CutShort:
            return "is cut short";
        case RecordFileState::FailedChecksum:
            return "failed its checksum";
        case RecordFileState::Malformed:
            return "holds a record that makes no sense";
        case RecordFileState::Foreign:
            return "is not a record file";
        case RecordFileState::NotRegularFile:
            return "is not a regular file";
        case RecordFileState::Unreadable:
            return "cannot be read";
    }
    // Reached only for a value outside the enumerators, such as one cast from an out-of-range
    // integer.
    return "is in an unknown state";
}
