#pragma once
// The document-manager reactor: it follows the host's documents as they are created, activated and
// destroyed, so per-document state can come and go with them.

#include "arx/AcApDocManager.h"

class DVODocManagerReactor : public AcApDocManagerReactor
{
public:
    // With autoAttach the reactor adds itself to the document manager and removes itself when destroyed.
    explicit DVODocManagerReactor(bool autoAttach);
    ~DVODocManagerReactor() override;
    DVODocManagerReactor(const DVODocManagerReactor&) = delete;
    DVODocManagerReactor& operator=(const DVODocManagerReactor&) = delete;

    bool IsAttached() const { return m_bAutoAttach; }

private:
    bool m_bAutoAttach = false;
};
