// CStdioFile: lines of UTF-8 text over CFile, read through a buffer.

#include "mfc/StdioFile.h"

// Reads and writes UTF-8 text over CFile, with a byte buffer on the reading side. Bytes from
// m_bufferPos on have been taken from the file but not yet handed out, so the file's own position
// runs ahead of the caller's. ReadString, Read, Seek and GetPosition allow for that gap.
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) : CFile(fileName, openFlags) {}

bool CStdioFile::FillBuffer()
{
    // Bytes already handed out are dropped, so the buffer does not grow with the file.
    if (m_bufferPos > 0) {
        m_buffer.erase(0, m_bufferPos);
        m_bufferPos = 0;
    }
    char chunk[4096];
    // The qualified call goes to the file; the override in this class would serve from this same
    // buffer.
    const UINT read = CFile::Read(chunk, sizeof(chunk));
    if (read == 0)
        return false;
    m_buffer.append(chunk, read);
    // The check waits until three bytes are there and then does not run again until Close.
    if (!m_checkedBom && m_buffer.size() >= 3) {
        m_checkedBom = true;
        if (m_buffer.compare(0, 3, "\xEF\xBB\xBF") == 0)
            m_bufferPos = 3;
    }
    return true;
}

BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    for (;;) {
        // Searching bytes is enough, since UTF-8 never uses the value of '\n' inside a longer
        // character.
        const size_t end = m_buffer.find('\n', m_bufferPos);
        if (end != std::string::npos) {
            // For "ab\r\ncd" the end is 3: the text "ab\r" loses its '\r' and reading goes on at
            // 4.
            std::string text = m_buffer.substr(m_bufferPos, end - m_bufferPos);
            m_bufferPos = end + 1;
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            line = CString::FromUtf8(text);
            return TRUE;
        }
        if (!FillBuffer()) {
            // A last line without a line end is still returned; FALSE comes once nothing is left.
            if (m_bufferPos >= m_buffer.size())
                return FALSE;
            std::string text = m_buffer.substr(m_bufferPos);
            m_bufferPos = m_buffer.size();
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            line = CString::FromUtf8(text);
            return TRUE;
        }
    }
}

void CStdioFile::WriteString(LPCTSTR text)
{
    std::string bytes = CString(text).ToUtf8();
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    Write(out.data(), static_cast<UINT>(out.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    auto* out = static_cast<char*>(buffer);
    UINT copied = 0;
    // Buffered bytes go first, as they precede the file's own position.
    while (copied < count && m_bufferPos < m_buffer.size())
        out[copied++] = m_buffer[m_bufferPos++];
    if (copied < count)
        copied += CFile::Read(out + copied, count - copied);
    return copied;
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    // With the file at 4096 and 4000 bytes unread, the caller stands at 96. A move by 10 becomes
    // -3990 and lands on 106.
    if (from == current)
        offset -= static_cast<LONGLONG>(m_buffer.size() - m_bufferPos);
    m_buffer.clear();
    m_bufferPos = 0;
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - static_cast<ULONGLONG>(m_buffer.size() - m_bufferPos);
}

void CStdioFile::Close()
{
    m_buffer.clear();
    m_bufferPos = 0;
    // Lets the next file opened with this object have its mark checked.
    m_checkedBom = false;
    CFile::Close();
}
