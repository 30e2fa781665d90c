/*
 * Dialog base that takes its look from TFmAWDBase::UstawWyglad; derived constructors may replace
 * the name and caption.
 */
#include "app/ui/FmAWDDlgBase.h"

#include "app/ui/FmAWDBase.h"

TFmAWDDlgBase::TFmAWDDlgBase(QWidget* owner) : TFmQORWDDlgBase(owner)
{
    TFmAWDBase::UstawWyglad(this, QStringLiteral("FmAWDDlgBase"));
}
