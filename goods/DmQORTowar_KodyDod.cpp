// Extra codes of a goods item: the in-memory list the saves write, and the rules around codes on tills.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORTowar_KodyDod_detail
{

// Sorting by Kolejnosc fixes the order of the loaded rows, which the methods below address by
// index i. Wyslany is counted while the query runs, so it shows the state of KasTow at load time.
// It matches on the code alone and leaves out rows whose FlagaExp is -1 or null, as SQL does not
// take a null as different from -1.
const QString WczytanieKodow =
    u"select Kolejnosc, Skrot, Kod, SubsysKoduDod, PoziomCen, PrefPLU, IleWKodzie, KodCentralny,\r\n"
    " (select count(*) from KasTow\r\n"
    "  where KodWyslany = KodDod.Kod\r\n"
    "  and   FlagaExp <> -1) as Wyslany\r\n"
    "from KodDod\r\n"
    "where TowId = :TowId\r\n"
    "order by Kolejnosc asc"_s;

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQorTow"_s, id, domyslny);
}

} // namespace DmQORTowar_KodyDod_detail

using namespace DmQORTowar_KodyDod_detail;

const QString& TDmQORTowar::TekstKodowDod()
{
    return WczytanieKodow;
}

void TDmQORTowar::WczytajKodyDod()
{
    // Every extra code's accessor asks for the codes, a few dozen times a record: once read, they are there.
    if (!QDodKody->GetActive())
        OtworzSzczegoly(*QDodKody, WczytanieKodow, TQORObecnoscSzczegolowTowarow::KodDod);
}

// Moves the shared position of QDodKody to row i, so that after a true result the FPolaKoduDod
// fields read and write that row. Anything that moves the position in between makes the result
// stale, so the accessors call this right before touching a field. Types other than 0 and 3 get
// false without the codes being loaded.
bool TDmQORTowar::NaKodzieDod(int i)
{
    const int typ = PodajTypTowaru();
    if (i < 0 || (typ != 0 && typ != 3))
        return false;
    WczytajKodyDod();
    if (i >= QDodKody->GetCount())
        return false;
    QDodKody->SetPosition(i);
    return QDodKody->GetPosition() == i;
}

// A list that was never opened counts as unchanged, and asking does not open it. Once it is open,
// either the flag or a pending update is enough to make the answer false.
bool TDmQORTowar::KodyDodJakWczytane() const
{
    return !QDodKody->GetActive() || (!FZapisanyOdWczytania && !QDodKody->GetUpdatesPending());
}

int TDmQORTowar::PodajLiczbeKodowDod()
{
    const int typ = PodajTypTowaru();
    if (typ != 0 && typ != 3)
        return 0;
    WczytajKodyDod();
    return QDodKody->GetCount();
}

QString TDmQORTowar::PodajKodDod(int i)
{
    return NaKodzieDod(i) ? FPolaKoduDod.Kod->GetAsString().trimmed() : QString();
}

QString TDmQORTowar::PodajSkrotKoduDod(int i)
{
    return NaKodzieDod(i) ? FPolaKoduDod.Skrot->GetAsString().trimmed() : QString();
}

QString TDmQORTowar::PodajSubsysKoduDod(int i)
{
    return NaKodzieDod(i) ? FPolaKoduDod.SubsysKoduDod->GetAsString().trimmed() : QString();
}

int TDmQORTowar::PodajPrefPLUKoduDod(int i)
{
    return NaKodzieDod(i) ? std::clamp(FPolaKoduDod.PrefPLU->GetAsInteger(), 0, 999999) : 0;
}

// Levels 2 to 4 are returned as stored; anything else, say 0 or 7, reads as 1, and so does an
// index with no row.
int TDmQORTowar::PodajPoziomCenKoduDod(int i)
{
    if (!NaKodzieDod(i))
        return 1;
    const int v = FPolaKoduDod.PoziomCen->GetAsInteger();
    return v >= 2 && v <= 4 ? v : 1;
}

// A stored quantity of 0 or less reads as 1, the same answer as for an index with no row, so
// callers always get a positive number.
Currency TDmQORTowar::PodajIleWKodzie(int i)
{
    if (!NaKodzieDod(i))
        return Currency::FromInt(1);
    const Currency v = PobierzIloscZPola(*FPolaKoduDod.IleWKodzie, false);
    return v > Currency() ? v : Currency::FromInt(1);
}

// Compares trimmed, upper-case text row by row, so "ab1 " finds "AB1", and returns the index of
// the first match or -1. The walk moves the shared position, so a caller must seek its own row
// again afterwards.
int TDmQORTowar::ZnajdzKodDod(const QString& kod)
{
    const QString szukany = kod.trimmed().toUpper();
    // Asking for the count also opens the list, which has to happen before the Kod field is
    // fetched and the rows are walked.
    if (szukany.isEmpty() || PodajLiczbeKodowDod() == 0)
        return -1;
    TMPrzegladanieDanych przegladanie(*QDodKody);
    const TMField& pole = QDodKody->FieldByName(u"Kod"_s);
    for (QDodKody->First(); !QDodKody->GetEof(); QDodKody->Next())
        if (pole.GetAsString().trimmed().toUpper() == szukany)
            return QDodKody->GetPosition();
    return -1;
}

// A code already on the list is not added twice: its index comes back and its row, short name
// included, stays as it was. An empty code, or a type other than 0 and 3, gives -1.
int TDmQORTowar::DodajKodDod(const QString& kod, const QString& skrot)
{
    const QString k = kod.trimmed();
    const int typ = PodajTypTowaru();
    if (k.isEmpty() || (typ != 0 && typ != 3))
        return -1;
    const int istniejacy = ZnajdzKodDod(k);
    if (istniejacy >= 0)
        return istniejacy;
    // Built before Append, because building the name visits the other rows and would leave the new
    // row half filled. The count stands for the new row's index: with 3 codes, at 0 to 2, it is 3.
    const QString nowySkrot = ZnormalizowanySkrot(skrot, PodajLiczbeKodowDod());
    TMZmianaDanych zmiana(*QDodKody);
    QDodKody->Append();
    FPolaKoduDod.Kod->SetAsString(k);
    FPolaKoduDod.Skrot->SetAsString(nowySkrot);
    FPolaKoduDod.PoziomCen->SetAsInteger(1);
    FPolaKoduDod.PrefPLU->SetAsInteger(0);
    FPolaKoduDod.IleWKodzie->SetAsCurrency(Currency::FromInt(1));
    return QDodKody->GetPosition();
}

void TDmQORTowar::UstawSkrotKoduDod(int i, const QString& skrot, bool sprawdz)
{
    if (!NaKodzieDod(i))
        return;
    // Building the name visits the other codes, so the row is sought again.
    const QString nowySkrot = ZnormalizowanySkrot(skrot, i);
    if (!NaKodzieDod(i))
        return;
    TMZmianaDanych zmiana(*QDodKody);
    // The check throws before the field is set, so a refused change leaves the row untouched. It
    // seeks row i itself, so the position still fits the write that follows.
    if (sprawdz)
        SprawdzCzyKodDodCentralny(i);
    FPolaKoduDod.Skrot->SetAsString(nowySkrot);
}

void TDmQORTowar::UstawSubsysKoduDod(int i, const QString& subsys)
{
    if (!NaKodzieDod(i))
        return;
    QString t = subsys.trimmed();
    // A value ZnajdzSubsys does not find is treated like an empty one and stored as null.
    if (!t.isEmpty() && ZnajdzSubsys(t) < 0)
        t.clear();
    // The row is sought again so that the write does not depend on where the lookup left the
    // position.
    if (!NaKodzieDod(i))
        return;
    TMZmianaDanych zmiana(*QDodKody);
    if (t.isEmpty())
        FPolaKoduDod.SubsysKoduDod->SetNull();
    else
        FPolaKoduDod.SubsysKoduDod->SetAsString(t);
}

void TDmQORTowar::UstawPrefPLUKoduDod(int i, int v, bool sprawdz)
{
    if (!NaKodzieDod(i))
        return;
    TMZmianaDanych zmiana(*QDodKody);
    if (sprawdz)
        SprawdzCzyKodDodCentralny(i);
    FPolaKoduDod.PrefPLU->SetAsInteger(std::clamp(v, 0, 999999));
}

void TDmQORTowar::UstawPoziomCenKoduDod(int i, int v, bool sprawdz)
{
    if (!NaKodzieDod(i))
        return;
    TMZmianaDanych zmiana(*QDodKody);
    if (sprawdz)
        SprawdzCzyKodDodCentralny(i);
    // A level out of range falls back to 1 and is not pulled to the nearest bound: 7 is stored as
    // 1, not 4.
    FPolaKoduDod.PoziomCen->SetAsInteger(v >= 1 && v <= 4 ? v : 1);
}

void TDmQORTowar::UstawIleWKodzie(int i, bool sprawdz, Currency v)
{
    if (!NaKodzieDod(i))
        return;
    TMZmianaDanych zmiana(*QDodKody);
    if (sprawdz)
        SprawdzCzyKodDodCentralny(i);
    UstawIloscWPolu(*FPolaKoduDod.IleWKodzie, v > Currency() ? v : Currency::FromInt(1));
}

void TDmQORTowar::UsunKodDod(int i, bool sprawdz)
{
    if (!NaKodzieDod(i))
        return;
    TMZmianaDanych zmiana(*QDodKody);
    // This must come before Delete: the exception for a central code then leaves the row on the
    // list.
    if (sprawdz)
        SprawdzCzyKodDodCentralny(i);
    QDodKody->Delete();
}

bool TDmQORTowar::CzyKodDodZapisany(int i)
{
    return NaKodzieDod(i) && !QDodKody->GetIsRecordInserted();
}

bool TDmQORTowar::CzyKodDodWyslany(int i)
{
    // Wyslany is filled by the load query, and DodajKodDod gives it no value, so rows added since
    // are ruled out before it is read.
    return NaKodzieDod(i) && !QDodKody->GetIsRecordInserted() &&
           QDodKody->FieldByName(u"Wyslany"_s).GetAsInteger() > 0;
}

// Throws error 2933 when the database holds this code for the item with TypKodu -1. It passes
// quietly for a new item, without exchange with the central, or when the control says these codes
// are not managed; a null control does not skip the check.
void TDmQORTowar::SprawdzCzyKodDodCentralny(int i)
{
    if (CzyNowy() || !CzyWymianaZCentrala())
        return;
    // Through the control, which reads a failed or partial load as managed, so the code is checked then.
    const TQORKontrolaCentralna* kontrola = Wykazy->PodajKontroleCentralna();
    if (kontrola != nullptr && !kontrola->ZarzTowK())
        return;
    if (!NaKodzieDod(i))
        return;
    const QString kod = QDodKody->FieldByName(u"Kod"_s).GetAsString();
    // The load query does not fetch TypKodu, so it is asked for here. A code not yet saved finds
    // no row and passes.
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select TypKodu from KodDod\r\nwhere TowId = :TowId\r\nand   Kod = :Kod\r\n"_s);
    q.ParamByName(u"TowId"_s).SetAsInteger(PodajId());
    q.ParamByName(u"Kod"_s).SetAsString(kod);
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(u"TypKodu"_s).GetAsInteger() == -1)
        throw EQORWDError(2933, nullptr, kod.trimmed());
}

const QString& TDmQORTowar::TekstNaKasach()
{
    static const QString sql = u"select top 1 KasaId from KasTow\r\nwhere TowId = :TowId and FlagaExp <> -1"_s;
    return sql;
}

// Needs only the item's id, so no goods record has to be loaded; one row from KasTow with FlagaExp
// other than -1 is enough for true.
bool CzyTowarJestNaKasach(TQORBazaDanych& baza, int towId)
{
    return !baza.GetPolaczenie().PierwszyWiersz(TDmQORTowar::TekstNaKasach(), {{u"TowId"_s, towId}}).isEmpty();
}

bool SprawdzKodLokalny(const QString& kod, bool pokazKomunikat)
{
    const QString k = kod.trimmed();
    // Only length and leading characters decide. "123456" passes as shorter than 7, "20123456" as
    // 8 characters starting with 2, and "2000000000001" as 13 starting with 20; "1234567" and
    // "5900000000000" are refused. An empty code has length 0 and passes.
    const bool dozwolony = k.size() < 7 || (k.size() == 8 && (k.startsWith(u'2') || k.startsWith(u'0'))) ||
                           (k.size() == 13 && k.startsWith(u"20"_s));
    if (!dozwolony && pokazKomunikat)
        TxTools::MsgBox(
            Tekst(u"SprawdzKodLokalnystr"_s,
                  u"Na sklepie można dopisywać tylko kody EAN13 zaczynające się od "_s) +
                u"\"20\",\r\n"_s + Tekst(u"SprawdzKodLokalnystr_00001"_s, u"EAN8 zaczynające się od "_s) +
                u"\"2\""_s + Tekst(u"SprawdzKodLokalnystr_00002"_s, u" lub "_s) + u"\"0\""_s +
                Tekst(u"SprawdzKodLokalnystr_00003"_s, u", oraz kody poniżej 7 znaków."_s) + u"\r\n"_s +
                Tekst(u"SprawdzKodLokalnystr_00004"_s, u"Wpisany kod "_s) + u"\""_s + k + u"\""_s +
                Tekst(u"SprawdzKodLokalnystr_00005"_s, u" nie spełnia tych warunków."_s) + u"\r\n"_s,
            Tekst(u"SprawdzKodLokalnyTxToolsMsgBox"_s, u"Niedozwolony kod lokalny."_s), 48);
    return dozwolony;
}
