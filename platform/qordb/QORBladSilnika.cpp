#include "platform/qordb/QORBladSilnika.h"

EQORBladSilnika::EQORBladSilnika(const QString& komunikat, const QString& zdanie, bool zlaBaza)
    : EQORExceptionBase(0, nullptr, komunikat), FZdanie(zdanie), FZlaBaza(zlaBaza)
{
}

QString EQORBladSilnika::ZdanieBledu(const std::exception& blad)
{
    const auto* silnika = dynamic_cast<const EQORBladSilnika*>(&blad);
    return silnika != nullptr ? silnika->Zdanie() : QString();
}
