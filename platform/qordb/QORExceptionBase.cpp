/*
 * Keeps a numeric code beside the message; assigning from another exception takes over its code
 * too.
 */
#include "platform/qordb/QORExceptionBase.h"

EQORExceptionBase::EQORExceptionBase(int code, const std::exception* inner, QString message)
    : EMException(std::move(message), inner), FCode(code)
{
}

void EQORExceptionBase::Assign(const EMException& source)
{
    EMException::Assign(source);
    FCode = source.MacCode();
}
