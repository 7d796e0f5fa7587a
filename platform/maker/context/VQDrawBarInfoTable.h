#pragma once
// The drawer table of the component library: how a drawer row's command runs.

class CVQDrawBarInfoTable
{
public:
    // Read as an int; 0 is one of the module's own drawer commands.
    enum CommonMode {
        OwnCommand = 0,
        HostCommand = 1,
    };
};
