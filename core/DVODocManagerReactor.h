#pragma once
// The document-manager reactor: each new document gets its input-context reactor and, while the
// floating display of the toolbar command window is on, an input point monitor.

#include "arx/AcApDocManager.h"

#include <map>

class CIPM;

class DVODocManagerReactor : public AcApDocManagerReactor
{
public:
    // With autoAttach the reactor adds itself to the document manager and removes itself when destroyed.
    explicit DVODocManagerReactor(bool autoAttach);
    ~DVODocManagerReactor() override;
    DVODocManagerReactor(const DVODocManagerReactor&) = delete;
    DVODocManagerReactor& operator=(const DVODocManagerReactor&) = delete;

    bool IsAttached() const { return m_bAutoAttach; }

    void documentCreated(AcApDocument* doc) override;
    void documentToBeDestroyed(AcApDocument* doc) override;

    // Gives the document a monitor unless the floating display is off or it has one already.
    void AddInputPointMonitor(AcApDocument* doc);
    // Takes the document's monitor away; nothing when it has none.
    void RemoveInputPointMonitor(AcApDocument* doc);
    void RemoveAllInputPointMonitors();
    // The document's monitor; null when it has none.
    CIPM* GetInputPointMonitor(const AcApDocument* doc) const;
    int GetInputPointMonitorCount() const { return static_cast<int>(m_monitors.size()); }

private:
    bool m_bAutoAttach = false;
    std::map<const AcApDocument*, CIPM*> m_monitors;
};
