/*
 * Answers questions about contractors and shops with short queries, bound to the configuration
 * module's connection before they are opened. A shop is also a contractor, with Sklep.SklepId
 * equal to Kontrahent.KontrId, which is why shop queries join the two tables for name and
 * activity. No state is kept between calls. The wholesaler look-ups chain three steps: a NIP from
 * the configuration, the search by NIP, and the first id found.
 */
#include "contractors/SzukanieKontrahentow.h"

#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPorownanieNIP.h"

#include <QStringList>

using namespace Qt::StringLiterals;

bool SzukajSklepuONumerze(TDmQORWDWykazy* wykazy, int numer, int pominiety, bool tylkoAktywne, int& sklepId,
                          QString& nazwa, QString& nrObcy)
{
    sklepId = -1;
    nazwa.clear();
    nrObcy.clear();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // The outside number is a subselect rather than a join, so a shop without description 92 is
    // still found. Ordering by id makes the answer repeatable when several shops share a number.
    q.SetSQL(u"select S.SklepId, K.Nazwa,\r\n"
             "(select KO.Tekst from KontrOpis KO where KO.KontrId = K.KontrId and KO.Znaczenie = 92 limit 1)"
             " as NrObcySklepu\r\n"
             "from Sklep S, Kontrahent K\r\n"
             "where S.SklepId = K.KontrId and S.NrSklepu = :Numer\r\n"
             "and   (:Pominiety < 0 or S.SklepId <> :Pominiety)\r\n"
             "and   (:TylkoAktywne = 0 or K.Aktywny <> 0)\r\n"
             "order by S.SklepId limit 1"_s);
    // The parameters switch the conditions off inside one fixed statement: a negative Pominiety
    // excludes no shop, and TylkoAktywne 0 lets inactive ones through.
    q.ParamByName(u"Numer"_s).SetAsInteger(numer);
    q.ParamByName(u"Pominiety"_s).SetAsInteger(pominiety);
    q.ParamByName(u"TylkoAktywne"_s).SetAsInteger(tylkoAktywne ? 1 : 0);
    q.Open();
    if (q.IsEmpty())
        return false;
    sklepId = q.FieldByName(u"SklepId"_s).GetAsInteger();
    nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
    nrObcy = q.FieldByName(u"NrObcySklepu"_s).GetAsString().trimmed();
    return true;
}

bool SzukajSklepuZMagazynem(TDmQORWDWykazy* wykazy, int magId, int pominiety, int& sklepId, QString& nazwa,
                            bool& nieaktywny)
{
    sklepId = -1;
    nazwa.clear();
    nieaktywny = false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // Inactive shops are not filtered out here; the caller learns of them from nieaktywny.
    q.SetSQL(u"select S.SklepId, K.Nazwa, K.Aktywny\r\n"
             "from Sklep S, Kontrahent K\r\n"
             "where S.SklepId = K.KontrId and S.MagId = :MagId\r\n"
             "and   (:Pominiety < 0 or S.SklepId <> :Pominiety)\r\n"
             "order by S.SklepId limit 1"_s);
    q.ParamByName(u"MagId"_s).SetAsInteger(magId);
    q.ParamByName(u"Pominiety"_s).SetAsInteger(pominiety);
    q.Open();
    if (q.IsEmpty())
        return false;
    sklepId = q.FieldByName(u"SklepId"_s).GetAsInteger();
    nazwa = q.FieldByName(u"Nazwa"_s).GetAsString().trimmed();
    nieaktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() == 0;
    return true;
}

bool PobierzOsobeIAktywnoscKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, int sklepId, bool& osoba,
                                       bool& zapomniana, bool& nieaktywny)
{
    osoba = zapomniana = nieaktywny = false;
    if (kontrId < 0)
        return false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // A negative shop id selects the contractor's main record; otherwise the shop's own copy is
    // read, keyed by shop and contractor together.
    if (sklepId < 0) {
        q.SetSQL(u"select Osoba, Aktywny from Kontrahent where KontrId = :KontrId"_s);
    } else {
        q.SetSQL(u"select Osoba, Aktywny from SklepKontr where SklepId = :SklepId and SklepKontrId = :KontrId"_s);
        q.ParamByName(u"SklepId"_s).SetAsInteger(sklepId);
    }
    // Set after the branch because both statements use this parameter.
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    if (q.IsEmpty())
        return false;
    // One column holds three states: 0 is not a person, a positive value is a person, and a
    // negative value is a forgotten person. So -1 sets both osoba and zapomniana.
    const int stan = q.FieldByName(u"Osoba"_s).GetAsInteger();
    osoba = stan != 0;
    zapomniana = stan < 0;
    nieaktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() == 0;
    return true;
}

int PorownajCyfryNIP(const QString& a, const QString& b)
{
    // The order is that of texts, not numbers: "10" sorts before "9".
    return QString::compare(TQORPorownanieNIP::Cyfry(a), TQORPorownanieNIP::Cyfry(b), Qt::CaseInsensitive);
}

bool ZnajdzKontrahentowPoNIP(TDmQORWDWykazy* wykazy, const QString& nip, int& liczba, bool tylkoAktywne,
                             TMacSetOfIntegers& ids)
{
    // Only the count is reset; ids keeps what the caller put there, so the two may differ in size
    // afterwards.
    liczba = 0;
    const QString klucz = TQORPorownanieNIP::Cyfry(nip);
    // A NIP without a digit is nobody's.
    if (klucz.isEmpty())
        return false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // A row must pass both tests: equal digits, and TenSamNIP on the whole tax ids. That is why
    // the query gets the bare digits as well as the trimmed original text.
    q.SetSQL(u"select KontrId from Kontrahent\r\n"
             "where NIP <> ''\r\n"_s +
             (tylkoAktywne ? u"and Aktywny <> 0 \r\n"_s : QString()) +
             u"and SetNumberOnly(NIP) = :Klucz\r\n"
             "and TenSamNIP(NIP, :NIP) = 1\r\n"
             "order by KontrId"_s);
    q.ParamByName(u"Klucz"_s).SetAsString(klucz);
    q.ParamByName(u"NIP"_s).SetAsString(nip.trimmed());
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        ids.Add(q.FieldByName(u"KontrId"_s).GetAsInteger());
        ++liczba;
    }
    return liczba > 0;
}

void PodajNumerySklepow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& sklepy, TMacSetOfIntegers& numery)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // The ids are written into the statement as text. Ids without a shop add nothing, and the
    // caller is not told about them.
    q.SetSQL(u"select NrSklepu from Sklep\r\n"
             "where SklepId in("_s +
             FormatujListeLiczb(sklepy, 1, 16, false) + u")\r\n"_s);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        numery.Add(q.FieldByName(u"NrSklepu"_s).GetAsInteger());
}

bool PodajIdSklepow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& numery, TMacSetOfIntegers& sklepy,
                    TMacSetOfIntegers& brakujace)
{
    // Starts with all numbers missing and strikes out each one that is read. For numbers 5 and 7
    // with a shop only for 5, brakujace ends as 7. Two shops with the same number both add their
    // ids.
    brakujace = numery;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select SklepId, NrSklepu from Sklep\r\n"
             "where NrSklepu in("_s +
             FormatujListeLiczb(numery, 1, 16, false) + u")\r\n"_s);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        brakujace.Remove(q.FieldByName(u"NrSklepu"_s).GetAsInteger());
        sklepy.Add(q.FieldByName(u"SklepId"_s).GetAsInteger());
    }
    // Counts the whole set, including ids that were in it before the call.
    return sklepy.GetCount() > 0;
}

QString PobierzNazweINipKontrahenta(TDmQORWDWykazy* wykazy, int kontrId, QString& nip)
{
    nip.clear();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Nazwa, NIP from Kontrahent where KontrId = :KontrId limit 1"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    // An empty name can also come from an existing contractor stored without one, so the result
    // alone does not prove absence.
    if (q.IsEmpty())
        return {};
    nip = q.FieldByName(u"NIP"_s).GetAsString();
    return q.FieldByName(u"Nazwa"_s).GetAsString();
}

QString PodajPrefiksKrajuNIP(const QString& nip)
{
    // Plain Latin letters only, in either case. "PL123" gives "PL" and "pl123" gives "pl", while
    // "P1" or a text with a leading space gives nothing.
    const auto litera = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    return nip.size() >= 2 && litera(nip[0]) && litera(nip[1]) ? nip.left(2) : QString();
}

QString PodajNipKontrahentaHurvo(TDmQORWDWykazy* wykazy)
{
    // A missing setting becomes an empty text, which the id look-up below turns into -1.
    return wykazy->Baza->WczytajWartoscKonfiguracji(u"HurvoSrvKK"_s, u"NIP_Kont_Hurvo"_s).value_or(QString());
}

namespace SzukanieKontrahentow_detail
{
// The first active contractor, by id, with the digits of the NIP; -1 for an empty NIP or when none has it.
int IdAktywnegoONip(TDmQORWDWykazy* wykazy, const QString& nip)
{
    // A text of spaces stops here; one with other characters but no digit is turned away by
    // ZnajdzKontrahentowPoNIP, with the same -1.
    if (nip.trimmed().isEmpty())
        return -1;
    TMacSetOfIntegers ids;
    int liczba = 0;
    // The set is new and the search adds ids in ascending order, so position 0 holds the lowest.
    return ZnajdzKontrahentowPoNIP(wykazy, nip, liczba, true, ids) ? ids.GetValues(0) : -1;
}
} // namespace SzukanieKontrahentow_detail

int PodajIdKontrahentaHurvo(TDmQORWDWykazy* wykazy)
{
    return SzukanieKontrahentow_detail::IdAktywnegoONip(wykazy, PodajNipKontrahentaHurvo(wykazy));
}

QString PodajNipKontrahentaHurtowni(TDmQORWDWykazy* wykazy)
{
    return wykazy->Baza->WczytajWartoscKonfiguracji(u"ZeltivSrvKK"_s, u"NIP_Kont_Zeltiv"_s).value_or(QString());
}

int PodajIdKontrahentaHurtowni(TDmQORWDWykazy* wykazy)
{
    // Differs from the look-up above only in the configuration entry that supplies the NIP.
    return SzukanieKontrahentow_detail::IdAktywnegoONip(wykazy, PodajNipKontrahentaHurtowni(wykazy));
}

bool CzyIstniejeSklepONrSeryjnym(TDmQORWDWykazy* wykazy, const QString& nrSeryjny, int kontrId, QString& komunikat)
{
    komunikat.clear();
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // The given contractor is left out, as its own shop would otherwise match its own serial
    // number. One row is enough, so the message names a single shop even if several share the
    // number.
    q.SetSQL(u"SELECT K.Nazwa, S.NrSeryjny FROM Sklep S INNER JOIN Kontrahent K ON S.SklepId = K.KontrId"
             " WHERE NrSeryjny = :NrSeryjny and K.KontrId <> :KontrId LIMIT 1"_s);
    q.ParamByName(u"NrSeryjny"_s).SetAsString(nrSeryjny);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    if (q.IsEmpty())
        return false;
    const QString sekcja = u"QorWyDok_DQorKont"_s;
    komunikat = TMLgTools::GetString(sekcja, u"TDmQORKoCzyIstniASklep"_s, u"Nazwa: "_s)
        + q.FieldByName(u"Nazwa"_s).GetAsString()
        + TMLgTools::GetString(sekcja, u"TDmQORKoCzyIstniASklep_00001"_s, u"\r\nNr seryjny bazy sklepu: "_s)
        + q.FieldByName(u"NrSeryjny"_s).GetAsString();
    return true;
}

bool PobierzSklepyWgDostepuDoMagazynow(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& wynik,
                                       const TMacSetOfIntegers* sklepy, bool dostepne)
{
    // Cleared before the parameter is tested, so a false answer leaves an empty set and not the
    // caller's old content.
    wynik.Clear();
    // An absent parameter counts as switched off, just like the value 0.
    const TMCfgParam* p58 = wykazy->PodajParametr(58, false);
    if (!p58 || p58->GetAsInteger() == 0)
        return false;
    const TQORBazaDanych& baza = *wykazy->Baza;
    TMacSetOfIntegers magazyny;
    for (int i = 0; i < baza.GetIleMagazynowUzytkownika(); ++i)
        magazyny.Add(baza.GetMagazynyUzytkownika(i));
    TKMQuery q;
    baza.PowiazQuery(q);
    // A small shop set goes into the statement; a larger one is applied to the rows read.
    QString sql = u"select SklepId, MagId from Sklep"_s;
    // 254 ids still go into the statement, 255 do not. A null sklepy means no restriction, unlike
    // an empty set, which selects no shop.
    if (sklepy && sklepy->GetCount() < 255) {
        QStringList ids;
        for (int id : sklepy->Values())
            ids << QString::number(id);
        // The -1 keeps the parenthesised list from being empty when no ids were given.
        sql += u" where SklepId in ("_s + (ids.isEmpty() ? u"-1"_s : ids.join(u',')) + u")"_s;
    }
    q.SetSQL(sql);
    for (q.Open(); !q.GetEof(); q.Next()) {
        const int sklepId = q.FieldByName(u"SklepId"_s).GetAsInteger();
        // Needed for the large sets; for small ones the statement has already done the same
        // selection.
        if (sklepy && !sklepy->Contains(sklepId))
            continue;
        const TMField& mag = q.FieldByName(u"MagId"_s);
        // A shop with a null, zero or negative warehouse is usable by nobody, so it lands in the
        // result for dostepne false. If the user has warehouse 3 and the shops have 3, 8 and null,
        // true yields the first shop and false the other two.
        const bool uzywalny = !mag.GetIsNull() && mag.GetAsInteger() > 0 && magazyny.GetCount() > 0 &&
                              magazyny.Contains(mag.GetAsInteger());
        if (uzywalny == dostepne)
            wynik.Add(sklepId);
    }
    // True says that the assignment of warehouses is in force, even when wynik is empty.
    return true;
}

bool CzyKontrahentPlatnikiemNaDokumentach(TDmQORWDWykazy* wykazy, int kontrId, bool& platnikDostawcy,
                                          bool& platnikOdbiorcy)
{
    platnikDostawcy = platnikOdbiorcy = false;
    // Builds a subselect that gives one document id, or null when no document of the listed types
    // names the contractor with Znaczenie 1.
    const auto podzapytanie = [](const char16_t* typy) {
        return u"(select D.DokId from DokDodKth DDK, Dok D\r\n"
               " where D.DokId = DDK.DokId and D.TypDok in (%1)\r\n"
               " and DDK.KontrId = :KontrId and DDK.Znaczenie = 1 limit 1)"_s.arg(QString::fromUtf16(typy));
    };
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // Kontrahent only supplies a single row to carry the two subselects; which contractor it is
    // does not matter, since the id enters through the parameter.
    q.SetSQL(u"select "_s + podzapytanie(u"33, 34, 36, 37, 40") + u" as OdbiorcaPlatnik,\r\n"_s +
             podzapytanie(u"31, 32, 39") + u" as DostawcaPlatnik\r\nfrom Kontrahent limit 1"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    // Happens only when the Kontrahent table has no rows. A contractor who pays for neither kind
    // gets true with both flags false, so callers must read the flags.
    if (q.IsEmpty())
        return false;
    platnikOdbiorcy = !q.FieldByName(u"OdbiorcaPlatnik"_s).GetIsNull();
    platnikDostawcy = !q.FieldByName(u"DostawcaPlatnik"_s).GetIsNull();
    return true;
}
