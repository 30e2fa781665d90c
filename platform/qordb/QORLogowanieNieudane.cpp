#include "platform/qordb/QORLogowanieNieudane.h"

#include "platform/qordb/QORBladSilnika.h"

namespace QORLogowanieNieudane_detail
{

// The engine's sentence where it has one: its own words and the statement are a developer's.
QString Powod(const std::exception& blad)
{
    if (const QString zdanie = EQORBladSilnika::ZdanieBledu(blad); !zdanie.isEmpty())
        return zdanie;
    if (const auto* m = dynamic_cast<const EMException*>(&blad))
        return m->MacMessage();
    return QString::fromUtf8(blad.what());
}

} // namespace QORLogowanieNieudane_detail

EQORLogowanieNieudane::EQORLogowanieNieudane(const QString& baza, const std::exception& blad)
    : EQORExceptionBase(0, nullptr,
                        QStringLiteral("Nie zalogowano do bazy danych %1. %2")
                            .arg(baza, QORLogowanieNieudane_detail::Powod(blad)))
{
}

bool EQORLogowanieNieudane::Czy(const std::exception& blad)
{
    return dynamic_cast<const EQORLogowanieNieudane*>(&blad) != nullptr;
}
