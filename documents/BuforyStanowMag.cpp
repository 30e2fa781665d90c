/*
 * Keeps warehouse stock in memory and brings it up to date from the database. A look-up goes from
 * the set of buffers to the warehouse's own buffer, which loads itself in full on first use and is
 * then searched through an index from goods id to row number. Later refreshes read only goods
 * changed since the previous mark and merge them in. Rows and index must change together, as a
 * look-up trusts a row only when its goods id matches.
 */
#include "documents/BuforyStanowMag.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORZnacznikZmianyTowaru.h"

#include <QThread>

using namespace Qt::StringLiterals;

TQORBuforStanuMag::TQORBuforStanuMag(TDmQORWDWykazy* wykazy, int magId)
    : FWykazy(wykazy), FMagId(magId), FPauza([] { QThread::msleep(10); })
{
}

void TQORBuforStanuMag::UmiescWiersz(bool scalanie, int numerWiersza, const TWiersz& wiersz)
{
    // The pause counts the rows this read takes in, not those held: a merge into a buffer of 1,000 rows
    // would otherwise pause before every changed row.
    if (numerWiersza > 0 && numerWiersza % WierszeMiedzyPauzami == 0 && FPauza)
        FPauza();
    // The number the row gets if it is appended, taken before push_back so that it equals the new
    // row's index.
    const int numer = int(FWiersze.size());
    if (scalanie) {
        // A changed item already held is overwritten in place, so the row numbers in the index
        // stay valid. One not held yet falls through and is appended as in a full load.
        const auto it = FIndeks.find(wiersz.TowId);
        if (it != FIndeks.end()) {
            FWiersze[size_t(it->second)] = wiersz;
            return;
        }
    }
    FIndeks[wiersz.TowId] = numer;
    FWiersze.push_back(wiersz);
}

void TQORBuforStanuMag::Wczytaj(bool scalanie, TDateTime od)
{
    TQORBazaDanych& baza = *FWykazy->PodajBazeDanych();
    const QString sql = scalanie
                            ? u"/* Bufor stanow magazynowych - odswiezanie */\r\n"
                              "select T.TowId, I.StanMag\r\n"
                              "from Towar T, Istw I\r\n"
                              "where T.TowId = I.TowId\r\n"
                              "and   I.MagId = :Mag\r\n"
                              "and "_s +
                                  TQORZnacznikZmianyTowaru::Warunek(u"T.TowId"_s, u"> :Od"_s) +
                                  u"\r\norder by T.Zmiana\r\n"_s
                            : u"/* Bufor stanow magazynowych - inicjalizacja */\r\n"
                              "select TowId, StanMag from Istw where MagId = :Mag order by TowId asc\r\n"_s;
    QVariantMap parametry{{u"Mag"_s, FMagId}};
    // Only the merge statement names :Od, so only then is it bound.
    if (scalanie)
        parametry.insert(u"Od"_s, od.ToQDateTime());
    auto kursor = baza.GetPolaczenie().Otworz(sql, parametry);
    QVariantList komorki;
    for (int numer = 0; kursor->Nastepny(komorki); ++numer)
        UmiescWiersz(scalanie, numer,
                     {TMField::NaInt(komorki[0]), TMField::NaKwote(komorki[1]).Round(3)});
}

void TQORBuforStanuMag::Odswiez(bool pelne)
{
    const TDateTime poprzednie = FOstatnieOdswiezenie;
    // The mark is taken from the server before the rows are read, so a change made during the read
    // falls after it and comes with the next merge. Taken afterwards, the mark could skip such a
    // change.
    FOstatnieOdswiezenie = FWykazy->PodajBazeDanych()->PobierzCzasSerwera();
    if (pelne || !FWczytany || poprzednie.Value() < 0.1) {
        FWczytany = false;
        FWiersze.clear();
        FIndeks.clear();
        try {
            Wczytaj(false, {});
        } catch (...) {
            // A partly read buffer must not answer look-ups, so rows, index and mark all go back
            // to the unloaded state and the next refresh is a full one.
            FWiersze.clear();
            FIndeks.clear();
            FOstatnieOdswiezenie = TDateTime();
            throw;
        }
        FWczytany = true;
        return;
    }
    try {
        Wczytaj(true, poprzednie);
    } catch (...) {
        // With the old mark back, the next merge covers the same period again. Rows merged before
        // the failure do no harm, since merging them again just replaces them.
        FOstatnieOdswiezenie = poprzednie;
        throw;
    }
}

bool TQORBuforStanuMag::PodajStan(int towId, Currency& stan, bool& przeladowano)
{
    stan = Currency();
    przeladowano = false;
    if (!FWczytany) {
        Odswiez(false);
        przeladowano = true;
    }
    // Two tries at most: an index entry that points to the wrong row causes one full reload, and
    // the second try reads the rebuilt buffer. If that does not match either, the answer is false
    // with stock 0.
    for (int proba = 0; proba < 2; ++proba) {
        const auto it = FIndeks.find(towId);
        if (it == FIndeks.end())
            return false;
        const int numer = it->second;
        if (numer >= 0 && numer < int(FWiersze.size()) && FWiersze[size_t(numer)].TowId == towId) {
            stan = FWiersze[size_t(numer)].StanMag;
            return true;
        }
        if (proba == 0) {
            Odswiez(true);
            przeladowano = true;
        }
    }
    return false;
}

TQORBuforyStanowMag::~TQORBuforyStanowMag()
{
    // Releases the buffers from the last made to the first.
    while (!FBufory.empty())
        FBufory.pop_back();
}

TQORBuforStanuMag* TQORBuforyStanowMag::PodajBufor(int magId)
{
    auto it = FIndeks.find(magId);
    if (it == FIndeks.end()) {
        FBufory.push_back(std::make_unique<TQORBuforStanuMag>(FWykazy, magId));
        // The index stores the place in the vector, 0 for the first warehouse asked for. The
        // buffers sit behind unique_ptr, so pointers already handed out survive the vector's
        // growth.
        it = FIndeks.emplace(magId, int(FBufory.size()) - 1).first;
    }
    return FBufory[size_t(it->second)].get();
}

bool TQORBuforyStanowMag::PodajStan(int magId, int towId, Currency& stan, bool& przeladowano)
{
    return PodajBufor(magId)->PodajStan(towId, stan, przeladowano);
}

void ZarejestrujBuforyStanowMag()
{
    TDmQORWDWykazy::ZarejestrujPomocnika<TQORBuforyStanowMag>(
        pwBuforyStanowMag, std::function<TQORBuforyStanowMag*(TDmQORWDWykazy&)>(
                               [](TDmQORWDWykazy& w) { return new TQORBuforyStanowMag(&w); }));
}
