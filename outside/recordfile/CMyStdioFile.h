#pragma once

#include <cstdio>
#include <memory>

#include "framework/CString.h"

// A line-oriented text file. Bytes pass through unchanged (the text is GBK); reading accepts
// both LF and CRLF line ends and takes lines of any length.
class CMyStdioFile {
public:
    enum OpenFlags : unsigned int {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeCreate = 0x1000,
        typeText = 0x4000,  // accepted and ignored: the file is always text
    };

    CMyStdioFile() = default;
    CMyStdioFile(const CMyStdioFile&) = delete;
    CMyStdioFile& operator=(const CMyStdioFile&) = delete;

    // modeRead opens an existing file; modeCreate | modeWrite creates or empties one. Non-zero on
    // success; 0 for a file that cannot be opened or any other combination of flags. A file
    // still open from an earlier Open is closed first.
    int Open(const char* path, unsigned int flags);
    // Fills line with the next line, without its line end. 0 at the end of the file (line is
    // then left as it was); a last line without a line end is still a line.
    int ReadString(CString& line);
    // Writes text as it is; add "\n" for a line end.
    void WriteString(const char* text);
    void Close();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> m_file;
};
