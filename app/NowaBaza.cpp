#include "app/NowaBaza.h"

#include "app/KodyWyjscia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <exception>

namespace NowaBaza {

namespace {

QString wartosc(const QStringList& argumenty, const QString& klucz)
{
    const int i = argumenty.indexOf(klucz);
    return (i >= 0 && i + 1 < argumenty.size()) ? argumenty.at(i + 1) : QString();
}

} // namespace

bool CzyWywolanie(const QStringList& argumenty)
{
    return argumenty.contains(QStringLiteral("--nowa-baza"));
}

int Wykonaj(const QStringList& argumenty, QTextStream& wejscie, QTextStream& wyjscie)
{
    const QString baza = wartosc(argumenty, QStringLiteral("--nowa-baza"));
    const QString id = wartosc(argumenty, QStringLiteral("--uzytkownik"));
    if (baza.isEmpty() || id.isEmpty()) {
        wyjscie << "Użycie: trelvo --nowa-baza PLIK --uzytkownik ID  (hasło ze standardowego wejścia)\n";
        return KodBlednaAkcjaLubPlik;
    }
    const QString haslo = wejscie.readLine();
    if (haslo.isEmpty()) {
        wyjscie << "Nie podano hasła na standardowym wejściu.\n";
        return KodBlednaAkcjaLubPlik;
    }
    // The unattended line splits its items at ";" and ends at a quote: such a password could never log in.
    if (haslo.contains(u';') || haslo.contains(u'"')) {
        wyjscie << "Hasło nie może zawierać znaków ; ani \": wywołanie nienadzorowane (-cpar) dzieli przy nich "
                   "parametry. Podaj inne hasło.\n";
        return KodBlednaAkcjaLubPlik;
    }
    try {
        TQORBazaDanych::UtworzBaze(baza);
        if (!TQORBazaDanych::CzyBazaBezUzytkownikow(baza)) {
            wyjscie << "Baza " << baza << " ma już użytkowników; nie dodano nikogo.\n";
            return KodSukces;
        }
        TQORBazaDanych::DodajUzytkownika(baza, id, haslo);
        wyjscie << "Utworzono bazę " << baza << " i użytkownika " << id << ".\n";
        return KodSukces;
    } catch (const std::exception& e) {
        wyjscie << "Nie udało się utworzyć bazy: " << QString::fromUtf8(e.what()) << "\n";
        return KodOdmowaPolaczenia;
    }
}

} // namespace NowaBaza
