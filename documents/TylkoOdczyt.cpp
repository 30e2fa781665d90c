/*
 * Throws on every call, so statements placed after it never run.
 */
#include "documents/TylkoOdczyt.h"

#include "platform/korvel/MException.h"

void OdmowZapisuRekorduTylkoDoOdczytu()
{
    throw EMException(QStringLiteral("Ten rekord jest tylko do odczytu"));
}
