#pragma once
// CStdioFile: a CFile read and written as lines of text. Text files are UTF-8 (a UTF-8 byte-order mark is
// skipped); "\r\n" and "\n" both end a line.

#include "mfc/File.h"

#include <string>

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(LPCTSTR fileName, UINT openFlags);

    // The next line without its end; FALSE at the end of the file.
    BOOL ReadString(CString& line);
    // Writes the text as UTF-8; each "\n" becomes "\r\n" in text mode, as on Windows.
    void WriteString(LPCTSTR text);

    UINT Read(void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    void Close() override;

private:
    bool FillBuffer();

    std::string m_buffer;
    std::size_t m_bufferPos = 0;
    bool m_checkedBom = false;
};
