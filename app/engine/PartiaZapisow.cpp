#include "app/engine/PartiaZapisow.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORSchemat.h"

#include <array>

namespace PartiaZapisow_detail
{
// Savepoints of records the calling thread has open: a commit inside one would keep half a record.
thread_local int OtwartePunkty = 0;
// The first key of the advisory locks of the imports' decisions (the schema's and the day ordinals' are the two
// before it); the second is the lock's kind.
constexpr int BlokadyImportow = 7420515;

// The statements of one savepoint, made once for its name: a run opens and releases one for every record, and
// a text made anew for each is a text the connection must hash to know again. Kept per thread (two imports
// may run at once), for the few names the program uses; a name met past those is made anew each time.
struct TTekstyPunktu {
    QString Punkt;
    QString Otworz;
    QString Zwolnij;
    QString Cofnij;
};

TTekstyPunktu TekstyPunktu(const QString& punkt)
{
    thread_local std::array<TTekstyPunktu, 8> znane;
    thread_local size_t ileZnanych = 0;
    for (size_t i = 0; i < ileZnanych; ++i)
        if (znane[i].Punkt == punkt)
            return znane[i];
    TTekstyPunktu t{punkt, QStringLiteral("savepoint ") + punkt, QStringLiteral("release savepoint ") + punkt,
                    QStringLiteral("rollback to savepoint ") + punkt};
    if (ileZnanych < znane.size())
        znane[ileZnanych++] = t;
    return t;
}
} // namespace PartiaZapisow_detail

using namespace PartiaZapisow_detail;
using namespace Qt::StringLiterals;

TPartiaZapisow::TPartiaZapisow(const TQORBazaDanych& baza, TBlokada blokada) : FBaza(baza), FBlokada(blokada) {}

TPartiaZapisow::~TPartiaZapisow()
{
    Odlacz();
}

void TPartiaZapisow::Zacznij()
{
    if (!FPodlaczona) {
        FPoprzednia = TOczekiwanieNaOperatora::Ustaw(this);
        FPodlaczona = true;
        // The buffer pays where a read waits for a server (see BuforOdczytowNaSQLite).
        const bool serwer = !dynamic_cast<const TQORPolaczenieSQLite*>(&FBaza.GetPolaczenie());
        if (BuforOdczytow && (BuforOdczytowNaSQLite || serwer)) {
            FBaza.GetPolaczenie().WlaczBuforOdczytow();
            FZBuforem = true;
        }
        // Each record's writes stand or fall together behind its savepoint: new rows take ids the server gave
        // ahead and writes nobody reads wait in the queue, so that a record waits for the server once.
        if (serwer) {
            FBaza.GetPolaczenie().WlaczZapisyPartii();
            FZapisyPartii = true;
        }
        FSerwer = serwer;
    }
    FRekordy = 0;
    FWlasnaTransakcja = !FBaza.GetCzyWTransakcji();
    if (FWlasnaTransakcja)
        FBaza.StartTransakcji();
    Zablokuj(FBaza, FBlokada, FDruga);
    // Only a batch of the run's own transaction can be rolled back and written again.
    if (FWlasnaTransakcja && !FRekordPoRekordzie)
        ZacznijBezOczekiwan();
}

void TPartiaZapisow::ZacznijBezOczekiwan()
{
    if (!BezOczekiwan || !FSerwer || FBezOczekiwan)
        return;
    FBaza.GetPolaczenie().ZacznijPartieBezOczekiwan();
    FBezOczekiwan = true;
}

void TPartiaZapisow::ZakonczBezOczekiwan(bool odNowa)
{
    if (!FBezOczekiwan)
        return;
    FBezOczekiwan = false;
    if (FBaza.GetPolaczenieAktywne())
        FBaza.GetPolaczenie().ZakonczPartieBezOczekiwan(odNowa);
    if (FKoniecPartii)
        FKoniecPartii(odNowa);
}

bool TPartiaZapisow::CzyOdrzucona() const
{
    return FOdrzuconaPrzedPytaniem || (FBezOczekiwan && FBaza.GetPolaczenieAktywne() &&
                                       FBaza.GetPolaczenie().CzyPartiaOdrzucona());
}

void TPartiaZapisow::Przebieg(const std::function<bool()>& rekord, const std::function<void()>& zapamietaj,
                              const std::function<void()>& przywroc, const std::function<void(bool)>& koniec)
{
    FKoniecPartii = koniec;
    // What the run wrote before its first record is kept apart: a batch written again begins at a record.
    if (FBezOczekiwan && FRekordy == 0 && FWlasnaTransakcja && FBaza.GetCzyWTransakcji()) {
        FBaza.KoniecTransakcji();
        ZakonczBezOczekiwan(false);
        Zacznij();
    }
    bool zapamietany = false;
    for (;;) {
        if (FRekordy == 0 && FBezOczekiwan && !zapamietany)
            zapamietaj();
        zapamietany = false;
        bool dalej = true;
        bool odrzucona = false;
        try {
            dalej = rekord();
            odrzucona = CzyOdrzucona();
            if (!odrzucona && dalej) {
                PoRekordzie();
            } else if (!odrzucona && FBezOczekiwan) {
                // The batch's writes are met before the run's end, which then writes as it always did.
                FBaza.GetPolaczenie().WyslijKolejke();
                odrzucona = CzyOdrzucona() || !CzyDecyzjeAktualne();
                if (!odrzucona)
                    ZakonczBezOczekiwan(false);
            }
        } catch (...) {
            // A failure the server gave to a batch that went without waiting: the batch taken again record by
            // record meets it where it always did. Any other ends the run as it always did, with what the
            // batch wrote so far; a batch already committed stays as it is.
            if (!FBezOczekiwan || FMiedzyRekordami)
                throw;
            if (!CzyOdrzucona()) {
                try {
                    FBaza.GetPolaczenie().WyslijKolejke();
                } catch (...) {
                }
                if (!CzyOdrzucona())
                    throw;
            }
            odrzucona = true;
        }
        if (!odrzucona) {
            if (!dalej)
                return;
            continue;
        }
        // Rolled back whole, the batch begins again where it began, record by record.
        FOdrzuconaPrzedPytaniem = false;
        if (FBaza.GetCzyWTransakcji())
            FBaza.WycofTransakcji();
        ZakonczBezOczekiwan(true);
        FRekordPoRekordzie = true;
        przywroc();
        zapamietany = true;
        Zacznij();
    }
}

void TPartiaZapisow::Odlacz()
{
    if (!FPodlaczona)
        return;
    FPodlaczona = false;
    // A connection gone meanwhile took its buffer and its ids with it.
    if (FZBuforem) {
        FZBuforem = false;
        if (FBaza.GetPolaczenieAktywne())
            FBaza.GetPolaczenie().WylaczBuforOdczytow();
    }
    if (FZapisyPartii) {
        FZapisyPartii = false;
        if (FBaza.GetPolaczenieAktywne())
            FBaza.GetPolaczenie().WylaczZapisyPartii();
    }
    // Only the run's own thread had this batch as its break; another thread's stays as it is.
    TOczekiwanieNaOperatora::TPrzerwa* byla = TOczekiwanieNaOperatora::Ustaw(FPoprzednia);
    if (byla != this)
        TOczekiwanieNaOperatora::Ustaw(byla);
}

bool TPartiaZapisow::Przed()
{
    if (!FWlasnaTransakcja || OtwartePunkty > 0 || !FBaza.GetCzyWTransakcji())
        return false;
    // A batch the server refused may hold a record rolled back under a savepoint of the same name as a later
    // one's: it is not committed, and the question comes again when the batch is taken again record by record.
    if (CzyOdrzucona() || !CzyDecyzjeAktualne()) {
        FOdrzuconaPrzedPytaniem = true;
        throw EMException(QStringLiteral("Partia zapisów odrzucona przez serwer."));
    }
    FWlasnaTransakcja = false;
    try {
        FBaza.KoniecTransakcji();
    } catch (...) {
        if (FBezOczekiwan)
            FOdrzuconaPrzedPytaniem = true;
        throw;
    }
    ZakonczBezOczekiwan(false);
    return true;
}

void TPartiaZapisow::Po()
{
    // The next batch counts its records afresh: the answer may have taken long. It begins inside a record,
    // which it could not take again: it goes record by record.
    FRekordPoRekordzie = true;
    Zacznij();
}

void TPartiaZapisow::PoRekordzie()
{
    if (++FRekordy < RekordyWPartii) {
        if (FBezOczekiwan && RekordyWTle > 0 && FRekordy % RekordyWTle == 0)
            FBaza.GetPolaczenie().WyslijKolejkeWTle();
        return;
    }
    if (FWlasnaTransakcja && FBaza.GetCzyWTransakcji()) {
        if (FBezOczekiwan && PrzedZatwierdzeniem) {
            FBaza.GetPolaczenie().WyslijKolejkeWTle();
            PrzedZatwierdzeniem();
        }
        if (!CzyDecyzjeAktualne()) {
            FOdrzuconaPrzedPytaniem = true;
            throw EMException(QStringLiteral("Partia zapisów odrzucona: inny program zmienił dane, z których korzystała."));
        }
        FBaza.KoniecTransakcji();
        FWlasnaTransakcja = false;
    }
    ZakonczBezOczekiwan(false);
    FRekordPoRekordzie = false;
    if (MiedzyPartiami)
        MiedzyPartiami();
    if (PoPartii)
        PoPartii();
    try {
        Zacznij();
    } catch (...) {
        FMiedzyRekordami = true;
        throw;
    }
}

void TPartiaZapisow::Zakoncz(bool zgloszBlad)
{
    ZakonczBezOczekiwan(false);
    FKoniecPartii = nullptr;
    Odlacz();
    if (!FWlasnaTransakcja || !FBaza.GetCzyWTransakcji()) {
        FWlasnaTransakcja = false;
        return;
    }
    FWlasnaTransakcja = false;
    try {
        FBaza.KoniecTransakcji();
    } catch (...) {
        FBaza.WycofTransakcji();
        if (zgloszBlad)
            throw;
    }
}

void TPartiaZapisow::Zablokuj(const TQORBazaDanych& baza, TBlokada blokada, std::optional<TBlokada> druga)
{
    if (!baza.GetCzyWTransakcji() || !TQORSchemat::CzyPostgres(baza.GetPolaczenie()))
        return;
    if (!druga) {
        baza.GetPolaczenie().PierwszyWiersz(u"select pg_advisory_xact_lock(:Klasa, :Rodzaj)"_s,
                                            {{u"Klasa"_s, BlokadyImportow}, {u"Rodzaj"_s, int(blokada)}});
        return;
    }
    // Both in one statement, in their order: the outer row is made of the inner one, which the offset keeps
    // the server from merging into it.
    baza.GetPolaczenie().PierwszyWiersz(
        u"select pg_advisory_xact_lock(:Klasa, :Druga) from "
        u"(select pg_advisory_xact_lock(:Klasa, :Rodzaj) as Pierwsza offset 0) as P"_s,
        {{u"Klasa"_s, BlokadyImportow}, {u"Druga"_s, int(*druga)}, {u"Rodzaj"_s, int(blokada)}});
}

void TPartiaZapisow::ZaPunktemZapisu(const TQORBazaDanych& baza, const QString& punkt,
                                     const std::function<void()>& zapis)
{
    if (!baza.GetCzyWTransakcji()) {
        zapis();
        return;
    }
    const TTekstyPunktu teksty = TekstyPunktu(punkt);
    baza.ExecSQL(teksty.Otworz);
    ++OtwartePunkty;
    struct TKoniecPunktu {
        ~TKoniecPunktu() { --OtwartePunkty; }
    } koniec;
    try {
        zapis();
        // Inside too: the release sends the record's queued writes first (a server in the same exchange), so
        // a queued write that fails fails here, where the savepoint still undoes the rest of the record; and
        // a release the engine refuses (a failure inside the record that a step survived) must still undo it.
        baza.ExecSQL(teksty.Zwolnij);
    } catch (...) {
        baza.ExecSQL(teksty.Cofnij);
        baza.ExecSQL(teksty.Zwolnij);
        throw;
    }
}
