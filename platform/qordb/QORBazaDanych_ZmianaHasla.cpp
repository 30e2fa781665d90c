/*
 * Holds one program-wide function that asks for a new password, so the database class can call it
 * without knowing the window. It must be set before PobierzHaslo can return a password.
 */
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/qordb/QORBazaDanych.h"

#include <utility>

namespace QORBazaDanych_ZmianaHasla_detail
{

TQORBazaDanych::TOknoZmianyHasla& OknoZmianyHasla()
{
    // Created on first use, so it is ready even when reached during static initialisation, as the
    // registration below may do.
    static TQORBazaDanych::TOknoZmianyHasla okno;
    return okno;
}

[[maybe_unused]] const bool ZgloszonyPunktOknoZmianyHasla = PunktyRejestracji::Zglos(
    QStringLiteral("TQORBazaDanych::UstawOknoZmianyHasla"), [] { return bool(OknoZmianyHasla()); });

} // namespace QORBazaDanych_ZmianaHasla_detail

void TQORBazaDanych::UstawOknoZmianyHasla(TOknoZmianyHasla okno)
{
    QORBazaDanych_ZmianaHasla_detail::OknoZmianyHasla() = std::move(okno);
}

std::optional<QString> TQORBazaDanych::PobierzHaslo(const QString& identyfikator,
                                                    TQORKontekstZmianyHasla kontekst)
{
    const TOknoZmianyHasla& okno = QORBazaDanych_ZmianaHasla_detail::OknoZmianyHasla();
    // Without a window there is nobody to ask, and the caller gets nullopt, which differs from an
    // empty password.
    if (!okno)
        return std::nullopt;
    return okno(*this, identyfikator, kontekst);
}
