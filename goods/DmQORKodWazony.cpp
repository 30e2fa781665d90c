/*
 * Keeps one row of the KodWazony table, which lays out a thirteen-character code: prefix, constant
 * part with an optional subgroup, optional extra check character, variable part and final check
 * character. The getters bring stored numbers into range, and saving goes mostly through them, so
 * a value out of range is corrected at the next save. The subgroup length and the extra check
 * share the DodKontrola column, and reading them also depends on the constant part's length. Dodaj
 * and Aktualizuj first look for another record with the same prefix, then write the row and
 * finally register the change through Zapisano.
 */
#include "goods/DmQORKodWazony.h"

#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "goods/DmQORListaJednostek.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORKodWazony_detail
{

// Both constructors need the same set of fields. A new column has to be added here, in Wartosci
// and in the insert and update statements.
void DodajPola(TKMQuery& q)
{
    q.GetFields().Add(u"KWId"_s, ftInteger);
    q.GetFields().Add(u"Prefix"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
    q.GetFields().Add(u"CzescStala"_s, ftInteger);
    q.GetFields().Add(u"WartoscWKodzie"_s, ftInteger);
    q.GetFields().Add(u"DodKontrola"_s, ftInteger);
    q.GetFields().Add(u"PrecyzjaWKodzie"_s, ftInteger);
    q.GetFields().Add(u"JMId"_s, ftInteger);
}

// PodajJMId gives -1 when there are no units at all, and the column then has to be null instead of
// holding that number.
QVariant IdLubNull(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

} // namespace DmQORKodWazony_detail

// The tens hold the subgroup length and a non-zero last digit means the extra check: 21 gives
// length 2 with the check, 10 gives length 1 without it. Anything from 20 up counts as length 2.
TDodKontrola OdczytajDodKontrole(int wartosc, int czescStala)
{
    TDodKontrola wynik;
    wynik.DlugoscPodgrupy = wartosc < 10 ? 0 : wartosc < 20 ? 1 : 2;
    wynik.DodatkowaKontrola = wartosc % 10 != 0;
    // At least one character of the constant part must stay outside the subgroup: a stored length
    // of 2 with a constant part of 2 reads as 1, and with a constant part of 1 as 0.
    wynik.DlugoscPodgrupy = std::max(0, std::min(wynik.DlugoscPodgrupy, OdczytajCzescStala(czescStala) - 1));
    return wynik;
}

int OdczytajCzescStala(int czescStala)
{
    // With the longest part, prefix, constant part and extra check take 2 + 8 + 1 = 11 characters,
    // which still leaves one of the twelve for the variable part.
    return std::clamp(czescStala, 1, 8);
}

// Packs what OdczytajDodKontrole unpacks. It does not know the constant part, so a subgroup too
// long for it is stored and shortened only when read.
int ZapiszDodKontrole(int dlugoscPodgrupy, bool dodatkowaKontrola)
{
    return std::clamp(dlugoscPodgrupy, 0, 2) * 10 + (dodatkowaKontrola ? 1 : 0);
}

QString PodajMaskeKodu(int prefix, int czescStala, int dlugoscPodgrupy, bool dodatkowaKontrola)
{
    const int stala = OdczytajCzescStala(czescStala);
    const int podgrupa = std::clamp(std::min(dlugoscPodgrupy, stala - 1), 0, 2);
    QString maska = QString::number(prefix).rightJustified(2, u'0');
    maska += QString(podgrupa, u'G');
    maska += QString(stala - podgrupa, u'S');
    if (dodatkowaKontrola)
        maska += u'K';
    maska = maska.leftJustified(12, u'?');
    return maska + u'K';
}

bool CzyNietypowyKodWaga(TQORBazaDanych& baza)
{
    const auto wartosc = baza.WczytajWartoscKonfiguracji(u"ParametryZewn"_s, u"NietypowyKodWaga"_s);
    // A missing setting, an empty one or one that is not a number means false.
    return wartosc && wartosc->trimmed().toInt() != 0;
}

// Prefers the unit with the given name, then the first with decimal places, then the first on the
// list; -1 means an empty list. The name must come in lower case, as only the list's side is
// converted. The list is left standing on the chosen unit.
int ZnajdzDomyslnaJednostke(TDmQORListaJednostek& lista, const QString& nazwaKg, bool ostatniKg)
{
    int kg = -1;
    int ulamkowa = -1;
    for (int i = 0; i < lista.PodajIlosc(); ++i) {
        lista.UstawPozycje(i);
        // Among several units of that name the first wins, or the last when `ostatniKg` is set.
        if (lista.PodajNazwe().toLower() == nazwaKg && (ostatniKg || kg < 0))
            kg = i;
        if (ulamkowa < 0 && lista.PodajPrecyzje() > 0)
            ulamkowa = i;
    }
    const int wybrana = kg >= 0 ? kg : ulamkowa >= 0 ? ulamkowa : lista.PodajIlosc() > 0 ? 0 : -1;
    if (wybrana < 0)
        return -1;
    lista.UstawPozycje(wybrana);
    return lista.PodajId();
}

TDmQORKodWazony::TDmQORKodWazony(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    DmQORKodWazony_detail::DodajPola(*Query);
}

TDmQORKodWazony::TDmQORKodWazony(QObject* owner, TQORBazaDanych* baza) : TDmQORElement(owner, baza)
{
    DmQORKodWazony_detail::DodajPola(*Query);
}

int TDmQORKodWazony::PodajPrefix()
{
    // std::clamp needs its lower bound not above the upper one, so NajnizszyPrefix must not exceed
    // 29.
    return std::clamp(Query->FieldByName(u"Prefix"_s).GetAsInteger(), NajnizszyPrefix(), 29);
}

void TDmQORKodWazony::UstawPrefix(int prefix)
{
    Query->FieldByName(u"Prefix"_s).SetAsInteger(std::clamp(prefix, NajnizszyPrefix(), 29));
}

QString TDmQORKodWazony::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORKodWazony::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

int TDmQORKodWazony::PodajCzescStala()
{
    return OdczytajCzescStala(Query->FieldByName(u"CzescStala"_s).GetAsInteger());
}

void TDmQORKodWazony::UstawCzescStala(int dlugosc)
{
    Query->FieldByName(u"CzescStala"_s).SetAsInteger(std::clamp(dlugosc, 1, 8));
}

bool TDmQORKodWazony::CzyWartoscWKodzie()
{
    return Query->FieldByName(u"WartoscWKodzie"_s).GetAsInteger() != 0;
}

void TDmQORKodWazony::UstawWartoscWKodzie(bool wartosc)
{
    Query->FieldByName(u"WartoscWKodzie"_s).SetAsInteger(wartosc ? 1 : 0);
}

// The answer may change after UstawCzescStala although DodKontrola stays the same, because a short
// constant part limits the subgroup.
int TDmQORKodWazony::PodajDlugoscPodgrupy()
{
    return OdczytajDodKontrole(Query->FieldByName(u"DodKontrola"_s).GetAsInteger(), PodajCzescStala())
        .DlugoscPodgrupy;
}

void TDmQORKodWazony::UstawDlugoscPodgrupy(int dlugosc)
{
    // Both settings share the column, so the other one is read first and written back.
    Query->FieldByName(u"DodKontrola"_s).SetAsInteger(ZapiszDodKontrole(dlugosc, CzyDodatkowaKontrola()));
}

bool TDmQORKodWazony::CzyDodatkowaKontrola()
{
    return OdczytajDodKontrole(Query->FieldByName(u"DodKontrola"_s).GetAsInteger(), PodajCzescStala())
        .DodatkowaKontrola;
}

// Writes back the subgroup length as it reads now, already limited by the constant part. With 20
// stored and a constant part of 1 the column becomes 1 and the length is lost for good, so the
// constant part has to be set first.
void TDmQORKodWazony::UstawDodatkowaKontrole(bool kontrola)
{
    Query->FieldByName(u"DodKontrola"_s).SetAsInteger(ZapiszDodKontrole(PodajDlugoscPodgrupy(), kontrola));
}

int TDmQORKodWazony::PodajPrecyzje()
{
    return std::clamp(Query->FieldByName(u"PrecyzjaWKodzie"_s).GetAsInteger(), 0, 3);
}

void TDmQORKodWazony::UstawPrecyzje(int precyzja)
{
    Query->FieldByName(u"PrecyzjaWKodzie"_s).SetAsInteger(std::clamp(precyzja, 0, 3));
}

// Gives the stored unit while it still exists, otherwise a default one, without changing the
// field. Every call loads the list of units anew, so keep the result rather than ask repeatedly.
int TDmQORKodWazony::PodajJMId()
{
    auto lista = Utworz<TDmQORListaJednostek>(nullptr, false, PodajBazeDanych());
    lista->UstawPoleSortowania(u"Nazwa"_s);
    lista->UstawKierunekSortowania(true);
    lista->Wczytaj();
    const TMField& pole = Query->FieldByName(u"JMId"_s);
    if (!pole.GetIsNull() && lista->ZnajdzElement(pole.GetAsInteger(), -1))
        return pole.GetAsInteger();
    const QString kg = TMLgTools::GetString(u"QorWyDok_DQorKW"_s, u"noiflistaJedOpisLowerCas"_s, u"kg"_s);
    return ZnajdzDomyslnaJednostke(*lista, kg, false);
}

// A positive id is stored without checking that the unit exists. Any other value selects the first
// unit of the list sorted by name, not the kilogram that PodajJMId would prefer, or null when
// there are no units.
void TDmQORKodWazony::UstawJMId(int jmId)
{
    TMField& pole = Query->FieldByName(u"JMId"_s);
    if (jmId > 0) {
        pole.SetAsInteger(jmId);
        return;
    }
    auto lista = Utworz<TDmQORListaJednostek>(nullptr, false, PodajBazeDanych());
    lista->UstawPoleSortowania(u"Nazwa"_s);
    lista->Wczytaj();
    if (lista->PodajIlosc() == 0) {
        pole.SetNull();
        return;
    }
    lista->UstawPozycje(0);
    pole.SetAsInteger(lista->PodajId());
}

QString TDmQORKodWazony::PodajMaske()
{
    return PodajMaskeKodu(PodajPrefix(), PodajCzescStala(), PodajDlugoscPodgrupy(), CzyDodatkowaKontrola());
}

// Returns the id of another record with this prefix, not a yes or no; -1 means the prefix is free.
// `id` is the record to leave out, -1 for one not saved yet.
int TDmQORKodWazony::CzyPrefiksZajety(int prefix, int id)
{
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select KWId from KodWazony where Prefix = :Prefix and KWId <> :Id"_s);
    q.ParamByName(u"Prefix"_s).SetAsInteger(prefix);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName(u"KWId"_s).GetAsInteger();
}

void TDmQORKodWazony::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from KodWazony where KWId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKodWazony::PoOtwarciu(bool nowy, int)
{
    // Read for existing and new records alike, hence before the early return.
    NietypowyKodWaga = CzyNietypowyKodWaga(*PodajBazeDanych());
    if (!nowy)
        return;
    UstawPrefix(21);
    UstawNazwe(QString());
    UstawCzescStala(4);
    UstawDlugoscPodgrupy(0);
    UstawDodatkowaKontrole(true);
    UstawWartoscWKodzie(false);
    UstawPrecyzje(3);
}

// Prefix, constant part and precision go out in range, while WartoscWKodzie and DodKontrola go out
// exactly as the fields hold them. The unit is the one PodajJMId gives, so a save replaces a unit
// that no longer exists with the default.
QVariantMap TDmQORKodWazony::Wartosci()
{
    return {{u"Prefix"_s, PodajPrefix()},
            {u"Nazwa"_s, PodajNazwe().trimmed()},
            {u"CzescStala"_s, PodajCzescStala()},
            {u"WartoscWKodzie"_s, Query->FieldByName(u"WartoscWKodzie"_s).GetValue()},
            {u"DodKontrola"_s, Query->FieldByName(u"DodKontrola"_s).GetValue()},
            {u"PrecyzjaWKodzie"_s, PodajPrecyzje()},
            {u"JMId"_s, DmQORKodWazony_detail::IdLubNull(PodajJMId())}};
}

// Called after the row is written, since a new record has its id only then. The change is
// registered under the mask, which shows the whole layout.
void TDmQORKodWazony::Zapisano(int kodZmiany, int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    ZapiszCzasZmianyParametrow(baza);
    baza.RejestrujZmiane(kodZmiany, PodajMaske(), TabelaZmian, id, -1, QString());
}

int TDmQORKodWazony::Dodaj()
{
    // The exception carries the id of the record that holds the prefix, as text.
    if (const int inny = CzyPrefiksZajety(PodajPrefix(), -1); inny >= 0)
        throw EQORWDError(2866, nullptr, QString::number(inny));
    TQORBazaDanych& baza = *PodajBazeDanych();
    const QVariantMap wartosci = Wartosci();
    int id = -1;
    {
        // Held over both the insert and the reading of the new id, so that another thread taking
        // this lock cannot insert in between and have its id returned here.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, "
                     "PrecyzjaWKodzie, JMId)\r\n"
                     "values (:Prefix, :Nazwa, :CzescStala, :WartoscWKodzie, :DodKontrola, :PrecyzjaWKodzie, "
                     ":JMId)"_s,
                     wartosci);
        id = baza.PobierzAutoId();
    }
    Zapisano(151, id);
    return id;
}

void TDmQORKodWazony::Aktualizuj(int id)
{
    // The record's own id is left out of the search; otherwise saving with an unchanged prefix
    // would be refused.
    if (const int inny = CzyPrefiksZajety(PodajPrefix(), id); inny >= 0)
        throw EQORWDError(2866, nullptr, QString::number(inny));
    QVariantMap wartosci = Wartosci();
    // Only the update has this parameter, so it is added here and not in Wartosci.
    wartosci.insert(u"Id"_s, id);
    PodajBazeDanych()->ExecSQL(u"update KodWazony\r\n"
                               "set Prefix = :Prefix, Nazwa = :Nazwa, CzescStala = :CzescStala,\r\n"
                               "    WartoscWKodzie = :WartoscWKodzie, DodKontrola = :DodKontrola,\r\n"
                               "    PrecyzjaWKodzie = :PrecyzjaWKodzie, JMId = :JMId\r\n"
                               "where KWId = :Id"_s,
                               wartosci);
    Zapisano(153, id);
}

// The deletion, the time of change and the registered change are confirmed together at the end.
// The record is not loaded, so the change is registered with an empty text instead of the mask,
// and also when no row had this id.
void UsunKodWazony(TQORBazaDanych& baza, int id)
{
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"delete from KodWazony where KWId = :Id"_s, {{u"Id"_s, id}});
    ZapiszCzasZmianyParametrow(baza);
    baza.RejestrujZmiane(152, QString(), TDmQORKodWazony::TabelaZmian, id, -1, QString());
    transakcja.Zatwierdz();
}
