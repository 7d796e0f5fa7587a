#pragma once
// CTarnProject_Control: the project controller of the site-layout edition and its two sister editions.
// There the product's launcher chooses the project before the host starts and leaves its choice in
// VQCAD_Boot.ini [Run]: RunModel (empty: nothing, a number that is 0: new project, any other number:
// open) and ProjectPath (the new project's folder, or the main file to open). Everything else is the
// plain controller's.

#include "project/Project_Control.h"

class CTarnProject_Control : public CProject_Control
{
public:
    CTarnProject_Control() = default;
    ~CTarnProject_Control() override = default;

    // 1 when the launcher's project was created or opened and is current, 0 otherwise. Asks nothing.
    int InitProject() override;
};
