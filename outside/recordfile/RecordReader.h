#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "recordfile/RecordFormat.h"

// Walks the records of a record file held whole in memory. Every length is checked against the
// bytes that remain before it is used; the first record that does not fit ends the walk, and
// what was read before it stays valid. Memory is the file's own size and nothing more.
class RecordReader {
public:
    // Reads the whole file. False when it cannot be read or does not start with our magic and a
    // version this reader knows.
    bool Load(const char* path);
    void Release();
    bool IsLoaded() const { return m_data != nullptr; }

    // Makes the next record current. False at the end of the file or at a damaged record, and
    // from then on; there is no current record afterwards.
    bool Next();
    unsigned short Number() const { return m_number; }
    // The payload of element `index` of the current record when it is of `kind`.
    std::optional<std::span<const unsigned char>> Element(int index, recordformat::ElementKind kind) const;

private:
    struct ElementPosition {
        std::size_t index = 0;
        const unsigned char* at = nullptr;
    };

    void ClearCurrent();
    bool CheckElements(const unsigned char* pos, const unsigned char* end, std::size_t& count) const;

    std::unique_ptr<unsigned char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_next = 0;
    bool m_ended = false;

    unsigned short m_number = 0;
    const unsigned char* m_elements = nullptr;
    const unsigned char* m_recordEnd = nullptr;
    std::size_t m_elementCount = 0;
    // Callers ask for elements in order; resuming from the last one keeps that linear.
    mutable ElementPosition m_lastElement;
};
