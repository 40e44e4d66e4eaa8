#pragma once

#include <string>
#include <utility>
#include <variant>

#include "las/LasFile.h"

namespace orqlog {

// Why a LAS file could not be taken, and where: line is 1-based, 0 when the fault is the file
// as a whole (it cannot be read).
struct LasError {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message", or "file: message" without a line, as compilers report faults.
    std::string Describe() const
    {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
    }
};

// Either the file that was read or the reason it was not. Asking for the side that is not there
// throws std::bad_variant_access, so a caller that skips IsOk() fails loudly, not silently.
class LasReadResult {
public:
    LasReadResult(LasFile file) : m_content(std::move(file)) {}     // NOLINT: a result converts
    LasReadResult(LasError error) : m_content(std::move(error)) {}  // NOLINT: a result converts

    bool IsOk() const { return std::holds_alternative<LasFile>(m_content); }
    const LasFile& File() const { return std::get<LasFile>(m_content); }
    LasFile& File() { return std::get<LasFile>(m_content); }
    const LasError& Error() const { return std::get<LasError>(m_content); }

private:
    std::variant<LasFile, LasError> m_content;
};

}  // namespace orqlog
