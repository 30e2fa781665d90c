/*
 * Lists the shop devices suited to one purpose, given by the number Przeznaczenie, and filters
 * them in two stages. UtworzZapytanie narrows by what the database knows: device kind, warehouse,
 * status, workstation and the context filters. PoOtwarciu then walks the opened rows, finds each
 * device's driver in the catalogue and removes the rows whose driver or workstation does not suit
 * the purpose. It also loads the ids of blocked devices, which the text of StanKomunikacji relies
 * on. Changes to a device are left to TDmQORKasa.
 */
#include "devices/DmQORListaKas.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORKasa.h"
#include "documents/DmQORDokument.h"
#include "goods/DmQORMagazyn.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORListaKas_detail
{

// Serves both column names and driver types, so " wg_elzab " matches WG_Elzab. Spaces inside a
// name still count.
bool TaSamaNazwa(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A sort column in the form this list names it; empty for a column it does not sort by.
QString NazwaPolaSortowania(const QString& nazwa);

// The kinds tested are the driver's, not the device's; TDmQORKasa::PodajRodzajSterownika maps one
// to the other. A driver of kind 6 or 11 passes only with a nonzero property 601, and a driver of
// another kind passes without being asked for it.
bool CzyPrzyjmujeEksport(TQORSterownik* s)
{
    return !((s->PodajRodzaj() == 6 || s->PodajRodzaj() == 11) &&
             PodajWlasciwoscSterownikaLiczba(s, 601) == 0);
}

// The scale drivers that old databases kept among the cash registers.
const QStringList TypyWag{u"WG_Medesa"_s, u"WG_Bizerba"_s, u"WG_Dibal"_s,  u"WG_MedesaUSB"_s, u"WG_Szafir"_s,
                          u"WG_DSP500"_s, u"WG_DSP800"_s,  u"WG_CAS_LP"_s, u"WG_Elzab"_s,     u"WG_BizES"_s};

} // namespace DmQORListaKas_detail

using namespace DmQORListaKas_detail;

QString TekstListyKas(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(TDmQORListaKas::Sekcja, id, domyslny);
}

const QString TDmQORListaKas::Sekcja = u"QorWyDok_DQorLiKs"_s;

// Dokument has to be set before the body runs, because UstawPrzeznaczenie works out the allowed
// kinds and purpose 10 reads the document for them. The fields likewise come before UstawTeksty,
// which looks them up by name.
TDmQORListaKas::TDmQORListaKas(QObject* owner, TDmQORWDWykazy* wykazy, int przeznaczenie,
                               TDmQORHarmonogramSerKas* harmonogram, TDmQORDokument* dokument,
                               TMacSetOfIntegers* wybraneId)
    : TDmQORListaElementow(owner, wykazy), Dokument(dokument), WybraneId(wybraneId)
{
    TMFields& pola = Query->GetFields();
    pola.Add(u"KasaId"_s, ftInteger);
    pola.Add(u"MagId"_s, ftInteger);
    pola.Add(u"NazwaMagazynu"_s, ftString);
    pola.Add(u"Numer"_s, ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
    pola.Add(u"Typ"_s, ftString);
    pola.Add(u"NazwaTypu"_s, ftString);
    pola.Add(u"Stanowisko"_s, ftString);
    pola.Add(u"Aktywny"_s, ftInteger);
    pola.Add(u"Rodzaj"_s, ftInteger);
    pola.Add(u"PoziomCen"_s, ftString);
    pola.Add(u"StanKomunikacji"_s, ftString);
    UstawTeksty();
    UstawPrzeznaczenie(przeznaczenie, harmonogram);
}

// The handlers change what is displayed and leave the stored values alone, so the filtering in
// PoOtwarciu still reads raw numbers and driver names. Those that capture this read other fields
// of the same row, and so depend on the query standing on the row being shown.
void TDmQORListaKas::UstawTeksty()
{
    Query->FieldByName(u"Aktywny"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        if (!pole.GetIsNull())
            tekst = pole.GetAsInteger() != 0 ? TekstListyKas(u"Text_00001"_s, u"aktywna"_s)
                                             : TekstListyKas(u"Text"_s, u"usunięta"_s);
    });
    // The driver's readable name, filled in by PoOtwarciu, goes before the raw type. The raw type
    // is the fallback when no name is known, for instance when there is no driver catalogue.
    Query->FieldByName(u"Typ"_s).SetOnGetText([this](TMField& pole, QString& tekst, bool) {
        if (pole.GetIsNull())
            return;
        const QString typ = pole.GetAsString().trimmed();
        TMField& nazwa = Query->FieldByName(u"NazwaTypu"_s);
        if (typ.isEmpty())
            tekst = TekstListyKas(u"Text_00002"_s, u"<nie wybrany>"_s);
        else if (!nazwa.GetIsNull() && !nazwa.GetAsString().trimmed().isEmpty())
            tekst = nazwa.GetAsString().trimmed();
        else
            tekst = typ;
    });
    Query->FieldByName(u"Rodzaj"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        if (!pole.GetIsNull())
            tekst = TDmQORKasa::PodajNazweRodzaju(pole.GetAsInteger());
    });
    Query->FieldByName(u"PoziomCen"_s).SetOnGetText([](TMField& pole, QString& tekst, bool) {
        if (pole.GetIsNull()) {
            tekst.clear();
            return;
        }
        // The level is kept as text in KasPar. A text that is not a number converts to 0 and falls
        // to the default, the same as any number outside 1 to 3; a device with no parameter row
        // was already given an empty text above.
        switch (pole.GetAsString().trimmed().toInt()) {
        case 1:
            tekst = TekstListyKas(u"Text_00004"_s, u"hurt."_s);
            break;
        case 2:
            tekst = TekstListyKas(u"Text_00005"_s, u"noc."_s);
            break;
        case 3:
            tekst = TekstListyKas(u"Text_00006"_s, u"dod."_s);
            break;
        default:
            tekst = TekstListyKas(u"Text_00003"_s, u"det."_s);
        }
    });
    // The state is worked out from Typ and ZablokowaneId each time the text is asked for, so a
    // change in that set shows without touching the row. Devices whose driver is not a Kasix one
    // get a blank, as the blocking does not concern them here.
    Query->FieldByName(u"StanKomunikacji"_s).SetOnGetText([this](TMField&, QString& tekst, bool) {
        if (!TDmQORKasa::CzySterownikKasix(Query->FieldByName(u"Typ"_s).GetAsString().trimmed()))
            tekst.clear();
        else if (ZablokowaneId.Contains(Query->FieldByName(u"KasaId"_s).GetAsInteger()))
            tekst = TekstListyKas(u"TDmQORLiQueryFieText"_s, u"ZABLOKOWANA"_s);
        else
            tekst = TekstListyKas(u"TDmQORLiQueryFieText_00001"_s, u"AKTYWNA"_s);
    });
}

// Rodzaje is refilled with the full set of the new purpose, so a narrower choice of kinds has to
// be made after this call, not before it.
void TDmQORListaKas::UstawPrzeznaczenie(int przeznaczenie, TDmQORHarmonogramSerKas* harmonogram)
{
    Przeznaczenie = przeznaczenie;
    // For a purpose outside these numbers the schedule is dropped even if the caller passed one,
    // so Harmonogram is never left over from an earlier purpose.
    const bool zadanieSerwera =
        (przeznaczenie >= 6 && przeznaczenie <= 9) || przeznaczenie == 12 || przeznaczenie == 13;
    Harmonogram = zadanieSerwera ? harmonogram : nullptr;
    Rodzaje = PodajRodzajePrzeznaczenia();
}

// Gives the widest set of device kinds the purpose allows. UtworzZapytanie calls it again and
// intersects it with Rodzaje, so it must depend on nothing but the current purpose, document,
// program and parameter 723.
TDmQORListaKas::TRodzaje TDmQORListaKas::PodajRodzajePrzeznaczenia()
{
    switch (Przeznaczenie) {
    case 1:
    case 2:
    case 3:
        return {3};
    case 4:
        return {1, 3};
    case 5:
        return {1, 2, 4, 5, 6};
    case 6:
    case 7:
    case 12:
        return {1, 2, 4, 6};
    case 8:
    case 9:
        return {1};
    case 10:
        if (Dokument == nullptr)
            return {1};
        // A type 8 document with Opcja3 = 0 and Opcja1 = 4 gives {3}; with Opcja3 = 0 and Opcja1 =
        // 1 it falls through to {1, 3}.
        if (Dokument->PodajTypDok() == 8 && (Dokument->PodajOpcja3() != 0 || Dokument->PodajOpcja1() == 4))
            return {3};
        return {1, 3};
    // Parameter 723 divides the kinds between programs. When it is set, program 7 gets 4, 5 and 6,
    // while programs 3 and 13 get 1, 2, 4 and 6; when it is not, program 7 gets all but 3 and the
    // others an empty set. The overlap in 4 and 6 is settled per driver in CzyWierszZostaje.
    case 11: {
        const int program = PodajBazeDanych()->NumerProgramu();
        const bool zsk = Wykazy != nullptr && Wykazy->PodajParametr(723)->GetAsInteger() != 0;
        if (program == 7)
            return zsk ? TRodzaje{4, 5, 6} : TRodzaje{1, 2, 4, 5, 6};
        if ((program == 3 || program == 13) && zsk)
            return {1, 2, 4, 6};
        return {};
    }
    case 13:
        return {5};
    default:
        return {1};
    }
}

// Out-of-range values are pulled to the nearest limit instead of being refused: 9 becomes 6 and -1
// becomes 0. The hour and minute setters do the same with their own limits.
void TDmQORListaKas::UstawDzienTygodnia(int dzien)
{
    DzienTygodnia = std::clamp(dzien, 0, 6);
}

void TDmQORListaKas::UstawGodzine(int godzina)
{
    Godzina = std::clamp(godzina, 0, 23);
}

void TDmQORListaKas::UstawMinute(int minuta)
{
    Minuta = std::clamp(minuta, 0, 59);
}

// The arguments are outputs and carry the original term, not the new one. With an original of day
// 2 at 8:30 and Godzina now 9, the result is true and the caller receives 2, 8 and 30.
bool TDmQORListaKas::CzyZmienionoTermin(int& dzien, int& godzina, int& minuta)
{
    godzina = GodzinaPierwotna;
    minuta = MinutaPierwotna;
    // A negative original day means there is no earlier term to compare with, so the current day
    // is handed back and no change is reported.
    if (DzienPierwotny < 0) {
        dzien = DzienTygodnia;
        return false;
    }
    dzien = DzienPierwotny;
    return dzien != DzienTygodnia || godzina != Godzina || minuta != Minuta;
}

int TDmQORListaKas::PodajRodzajUrzadzenia()
{
    return Query->FieldByName(u"Rodzaj"_s).GetAsInteger();
}

QString TDmQORListaKas::PodajTypUrzadzenia()
{
    return Query->FieldByName(u"Typ"_s).GetAsString().trimmed().toUpper();
}

// The set is emptied first, so a device unblocked since the last opening does not stay marked. It
// is a snapshot: a block placed later is seen after the next call.
void TDmQORListaKas::WczytajZablokowane()
{
    ZablokowaneId.Clear();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select KasaId from KasPar\r\nwhere ParNazwa = :Nazwa\r\nand ParWartosc = :Wartosc"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(u"K17_TRANSMISJA_STOP"_s);
    q.ParamByName(u"Wartosc"_s).SetAsString(u"tak"_s);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        ZablokowaneId.Add(q.FieldByName(u"KasaId"_s).GetAsInteger());
}

void TDmQORListaKas::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                       TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    tekstowe.Dodaj(u"Nazwa"_s, TekstListyKas(u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s), true,
                   u"K.Nazwa"_s);
    tekstowe.Dodaj(u"Stanowisko"_s, TekstListyKas(u"DosAPolaTekDodajDosfalse_00001"_s, u"Stanowisko"_s),
                   false, u"K.Stanowisko"_s);
    tekstowe.Dodaj(u"NazwaMagazynu"_s, TekstListyKas(u"TDmQORLiCzyMozeBANazwaWO"_s, u"Magazyn"_s), false,
                   u"M.Nazwa"_s);
    liczbowe.Dodaj(u"KasaId"_s, TekstListyKas(u"zDosAPolaLicDodajDostrue_00002"_s, u"Id"_s), true,
                   u"K.KasaId"_s);
    liczbowe.Dodaj(u"Numer"_s, TekstListyKas(u"zDosAPolaLicDodajDostrue_00003"_s, u"Numer"_s), true,
                   u"K.Numer"_s);
}

// Gives back the spelling from the list, so "kasaid" yields KasaId. An empty result is the sign of
// refusal that CzyPoleSortowania and UstawPoleSortowania both test.
QString DmQORListaKas_detail::NazwaPolaSortowania(const QString& nazwa)
{
    static const QStringList pola{u"KasaId"_s,     u"NazwaMagazynu"_s, u"Numer"_s,     u"Nazwa"_s, u"Typ"_s,
                                  u"Stanowisko"_s, u"Aktywny"_s,       u"PoziomCen"_s, u"Rodzaj"_s};
    const auto p =
        std::find_if(pola.begin(), pola.end(), [&](const QString& p) { return TaSamaNazwa(nazwa, p); });
    return p != pola.end() ? *p : QString();
}

bool TDmQORListaKas::CzyPoleSortowania(const QString& nazwa)
{
    return !NazwaPolaSortowania(nazwa).isEmpty();
}

void TDmQORListaKas::UstawPoleSortowania(const QString& nazwa)
{
    // An accepted name is kept in the form listed, whatever letter case it came in.
    const QString pole = NazwaPolaSortowania(nazwa);
    TDmQORListaElementow::UstawPoleSortowania(pole.isEmpty() ? nazwa : pole);
}

// Moves scales stored with kind 1 to kind 2, recognising them by driver type. It runs before each
// query is built, and a single row of kind 2 is enough to end it at once, so the scan is repeated
// only while the table holds no scale.
void TDmQORListaKas::KonwertujWagi()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select count(*) as IleWag from Kasa where Rodzaj = 2"_s);
    q.Open();
    if (q.FieldByName(u"IleWag"_s).GetAsInteger() != 0)
        return;
    // A transaction already open belongs to the caller, who must also end it; this method commits
    // or rolls back only the one it started. In both cases the error goes on to the caller.
    const bool wlasna = !baza.GetCzyWTransakcji();
    if (wlasna)
        baza.StartTransakcji();
    try {
        q.Close();
        q.SetSQL(u"select KasaId, Typ from Kasa where Rodzaj = 1"_s);
        q.Open();
        // The updates need a query of their own, because q is still being read row by row while
        // they run.
        TKMQuery u;
        baza.PowiazQuery(u);
        u.SetSQL(u"update Kasa set Rodzaj = 2\r\nwhere KasaId = :Id"_s);
        for (q.First(); !q.GetEof(); q.Next()) {
            const QString typ = q.FieldByName(u"Typ"_s).GetAsString().trimmed();
            if (std::none_of(TypyWag.begin(), TypyWag.end(),
                             [&](const QString& t) { return TaSamaNazwa(t, typ); }))
                continue;
            u.ParamByName(u"Id"_s).SetAsInteger(q.FieldByName(u"KasaId"_s).GetAsInteger());
            u.ExecSQL();
        }
        if (wlasna)
            baza.KoniecTransakcji();
    } catch (...) {
        if (wlasna)
            baza.WycofTransakcji();
        throw;
    }
}

// Values are collected in parametry while the text grows and bound at the end, since the
// parameters exist only once SetSQL has received the finished statement. Each name added to the
// text therefore needs its entry in the map.
void TDmQORListaKas::UtworzZapytanie()
{
    KonwertujWagi();
    // The parameter name is tested in the join and not in the where clause; there it would drop
    // every device that has no PoziomCen row. The warehouse is joined strictly, so a device whose
    // MagId matches no warehouse is not listed.
    QString sql =
        u"select K.*, M.Nazwa as NazwaMagazynu, KP.ParWartosc as PoziomCen\r\n"
        u"from Magazyn M, Kasa K left outer join KasPar KP on (KP.KasaId = K.KasaId and KP.ParNazwa = "
        u":ParPoziomCen)\r\n"
        u"where K.MagId = M.MagId\r\n"_s;
    QVariantMap parametry{{u"ParPoziomCen"_s, u"PoziomCen"_s}};
    // A user tied to warehouses sees their devices only, also when those warehouses are gone: he is never
    // given every device in their place.
    const TQORBazaDanych& baza = *PodajBazeDanych();
    if (FiltrDostepnosci != 1 && Wykazy != nullptr && Wykazy->PodajMagazynyUzytkownika(nullptr)) {
        QStringList znaczniki;
        // Each warehouse gets its own parameter, so two of them give "M.MagId in (:Mag0, :Mag1)".
        for (int i = 0; i < baza.GetIleMagazynowUzytkownika(); ++i) {
            const QString nazwa = u"Mag%1"_s.arg(i);
            znaczniki << u':' + nazwa;
            parametry.insert(nazwa, baza.GetMagazynyUzytkownika(i));
        }
        sql += u"and M.MagId in ("_s + znaczniki.join(u", "_s) + u")\r\n"_s;
    }
    const TRodzaje rodzajePrzeznaczenia = PodajRodzajePrzeznaczenia();
    QStringList rodzaje;
    // The intersection keeps Rodzaje from widening the purpose: with purpose 8, which allows {1},
    // and Rodzaje {1, 3}, the condition lists 1 alone.
    for (int r = 1; r <= 6; ++r)
        if (rodzajePrzeznaczenia.count(r) && Rodzaje.count(r))
            rodzaje << QString::number(r);
    if (rodzaje.isEmpty())
        Query->SetOpenEmpty(true);
    sql += u"and   K.Rodzaj in ("_s + rodzaje.join(u", "_s) + u")\r\n"_s;
    if (FiltrStanu == 0)
        sql += u"and   K.Aktywny <> 0\r\n"_s;
    else if (FiltrStanu == 1)
        sql += u"and   K.Aktywny = 0\r\n"_s;
    if (TylkoStanowisko) {
        sql += u"and   K.Stanowisko = :Stanowisko\r\n"_s;
        parametry.insert(u"Stanowisko"_s, PodajBazeDanych()->PodajNazweStanowiska());
    }
    if (TylkoStacjeKasix && Przeznaczenie == 3)
        sql += u"and   K.Typ in( "_s + TDmQORKasa::PodajListeSterownikowKasix() + u")\r\n"_s;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    // Ties are settled by number and then by id, ascending whichever way the main column runs.
    // Sorting by Typ downwards gives "order by K.Typ desc, K.Numer asc, K.KasaId asc"; KasaId
    // itself needs no second key.
    const QString dalej = u", K.Numer asc, K.KasaId asc"_s;
    const QString pole = PoleSortowania.trimmed();
    if (TaSamaNazwa(pole, u"KasaId"_s))
        sql += u"order by K.KasaId"_s + kierunek;
    else if (TaSamaNazwa(pole, u"NazwaMagazynu"_s))
        sql += u"order by NazwaMagazynu"_s + kierunek + dalej;
    else if (TaSamaNazwa(pole, u"Numer"_s))
        sql += u"order by K.Numer"_s + kierunek + u", K.KasaId asc"_s;
    else if (TaSamaNazwa(pole, u"Nazwa"_s))
        sql += u"order by K.Nazwa"_s + kierunek + u", K.KasaId asc"_s;
    else if (TaSamaNazwa(pole, u"Typ"_s))
        sql += u"order by K.Typ"_s + kierunek + dalej;
    else if (TaSamaNazwa(pole, u"Stanowisko"_s))
        sql += u"order by Stanowisko"_s + kierunek + dalej;
    else if (TaSamaNazwa(pole, u"Aktywny"_s))
        sql += u"order by K.Aktywny"_s + kierunek + dalej;
    else if (TaSamaNazwa(pole, u"PoziomCen"_s))
        sql += u"order by KP.ParWartosc"_s + kierunek + dalej;
    else
        sql += u"order by K.KasaId asc"_s;
    Query->SetSQL(sql);
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it) {
        // The warehouse ids go in as integers and the rest as text, so a value added to the map
        // must have the type its column is compared with.
        if (it.value().typeId() == QMetaType::Int)
            Query->ParamByName(it.key()).SetAsInteger(it.value().toInt());
        else
            Query->ParamByName(it.key()).SetAsString(it.value().toString());
    }
}

// Decides on what the SQL cannot see, the properties of the driver. The driver is null when the
// type is empty, unknown or there is no catalogue, and most purposes then reject the row, so the
// null test must stay ahead of each use of s.
bool TDmQORListaKas::CzyWierszZostaje(int rodzaj, TQORSterownik* s, bool toStanowisko, bool zsk, int program)
{
    // With parameter 723 set, devices of other workstations count as foreign; without it nothing
    // does, and purposes 6, 8 and 10 accept them from anywhere.
    const bool obce = zsk && !toStanowisko;
    switch (Przeznaczenie) {
    // Purposes 1 and 2 divide the devices of kind 3 between them. One without a known driver falls
    // to the first, so it does not vanish from both.
    case 1:
        return s == nullptr || !s->BezWspolnychParametrowDF;
    case 2:
        return s != nullptr && s->BezWspolnychParametrowDF;
    case 6:
        return s != nullptr && CzyPrzyjmujeEksport(s) && !obce;
    case 7:
        return !zsk && s != nullptr && CzyPrzyjmujeEksport(s);
    case 8:
        return s != nullptr && CzySterownikKasy(s) && !obce;
    case 9:
        return !zsk && s != nullptr && CzyKasaOpcja103(s);
    case 10:
        // With a document, a device of kind 3 stays even when its driver is unknown. The other
        // routes need a driver, and the workstation matters only on the last of them.
        return (Dokument != nullptr && rodzaj == 3) ||
               (s != nullptr &&
                ((Dokument != nullptr && CzyKasaOpcja104(s)) || (CzyKasaOpcja102(s) && !obce)));
    case 11:
        if (s == nullptr || !toStanowisko)
            return false;
        if (program == 7 && !zsk)
            return rodzaj != 3;
        // Program 7 without parameter 723 has already returned, so here the parameter is set.
        // Kinds 4 and 6 go to program 7 when CzyUrzadzenieOpcja601 holds and to programs 3 and 13
        // when it does not, so the same device is not offered to both sides.
        if (program == 7)
            return rodzaj == 5 || ((rodzaj == 4 || rodzaj == 6) && CzyUrzadzenieOpcja601(s));
        if ((program == 3 || program == 13) && zsk)
            return rodzaj == 1 || rodzaj == 2 || ((rodzaj == 4 || rodzaj == 6) && !CzyUrzadzenieOpcja601(s));
        return false;
    case 12:
        return s != nullptr && CzyOpcja105(s);
    case 13:
        return s != nullptr && rodzaj == 5;
    default:
        return true;
    }
}

// Expects the rows just fetched and leaves the query on its first row, if one remains. The base
// class is called last, so it finds the list already filtered and the blocked ids loaded.
void TDmQORListaKas::PoOtwarciu(bool pelne)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const QString stanowisko = baza.PodajNazweStanowiska().trimmed();
    const int program = baza.NumerProgramu();
    const bool zsk = Wykazy != nullptr && Wykazy->PodajParametr(723)->GetAsInteger() != 0;
    TQORListaSterownikow* katalog = Wykazy != nullptr ? Wykazy->ListaSterownikow : nullptr;
    TMField& typ = Query->FieldByName(u"Typ"_s);
    TMField& nazwaTypu = Query->FieldByName(u"NazwaTypu"_s);
    // A removed row leaves the data set only, and the row that takes its index is examined next.
    for (int i = 0; i < Query->GetCount();) {
        Query->SetPosition(i);
        const int rodzaj = Query->FieldByName(u"Rodzaj"_s).GetAsInteger();
        if (rodzaj < 1 || rodzaj > 6) {
            UsunWiersz();
            continue;
        }
        const QString t = typ.GetAsString().trimmed().toUpper();
        TQORSterownik* sterownik = nullptr;
        if (t.isEmpty() || katalog == nullptr) {
            nazwaTypu.SetNull();
        } else {
            sterownik = ZnajdzSterownikWgTypu(katalog, TDmQORKasa::PodajRodzajSterownika(rodzaj), t);
            if (sterownik != nullptr) {
                nazwaTypu.SetAsString(sterownik->Nazwa);
            } else {
                // A type the catalogue does not know is cleared in the row, so the list does not
                // present it as a chosen driver. With no catalogue at all the type is kept, since
                // nothing could confirm or deny it.
                typ.SetAsString(QString());
                nazwaTypu.SetNull();
            }
        }
        const bool toStanowisko = TQORBazaDanych::PorownajNazwyStanowisk(
            stanowisko, Query->FieldByName(u"Stanowisko"_s).GetAsString());
        if (!CzyWierszZostaje(rodzaj, sterownik, toStanowisko, zsk, program)) {
            UsunWiersz();
            continue;
        }
        // The index moves on only past a row that stays. With rows A, B, C and B removed at index
        // 1, C takes index 1 and is examined there; advancing after a removal would skip it.
        ++i;
    }
    if (!Query->IsEmpty())
        Query->First();
    WczytajZablokowane();
    TDmQORListaElementow::PoOtwarciu(pelne);
}

QString TDmQORListaKas::PodajOpis()
{
    return u"["_s + Query->FieldByName(u"Numer"_s).GetAsString() + u"] "_s +
           Query->FieldByName(u"Nazwa"_s).GetAsString().trimmed();
}

// The element must be a TDmQORKasa, as UtworzElement makes it; the cast does not check.
void TDmQORListaKas::PrzepiszElement(TDmQORElement& element)
{
    auto& kasa = static_cast<TDmQORKasa&>(element);
    Query->FieldByName(u"MagId"_s).SetAsInteger(kasa.PodajMagId());
    // Cleared before the lookup, so if the warehouse cannot be loaded the row does not show the
    // old warehouse's name beside the new MagId.
    Query->FieldByName(u"NazwaMagazynu"_s).SetAsString(QString());
    Query->FieldByName(u"Numer"_s).SetAsInteger(kasa.PodajNumer());
    Query->FieldByName(u"Nazwa"_s).SetAsString(kasa.PodajNazwe());
    Query->FieldByName(u"Typ"_s).SetAsString(kasa.PodajTyp());
    Query->FieldByName(u"Stanowisko"_s).SetAsString(kasa.PodajStanowisko());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(kasa.CzyAktywny() ? 1 : 0);
    try {
        auto magazyn = Utworz<TDmQORMagazyn>(nullptr, Wykazy);
        magazyn->Wczytaj(kasa.PodajMagId());
        Query->FieldByName(u"NazwaMagazynu"_s).SetAsString(magazyn->PodajNazwe());
    } catch (const std::exception&) {
        // The row shows no warehouse name rather than failing the whole edit.
    }
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKas::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORKasa>(nullptr, Wykazy);
}

// A removed device is deactivated through TDmQORKasa, and PrzywrocElement is the way back. This
// matches the status filter, which tells the two apart by Aktywny.
void TDmQORListaKas::UsunElement(int id)
{
    TDmQORKasa::Deaktywuj(*PodajBazeDanych(), id);
}

void TDmQORListaKas::PrzywrocElement(int id)
{
    TDmQORKasa::Aktywuj(*PodajBazeDanych(), id);
}
