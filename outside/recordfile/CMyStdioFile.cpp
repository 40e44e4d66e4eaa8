#include "recordfile/CMyStdioFile.h"

#include <cstring>
#include <string>

int CMyStdioFile::Open(const char* path, unsigned int flags)
{
    Close();
    const unsigned int mode = flags & ~static_cast<unsigned int>(typeText);
    const char* stdioMode = nullptr;
    if (mode == modeRead) stdioMode = "rb";
    if (mode == (modeCreate | modeWrite)) stdioMode = "wb";
    if (!path || !stdioMode) return 0;
    m_file.reset(std::fopen(path, stdioMode));
    return m_file ? 1 : 0;
}

int CMyStdioFile::ReadString(CString& line)
{
    if (!m_file) return 0;
    std::string text;
    int c = std::getc(m_file.get());
    if (c == EOF) return 0;
    for (; c != EOF && c != '\n'; c = std::getc(m_file.get())) text.push_back(static_cast<char>(c));
    if (c == '\n' && !text.empty() && text.back() == '\r') text.pop_back();
    line = CString(std::move(text));
    return 1;
}

void CMyStdioFile::WriteString(const char* text)
{
    if (m_file && text) std::fwrite(text, 1, std::strlen(text), m_file.get());
}

void CMyStdioFile::Close() { m_file.reset(); }
