#pragma once
// CAcUiDialog: the host's dialog base for dialogs that live beside the drawing; a dialog that keeps the
// keyboard answers the host's keep-focus message (0x7101) with 1.

#include "mfc/Dialog.h"

class CAcUiDialog : public CDialog
{
public:
    using CDialog::CDialog;
};
