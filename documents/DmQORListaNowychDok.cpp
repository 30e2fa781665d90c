/*
 * Gives no window: UtworzOkno returns null whatever its argument.
 */
#include "documents/DmQORListaNowychDok.h"

#include "framework/OknoWykazu.h"

std::unique_ptr<TOknoWykazu> TDmQORListaNowychDok::UtworzOkno(int)
{
    return nullptr;
}
