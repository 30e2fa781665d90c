/*
 * Keeps in memory what was copied from one user and, after checks and a question, pastes it onto
 * other users or roles. Permissions are held as a set of codes, tools and toolbar settings as
 * configurations, and the shop panel just as its owner's id, its panels being read at paste time.
 * A non-negative owner id marks a part as held, so each paste needs an earlier copy of the same
 * part. Pastes into the database rewrite rows; those into a passed permission set change that set
 * alone and leave saving to the caller.
 */
#include "users/QORSchowek.h"

#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "platform/qordb/QORTransakcja.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QStringList>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace QORSchowek_detail
{

// The one MsgBox answer that Pytaj takes as consent; any other counts as a refusal.
constexpr int Tak = 6;
constexpr int Informacja = 64, Ostrzezenie = 48, Pytanie = 292;

// Looks a text up by key in one fixed section, handing over the Polish wording as the default.
// Keys go through fromLatin1, so they must stay within Latin-1.
QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_UQorSUpr"_s, QString::fromLatin1(id), domyslny);
}

// Where a kind of user keeps its rows.
struct TTabele {
    // These names are put into the SQL text through arg, not bound as values, so they may come
    // only from constants such as those in Tabele.
    QString Uzytkownicy, Klucz, Uprawnienia;
};

// Lets both kinds of user share the same statements with only the names swapped. The flag must fit
// the id that goes with it, because the same number in the two tables means two different users.
TTabele Tabele(bool uzytkownikSklepu)
{
    return uzytkownikSklepu ? TTabele{u"UzNaSklep"_s, u"UzNSId"_s, u"UprawnienieNaSklep"_s}
                            : TTabele{u"Uzytkownik"_s, u"UzId"_s, u"Uprawnienie"_s};
}

// The name "Kasa" with id 12 gives "Kasa [Id: 12]", so users of the same name can be told apart in
// a message.
QString Opis(const QString& nazwa, int id)
{
    return nazwa + u" [Id: "_s + QString::number(id) + u']';
}

} // namespace QORSchowek_detail

using namespace QORSchowek_detail;

// The excluded codes are set once, here: a paste neither deletes nor adds them, so a target keeps
// its own state for each. The pastes into the database also build their "not in (...)" list from
// this set and rely on its not being empty, since an empty list is not valid SQL.
TQORSchowek::TQORSchowek(TQORBazaDanych* baza) : FBazaDanych(baza)
{
    for (int kod : {Uprawnienie::ZnacznikRoli1, Uprawnienie::ZnacznikRoli2, Uprawnienie::ObslugaNaKasach,
                    Uprawnienie::Kierowca, Uprawnienie::UzytkownikSklepuInternetowego})
        FWykluczone.Add(kod);
}

// Defined here, where TMConfig is a complete type: the unique_ptr members need that to delete it,
// and the header only declares the class.
TQORSchowek::~TQORSchowek() = default;

// Without the right an interactive call leaves by exception 2801, so the "return false" that
// callers place after this check is reached only in quiet mode.
bool TQORSchowek::SprawdzPrawo(bool interaktywnie) const
{
    if (FBazaDanych->GetUprawnienia().Contains(Uprawnienie::AdministracjaUzytkownikow))
        return true;
    if (interaktywnie)
        throw EQORWDError(2801, nullptr, NazwaUprawnienia(Uprawnienie::AdministracjaUzytkownikow));
    return false;
}

// Ends a question whose beginning the caller supplies, so it has a meaning only while a permission
// set is held. Name "Kasa" and id 12 give "skopiowane z użytkownika: Kasa [Id: 12]?".
QString TQORSchowek::LiniaZrodla(bool tlumacz) const
{
    const QString zrodlo = u"skopiowane z użytkownika: "_s;
    return (tlumacz ? Tekst("ZrodloUprawnien", zrodlo) : zrodlo) + Opis(FNazwaUz, FIdUz) + u'?';
}

// Quiet mode counts as a yes: the short circuit skips the box, so a quiet paste overwrites without
// asking.
bool TQORSchowek::Pytaj(bool interaktywnie, const QString& pytanie, const QString& tytul) const
{
    return !interaktywnie || TxTools::MsgBox(pytanie, tytul, Pytanie) == Tak;
}

// --- permissions

bool TQORSchowek::KopiujUprawnienia(const TQORUprawnienia& uprawnienia, int idUz, bool interaktywnie,
                                    const QString& nazwaUz, std::optional<bool> uzytkownikSklepu)
{
    if (!SprawdzPrawo(interaktywnie))
        return false;
    // The clipboard counts as empty while the set is rebuilt, and the id is stored only
    // afterwards. An exception in between therefore cannot leave a half-filled set that looks
    // held.
    FIdUz = -1;
    FUprawnienia.Clear();
    // Codes outside this range do not enter FUprawnienia; DolaczSpozaZakresu carries them from
    // table to table instead.
    for (int kod = 0; kod <= TQORUprawnienia::NajwyzszyKod; ++kod)
        if (uprawnienia.Contains(kod))
            FUprawnienia.Add(kod);
    FNazwaUz = nazwaUz;
    FIdUz = idUz;
    // An empty optional compares unequal to both true and false, so for a source of unknown kind
    // DolaczSpozaZakresu returns at its first test.
    FCzyUzNSUprawnien = uzytkownikSklepu;
    if (interaktywnie)
        TxTools::MsgBox(Tekst("SkopiowanoUprawnienia", u"Skopiowano do schowka uprawnienia użytkownika: "_s) +
                            Opis(nazwaUz, idUz),
                        Tekst("Informacja", u"Informacja"_s), Informacja);
    return true;
}

bool TQORSchowek::KopiujUprawnieniaUzytkownika(int idUz, const QString& nazwaUz, bool interaktywnie,
                                               bool uzytkownikSklepu)
{
    if (!SprawdzPrawo(interaktywnie))
        return false;
    // The rows are read into a local set, so if the read throws, the earlier clipboard contents
    // are still whole. Only KopiujUprawnienia replaces them.
    TQORUprawnienia uprawnienia;
    FBazaDanych->WczytajUprawnieniaUzytkownika(uprawnienia, -1, idUz, uzytkownikSklepu);
    return KopiujUprawnienia(uprawnienia, idUz, interaktywnie, nazwaUz, uzytkownikSklepu);
}

// Copies from the source's rows as they are at paste time, unlike the codes in FUprawnienia, which
// date from the copy. Both database pastes call it inside their transaction.
void TQORSchowek::DolaczSpozaZakresu(bool uzytkownikSklepu, int idUz) const
{
    // Codes outside the catalogue mean something only to rows of the source's own kind: from any other
    // source (or one of unknown kind) an id names an unrelated user.
    if (FCzyUzNSUprawnien != uzytkownikSklepu)
        return;
    const TTabele t = Tabele(uzytkownikSklepu);
    // With NajwyzszyKod at 306, codes -1 and 307 qualify while 0 and 306 do not. The "not exists"
    // part skips codes the target already holds, so it gets no second row for them and a paste
    // onto the source itself adds nothing.
    FBazaDanych->ExecSQL(
        u"insert into %1 (%2, Rodzaj) select :Cel, U.Rodzaj \r\n    from %1 U where U.%2 = :Zrodlo"
        "        and( U.Rodzaj < 0 or U.Rodzaj > %3)\r\n  and not exists\r\n(select %2 from %1\r\n"
        " where %2 = :Cel\r\n and   Rodzaj = U.Rodzaj )\r\n"_s.arg(t.Uprawnienia, t.Klucz)
            .arg(TQORUprawnienia::NajwyzszyKod),
        {{u"Cel"_s, idUz}, {u"Zrodlo"_s, FIdUz}});
}

bool TQORSchowek::WklejUprawnienia(int idUz, bool interaktywnie, bool uzytkownikSklepu)
{
    // Tested before the right, so an empty clipboard gives its message rather than the exception.
    if (!CzyZawieraUprawnienia()) {
        if (interaktywnie)
            TxTools::MsgBox(
                Tekst("PustyUzytkownika", u"Najpierw należy skopiować uprawnienia z innego użytkownika."_s),
                Tekst("SchowekPusty", u"Schowek pusty"_s), Informacja);
        return false;
    }
    if (!SprawdzPrawo(interaktywnie))
        return false;
    if (!Pytaj(interaktywnie,
               Tekst("PytanieUzytkownik", u"Czy ustawić teraz użytkownikowi uprawnienia\n"_s) + LiniaZrodla(),
               Tekst("Nadpisac", u"Nadpisać uprawnienia?"_s)))
        return false;
    const TTabele t = Tabele(uzytkownikSklepu);
    // Between the delete and the last insert the user lacks permissions he is to have, so all the
    // writes belong to one transaction and Zatwierdz has to stay after the last of them.
    TQORTransakcja transakcja(*FBazaDanych);
    QStringList wykluczone;
    for (int kod : FWykluczone.Values())
        wykluczone << QString::number(kod);
    // Clears just the codes this paste decides on: those in range and not excluded. A target
    // holding 5, 72 and 400 loses 5 and keeps 72 and 400. The excluded codes stand in the text as
    // digits, because a list cannot be bound as one parameter.
    FBazaDanych->ExecSQL(u"delete from %1 where %2 = :Id\r\nand Rodzaj not in (%3) \r\n and Rodzaj >= 0\r\n"
                         " and Rodzaj <= %4\r\n"_s.arg(t.Uprawnienia, t.Klucz, wykluczone.join(u", "_s))
                             .arg(TQORUprawnienia::NajwyzszyKod),
                         {{u"Id"_s, idUz}});
    const QString wstaw = u"insert into %1 (%2, Rodzaj) values (:Id, :Kod)"_s.arg(t.Uprawnienia, t.Klucz);
    // Excluded codes are skipped because the delete left the target's own rows for them in place:
    // inserting one here could double such a row or grant a code the target never had.
    for (int kod : FUprawnienia.Values())
        if (!FWykluczone.Contains(kod))
            FBazaDanych->ExecSQLWKolejce(wstaw, {{u"Id"_s, idUz}, {u"Kod"_s, kod}});
    // The delete took codes 0 and 60 from the logged-in user as well, so whichever the clipboard
    // lacks is written back. With a clipboard of {0, 12} the loop above writes 0 and this one adds
    // 60; the Contains test prevents a second row for 0.
    if (!uzytkownikSklepu && idUz == FBazaDanych->GetUzId())
        for (int kod : {Uprawnienie::AdministracjaUzytkownikow, Uprawnienie::LogowanieDoProgramow})
            if (!FUprawnienia.Contains(kod))
                FBazaDanych->ExecSQLWKolejce(wstaw, {{u"Id"_s, idUz}, {u"Kod"_s, kod}});
    DolaczSpozaZakresu(uzytkownikSklepu, idUz);
    // Stamped even when the codes end up as they were, since this paste does not compare the old
    // set with the new one.
    FBazaDanych->ExecSQL(u"update %1 set Zmiana = getdate() where %2 = :Id"_s.arg(t.Uzytkownicy, t.Klucz),
                         {{u"Id"_s, idUz}});
    transakcja.Zatwierdz();
    if (interaktywnie)
        TxTools::MsgBox(Tekst("Wklejone", u"Uprawnienia zostały wklejone."_s),
                        Tekst("Zakonczona", u"Operacja zakończona"_s), Informacja);
    return true;
}

// Does for the members of a role what WklejUprawnienia does for one user, picking them by their
// Rola column. The role's own permissions are not changed. One call covers one kind of user, so
// back-office and shop members take a call each.
bool TQORSchowek::WklejUprawnieniaUzytkownikomRoli(int rolaId, bool interaktywnie, bool uzytkownicySklepu)
{
    if (!CzyZawieraUprawnienia()) {
        if (interaktywnie)
            TxTools::MsgBox(
                Tekst("PustyDowolnego", u"Najpierw należy skopiować uprawnienia z dowolnego użytkownika."_s),
                Tekst("SchowekPusty", u"Schowek pusty"_s), Informacja);
        return false;
    }
    if (!SprawdzPrawo(interaktywnie))
        return false;
    if (!Pytaj(interaktywnie,
               Tekst("PytanieRola", u"Czy ustawić teraz użytkownikom wybranej roli uprawnienia\n"_s) +
                   LiniaZrodla(),
               Tekst("Nadpisac", u"Nadpisać uprawnienia?"_s)))
        return false;
    const TTabele t = Tabele(uzytkownicySklepu);
    TQORTransakcja transakcja(*FBazaDanych);
    QStringList wykluczone;
    for (int kod : FWykluczone.Values())
        wykluczone << QString::number(kod);
    // The subselect needs the members' current Rola, as do the insert, the member query and the
    // stamp below; nothing in between may change that column.
    FBazaDanych->ExecSQL(u"delete from %1 where %2 in (select %2 from %3 where Rola = :Rola) \r\n"
                         "and Rodzaj not in (%4) and Rodzaj >= 0\r\n and Rodzaj <= %5\r\n"_s
                             .arg(t.Uprawnienia, t.Klucz, t.Uzytkownicy, wykluczone.join(u", "_s))
                             .arg(TQORUprawnienia::NajwyzszyKod),
                         {{u"Rola"_s, rolaId}});
    // Runs one statement per code, not one per user and code: 3 codes for 40 members make 3
    // inserts of 40 rows each. A role without members simply gets no rows.
    for (int kod : FUprawnienia.Values())
        if (!FWykluczone.Contains(kod))
            FBazaDanych->ExecSQLWKolejce(
                u"insert into %1 (%2, Rodzaj) select %2 , :Kod from %3 where Rola = :Rola"_s.arg(
                    t.Uprawnienia, t.Klucz, t.Uzytkownicy),
                {{u"Kod"_s, kod}, {u"Rola"_s, rolaId}});
    if (!uzytkownicySklepu) {
        // The delete may have reached the logged-in user through his role, so that role is looked
        // up to decide whether codes 0 and 60 must be written back to him.
        const QVariantList rola = FBazaDanych->GetPolaczenie().PierwszyWiersz(
            u"select Rola from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, FBazaDanych->GetUzId()}});
        // toInt turns a null into 0, so without the isNull test a user with no role would pass for
        // a member of role 0.
        if (!rola.isEmpty() && !rola.value(0).isNull() && rola.value(0).toInt() == rolaId)
            for (int kod : {Uprawnienie::AdministracjaUzytkownikow, Uprawnienie::LogowanieDoProgramow})
                if (!FUprawnienia.Contains(kod))
                    FBazaDanych->ExecSQLWKolejce(
                        u"insert into Uprawnienie (UzId, Rodzaj) values (:Id, :Kod)"_s,
                        {{u"Id"_s, FBazaDanych->GetUzId()}, {u"Kod"_s, kod}});
    }
    // The ids are gathered first and the query goes out of scope before the writes begin, so no
    // result set is being read while the rows change.
    std::vector<int> czlonkowie;
    {
        TKMQuery q;
        FBazaDanych->PowiazQuery(q);
        q.SetSQL(u"select %1 as Id from %2 where Rola = :Rola"_s.arg(t.Klucz, t.Uzytkownicy));
        q.ParamByName(u"Rola"_s).SetAsInteger(rolaId);
        for (q.Open(); !q.GetEof(); q.Next())
            czlonkowie.push_back(q.FieldByName(u"Id"_s).GetAsInteger());
    }
    // Each call compares the kinds again, so when the source is of the other or an unknown kind
    // this loop changes nothing.
    for (int id : czlonkowie)
        DolaczSpozaZakresu(uzytkownicySklepu, id);
    FBazaDanych->ExecSQL(u"update %1 set Zmiana = getdate() where Rola = :Rola"_s.arg(t.Uzytkownicy),
                         {{u"Rola"_s, rolaId}});
    transakcja.Zatwierdz();
    if (interaktywnie)
        TxTools::MsgBox(Tekst("WklejoneRoli", u"Uprawnienia zostały wklejone użytkownikom wybranej roli."_s),
                        Tekst("Zakonczona", u"Operacja zakończona"_s), Informacja);
    return true;
}

// Works on the caller's set alone: it writes no rows and carries no codes from outside the range.
// Every refusal comes before the first change, so false means the set is as it was. The two
// callers differ in their texts and in how they work out `chronione`.
bool TQORSchowek::UstawWZbiorze(TQORUprawnienia& uprawnienia, bool chronione, bool interaktywnie,
                                const QString& pusty, const QString& pytanie, bool tlumacz)
{
    // The same flag goes to LiniaZrodla, so the question's ending is translated, or left alone,
    // together with its title.
    const auto tekst = [tlumacz](const char* id, const QString& domyslny) {
        return tlumacz ? Tekst(id, domyslny) : domyslny;
    };
    if (!CzyZawieraUprawnienia()) {
        if (interaktywnie)
            TxTools::MsgBox(pusty, tekst("SchowekPusty", u"Schowek pusty"_s), Informacja);
        return false;
    }
    if (!SprawdzPrawo(interaktywnie))
        return false;
    if (!Pytaj(interaktywnie, pytanie + LiniaZrodla(tlumacz), tekst("Nadpisac", u"Nadpisać uprawnienia?"_s)))
        return false;
    for (int kod = 0; kod <= TQORUprawnienia::NajwyzszyKod; ++kod) {
        // The caller's set keeps whatever state it has for an excluded code.
        if (FWykluczone.Contains(kod))
            continue;
        // With `chronione` both codes are switched on whatever the clipboard holds; otherwise a
        // clipboard of {12} would remove them in the last branch. Meeting either code adds both,
        // and adding one twice changes nothing in a set.
        if (chronione &&
            (kod == Uprawnienie::AdministracjaUzytkownikow || kod == Uprawnienie::LogowanieDoProgramow))
            uprawnienia << Uprawnienie::AdministracjaUzytkownikow << Uprawnienie::LogowanieDoProgramow;
        else if (FUprawnienia.Contains(kod))
            uprawnienia << kod;
        else
            uprawnienia >> kod;
    }
    if (interaktywnie)
        TxTools::MsgBox(tekst("Wklejone", u"Uprawnienia zostały wklejone."_s),
                        tekst("Zakonczona", u"Operacja zakończona"_s), Informacja);
    return true;
}

bool TQORSchowek::UstawUprawnienia(TQORUprawnienia& uprawnienia, int idUz, bool interaktywnie,
                                   bool uzytkownikSklepu)
{
    // The idUz >= 0 test keeps an unsaved user's negative id from being taken for the logged-in
    // user's.
    return UstawWZbiorze(
        uprawnienia, !uzytkownikSklepu && idUz >= 0 && idUz == FBazaDanych->GetUzId(), interaktywnie,
        Tekst("PustyUzytkownika", u"Najpierw należy skopiować uprawnienia z innego użytkownika."_s),
        Tekst("PytanieUzytkownik", u"Czy ustawić teraz użytkownikowi uprawnienia\n"_s), true);
}

bool TQORSchowek::WklejUprawnieniaRoli(TQORUprawnienia& uprawnienia, int rolaId, bool interaktywnie)
{
    // Read from the database at each paste, so a role changed since login counts. The result only
    // decides whether codes 0 and 60 are protected in the edited role.
    const QVariantList rola = FBazaDanych->GetPolaczenie().PierwszyWiersz(
        u"select Rola from Uzytkownik where UzId = :Id"_s, {{u"Id"_s, FBazaDanych->GetUzId()}});
    const bool wlasna =
        rolaId >= 0 && !rola.isEmpty() && !rola.value(0).isNull() && rola.value(0).toInt() == rolaId;
    return UstawWZbiorze(uprawnienia, wlasna, interaktywnie,
                         u"Najpierw należy skopiować uprawnienia z użytkownika lub roli."_s,
                         u"Czy ustawić teraz uprawnienia dla roli\n"_s, false);
}

// --- settings

TMConfig& TQORSchowek::PodajKonfiguracjeNarzedzi()
{
    // Created on first use and then kept as long as the clipboard, so the reference stays valid: a
    // later copy empties and refills this same object.
    if (!FKonfigNarzedzia)
        FKonfigNarzedzia = std::make_unique<TMConfig>();
    return *FKonfigNarzedzia;
}

TMConfig& TQORSchowek::PodajKonfiguracjePaska()
{
    if (!FKonfigPaska)
        FKonfigPaska = std::make_unique<TMConfig>();
    return *FKonfigPaska;
}

// A shop user gets 1069 in any program; an ordinary user gets 1068 in program 5 and 1067
// elsewhere. Copy and paste both ask here, so the numbers must stay the same for both.
int TQORSchowek::ZasobNarzedzi(bool uzytkownikSklepu) const
{
    return uzytkownikSklepu ? 1069 : FBazaDanych->NumerProgramu() == 5 ? 1068 : 1067;
}

// Chosen as in ZasobNarzedzi: 2007 for a shop user, otherwise 2006 in program 5 and 2005
// elsewhere.
int TQORSchowek::ZasobPaska(bool uzytkownikSklepu) const
{
    return uzytkownikSklepu ? 2007 : FBazaDanych->NumerProgramu() == 5 ? 2006 : 2005;
}

// Both flags mean "shop user". Once they differ, the held kind alone picks the message, because
// the target must then be of the other kind.
bool TQORSchowek::SprawdzRodzaj(bool interaktywnie, bool trzymany, bool docelowy, const QString& dlaSklepu,
                                const QString& dlaZwyklego) const
{
    if (trzymany == docelowy)
        return true;
    if (interaktywnie)
        TxTools::MsgBox(trzymany
                            ? dlaSklepu + Tekst("NieZwyklemu", u"Nie można takich ustawień wkleić zwykłemu "
                                                               "użytkownikowi.\n"_s)
                            : dlaZwyklego + Tekst("NieSklepowemu", u"Nie można takich ustawień wkleić "
                                                                   "użytkownikowi narzucanemu na sklep.\n"_s),
                        Tekst("Niewlasciwe", u"Niewłaściwe dane w schowku"_s), Informacja);
    return false;
}

void TQORSchowek::OznaczZmienionego(int idUz, bool uzytkownikSklepu) const
{
    const TTabele t = Tabele(uzytkownikSklepu);
    FBazaDanych->ExecSQL(u"Update %1 set Zmiana = getDate() where %2 = :Id"_s.arg(t.Uzytkownicy, t.Klucz),
                         {{u"Id"_s, idUz}});
}

bool TQORSchowek::KopiujUstawieniaNarzedzi(int idUz, const QString& nazwaUz, bool interaktywnie,
                                           bool uzytkownikSklepu)
{
    // The right is tested first, so an interactive caller without it gets the exception even for a
    // negative id. A negative id alone ends the copy without a message and leaves the earlier
    // contents held.
    if (!SprawdzPrawo(interaktywnie) || idUz < 0)
        return false;
    // The configuration object is reused, so the part counts as empty until the load is done.
    // Otherwise a load that throws would leave emptied or partly new parameters under the previous
    // owner's name.
    FIdUzNarzedzia = -1;
    FNazwaUzNarzedzia.clear();
    TMConfig& konfig = PodajKonfiguracjeNarzedzi();
    konfig.GetParams().Clear();
    FBazaDanych->WczytajKonfiguracjeZZasob(konfig, ZasobNarzedzi(uzytkownikSklepu), idUz);
    FCzyUzNSNarzedzia = uzytkownikSklepu;
    FNazwaUzNarzedzia = nazwaUz;
    FIdUzNarzedzia = idUz;
    if (interaktywnie)
        TxTools::MsgBox(Tekst("SkopiowanoNarzedzia",
                              u"Skopiowano do schowka ustawienia zakładki \"Narzędzia\" użytkownika: "_s) +
                            Opis(nazwaUz, idUz),
                        Tekst("Informacja", u"Informacja"_s), Informacja);
    return true;
}

bool TQORSchowek::PrzygotujWklejenie(int idUz, bool interaktywnie, bool uzytkownikSklepu, int idTrzymany,
                                     const QString& nazwaTrzymana, bool trzymanySklepu,
                                     const TTekstyCzesci& teksty) const
{
    if (!SprawdzPrawo(interaktywnie))
        return false;
    // -1 is the starting value and the one a copy sets while it runs, so a copy that did not
    // finish is reported as an empty clipboard too.
    if (idTrzymany < 0) {
        if (interaktywnie)
            TxTools::MsgBox(teksty.Pusty, Tekst("SchowekPusty", u"Schowek pusty"_s), Informacja);
        return false;
    }
    // The kinds are compared before the target's id, so an unsaved target of the wrong kind still
    // gets the message; one of the right kind is refused silently.
    if (!SprawdzRodzaj(interaktywnie, trzymanySklepu, uzytkownikSklepu, teksty.DlaSklepu,
                       teksty.DlaZwyklego) ||
        idUz < 0)
        return false;
    // The parts join as Pytanie, Zrodlo, the owner, "?" and KoniecPytania. The last is filled only
    // by the panel paste, whose extra sentence follows the question mark.
    return Pytaj(interaktywnie,
                 teksty.Pytanie + teksty.Zrodlo + Opis(nazwaTrzymana, idTrzymany) + u'?' +
                     teksty.KoniecPytania,
                 teksty.TytulPytania);
}

bool TQORSchowek::WklejUstawieniaNarzedzi(int idUz, bool interaktywnie, bool uzytkownikSklepu)
{
    // The texts are matched to TTekstyCzesci by position and all its members are QString, so two
    // swapped lines would compile and show the wrong message.
    const TTekstyCzesci teksty{
        Tekst("PustyUstawien", u"Najpierw należy skopiować ustawienia z innego użytkownika."_s),
        Tekst("NarzedziaSklepu",
              u"W schowku są ustawienia zakładki narzędzi dla użytkownika\nnarzucanego na sklep.\n"_s),
        Tekst("NarzedziaZwyklego",
              u"W schowku są ustawienia zakładki narzędzi dla zwykłego użytkownika.\n"_s),
        Tekst("PytanieNarzedzia", u"Czy nadpisać teraz użytkownikowi ustawienia zakładki \"Narzędzia\"\n"_s),
        Tekst("ZrodloUstawien", u"skopiowane z użytkownika: "_s),
        Tekst("NadpisacNarzedzia", u"Nadpisać zakładkę \"Narzędzia\"?"_s),
        QString()};
    if (!PrzygotujWklejenie(idUz, interaktywnie, uzytkownikSklepu, FIdUzNarzedzia, FNazwaUzNarzedzia,
                            FCzyUzNSNarzedzia, teksty))
        return false;
    // The kinds are known to be alike by now, so ZasobNarzedzi gives the number the copy used, for
    // instance 1069 both times between shop users.
    FBazaDanych->ZapiszKonfiguracjeDoZasob(PodajKonfiguracjeNarzedzi(), ZasobNarzedzi(uzytkownikSklepu),
                                           idUz);
    OznaczZmienionego(idUz, uzytkownikSklepu);
    if (interaktywnie)
        TxTools::MsgBox(Tekst("WklejoneNarzedzia", u"Ustawienia zakładki \"Narzędzia\" zostały wklejone."_s),
                        Tekst("Zakonczona", u"Operacja zakończona"_s), Informacja);
    return true;
}

bool TQORSchowek::KopiujUstawieniaPaska(int idUz, const QString& nazwaUz, bool interaktywnie,
                                        bool uzytkownikSklepu)
{
    if (!SprawdzPrawo(interaktywnie) || idUz < 0)
        return false;
    FIdUzPaska = -1;
    FNazwaUzPaska.clear();
    TMConfig& konfig = PodajKonfiguracjePaska();
    // The count below has to reflect this user alone; parameters left from an earlier copy could
    // hide that he has none saved.
    konfig.GetParams().Clear();
    FBazaDanych->WczytajKonfiguracjeZZasob(konfig, ZasobPaska(uzytkownikSklepu), idUz);
    // Refuses after the old contents are gone: FIdUzPaska is still -1, so the next paste reports
    // an empty clipboard. The tools copy has no such test and accepts an empty configuration.
    if (konfig.GetParams().GetCount() == 0) {
        if (interaktywnie)
            TxTools::MsgBox(Tekst("BrakIkonek",
                                  u"Wybrany użytkownik nie ma zapisanych w bazie ustawień ikonek paska "
                                  "narzędziowego.\nNależy najpierw przynajmniej raz zapisać "
                                  "konfigurację tego paska dla wybranego użytkownika."_s),
                            Tekst("BrakDanych", u"Brak danych do kopiowania"_s), Ostrzezenie);
        return false;
    }
    FCzyUzNSPaska = uzytkownikSklepu;
    FNazwaUzPaska = nazwaUz;
    FIdUzPaska = idUz;
    if (interaktywnie)
        TxTools::MsgBox(
            Tekst("SkopiowanoPasek",
                  u"Skopiowano do schowka ustawienia ikonek paska narzędziowego użytkownika: "_s) +
                Opis(nazwaUz, idUz),
            Tekst("Informacja", u"Informacja"_s), Informacja);
    return true;
}

bool TQORSchowek::WklejUstawieniaPaska(int idUz, bool interaktywnie, bool uzytkownikSklepu)
{
    const TTekstyCzesci teksty{
        Tekst("PustyUstawien", u"Najpierw należy skopiować ustawienia z innego użytkownika."_s),
        Tekst(
            "PasekSklepu",
            u"W schowku są ustawienia ikonek paska narzędziowego dla użytkownika\nnarzucanego na sklep.\n"_s),
        Tekst("PasekZwyklego",
              u"W schowku są ustawienia ikonek paska narzędziowego dla zwykłego użytkownika.\n"_s),
        Tekst("PytaniePasek", u"Czy nadpisać teraz użytkownikowi ustawienia ikonek paska narzędziowego\n"_s),
        Tekst("ZrodloUstawien", u"skopiowane z użytkownika: "_s),
        Tekst("NadpisacPasek", u"Nadpisać pasek narzędziowy?"_s),
        QString()};
    if (!PrzygotujWklejenie(idUz, interaktywnie, uzytkownikSklepu, FIdUzPaska, FNazwaUzPaska, FCzyUzNSPaska,
                            teksty))
        return false;
    FBazaDanych->ZapiszKonfiguracjeDoZasob(PodajKonfiguracjePaska(), ZasobPaska(uzytkownikSklepu), idUz);
    OznaczZmienionego(idUz, uzytkownikSklepu);
    if (interaktywnie)
        TxTools::MsgBox(Tekst("WklejonyPasek", u"Ustawienia ikonek paska narzędziowego zostały wklejone."_s),
                        Tekst("Zakonczona", u"Operacja zakończona"_s), Informacja);
    return true;
}

bool TQORSchowek::KopiujUstawieniaPanelu(int idUz, const QString& nazwaUz, bool interaktywnie,
                                         bool uzytkownikSklepu)
{
    if (!SprawdzPrawo(interaktywnie))
        return false;
    // Notes only whose panels are meant. WklejUstawieniaPanelu reads them later, so changes made
    // to the source's panels between copy and paste are pasted too.
    FCzyUzNSPanelu = uzytkownikSklepu;
    FNazwaUzPanelu = nazwaUz;
    FIdUzPanelu = idUz;
    if (interaktywnie)
        TxTools::MsgBox(Tekst("SkopiowanoPanel", u"Skopiowano do schowka \"Panel sklepu\" użytkownika: "_s) +
                            Opis(nazwaUz, idUz),
                        Tekst("Informacja", u"Informacja"_s), Informacja);
    return true;
}

bool TQORSchowek::WklejUstawieniaPanelu(int idUz, bool interaktywnie, bool uzytkownikSklepu)
{
    const TTekstyCzesci teksty{
        Tekst("PustyPanel", u"Najpierw należy skopiować \"Panel sklepu\" z innego użytkownika."_s),
        Tekst("PanelSklepu", u"W schowku jest \"Panel sklepu\" dla użytkownika\nnarzucanego na sklep.\n"_s),
        Tekst("PanelZwyklego", u"W schowku jest \"Panel sklepu\" dla zwykłego użytkownika.\n"_s),
        Tekst("PytaniePanel", u"Czy nadpisać teraz użytkownikowi \"Panel sklepu\"\n"_s),
        Tekst("ZrodloPanelu", u"skopiowany z użytkownika: "_s),
        Tekst("NadpisacPanel", u"Nadpisać zakładkę \"Panel sklepu\"?"_s),
        Tekst("PanelUsuniety", u"\nJeśli użytkownik posiadał już panele - zostaną one usunięte."_s)};
    if (!PrzygotujWklejenie(idUz, interaktywnie, uzytkownikSklepu, FIdUzPanelu, FNazwaUzPanelu,
                            FCzyUzNSPanelu, teksty))
        return false;

    // Panel keeps the two kinds of owner in separate columns. PrzygotujWklejenie lets only like
    // kinds through, so both names come out the same here.
    const QString zrodlo = FCzyUzNSPanelu ? u"UzNSId"_s : u"UzId"_s;
    const QString cel = uzytkownikSklepu ? u"UzNSId"_s : u"UzId"_s;
    TQORTransakcja transakcja(*FBazaDanych);
    // The source's panels are read before the target's are switched off, so that a paste onto the source
    // itself keeps them.
    struct TPanel {
        int PanelId;
        // Held as QVariant so the insert can bind the values as they were read, with no conversion
        // in between.
        QVariant Rodzaj, Param1, Nazwa, T, L, H, W, TypAplikacji;
    };
    std::vector<TPanel> panele;
    {
        TKMQuery q;
        FBazaDanych->PowiazQuery(q);
        // Switched-off panels are left behind, and the order by PanelId makes the copies go in in
        // the source's order.
        q.SetSQL(u"select PanelId, Rodzaj, Param1, Nazwa, T, L, H, W, TypAplikacji from Panel where \r\n %1 "
                 u"= :Zrodlo"
                 "\r\n and Aktywny <> 0 order by PanelId"_s.arg(zrodlo));
        q.ParamByName(u"Zrodlo"_s).SetAsInteger(FIdUzPanelu);
        for (q.Open(); !q.GetEof(); q.Next()) {
            const auto v = [&q](const char* pole) {
                return q.FieldByName(QString::fromLatin1(pole)).GetValue();
            };
            panele.push_back({q.FieldByName(u"PanelId"_s).GetAsInteger(), v("Rodzaj"), v("Param1"),
                              v("Nazwa"), v("T"), v("L"), v("H"), v("W"), v("TypAplikacji")});
        }
    }
    // The old panels are switched off, not deleted. In a paste onto the source itself the loop
    // below still needs their PanelParam rows, which it finds by the old PanelId.
    FBazaDanych->ExecSQL(
        u"update Panel set Aktywny = 0, Zmiana = GetDate() where \r\n %1 = :Cel\r\n and Aktywny <> 0 "_s.arg(
            cel),
        {{u"Cel"_s, idUz}});
    for (const TPanel& p : panele) {
        int nowy = -1;
        {
            // The insert and the reading of its automatic id must not be split: another thread's
            // insert on this database object in between could make PobierzAutoId return that row's
            // id. The mutex is recursive, so calls made while holding it may lock it again.
            std::lock_guard<std::recursive_mutex> blokada(FBazaDanych->GetBlokada());
            FBazaDanych->ExecSQL(
                u"insert into Panel (Rodzaj, Param1, Nazwa, T, L, H, W, TypAplikacji, Zmiana, Aktywny, "
                "%1) values (:Rodzaj, :Param1, :Nazwa, :T, :L, :H, :W, :TypAplikacji, getDate(), 1, "
                ":Cel)"_s.arg(cel),
                {{u"Rodzaj"_s, p.Rodzaj},
                 {u"Param1"_s, p.Param1},
                 {u"Nazwa"_s, p.Nazwa},
                 {u"T"_s, p.T},
                 {u"L"_s, p.L},
                 {u"H"_s, p.H},
                 {u"W"_s, p.W},
                 {u"TypAplikacji"_s, p.TypAplikacji},
                 {u"Cel"_s, idUz}});
            nowy = FBazaDanych->PobierzAutoId();
        }
        // Copies the parameters within the database: for source panel 15 and new panel 40, each
        // row of 15 gets a twin with PanelId 40. It needs `nowy`, so it has to follow the insert.
        FBazaDanych->ExecSQLWKolejce(
            u"insert into PanelParam (PanelId, ParNazwa, ParWartosc) \r\nselect :Nowy, "
            "ParNazwa, ParWartosc from PanelParam where PanelId = :Panel"_s,
            {{u"Nowy"_s, nowy}, {u"Panel"_s, p.PanelId}});
    }
    transakcja.Zatwierdz();
    return true;
}
