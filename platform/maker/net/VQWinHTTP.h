#pragma once
// CVQWinHTTP: the kernel library's HTTP helpers. A GET through WinINet that gives the answer as text, and
// the UTF-8 form of wide text for the socket client's request line.

#include "base/String.h"
#include "base/WinTypes.h"

#include <string>

class CVQWinHTTP
{
public:
    // GETs the URL and gives its body as text (UTF-8 when asUtf8Text is nonzero, else Latin-1). Extra
    // holds header lines to add ("Name: value\r\n"...), or nothing. Nonzero only for a complete answer
    // with a 2xx status, within a time-out of ten seconds for connecting and for each wait on the server;
    // the answer is untouched otherwise.
    static BOOL GetDataFromHTTP(CString& answer, const CString& url, const CString& extra, int asUtf8Text);
    // The body of a complete 2xx answer to a GET of an http or https address, up to 4 MiB.
    static BOOL GetBytesFromHTTP(std::string& bytes, const CString& url, const CString& extra);
    static std::string UnicodeToUTF8(const CString& text);
};
