#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/aesTools.h"
#include "platform/korvel/ZmianyZbioru.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "users/DmQORUzytkownik.h"

#include <QVariantList>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORUzytkownik_Zapis_detail
{

void SprawdzIdentyfikator(TQORBazaDanych& baza, const QString& identyfikator, int id)
{
    if (identyfikator.trimmed().isEmpty())
        throw EQORWDError(2831);
    const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
        u"select UzId from Uzytkownik where Identyfikator = :Ident\r\nand UzId <> :Id"_s,
        {{u"Ident"_s, identyfikator}, {u"Id"_s, id}});
    if (!wiersz.isEmpty())
        throw EQORWDError(2832);
}

} // namespace DmQORUzytkownik_Zapis_detail

using namespace DmQORUzytkownik_Zapis_detail;

bool TDmQORUzytkownik::CzyZalogowany(int id)
{
    return !CzyUzytkownikSklepu() && id >= 0 && id == PodajBazeDanych()->GetUzId();
}

void TDmQORUzytkownik::SprawdzUprawnieniaDoZapisu(bool aktualizacja, int id)
{
    const bool logowanie = Uprawnienia.Contains(Uprawnienie::LogowanieDoProgramow);
    if (logowanie && (!BezLogowaniaDoProgramow || (aktualizacja && CzyZalogowany(id))))
        return;
    if (Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach))
        return;
    throw EQORWDError(2917);
}

bool TDmQORUzytkownik::CzyZapisacUprawnienie(int kod, bool zalogowany)
{
    if (zalogowany &&
        (kod == Uprawnienie::AdministracjaUzytkownikow || kod == Uprawnienie::LogowanieDoProgramow))
        return true;
    if (!Uprawnienia.Contains(kod))
        return false;
    return zalogowany || !BezLogowaniaDoProgramow || CzyToJestUprawnienieKasowe(kod);
}

void TDmQORUzytkownik::ZapiszUprawnienia(const QString& tabela, const QString& kolumna, int id, bool zalogowany)
{
    const TQORBazaDanych& baza = *PodajBazeDanych();
    TMacSetOfIntegers zapisane, nadane;
    TQORUprawnienia doZapisania;
    for (int kod = 0; kod <= TQORUprawnienia::NajwyzszyKod; ++kod)
        if (CzyZapisacUprawnienie(kod, zalogowany)) {
            nadane.Add(kod);
            doZapisania << kod;
        }
    const QString warunek = u"%1 = :Id and Rodzaj = :Kod"_s.arg(kolumna);
    if (UprawnieniaZapisane)
        for (int kod : UprawnieniaZapisane->GetKody())
            zapisane.Add(kod);
    else
        baza.ExecSQLWKolejce(u"delete from %1 where %2 = :Id"_s.arg(tabela, kolumna), {{u"Id"_s, id}});
    const TZmianyZbioru zmiany(zapisane, nadane);
    for (int kod : zmiany.Usuniete)
        baza.ExecSQLWKolejce(u"delete from %1 where %2"_s.arg(tabela, warunek), {{u"Id"_s, id}, {u"Kod"_s, kod}});
    for (int kod : zmiany.Dodane)
        baza.ExecSQLWKolejce(u"insert into %1 (%2, Rodzaj)\r\nselect :Id, :Kod\r\n"
                             "where not exists (select 1 from %1 where %3)"_s.arg(tabela, kolumna, warunek),
                             {{u"Id"_s, id}, {u"Kod"_s, kod}});
    UprawnieniaZapisane = doZapisania;
}

QString TDmQORUzytkownik::KluczHaslaPrepaid(int uzId)
{
    return TabelaUzytkownikow() + u':' + QString::number(uzId);
}

QString TDmQORUzytkownik::ZaszyfrujHasloPrepaid(int uzId, const QString& haslo)
{
    return TaesTools(KluczHaslaPrepaid(uzId)).EncryptToStr(haslo);
}

void TDmQORUzytkownik::OdrzucZaDlugieHasloPrepaid(QString& haslo)
{
    // The cipher grows with the password, and one past its column is stored whole by SQLite but refused by
    // PostgreSQL; its length does not depend on the key, so any user's key measures it before a row is written.
    if (ZaszyfrujHasloPrepaid(0, haslo).size() <= DlugoscKolumnyHaslaPrepaid)
        return;
    haslo.clear();
    throw EMException(u"Hasło do serwisu PrePaid jest za długie. Proszę podać krótsze hasło."_s);
}

QString TDmQORUzytkownik::TabelaUzytkownikow()
{
    return CzyUzytkownikSklepu() ? u"UzNaSklep"_s : u"Uzytkownik"_s;
}

QString TDmQORUzytkownik::KolumnaId()
{
    return CzyUzytkownikSklepu() ? u"UzNSId"_s : u"UzId"_s;
}

QString TDmQORUzytkownik::TabelaPowiazan()
{
    return CzyUzytkownikSklepu() ? u"PowiazanieUzNaSklep"_s : u"PowiazanieUz"_s;
}

int TDmQORUzytkownik::TabelaRejestracji()
{
    return CzyUzytkownikSklepu() ? 26 : TabelaZmian;
}

int TDmQORUzytkownik::Dodaj()
{
    OdrzucZaDlugieHasloPrepaid(NoweHasloPrepaid);
    // Taken at once: a refused insert must leave no password in memory.
    const QString haslo = std::exchange(NoweHaslo, QString());
    const QString hasloPrepaid = std::exchange(NoweHasloPrepaid, QString());
    TQORBazaDanych& baza = *PodajBazeDanych();
    const QString identyfikator = PodajIdentyfikator();
    SprawdzIdentyfikator(baza, identyfikator, -1);
    SprawdzUprawnieniaDoZapisu(false, -1);

    const bool prepaid = !PodajIdentPrepaid().trimmed().isEmpty();
    int id = -1;
    {
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(
            u"insert into Uzytkownik (Identyfikator, Nazwisko, Haslo, HasloSkrot, Aktywny, NrKasjera, "
            u"KodKasjera, "
            "Jezyk, Opiekun, IdentPrepaid, HasloPrepaid, Zmiana, OstZmianaHasla, Rola, RolaKasjera%1)\r\n"
            "values (:Ident, :Nazwisko, '', :Skrot, :Aktywny, :NrKasjera, :KodKasjera, :Jezyk, :Opiekun, "
            ":IdentPrepaid, '', getDate(), getDate(), :Rola, :RolaKasjera%2)"_s.arg(
                WymuszonaZmianaHasla ? u", WymusZmianeHasla"_s : QString(),
                WymuszonaZmianaHasla ? u", getDate()"_s : QString()),
            {{u"Ident"_s, identyfikator},
             {u"Nazwisko"_s, PodajNazwisko()},
             {u"Skrot"_s, haslo.isEmpty() ? QVariant() : QVariant(TQORSkrotHasla::Utworz(haslo))},
             {u"Aktywny"_s, Pole(u"Aktywny"_s).GetAsInteger()},
             {u"NrKasjera"_s, PodajNrKasjera()},
             {u"KodKasjera"_s, Pole(u"KodKasjera"_s).GetAsString()},
             {u"Jezyk"_s, Pole(u"Jezyk"_s).GetAsString()},
             {u"Opiekun"_s, Pole(u"Opiekun"_s).GetAsInteger()},
             {u"IdentPrepaid"_s, PodajIdentPrepaid()},
             {u"Rola"_s, Pole(u"Rola"_s).GetValue()},
             {u"RolaKasjera"_s, Pole(u"RolaKasjera"_s).GetValue()}});
        id = baza.PobierzAutoId();
    }
    // The secret is bound to the id, which exists only now.
    if (prepaid && !hasloPrepaid.isEmpty())
        baza.ExecSQL(u"update Uzytkownik set HasloPrepaid = :Haslo where UzId = :Id"_s,
                     {{u"Haslo"_s, ZaszyfrujHasloPrepaid(id, hasloPrepaid)}, {u"Id"_s, id}});

    ZapiszUprawnienia(u"Uprawnienie"_s, u"UzId"_s, id, false);
    ZapiszKasy(id);
    ZapiszMagazyny(id);
    ZapiszSklepy(id);
    ZapiszSklepyOpiekuna(id);
    if (WzorzecUzId < 0) {
        DodajDomyslnePanele(id);
        ZapiszUstawieniaPaska(id);
    } else {
        KopiujUstawieniaNarzedzi(WzorzecUzId, id);
        KopiujUstawieniaPaska(WzorzecUzId, id);
        KopiujPanele(WzorzecUzId, id);
    }
    baza.RejestrujZmiane(ZmianaDodany, identyfikator, TabelaZmian, id, -1, QString());
    return id;
}

void TDmQORUzytkownik::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const QString identyfikator = PodajIdentyfikator();
    SprawdzIdentyfikator(baza, identyfikator, id);
    const QVariantList zapisany = baza.GetPolaczenie().PierwszyWiersz(
        u"select Identyfikator, HasloPrepaid from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, id}});
    if (zapisany.isEmpty())
        throw EQORWDError(2001);
    SprawdzUprawnieniaDoZapisu(true, id);
    const bool zalogowany = CzyZalogowany(id);

    // The log-in hash does not depend on the identifier and the prepaid secret is bound to the id: a rename
    // or a new prepaid identifier leaves both valid as stored.
    const bool prepaid = !PodajIdentPrepaid().trimmed().isEmpty();
    baza.ExecSQL(u"update Uzytkownik\r\n"
                 "set Identyfikator = :Ident,\r\n"
                 "    Nazwisko = :Nazwisko,\r\n"
                 "    Aktywny = :Aktywny,\r\n"
                 "    NrKasjera = :NrKasjera,\r\n"
                 "    KodKasjera = :KodKasjera,\r\n"
                 "    Jezyk = :Jezyk,\r\n"
                 "    Opiekun = :Opiekun,\r\n"
                 "    IdentPrepaid = :IdentPrepaid,\r\n"
                 "    HasloPrepaid = :HasloPrepaid,\r\n"
                 "    Rola = :Rola,\r\n"
                 "    RolaKasjera = :RolaKasjera,\r\n"
                 "    Zmiana = getDate()\r\n"
                 "where UzId = :Id"_s,
                 {{u"Ident"_s, identyfikator},
                  {u"Nazwisko"_s, PodajNazwisko()},
                  {u"Aktywny"_s, zalogowany ? 1 : Pole(u"Aktywny"_s).GetAsInteger()},
                  {u"NrKasjera"_s, PodajNrKasjera()},
                  {u"KodKasjera"_s, Pole(u"KodKasjera"_s).GetAsString()},
                  {u"Jezyk"_s, Pole(u"Jezyk"_s).GetAsString()},
                  {u"Opiekun"_s, Pole(u"Opiekun"_s).GetAsInteger()},
                  {u"IdentPrepaid"_s, prepaid ? PodajIdentPrepaid() : QString()},
                  {u"HasloPrepaid"_s, prepaid ? zapisany.value(1).toString() : QString()},
                  {u"Rola"_s, Pole(u"Rola"_s).GetValue()},
                  {u"RolaKasjera"_s, Pole(u"RolaKasjera"_s).GetValue()},
                  {u"Id"_s, id}});

    ZapiszUprawnienia(u"Uprawnienie"_s, u"UzId"_s, id, zalogowany);

    baza.RejestrujZmiane(ZmianaZmieniony, identyfikator, TabelaZmian, id, -1, QString());
    const TMField& aktywny = Pole(u"Aktywny"_s);
    const bool bylAktywny = aktywny.GetPreviousInteger() != 0;
    const bool jestAktywny = zalogowany || aktywny.GetAsInteger() != 0;
    if (!bylAktywny && jestAktywny)
        baza.RejestrujZmiane(ZmianaAktywowany, QString(), TabelaZmian, id, -1, QString());
    else if (bylAktywny && !jestAktywny)
        baza.RejestrujZmiane(ZmianaDezaktywowany, QString(), TabelaZmian, id, -1, QString());

    ZapiszKasy(id);
    ZapiszMagazyny(id);
    ZapiszSklepy(id);
    ZapiszSklepyOpiekuna(id);
    ZapiszUstawieniaPaska(id);
    if (zalogowany)
        baza.OdswiezDaneUzytkownika(false);
}
