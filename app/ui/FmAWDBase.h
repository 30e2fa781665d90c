#pragma once

#include "framework/ui/FmQORWDBase.h"

// The tool's own base of windows that edit data through controls. The control protocol (taking a control's
// value, showing the data again, the dialog keys, sub-forms) is the shared window base's.
class TFmAWDBase : public TFmQORWDBase
{
public:
    explicit TFmAWDBase(QWidget* owner = nullptr);

    // The name, caption and font of the tool's bases.
    static void UstawWyglad(QWidget* okno, const QString& nazwa);
};
