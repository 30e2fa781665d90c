/*
 * Keeps a contractor for each chosen user in step with that user's name and active state. The
 * analysis first reads users with their linked contractors and collects those to create or
 * correct, then saves them one by one and stamps each user as changed. Counters and the first
 * created id live in the object doing the work and are handed to the caller at the end, even after
 * a failure. Two small helpers beside it read a user's identifier and save a user's bar settings.
 */
#include "config/DmQORWDWykazy.h"
#include "config/ListyLiczb.h"
#include "contractors/DmQORKontrahent.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "users/DmQORUzytkownik.h"
#include "users/QORDaneUzDlaKontr.h"

#include <map>

using namespace Qt::StringLiterals;

namespace DmQORUzytkownik_Kontrahenci_detail
{

// Above this many ids the statement reads every user and the ids are applied while reading.
constexpr int NajwiecejIdWWarunku = 254;
// A contractor counts as an employee when KontrOpis holds the text '1' under this Znaczenie.
constexpr int ZnaczeniePracownika = 140;

void OznaczZmienionego(const TQORBazaDanych& baza, int uzId)
{
    baza.ExecSQL(u"update Uzytkownik set Zmiana = getDate() where UzId = :Id"_s, {{u"Id"_s, uzId}});
}

} // namespace DmQORUzytkownik_Kontrahenci_detail

// The surname is used as it stands, and the identifier steps in only when the surname is empty.
// The analysis compares this same value with the stored contractor name, so changing the rule here
// makes existing contractors differ and be saved again.
QString NazwaKontrahentaPracownika(const QString& identyfikator, const QString& nazwisko)
{
    return nazwisko.isEmpty() ? identyfikator : nazwisko;
}

bool TDmQORUzytkownik::UtworzKontrahentowPracownikow(TDmQORWDWykazy* wykazy,
                                                     const TMacSetOfIntegers& uzytkownicy, bool zPostepem,
                                                     int& ileUtworzonych, int& ileZaktualizowanych,
                                                     int& idPierwszego)
{
    // The work runs on a separate user object, which carries the set of ids in and the counters
    // out.
    auto analiza = Utworz<TDmQORUzytkownik>(nullptr, wykazy);
    analiza->UzytkownicyDoAnalizy.CopySet(uzytkownicy);
    // Called on the normal path and before rethrowing, because contractors saved before a break
    // are not undone here and the caller should still learn how many there were.
    const auto przepisz = [&] {
        ileUtworzonych = analiza->IleUtworzonychKontrahentow;
        ileZaktualizowanych = analiza->IleZaktualizowanychKontrahentow;
        idPierwszego = analiza->IdPierwszegoKontrahenta;
    };
    bool wynik = true;
    try {
        if (zPostepem)
            wynik = WykonajZPostepem(wykazy, true, nullptr, [&analiza](TPostep& postep) {
                analiza->AnalizujKontrahentowPracownikow(&postep);
            });
        else
            analiza->AnalizujKontrahentowPracownikow(nullptr);
    } catch (...) {
        przepisz();
        throw;
    }
    przepisz();
    return wynik;
}

// Expects UzytkownicyDoAnalizy to be filled beforehand; an empty set means all users.
void TDmQORUzytkownik::AnalizujKontrahentowPracownikow(TPostep* postep)
{
    using namespace DmQORUzytkownik_Kontrahenci_detail;
    const QString sekcja = u"QorWyDok_DQorUzyt"_s;
    if (postep)
        postep->UstawTekst1(
            TMLgTools::GetString(sekcja, u"WewnUtwoAFmProgrUstawTek"_s, u"Analiza danych w bazie "_s));
    IleUtworzonychKontrahentow = 0;
    IleZaktualizowanychKontrahentow = 0;
    IdPierwszegoKontrahenta = -1;
    // One entry per user, in order of UzId. Everything is collected before the first save, so the
    // query is finished by the time the contractors it reads begin to change.
    std::map<int, TQORDaneUzDlaKontr> doZapisu;

    const TQORBazaDanych& baza = *PodajBazeDanych();
    // Outer joins keep users who have no contractor yet; for them PU.Id comes back null, which
    // later means "create".
    QString sql =
        u"select PU.Id, U.UzId, U.Identyfikator, U.Nazwisko, K.Nazwa as KontrNazwa, K.Skrot as KontrSkrot, "
        "U.Aktywny, K.Aktywny as KontrAktywny \r\n"
        ", (select '1' from KontrOpis KO where KO.KontrId = K.KontrId and KO.Znaczenie = %1 and KO.Tekst = "
        "'1' "
        "limit 1) as CzyPracownik\r\n"
        " from Uzytkownik U left outer join PowiazanieUz PU on (PU.UzId = U.UzId and PU.RodzajPow = %2) "
        "left outer join Kontrahent K on (K.KontrId = PU.Id) \r\n"_s.arg(ZnaczeniePracownika)
            .arg(PowiazanieKontrahent);
    // With 3 ids the database does the filtering. With none, or with 300, the condition is left
    // out and all users are read.
    const int ile = UzytkownicyDoAnalizy.GetCount();
    if (ile >= 1 && ile <= NajwiecejIdWWarunku)
        sql += u" where U.UzId in ("_s + FormatujListeLiczb(UzytkownicyDoAnalizy, 0, 16, false) + u") \r\n"_s;
    // In the order the links were made, so that of two links of one user the later decides.
    sql += u"order by U.UzId, PU.Id"_s;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(sql);
        int licznik = 0;
        for (q.Open(); !q.GetEof(); q.Next()) {
            // Progress and the wish to stop are looked at on rows 0, 100, 200 and so on. Rows are
            // counted before the filter, so the display moves on even when few users match.
            if (postep && licznik % 100 == 0) {
                postep->UstawTekst2(QString::number(licznik));
                if (postep->CzyPrzerwac())
                    throw EQORPrzerwanie();
            }
            ++licznik;
            const int uzId = q.FieldByName(u"UzId"_s).GetAsInteger();
            // Needed for large sets, which the statement does not filter; for small ones it
            // changes nothing.
            if (!UzytkownicyDoAnalizy.GetIsEmpty() && !UzytkownicyDoAnalizy.Contains(uzId))
                continue;
            const QString nazwa = NazwaKontrahentaPracownika(q.FieldByName(u"Identyfikator"_s).GetAsString(),
                                                             q.FieldByName(u"Nazwisko"_s).GetAsString());
            const bool aktywny = q.FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
            const TMField& kontrId = q.FieldByName(u"Id"_s);
            // The -1 stored here is what makes the second part call Nowy instead of Wczytaj.
            if (kontrId.GetIsNull()) {
                doZapisu[uzId] = {nazwa, -1, aktywny};
                continue;
            }
            // A save is needed if the active state or the name differs, or if the employee mark is
            // absent. A row that already matches adds nothing to doZapisu.
            const bool inny = q.FieldByName(u"Aktywny"_s).GetAsInteger() !=
                                  q.FieldByName(u"KontrAktywny"_s).GetAsInteger() ||
                              nazwa != q.FieldByName(u"KontrNazwa"_s).GetAsString() ||
                              q.FieldByName(u"CzyPracownik"_s).GetAsString() != u"1"_s;
            if (inny)
                doZapisu[uzId] = {nazwa, kontrId.GetAsInteger(), aktywny};
        }
    }

    if (postep)
        postep->UstawTekst1(TMLgTools::GetString(sekcja, u"WewnUtwoAFmProgrUstawTek_00001"_s,
                                                 u"Tworzenie i aktualizacja kontrahentów"_s));
    const int n = int(doZapisu.size());
    int i = 0;
    for (const auto& [uzId, dane] : doZapisu) {
        // With 25 entries the text shows "0 / 25", "10 / 25" and "20 / 25". Stopping here throws,
        // and what was saved in earlier rounds is not taken back by this method.
        if (postep && i % 10 == 0) {
            postep->UstawTekst2(u"%1 / %2"_s.arg(i).arg(n));
            if (postep->CzyPrzerwac())
                throw EQORPrzerwanie();
        }
        ++i;
        auto kontrahent = Utworz<TDmQORKontrahent>(nullptr, Wykazy);
        if (dane.KontrId < 0)
            kontrahent->Nowy();
        else
            kontrahent->Wczytaj(dane.KontrId);
        kontrahent->UstawAktywny(dane.Aktywny);
        kontrahent->UstawNazwa(dane.Nazwa);
        kontrahent->UstawPowiazanyUzId(uzId);
        kontrahent->UstawPracownik(true);
        kontrahent->Zapisz();
        // The user's own row did not change, so its Zmiana is moved by hand, and only after the
        // contractor has been saved.
        DmQORUzytkownik_Kontrahenci_detail::OznaczZmienionego(baza, uzId);
        if (dane.KontrId < 0) {
            ++IleUtworzonychKontrahentow;
            // The id is asked for after Zapisz and kept only from the first new contractor. It
            // stays -1 when existing ones were merely updated.
            if (IdPierwszegoKontrahenta < 0)
                IdPierwszegoKontrahenta = kontrahent->PodajId();
        } else {
            ++IleZaktualizowanychKontrahentow;
        }
    }
}

QString TDmQORUzytkownik::PodajIdentyfikatorUzytkownika(TDmQORWDWykazy* wykazy, int uzId)
{
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select Identyfikator from Uzytkownik where UzId = :Id"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(uzId);
    q.Open();
    // A missing user and a blank identifier both give an empty string, so the caller cannot tell
    // them apart.
    return q.IsEmpty() ? QString() : q.FieldByName(u"Identyfikator"_s).GetAsString().trimmed();
}

void TDmQORUzytkownik::ZapiszUstawieniaPaskaUzytkownika(TDmQORWDWykazy* wykazy, const TMConfig& ustawienia,
                                                        int uzId)
{
    const TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    // Program number 5 keeps its settings under 2006, while every other program shares 2005.
    baza.ZapiszKonfiguracjeDoZasob(ustawienia, baza.NumerProgramu() == 5 ? 2006 : 2005, uzId);
    DmQORUzytkownik_Kontrahenci_detail::OznaczZmienionego(baza, uzId);
}
