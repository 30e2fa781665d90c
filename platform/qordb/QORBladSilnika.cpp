/*
 * Keeps a refused statement's texts apart, so that a log can carry the statement while the
 * operator's window leaves it out.
 */
#include "platform/qordb/QORBladSilnika.h"

EQORBladSilnika::EQORBladSilnika(const QString& komunikat, const QString& zdanie, bool zlaBaza)
    : EQORExceptionBase(0, nullptr, komunikat), FZdanie(zdanie), FZlaBaza(zlaBaza)
{
}

EQORBladSilnika EQORBladSilnika::ZPoleceniem(const QString& komunikat, const QString& polecenie,
                                             const QString& zdanie, bool zlaBaza)
{
    EQORBladSilnika blad(komunikat + u'\n' + polecenie, zdanie, zlaBaza);
    blad.FBezPolecenia = komunikat;
    return blad;
}

QString EQORBladSilnika::TekstDlaOperatora() const
{
    // FBezPolecenia is filled only by ZPoleceniem; an exception built directly falls back to
    // MacMessage().
    return FBezPolecenia.isEmpty() ? MacMessage() : FBezPolecenia;
}

QString EQORBladSilnika::ZdanieBledu(const std::exception& blad)
{
    // The pointer form of the cast gives null for an unrelated exception instead of throwing.
    const auto* silnika = dynamic_cast<const EQORBladSilnika*>(&blad);
    return silnika != nullptr ? silnika->Zdanie() : QString();
}
