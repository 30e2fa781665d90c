#include "app/NowaBaza.h"

#include "app/DziennikPracy.h"
#include "app/KodyWyjscia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSkrotHasla.h"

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

int Wykonaj(const QStringList& argumenty, QTextStream& wejscie, QTextStream& wyjscie, const QString& katalogDziennika)
{
    // What the step did is looked for where every other run tells it: the run log gets the same lines (the
    // password is never one of them).
    const TDziennikPracy dziennik(katalogDziennika.isEmpty() ? TDziennikPracy::KatalogDomyslny()
                                                             : katalogDziennika);
    dziennik.DopiszNaglowek();
    QString tekst;
    QTextStream zapis(&tekst);
    const auto wynik = [&](int kod) {
        zapis.flush();
        wyjscie << tekst;
        for (const QString& linia : tekst.split(u'\n', Qt::SkipEmptyParts))
            dziennik.Dopisz(linia);
        return kod;
    };
    const QString baza = wartosc(argumenty, QStringLiteral("--nowa-baza"));
    const QString id = wartosc(argumenty, QStringLiteral("--uzytkownik"));
    if (baza.isEmpty() || id.isEmpty()) {
        zapis << "Użycie: trelvo --nowa-baza PLIK --uzytkownik ID  (hasło ze standardowego wejścia)\n";
        return wynik(KodBlednaAkcjaLubPlik);
    }
    const QString haslo = wejscie.readLine();
    if (haslo.isEmpty()) {
        zapis << "Nie podano hasła na standardowym wejściu.\n";
        return wynik(KodBlednaAkcjaLubPlik);
    }
    // What the password window refuses, this step refuses with the same words.
    if (!TQORSkrotHasla::DlugoscDozwolona(haslo)) {
        zapis << TQORSkrotHasla::ZaDlugie() << "\n";
        return wynik(KodBlednaAkcjaLubPlik);
    }
    // The unattended line splits its items at ";" and ends at a quote: such a password could never log in.
    if (haslo.contains(u';') || haslo.contains(u'"')) {
        zapis << "Hasło nie może zawierać znaków ; ani \": wywołanie nienadzorowane (-cpar) dzieli przy nich "
                   "parametry. Podaj inne hasło.\n";
        return wynik(KodBlednaAkcjaLubPlik);
    }
    try {
        TQORBazaDanych::UtworzBaze(baza);
        if (!TQORBazaDanych::CzyBazaBezUzytkownikow(baza)) {
            zapis << "Baza " << baza << " ma już użytkowników; nie dodano nikogo.\n";
            return wynik(KodSukces);
        }
        TQORBazaDanych::DodajUzytkownika(baza, id, haslo);
        zapis << "Utworzono bazę " << baza << " i użytkownika " << id << ".\n";
        return wynik(KodSukces);
    } catch (const std::exception& e) {
        zapis << "Nie udało się utworzyć bazy: " << QString::fromUtf8(e.what()) << "\n";
        return wynik(KodOdmowaPolaczenia);
    }
}

} // namespace NowaBaza
