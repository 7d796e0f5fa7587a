#pragma once
// The editor reactor that hears about every command. It tears the panels down when the host starts to
// quit; the command log, the own-command tracking and the timing reports join it with the command
// lifecycle.

#include "arx/AcEditor.h"

class DVOAcCommandReactor : public AcEditorReactor
{
public:
    // With autoAttach the reactor adds itself to the editor and removes itself when destroyed.
    explicit DVOAcCommandReactor(bool autoAttach);
    ~DVOAcCommandReactor() override;
    DVOAcCommandReactor(const DVOAcCommandReactor&) = delete;
    DVOAcCommandReactor& operator=(const DVOAcCommandReactor&) = delete;

    bool IsAttached() const { return m_bAutoAttach; }

    void quitWillStart() override;

private:
    bool m_bAutoAttach = false;
};
