#include "core/DVODocManagerReactor.h"

#include "core/DVOInputContextReactor.h"
#include "core/DocData.h"
#include "core/IPM.h"
#include "core/Startup.h"
#include "dialogs/ToolsCommand.h"

#include "maker/base/VQMemoryManager.h"

DVODocManagerReactor::DVODocManagerReactor(bool autoAttach) : m_bAutoAttach(autoAttach)
{
    if (!m_bAutoAttach)
        return;
    if (AcApDocManager* manager = acDocManager)
        manager->addReactor(this);
    else
        m_bAutoAttach = false;
}

DVODocManagerReactor::~DVODocManagerReactor()
{
    if (m_bAutoAttach)
        if (AcApDocManager* manager = acDocManager)
            manager->removeReactor(this);
    RemoveAllInputPointMonitors();
}

void DVODocManagerReactor::documentCreated(AcApDocument* doc)
{
    GetDocDataManager().docData(doc).SetInputContextReactor(MV_NEW(DVOInputContextReactor, true, doc));
    AddInputPointMonitor(doc);
}

void DVODocManagerReactor::documentToBeDestroyed(AcApDocument* doc)
{
    RemoveInputPointMonitor(doc);
}

void DVODocManagerReactor::RemoveInputPointMonitor(AcApDocument* doc)
{
    const auto it = m_monitors.find(doc);
    if (it == m_monitors.end())
        return;
    CIPM* monitor = it->second;
    m_monitors.erase(it);
    MvDelete(monitor);
}

void DVODocManagerReactor::AddInputPointMonitor(AcApDocument* doc)
{
    const CToolsCommand* tools = GetToolsCommandWnd();
    if (!tools || tools->m_nFloatingDisplay == 0 || doc == nullptr)
        return;
    if (m_monitors.count(doc))
        return;
    m_monitors[doc] = MV_NEW(CIPM, true, doc);
}

void DVODocManagerReactor::RemoveAllInputPointMonitors()
{
    for (auto& [doc, monitor] : m_monitors)
        MvDelete(monitor);
    m_monitors.clear();
}

CIPM* DVODocManagerReactor::GetInputPointMonitor(const AcApDocument* doc) const
{
    const auto it = m_monitors.find(doc);
    return it == m_monitors.end() ? nullptr : it->second;
}
