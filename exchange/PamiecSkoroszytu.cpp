/*
 * Ends the reading of a workbook whose estimated size passed the ceiling.
 */
#include "exchange/PamiecSkoroszytu.h"

#include "platform/korvel/MException.h"

void TPamiecSkoroszytu::ZaDuzy()
{
    throw EMException(QStringLiteral("Skoroszyt jest za duży, by go wczytać."));
}
