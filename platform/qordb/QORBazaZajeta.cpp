#include "platform/qordb/QORBazaZajeta.h"

#include "platform/qordb/QORKolejkaPiszacych.h"

EQORBazaZajeta::EQORBazaZajeta(const QString& polecenie)
    : EQORExceptionBase(0, nullptr,
                        QStringLiteral("Błąd bazy danych: database is locked (baza danych jest zajęta przez "
                                       "inny program: przez %1 s nie można było w niej zapisać)\n%2")
                            .arg(TQORKolejkaPiszacych::CzasOczekiwaniaMs() / 1000)
                            .arg(polecenie))
{
}

bool EQORBazaZajeta::Czy(const std::exception& blad)
{
    return dynamic_cast<const EQORBazaZajeta*>(&blad) != nullptr;
}
