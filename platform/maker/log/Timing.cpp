/*
 * Measures the time from construction to destruction on the steady clock, so a change of the
 * system time does not distort it, and logs the result as one line.
 */
#include "maker/log/Timing.h"

#include "maker/base/MakerFiles.h"
#include "maker/log/ErrLog.h"
#include "maker/log/VQError.h"

CTiming::CTiming(const CString& label, bool enabled, const CString& group, bool alsoToErrorLog)
    : m_label(label), m_group(group), m_enabled(enabled), m_alsoToErrorLog(alsoToErrorLog),
      m_start(std::chrono::steady_clock::now())
{
}

CTiming::~CTiming()
{
    // ElapsedMs works for a disabled timer too, since the start is taken either way.
    if (!m_enabled)
        return;
    CString line;
    line.Format(L"%s %s: %lld ms", m_group.GetString(), m_label.GetString(), ElapsedMs());
    maker::AppendUtf8MakingOnlyItsFolder(VqCls::oth::CErrLog::Instance()->GetErrorLogDir() + L"\\VQTiming.log",
                                         (maker::NowText(true) + L" " + line + L"\n").ToUtf8());
    if (m_alsoToErrorLog)
        VQERROR::PrintInfo(line, 1);
}

long long CTiming::ElapsedMs() const
{
    // The cast drops the fraction: 1.9 ms gives 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start)
        .count();
}
