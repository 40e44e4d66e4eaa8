#pragma once

#include <utility>
#include <variant>

#include "diagnostics/Diagnostic.h"
#include "las/LasFile.h"

namespace orqlog {

// Either the file that was read or why it was not: a diagnostic naming the file and the line at
// fault (0 when the fault is the file as a whole). Asking for the side that is not there throws
// std::bad_variant_access, so a caller that skips IsOk() fails loudly, not silently.
class LasReadResult {
public:
    LasReadResult(LasFile file) : m_content(std::move(file)) {}       // NOLINT: a result converts
    LasReadResult(Diagnostic error) : m_content(std::move(error)) {}  // NOLINT: a result converts

    bool IsOk() const { return std::holds_alternative<LasFile>(m_content); }
    const LasFile& File() const { return std::get<LasFile>(m_content); }
    LasFile& File() { return std::get<LasFile>(m_content); }
    const Diagnostic& Error() const { return std::get<Diagnostic>(m_content); }

private:
    std::variant<LasFile, Diagnostic> m_content;
};

}  // namespace orqlog
