#pragma once
// The input-context reactor of one document: it tells whether the host is idle in that document
// (no command and no input in progress) or busy.

#include "arx/AcEditor.h"

class AcApDocument;

class DVOInputContextReactor : public AcEdInputContextReactor
{
public:
    // With autoAttach the reactor keeps the document and joins its input point manager; without it the
    // document stays null and the reactor hears nothing.
    DVOInputContextReactor(bool autoAttach, AcApDocument* document);
    ~DVOInputContextReactor() override;
    DVOInputContextReactor(const DVOInputContextReactor&) = delete;
    DVOInputContextReactor& operator=(const DVOInputContextReactor&) = delete;

    void beginQuiescentState() override;
    void endQuiescentState() override;

    // 1 idle, 0 while a command or input is in progress.
    int IsQuiescent() const { return m_nQuiescent; }
    AcApDocument* GetDocument() const { return m_pDocument; }

private:
    AcApDocument* m_pDocument = nullptr;
    int m_nQuiescent = 1;
};
