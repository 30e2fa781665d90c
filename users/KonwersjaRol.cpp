#include "users/KonwersjaRol.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORTransakcja.h"
#include "users/DmQORRola.h"
#include "users/DmQORUzNaSklep.h"
#include "users/QORUzNaSklep.h"

#include <QSet>
#include <deque>

using namespace Qt::StringLiterals;

namespace KonwersjaRol_detail
{

// Standard role ids 1 to 8 and the parameters naming them.
constexpr int ParametryNazw[] = {63, 64, 65, 66, 248, 249, 250, 251};

QString Znacznik(bool jest, int kod)
{
    return u"   and %1exists (select * from Uprawnienie where UzId = Uzytkownik.UzId and Rodzaj = %2)"_s.arg(
        jest ? QString() : u"not "_s, QString::number(kod));
}

// Sets the column of the users in `zakres` whose two marker codes are held as given.
QString Ustaw(const QString& kolumna, int wartosc, const QString& zakres, bool pierwszy, bool drugi, int kod1,
              int kod2)
{
    return u"update Uzytkownik set %1 = %2, Zmiana = getDate() \r\n"_s.arg(kolumna).arg(wartosc) + zakres +
           Znacznik(pierwszy, kod1) + u" \r\n"_s + Znacznik(drugi, kod2);
}

} // namespace KonwersjaRol_detail

using namespace KonwersjaRol_detail;

void DodajRoleStandardowa(TDmQORWDWykazy* wykazy, int id, const QString& nazwa, int typ)
{
    wykazy->PodajBazeDanych()->ExecSQL(
        u"insert into Rola (RolaId, Typ, Nazwa, Aktywna, CentrRolaId, Zmiana) values ( \r\n"
        ":Id, :Typ, :Nazwa, 1 , :Id, getDate())"_s,
        {{u"Id"_s, id}, {u"Typ"_s, typ}, {u"Nazwa"_s, nazwa}});
}

void KonwertujRole(TDmQORWDWykazy* wykazy, bool tylkoGdyNiepelne)
{
    const TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    TQORTransakcja transakcja(baza);
    QSet<int> idy;
    bool domyslnaUzytkownika = false, domyslnaKasjera = false;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select RolaId, Typ, Domyslna from Rola order by RolaId"_s);
        for (q.Open(); !q.GetEof(); q.Next()) {
            idy.insert(q.FieldByName(u"RolaId"_s).GetAsInteger());
            if (q.FieldByName(u"Domyslna"_s).GetAsInteger() != 0)
                (q.FieldByName(u"Typ"_s).GetAsInteger() == 0 ? domyslnaUzytkownika : domyslnaKasjera) = true;
        }
    }

    const QString kasjera = u" where (RolaKasjera is null or RolaKasjera < 5)\r\n"_s;
    constexpr int k1 = Uprawnienie::ZnacznikKasjera1, k2 = Uprawnienie::ZnacznikKasjera2;
    baza.ExecSQL(Ustaw(u"RolaKasjera"_s, 6, kasjera, true, false, k1, k2));
    baza.ExecSQL(Ustaw(u"RolaKasjera"_s, 7, kasjera, false, true, k1, k2));
    baza.ExecSQL(Ustaw(u"RolaKasjera"_s, 8, kasjera, true, true, k1, k2));
    baza.ExecSQL(u"update Uzytkownik set RolaKasjera = 5, Zmiana = getDate() where (RolaKasjera is null or "
                 "RolaKasjera < 5)"_s);

    if (tylkoGdyNiepelne && idy.size() >= 8) {
        transakcja.Zatwierdz();
        return;
    }
    for (int id = 1; id <= 8; ++id)
        if (!idy.contains(id))
            DodajRoleStandardowa(wykazy, id, wykazy->PodajParametr(ParametryNazw[id - 1])->GetAsString(),
                                 id <= 4 ? 0 : 1);
    if (!domyslnaUzytkownika)
        baza.ExecSQL(u"update Rola set Domyslna = 1, Zmiana = getDate() where RolaId = 1"_s);
    if (!domyslnaKasjera)
        baza.ExecSQL(u"update Rola set Domyslna = 1, Zmiana = getDate() where RolaId = 5"_s);

    const QString uzytkownika = u" where (Rola is null or Rola < 5) \r\n"_s;
    constexpr int r1 = Uprawnienie::ZnacznikRoli1, r2 = Uprawnienie::ZnacznikRoli2;
    baza.ExecSQL(Ustaw(u"Rola"_s, 2, uzytkownika, true, false, r1, r2));
    baza.ExecSQL(Ustaw(u"Rola"_s, 3, uzytkownika, false, true, r1, r2));
    baza.ExecSQL(Ustaw(u"Rola"_s, 4, uzytkownika, true, true, r1, r2));
    baza.ExecSQL(u"update Uzytkownik set Rola = 1, Zmiana = getDate() where Rola is null"_s);
    baza.ExecSQL(u"update Uzytkownik set Zmiana = getDate()"_s);
    transakcja.Zatwierdz();
}

bool SprawdzNumeryKasjerowRoli(TDmQORRola& rola, QString& konflikty)
{
    konflikty.clear();
    if (rola.CzyNowy())
        return true;
    TDmQORWDWykazy* wykazy = rola.PodajWykazy();
    const TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    std::deque<TQORUzNaSklep> uzytkownicy;
    const auto czytaj = [&](const QString& sql, bool sklepow) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(sql);
        q.ParamByName(u"Rola"_s).SetAsInteger(rola.PodajId());
        for (q.Open(); !q.GetEof(); q.Next())
            uzytkownicy.emplace_back(sklepow ? q.FieldByName(u"SklepId"_s).GetAsInteger() : -1,
                                     q.FieldByName(sklepow ? u"UzNSId"_s : u"UzId"_s).GetAsInteger(),
                                     q.FieldByName(u"NrKasjera"_s).GetAsInteger(),
                                     q.FieldByName(u"KodKasjera"_s).GetAsString().trimmed(),
                                     q.FieldByName(u"Identyfikator"_s).GetAsString().trimmed(),
                                     q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0);
    };
    czytaj(
        u"select UzId, NrKasjera, KodKasjera, Aktywny, Identyfikator from Uzytkownik where Rola = :Rola order by UzId"_s,
        false);
    if (wykazy->CzyCentrala(false))
        czytaj(u"select UzNSId, SklepId, NrKasjera, KodKasjera, Aktywny, Identyfikator from UzNaSklep "
               "where Rola = :Rola order by UzNSId"_s,
               true);

    for (const TQORUzNaSklep& u : uzytkownicy) {
        const QString kto = u.Identyfikator + u" [Id: "_s + QString::number(u.UzId) +
                            (u.SklepId > 0 ? u", SklepId: "_s + QString::number(u.SklepId) : QString()) +
                            u"] - "_s;
        int id = -1;
        bool aktywny = false;
        QString znaleziony, nazwisko;
        if (u.NrKasjera > 0) {
            const bool jest =
                u.SklepId < 1
                    ? TDmQORUzytkownik::ZnajdzKasjeraWgNumeru(wykazy, id, znaleziony, nazwisko, aktywny,
                                                              u.NrKasjera, u.UzId)
                    : TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(wykazy, id, znaleziony, u.UzId, u.NrKasjera,
                                                             u.SklepId, aktywny, nazwisko);
            if (jest)
                konflikty += kto + u"nr kasjera: "_s + QString::number(u.NrKasjera) +
                             u" używany przez użytkownika: "_s + znaleziony + u"\r\n"_s;
        }
        if (!u.KodKasjera.isEmpty()) {
            const bool jest =
                u.SklepId < 1
                    ? TDmQORUzytkownik::ZnajdzKasjeraWgKodu(wykazy, id, znaleziony, nazwisko, aktywny,
                                                            u.KodKasjera, u.UzId)
                    : TDmQORUzNaSklep::ZnajdzKasjeraWgKodu(wykazy, id, znaleziony, u.UzId, u.KodKasjera,
                                                           u.SklepId, aktywny, nazwisko);
            if (jest)
                konflikty += kto + u"kod kasjera: "_s + u.KodKasjera + u" używany przez użytkownika: "_s +
                             znaleziony + u"\r\n"_s;
        }
    }
    return konflikty.isEmpty();
}
