/*
 * Holds one point-of-sale device open for editing and writes it back: its row in Kasa, its
 * assortments in Przydzial, its parameters in KasPar and its switched-off payment forms in
 * KasaFormaPlatn. The row lives in Query; assortments and forms live in lists that have a second
 * copy as loaded, which PodajZmiany compares to decide what Aktualizuj rewrites. Parameters pass
 * through two sets: CfgKasPar holds stored values, CfgWlasne those of the current driver, and
 * UstawTyp carries values between them. The kind has to be set before the type, because the driver
 * is looked up by both. Deaktywuj, Aktywuj, ZatrzymajTransmisje and WznowTransmisje work straight
 * on the database without an open record.
 */
#include "devices/DmQORKasa.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "config/ParametrySterownika.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "framework/QORWDError.h"
#include "framework/ZmianyKonfiguracji.h"
#include "lists/TypyDrukarekFiskalnych.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QStringList>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace DmQORKasa_detail
{

const QString Sekcja = u"QorWyDok_DQorKasa"_s;
const QString ParametrKolejnosci = u"KolejnoscStawek"_s;
const QString ParametrSymbolu = u"TalvoprintDodawacSymbolStawki"_s;

struct TRodzajUrzadzenia {
    const char* Nazwa;
    const char* IdTekstu;
    int RodzajSterownika;
};

// The position is the device kind less one, so the order is part of the stored data: kind 3 reads
// index 2 and gives driver kind 5. The text ids do not follow that order; the last two entries use
// 00005 before 00004.
constexpr std::array<TRodzajUrzadzenia, 6> RodzajeUrzadzen{{{"Kasa", "return", 1},
                                                            {"Waga", "return_00001", 2},
                                                            {"Drukarka fiskalna", "return_00002", 5},
                                                            {"Sprawdzarka cen", "return_00003", 6},
                                                            {"Licznik klientów", "return_00005", 10},
                                                            {"Etykiety elektroniczne", "return_00004", 11}}};

// One letter per flag of TQORZmianyKasy, matched by position in PodajTekstZmiany. A new flag needs
// a letter at the same position, or the loop there reads past the end of the string.
constexpr const char* LiteryZmian = "UONRTSMVPAFK";

TMField& Pole(TDmQORKasa& k, const QString& nazwa)
{
    return k.Query->FieldByName(nazwa);
}

bool RozneTeksty(TMField& pole)
{
    return pole.GetAsString() != pole.GetPreviousString();
}

// Nullness is compared first, so a step between null and a number counts as a change even where
// both read as the same integer.
bool RozneLiczby(TMField& pole)
{
    return pole.GetIsNull() != pole.GetWasNull() || pole.GetAsInteger() != pole.GetPreviousInteger();
}

// Position 3 gives "KolejnoscStawek3".
QString NazwaKolejnosci(int pozycja)
{
    return ParametrKolejnosci + QString::number(pozycja);
}

// Runs the change in the caller's transaction, or in one of its own that a failure rolls back.
template <class F> void WTransakcji(TQORBazaDanych& baza, F&& zmiana)
{
    TQORTransakcja transakcja(baza);
    zmiana();
    // Reached whenever zmiana returns normally, so an early return inside the lambda still
    // commits; an exception skips this line.
    transakcja.Zatwierdz();
}

// The select looks for the device in the opposite state, so no row means that it is missing or
// already as wanted. Then nothing is updated or logged, and a repeated call leaves no second log
// entry. The row found also brings the kind, which decides about the time stamp below.
void ZmienAktywnosc(TQORBazaDanych& baza, int kasaId, bool aktywny)
{
    WTransakcji(baza, [&] {
        const QVariantList wiersz = baza.GetPolaczenie().PierwszyWiersz(
            aktywny ? u"select Rodzaj from Kasa\r\nwhere Aktywny = 0\r\nand   KasaId = :Id"_s
                    : u"select Rodzaj from Kasa\r\nwhere Aktywny <> 0\r\nand   KasaId = :Id"_s,
            {{u"Id"_s, kasaId}});
        if (wiersz.isEmpty())
            return;
        baza.ExecSQL(u"update Kasa set Aktywny = :Aktywny where KasaId = :Id"_s,
                     {{u"Aktywny"_s, aktywny ? 1 : 0}, {u"Id"_s, kasaId}});
        baza.RejestrujZmiane(aktywny ? 503 : 502, QString(), TDmQORKasa::TabelaZmian, kasaId, -1, QString());
        if (wiersz.first().toInt() != TDmQORKasa::RodzajDrukarkiFiskalnej)
            ZapiszCzasZmianyParametrow(baza);
    });
}

// Matches the value as well as the name: a row of this name with a value other than 'tak' stays.
const QString UsunStopTransmisji = u"delete from KasPar\r\nwhere KasaId = :Id\r\n"
                                   "and   ParNazwa = 'K17_TRANSMISJA_STOP'\r\nand ParWartosc = 'tak'"_s;

} // namespace DmQORKasa_detail

using namespace DmQORKasa_detail;

// Goes after an existing where clause. WczytajZalezne and Aktualizuj must use the same condition:
// the rows it leaves out are not loaded, so a delete without it would lose them, as
// ZapiszParametry could not write them back. The patterns leave out names that begin with "_" or
// with "STAN_KASY_".
QString WarunekZastrzezonychParametrowKasy()
{
    // "!" escapes the underscores: neither engine reads a bracket class in LIKE, and SQLite has no default
    // escape character, so the patterns name it.
    return u"and   ParNazwa not like '!_%' escape '!'\r\n"
           "and   ParNazwa <> 'ZAMKNIJ_ZMIANE_FISKALNA'\r\n"
           "and   ParNazwa <> 'WYKONAJ_RAPORT_OKRESOWY'\r\n"
           "and   ParNazwa not like 'STAN!_KASY!_%' escape '!'\r\n"_s;
}

TDmQORKasa::TDmQORKasa(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    // Both queries, on Kasa and on SklepKasa, have to deliver columns of these names, since the
    // accessors find their fields by name.
    TMFields& pola = Query->GetFields();
    pola.Add(u"KasaId"_s, ftInteger);
    pola.Add(u"MagId"_s, ftInteger);
    pola.Add(u"Numer"_s, ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
    pola.Add(u"Rodzaj"_s, ftInteger);
    pola.Add(u"Typ"_s, ftString);
    pola.Add(u"Aktywny"_s, ftInteger);
    pola.Add(u"Stanowisko"_s, ftString);
    pola.Add(u"NrUnikatowy"_s, ftString);
}

// Null reads as -1, and on saving a negative number becomes null again, so -1 stands for no
// assignment throughout.
int TDmQORKasa::PodajMagId()
{
    const TMField& p = Pole(*this, u"MagId"_s);
    return p.GetIsNull() ? -1 : p.GetAsInteger();
}

void TDmQORKasa::UstawMagId(int magId)
{
    Pole(*this, u"MagId"_s).SetAsInteger(magId);
}

int TDmQORKasa::PodajNumer()
{
    return Pole(*this, u"Numer"_s).GetAsInteger();
}

void TDmQORKasa::UstawNumer(int numer)
{
    Pole(*this, u"Numer"_s).SetAsInteger(std::max(numer, 0));
}

QString TDmQORKasa::PodajNazwe()
{
    return Pole(*this, u"Nazwa"_s).GetAsString();
}

void TDmQORKasa::UstawNazwe(const QString& nazwa)
{
    // Trimmed before it is cut, so outer spaces do not use up the permitted length.
    Pole(*this, u"Nazwa"_s).SetAsString(nazwa.trimmed().left(DlugoscTekstu));
}

QString TDmQORKasa::PodajNrUnikatowy()
{
    return Pole(*this, u"NrUnikatowy"_s).GetAsString();
}

void TDmQORKasa::UstawNrUnikatowy(const QString& numer)
{
    Pole(*this, u"NrUnikatowy"_s).SetAsString(numer.trimmed().left(DlugoscNrUnikatowego));
}

int TDmQORKasa::PodajRodzaj()
{
    return Pole(*this, u"Rodzaj"_s).GetAsInteger();
}

// Kinds outside 1 to 6 are pulled to the nearest end: 0 becomes 1 and 9 becomes 6. The type is
// then set again because each kind has its own drivers; a type that the new kind's drivers do not
// include is emptied instead of raising an error.
void TDmQORKasa::UstawRodzaj(int rodzaj)
{
    Pole(*this, u"Rodzaj"_s).SetAsInteger(std::clamp(rodzaj, 1, 6));
    UstawTypBezBledu(PodajTyp());
}

QString TDmQORKasa::PodajTyp()
{
    return Pole(*this, u"Typ"_s).GetAsString().trimmed();
}

bool TDmQORKasa::CzyAktywny()
{
    return Pole(*this, u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORKasa::UstawAktywny(bool aktywny)
{
    Pole(*this, u"Aktywny"_s).SetAsInteger(aktywny ? 1 : 0);
}

QString TDmQORKasa::PodajStanowisko()
{
    QString s = Pole(*this, u"Stanowisko"_s).GetAsString().trimmed();
    TQORBazaDanych::FiltrujNazweStanowiska(s);
    return s;
}

void TDmQORKasa::UstawStanowisko(const QString& stanowisko)
{
    QString s = stanowisko.trimmed();
    TQORBazaDanych::FiltrujNazweStanowiska(s);
    // Cut last, after the filter has changed the text in place, so the limit applies to what is
    // really stored.
    Pole(*this, u"Stanowisko"_s).SetAsString(s.left(DlugoscTekstu));
}

QString TDmQORKasa::PodajOpis()
{
    return u"("_s + QString::number(PodajNumer()) + u") "_s + PodajNazwe();
}

QString TDmQORKasa::PodajNazweRodzaju(int rodzaj)
{
    if (rodzaj < 1 || rodzaj > int(RodzajeUrzadzen.size()))
        return TMLgTools::GetString(Sekcja, u"return_00006"_s, u"Nieznany rodzaj urządzenia"_s);
    const TRodzajUrzadzenia& r = RodzajeUrzadzen[size_t(rodzaj - 1)];
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(r.IdTekstu), QString::fromUtf8(r.Nazwa));
}

// Gives 0 for an unknown kind, which the callers test before they search the driver list.
int TDmQORKasa::PodajRodzajSterownika(int rodzaj)
{
    if (rodzaj < 1 || rodzaj > int(RodzajeUrzadzen.size()))
        return 0;
    return RodzajeUrzadzen[size_t(rodzaj - 1)].RodzajSterownika;
}

int TDmQORKasa::PodajId() const
{
    // The base method is not const, hence the cast. The class name in front is essential: without
    // it the call would find this method again and never end.
    return const_cast<TDmQORKasa*>(this)->TDmQORElement::PodajId();
}

TQORZmianyKasy TDmQORKasa::PodajZmiany()
{
    TQORZmianyKasy z;
    // Without pending updates the column flags stay false; the checks below run regardless,
    // because the lists and parameter sets live outside Query.
    if (Query->GetUpdatesPending()) {
        z[ZmAktywny] = RozneLiczby(Pole(*this, u"Aktywny"_s));
        z[ZmNazwa] = RozneTeksty(Pole(*this, u"Nazwa"_s));
        z[ZmNumer] = RozneLiczby(Pole(*this, u"Numer"_s));
        z[ZmRodzaj] = RozneLiczby(Pole(*this, u"Rodzaj"_s));
        z[ZmTyp] = RozneTeksty(Pole(*this, u"Typ"_s));
        z[ZmStanowisko] = RozneTeksty(Pole(*this, u"Stanowisko"_s));
        z[ZmMagId] = RozneLiczby(Pole(*this, u"MagId"_s));
        z[ZmNrUnikatowy] = RozneTeksty(Pole(*this, u"NrUnikatowy"_s));
    }
    // Changes made directly in CfgKasPar have no loaded copy to compare with, so the methods that
    // make them raise this flag themselves.
    z[ZmParametryWlasne] = FZmienioneParametry;
    bool asortymenty = Asortymenty.GetCount() != AsortymentyWczytane.GetCount();
    // Compared position by position once the counts agree, so order matters: 3, 5 loaded and 5, 3
    // now counts as a change.
    for (int i = 0; !asortymenty && i < Asortymenty.GetCount(); ++i)
        asortymenty = Asortymenty.GetValues(i).second != AsortymentyWczytane.GetValues(i).second;
    z[ZmAsortymenty] = asortymenty;
    const TMCfgParams& wlasne = CfgWlasne.GetParams();
    for (int i = 0; i < wlasne.GetCount(); ++i) {
        const TMCfgParam* p = wlasne.GetItem(i);
        const TMCfgParam* zapisany = CfgKasPar.FindParam(p->GetName());
        // A driver parameter that has no stored value counts as a change too, even if nobody
        // edited it, for instance one the driver offers but KasPar has no row for.
        if (zapisany == nullptr || zapisany->GetValue() != p->GetValue()) {
            z[ZmParametry] = true;
            break;
        }
    }
    z[ZmFormyPlatnosci] = FormyWylaczone.Values() != FormyWylaczoneWczytane.Values();
    return z;
}

// Builds the log text from the letters of the set flags and a description of the device. Flags 0
// and 2 on register number 4 with MagId 7 give "UN " and then "Kasa nr 4, typ '...', mag 7, stan
// '...'", if the kind's default caption is used. With no flag set, as when Dodaj passes {}, the
// text starts with the kind.
QString TDmQORKasa::PodajTekstZmiany(const TQORZmianyKasy& zmiany)
{
    QString tekst;
    for (size_t i = 0; i < zmiany.size(); ++i)
        if (zmiany[i])
            tekst += QLatin1Char(LiteryZmian[i]);
    if (!tekst.isEmpty())
        tekst += u' ';
    return tekst + PodajNazweRodzaju(PodajRodzaj()) + u" nr "_s + QString::number(PodajNumer()) +
           u", typ '"_s + PodajTyp() + u"', mag "_s + QString::number(PodajMagId()) + u", stan '"_s +
           PodajStanowisko() + u"'"_s;
}

void TDmQORKasa::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from Kasa where KasaId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKasa::PrzygotujZapytanieKopiiSklepu()
{
    // The alias puts the copy's own key in the KasaId field, so the accessors read a shop's copy
    // like an ordinary device.
    Query->SetSQL(u"select SklepKasaId as KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko, "
                  "NrUnikatowy from SklepKasa\r\nwhere SklepId = :Sklep\r\nand   SklepKasaId = :Kopia"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Kopia"_s).SetAsInteger(IdKopii);
}

void TDmQORKasa::PrzedZamknieciem()
{
    Asortymenty.Clear();
    AsortymentyWczytane.Clear();
    CfgKasPar.GetParams().Clear();
    CfgWlasne.GetParams().Clear();
    // Neither a new device nor a shop's copy may take over the forms switched off for the one before.
    FormyWylaczone.Clear();
    FormyWylaczoneWczytane.Clear();
}

// Brings the record to a consistent state after opening. A shop's copy stops after the clearing,
// with its columns but no assortments, parameters or driver settings. A new device gets defaults,
// and an existing one gets its dependent rows and then its driver's parameters.
void TDmQORKasa::PoOtwarciu(bool nowy, int id)
{
    Asortymenty.Clear();
    AsortymentyWczytane.Clear();
    CfgKasPar.GetParams().Clear();
    CfgWlasne.GetParams().Clear();
    FZmienioneParametry = false;
    if (CzyKopiaSklepu())
        return;
    if (nowy) {
        UstawAktywny(true);
        const TMCfgParam* magazyn = PodajWykazy() ? PodajWykazy()->PodajParametr(28, false) : nullptr;
        // With no lists or no such parameter the device starts at -1, which is saved as null.
        UstawMagId(magazyn ? magazyn->GetAsInteger() : -1);
        UstawNumer(0);
        UstawNazwe(QString());
        // Written directly rather than through UstawRodzaj, which would also set the type;
        // UstawTyp on the next line does that, and needs the kind already in place.
        Pole(*this, u"Rodzaj"_s).SetAsInteger(1);
        UstawTyp(QString());
        UstawStanowisko(PodajBazeDanych()->PodajNazweStanowiska());
        return;
    }
    // Has to come before the type is set: UstawTyp lays the stored values from CfgKasPar over the
    // driver's defaults, and with an empty CfgKasPar the defaults would remain.
    WczytajZalezne(id);
    UstawTypBezBledu(Pole(*this, u"Typ"_s).GetAsString());
}

void TDmQORKasa::WczytajZalezne(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select distinct AsId from Przydzial where KasaId = :Id order by AsId"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const int asId = q.FieldByName(u"AsId"_s).GetAsInteger();
        Asortymenty.Add(-1, asId);
        // The second list stays as loaded and is the baseline for PodajZmiany, so both must
        // receive the same values here.
        AsortymentyWczytane.Add(-1, asId);
    }
    q.Close();
    q.SetSQL(u"select ParNazwa, ParWartosc from KasPar\r\nwhere KasaId = :Id\r\n"_s +
             WarunekZastrzezonychParametrowKasy());
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const QString nazwa = q.FieldByName(u"ParNazwa"_s).GetAsString().trimmed();
        if (nazwa.isEmpty())
            continue;
        // Names are trimmed, so two rows may end up with the same name; the later one read then
        // replaces the value instead of adding a second parameter.
        TMCfgParam* p = CfgKasPar.FindParam(nazwa);
        if (p == nullptr)
            p = CfgKasPar.AddParam(nazwa);
        p->SetValue(q.FieldByName(u"ParWartosc"_s).GetAsString().trimmed());
    }
    q.Close();
    FormyWylaczone.Clear();
    FormyWylaczoneWczytane.Clear();
    // Only switched-off forms are read; a form without a row for this device counts as switched
    // on.
    q.SetSQL(u"select FormaId from KasaFormaPlatn where Aktywny = 0 and KasaId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const int forma = q.FieldByName(u"FormaId"_s).GetAsInteger();
        FormyWylaczone.Add(forma);
        FormyWylaczoneWczytane.Add(forma);
    }
}

// Sets the type, or an empty one when the driver is not found. The second call cannot fail the
// same way, because empty text skips the search. Exceptions other than EQORWDError pass through.
void TDmQORKasa::UstawTypBezBledu(const QString& typ)
{
    try {
        UstawTyp(typ);
    } catch (const EQORWDError&) {
        UstawTyp(QString());
    }
}

// Copies the current driver's values over the stored ones, adding those that are missing and
// deleting none. Values of an earlier driver therefore stay in CfgKasPar: with a parameter set to
// 5 under one type, switching to another type and back brings the 5 back, and ZapiszParametry
// saves it in either case.
void TDmQORKasa::PrzeniesWartosciWlasne()
{
    const TMCfgParams& wlasne = CfgWlasne.GetParams();
    for (int i = 0; i < wlasne.GetCount(); ++i) {
        const TMCfgParam* p = wlasne.GetItem(i);
        TMCfgParam* zapisany = CfgKasPar.FindParam(p->GetName());
        if (zapisany == nullptr)
            zapisany = CfgKasPar.AddParam(p->GetName());
        zapisany->SetValue(p->GetValue());
    }
}

// Swaps the driver's parameter set for that of the new type, in a fixed order: keep the edited
// values, clear the set, find the driver, add its parameters, then put the kept values on them.
// Raises error 2843 when a non-empty type has no matching driver; by then CfgWlasne is already
// empty, while the Typ field still holds its former text.
void TDmQORKasa::UstawTyp(const QString& typ)
{
    // Must precede the clearing, which would otherwise discard edits not yet saved.
    PrzeniesWartosciWlasne();
    CfgWlasne.GetParams().Clear();
    const QString tekst = typ.trimmed();
    TQORListaSterownikow* lista = PodajWykazy() ? PodajWykazy()->ListaSterownikow : nullptr;
    const int rodzajSterownika = PodajRodzajSterownika(PodajRodzaj());
    // A list that holds no driver of this kind (the program's own holds only file converters) can match no
    // stored type either: the type stays, as without a list, rather than being lost on the next save.
    if (rodzajSterownika != 0 && PodajLiczbeSterownikow(lista, rodzajSterownika) == 0)
        lista = nullptr;
    TQORSterownik* sterownik = nullptr;
    if (!tekst.isEmpty() && lista != nullptr) {
        // With a kind that has no driver kind nothing is searched, so any non-empty type ends in
        // the error below as long as there is a list.
        if (rodzajSterownika != 0)
            sterownik = ZnajdzSterownikWgTypu(lista, rodzajSterownika, tekst);
        if (sterownik == nullptr)
            throw EQORWDError(2843, nullptr, tekst);
    }
    const bool drukarka = PodajRodzaj() == RodzajDrukarkiFiskalnej;
    if (sterownik != nullptr) {
        DodajParametrySterownika(sterownik, CfgWlasne, drukarka ? 501 : 101);
        if (drukarka && !sterownik->BezWspolnychParametrowDF) {
            // Added only when the driver has not defined a parameter of this name, so its own
            // definition takes precedence and the name occurs once.
            if (CfgWlasne.FindParam(u"DF_WSPOLNY_RabatKwotowyWLiniach"_s) == nullptr) {
                const QStringList wybory{TMLgTools::GetString(Sekcja, u"SLAdd"_s, u"nie drukować"_s),
                                         TMLgTools::GetString(Sekcja, u"SLAdd_00001"_s, u"drukować"_s)};
                DodajParametrSterownika(sterownik->Wlasciciel, CfgWlasne,
                                        u"DF_WSPOLNY_RabatKwotowyWLiniach"_s,
                                        u"Całkowita kwota rabatu w liniach paragonu"_s, u"0"_s, QString(),
                                        QString(), 7, 0, &wybory);
            }
            if (CfgWlasne.FindParam(u"DF_WSPOLNY_PoziomCen"_s) == nullptr) {
                const QStringList poziomy{u"detaliczna"_s, u"hurtowa"_s, u"nocna"_s, u"dodatkowa"_s};
                DodajParametrSterownika(sterownik->Wlasciciel, CfgWlasne, u"DF_WSPOLNY_PoziomCen"_s,
                                        u"Poziom cen na stanowisku"_s, u"0"_s, QString(), QString(), 7, 0,
                                        &poziomy);
            }
        }
        // Stores the driver's own spelling of the type, not the text that was passed in.
        Pole(*this, u"Typ"_s).SetAsString(sterownik->NazwaTypu.left(DlugoscTekstu));
    } else if (tekst.isEmpty() || lista == nullptr) {
        // Without a driver list nothing can be matched: the stored type stays, with no parameters.
        Pole(*this, u"Typ"_s).SetAsString(tekst.left(DlugoscTekstu));
    }
    const TMCfgParams& wlasne = CfgWlasne.GetParams();
    for (int i = 0; i < wlasne.GetCount(); ++i) {
        TMCfgParam* p = wlasne.GetItem(i);
        // Parameters tagged 2 are kept and saved like the others but not shown.
        p->SetVisible(p->GetTag() != 2);
        // A stored value replaces the driver's default; a parameter never stored keeps the
        // default.
        if (const TMCfgParam* zapisany = CfgKasPar.FindParam(p->GetName()))
            p->SetValue(zapisany->GetValue());
    }
}

// Finds the driver for the current kind and type without changing anything. With brakDopuszczalny
// the caller must be ready for null. Without it an empty type, an unknown kind or a missing list
// raises 2843 as well, which is stricter than UstawTyp.
TQORSterownik* TDmQORKasa::PodajSterownikUrzadzenia(bool brakDopuszczalny)
{
    const int rodzajSterownika = PodajRodzajSterownika(PodajRodzaj());
    TQORListaSterownikow* lista = PodajWykazy() ? PodajWykazy()->ListaSterownikow : nullptr;
    TQORSterownik* sterownik = nullptr;
    if (rodzajSterownika != 0 && lista != nullptr && !PodajTyp().isEmpty())
        sterownik = ZnajdzSterownikWgTypu(lista, rodzajSterownika, PodajTyp());
    if (sterownik == nullptr && !brakDopuszczalny)
        throw EQORWDError(2843, nullptr, PodajTyp());
    return sterownik;
}

// The mere presence of the parameter marks the position as used; its value is the rate, and -1
// means that none has been chosen yet.
bool TDmQORKasa::CzyJestKolejnoscStawek(int pozycja)
{
    return pozycja >= 0 && pozycja < LiczbaStawek && CfgKasPar.FindParam(NazwaKolejnosci(pozycja)) != nullptr;
}

// Switching position 2 on adds "KolejnoscStawek2" with "-1"; switching it off deletes the
// parameter together with its rate. Asking for the state it already has changes nothing and raises
// no flag.
void TDmQORKasa::UstawKolejnoscStawek(int pozycja, bool uzywana)
{
    if (pozycja < 0 || pozycja >= LiczbaStawek)
        return;
    TMCfgParams& parametry = CfgKasPar.GetParams();
    const int indeks = parametry.IndexOf(NazwaKolejnosci(pozycja));
    if (indeks < 0 && uzywana) {
        parametry.Add(NazwaKolejnosci(pozycja), u"-1"_s);
        FZmienioneParametry = true;
    } else if (indeks >= 0 && !uzywana) {
        parametry.Delete(indeks);
        FZmienioneParametry = true;
    }
}

qint16 TDmQORKasa::PodajStawkeKolejnosci(int pozycja)
{
    if (!CzyJestKolejnoscStawek(pozycja))
        return -1;
    // The limits keep any stored number within qint16: 40000 in the database reads as 10000
    // instead of wrapping to a negative rate.
    return qint16(std::clamp(CfgKasPar.FindParam(NazwaKolejnosci(pozycja))->GetAsInteger(), -1, 10000));
}

// Ignores a position that is not in use; UstawKolejnoscStawek has to switch it on first.
void TDmQORKasa::UstawStawkeKolejnosci(int pozycja, qint16 stawka)
{
    if (!CzyJestKolejnoscStawek(pozycja))
        return;
    TMCfgParam* p = CfgKasPar.FindParam(NazwaKolejnosci(pozycja));
    if (p->GetAsInteger() != stawka) {
        p->SetValue(QString::number(stawka));
        FZmienioneParametry = true;
    }
}

bool TDmQORKasa::CzyDodawacSymbolStawki()
{
    const TMCfgParam* p = CfgKasPar.FindParam(ParametrSymbolu);
    return p != nullptr && p->GetAsInteger() != 0;
}

void TDmQORKasa::UstawDodawacSymbolStawki(bool dodawac)
{
    TMCfgParam* p = CfgKasPar.FindParam(ParametrSymbolu);
    if (p == nullptr) {
        // A missing parameter already reads as off, so none is created just to hold "0".
        if (!dodawac)
            return;
        p = CfgKasPar.AddParam(ParametrSymbolu);
    }
    if ((p->GetAsInteger() != 0) == dodawac)
        return;
    p->SetValue(dodawac ? u"1"_s : u"0"_s);
    FZmienioneParametry = true;
}

// Only inserts, so the device must have no Przydzial rows at this point: Dodaj calls it with a
// fresh id, Aktualizuj after deleting the old rows.
void TDmQORKasa::ZapiszAsortymenty(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (int i = 0; i < Asortymenty.GetCount(); ++i)
        baza.ExecSQL(u"insert into Przydzial (KasaId, AsId)\r\nvalues (:Id, :AsId)"_s,
                     {{u"Id"_s, id}, {u"AsId"_s, Asortymenty.GetValues(i).second}});
}

void TDmQORKasa::ZapiszParametry(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Brings the driver's current values into CfgKasPar first, since the loop writes that set
    // alone.
    PrzeniesWartosciWlasne();
    const TMCfgParams& parametry = CfgKasPar.GetParams();
    for (int i = 0; i < parametry.GetCount(); ++i) {
        const TMCfgParam* p = parametry.GetItem(i);
        baza.ExecSQL(u"insert into KasPar (KasaId, ParNazwa, ParWartosc)\r\nvalues (:Id, :Nazwa, :Wartosc)"_s,
                     {{u"Id"_s, id}, {u"Nazwa"_s, p->GetName()}, {u"Wartosc"_s, p->GetValue()}});
        // Logged each time the parameters are written, whether or not the level itself has
        // changed.
        if (p->HasName(u"PoziomCen"_s))
            RejestrujZmianePoziomuCen(baza, id, p->GetAsInteger());
    }
}

// Writes a row for each form switched off and stamps the forms in stemplowane. The two sets differ
// on an update, where a form switched on again gets no row but still needs its stamp.
void TDmQORKasa::ZapiszFormyPlatnosci(int id, const TMacSetOfIntegers& stemplowane)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (const int forma : FormyWylaczone.Values())
        baza.ExecSQL(u"insert into KasaFormaPlatn(FormaId, KasaId, Aktywny) values (:Forma, :Id, 0)"_s,
                     {{u"Forma"_s, forma}, {u"Id"_s, id}});
    // An empty set would leave "in ()" in the statement, which SQL Server rejects.
    if (!stemplowane.GetIsEmpty())
        baza.ExecSQL(u"update FormaPlatnKasix7 set Zmiana = getDate()\r\n where FormaId in ("_s +
                     FormatujListeLiczb(stemplowane, 0, 16, false) + u")"_s);
}

// Inserts the device row first, because the dependent rows need its new key. No transaction is
// opened here, so undoing a half-finished insert is up to the one the caller holds.
int TDmQORKasa::Dodaj()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // Held over both the insert and PobierzAutoId, so that no other thread using this lock can
        // insert in between and have its key taken for this device's. The dependent rows no longer
        // need it.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(
            u"insert into Kasa (MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko, NrUnikatowy)\r\n"
            "values (:MagId, :Numer, :Nazwa, :Rodzaj, :Typ, :Aktywny, :Stanowisko, :NrUnikatowy)"_s,
            {{u"MagId"_s, PodajMagId() < 0 ? QVariant() : QVariant(PodajMagId())},
             {u"Numer"_s, PodajNumer()},
             {u"Nazwa"_s, PodajNazwe()},
             {u"Rodzaj"_s, PodajRodzaj()},
             {u"Typ"_s, Pole(*this, u"Typ"_s).GetAsString()},
             {u"Aktywny"_s, CzyAktywny() ? 1 : 0},
             {u"Stanowisko"_s, Pole(*this, u"Stanowisko"_s).GetAsString()},
             {u"NrUnikatowy"_s, PodajNrUnikatowy()}});
        id = baza.PobierzAutoId();
    }
    ZapiszAsortymenty(id);
    ZapiszParametry(id);
    ZapiszFormyPlatnosci(id, FormyWylaczone);
    baza.RejestrujZmiane(501, PodajTekstZmiany({}), TabelaZmian, id, -1, QString());
    // Fiscal printers do not touch the time of parameter changes, the same rule as in
    // ZmienAktywnosc.
    if (PodajRodzaj() != RodzajDrukarkiFiskalnej)
        ZapiszCzasZmianyParametrow(baza);
    return id;
}

void TDmQORKasa::Aktualizuj(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // Taken once, before anything is written: ZapiszParametry copies CfgWlasne into CfgKasPar,
    // after which a new comparison would find no difference in the parameters.
    const TQORZmianyKasy zmiany = PodajZmiany();
    struct TKolumna {
        int Flaga;
        const char* Nazwa;
    };
    // Each name serves as field, column and statement parameter at once, so it has to match in all
    // three places.
    static constexpr std::array<TKolumna, 8> Kolumny{{{ZmMagId, "MagId"},
                                                      {ZmNumer, "Numer"},
                                                      {ZmNazwa, "Nazwa"},
                                                      {ZmRodzaj, "Rodzaj"},
                                                      {ZmTyp, "Typ"},
                                                      {ZmAktywny, "Aktywny"},
                                                      {ZmStanowisko, "Stanowisko"},
                                                      {ZmNrUnikatowy, "NrUnikatowy"}}};
    QStringList klauzule;
    QVariantMap wartosci{{u"Id"_s, id}};
    for (const TKolumna& k : Kolumny) {
        if (!zmiany[size_t(k.Flaga)])
            continue;
        const QString nazwa = QString::fromLatin1(k.Nazwa);
        // With MagId and Typ changed the statement becomes "update Kasa set MagId = :MagId, Typ =
        // :Typ where KasaId = :Id", apart from line breaks. With no column changed it is not run.
        klauzule << u"\r\n "_s + nazwa + u" = :"_s + nazwa;
        const TMField& pole = Pole(*this, nazwa);
        wartosci.insert(nazwa, pole.GetIsNull() || (k.Flaga == ZmMagId && PodajMagId() < 0)
                                   ? QVariant()
                                   : pole.GetValue());
    }
    if (!klauzule.isEmpty())
        baza.ExecSQL(u"update Kasa set"_s + klauzule.join(u',') + u"\r\nwhere KasaId = :Id"_s, wartosci);
    if (zmiany[ZmAsortymenty]) {
        baza.ExecSQL(u"delete from Przydzial where KasaId = :Id"_s, {{u"Id"_s, id}});
        ZapiszAsortymenty(id);
    }
    // Either flag rewrites the whole set, as changed values may sit in CfgWlasne or already in
    // CfgKasPar.
    if (zmiany[ZmParametry] || zmiany[ZmParametryWlasne]) {
        baza.ExecSQL(u"delete from KasPar\r\nwhere KasaId = :Id\r\n"_s + WarunekZastrzezonychParametrowKasy(),
                     {{u"Id"_s, id}});
        ZapiszParametry(id);
    }
    if (zmiany[ZmFormyPlatnosci]) {
        baza.ExecSQL(u"delete from KasaFormaPlatn\r\nwhere KasaId = :Id"_s, {{u"Id"_s, id}});
        // The union of the forms switched off before and now. With 2 and 5 loaded and 5 and 7 now,
        // rows are written for 5 and 7, but 2, 5 and 7 are stamped, since 2 has been switched on
        // again.
        TMacSetOfIntegers obie(100);
        for (const int f : FormyWylaczone.Values())
            obie.Add(f);
        for (const int f : FormyWylaczoneWczytane.Values())
            obie.Add(f);
        ZapiszFormyPlatnosci(id, obie);
    }
    baza.RejestrujZmiane(504, PodajTekstZmiany(zmiany), TabelaZmian, id, -1, QString());
    // A change of activity gets its own entry besides 504, with the same codes that Aktywuj and
    // Deaktywuj write.
    if (zmiany[ZmAktywny])
        baza.RejestrujZmiane(CzyAktywny() ? 503 : 502, QString(), TabelaZmian, id, -1, QString());
    // A changed kind counts even if the device is now a fiscal printer, because it was something
    // else before.
    if (zmiany[ZmRodzaj] || PodajRodzaj() != RodzajDrukarkiFiskalnej)
        ZapiszCzasZmianyParametrow(baza);
}

void TDmQORKasa::Deaktywuj(TQORBazaDanych& baza, int kasaId)
{
    ZmienAktywnosc(baza, kasaId, false);
}

void TDmQORKasa::Aktywuj(TQORBazaDanych& baza, int kasaId)
{
    ZmienAktywnosc(baza, kasaId, true);
}

void TDmQORKasa::ZatrzymajTransmisje(TQORBazaDanych& baza, int kasaId)
{
    WTransakcji(baza, [&] {
        // Deleting first keeps a repeated stop from leaving two rows; the transaction keeps the
        // delete and the insert together.
        baza.ExecSQL(UsunStopTransmisji, {{u"Id"_s, kasaId}});
        baza.ExecSQL(u"insert into KasPar (KasaId, ParNazwa, ParWartosc)\r\n"
                     "values (:Id, 'K17_TRANSMISJA_STOP', 'tak')"_s,
                     {{u"Id"_s, kasaId}});
    });
}

// Resuming means removing the marker row, so a call for a device that was not stopped changes
// nothing.
void TDmQORKasa::WznowTransmisje(TQORBazaDanych& baza, int kasaId)
{
    WTransakcji(baza, [&] { baza.ExecSQL(UsunStopTransmisji, {{u"Id"_s, kasaId}}); });
}

// Levels 1 to 3 give "hurt", "noc" and "dod"; 0 and numbers out of range are logged as "det".
void TDmQORKasa::RejestrujZmianePoziomuCen(TQORBazaDanych& baza, int kasaId, int poziom)
{
    static const std::array<QString, 4> Teksty{u"det"_s, u"hurt"_s, u"noc"_s, u"dod"_s};
    baza.RejestrujZmiane(505, poziom >= 1 && poziom <= 3 ? Teksty[size_t(poziom)] : Teksty[0], TabelaZmian,
                         kasaId, -1, QString());
}

bool TDmQORKasa::CzySterownikKasix(const QString& typ)
{
    return !typ.isEmpty() && PodajSterownikiDrukarekFiskalnych().contains(typ);
}

QString TDmQORKasa::PodajListeSterownikowKasix()
{
    return PodajTypyDrukarekFiskalnych();
}

bool TDmQORKasa::CzySterownikMPos(const QString& typ)
{
    return typ == u"DF_MPOS"_s || typ == u"DF_MPOS_K17"_s;
}

// Returns false for an unknown workstation, or raises 2899 when zglaszac is set. Unlike UstawTyp,
// it needs wykazy to be present, since it is used without a null check.
bool SprawdzStanowiskoUrzadzenia(TDmQORWDWykazy* wykazy, const QString& stanowisko, bool zglaszac)
{
    if (wykazy->Baza->CzyNazwaStanowiskaJest(stanowisko))
        return true;
    if (zglaszac)
        throw EQORWDError(2899, nullptr, stanowisko);
    return false;
}
