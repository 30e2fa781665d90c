#pragma once

#include "framework/ui/FmQORWDDlgBase.h"

// The tool's own dialog base: the shared dialog base with its status-button bar and the hidden buttons
// that move between fields (PrevCtrl, NextCtrl, Enter, CtrlEnter), in the tool's look.
class TFmAWDDlgBase : public TFmQORWDDlgBase
{
public:
    explicit TFmAWDDlgBase(QWidget* owner = nullptr);
};
