/*
 * Turns the answers of registered import windows into flags for the caller. The windows sit in one
 * process-wide set guarded by a mutex, and a missing one answers Ignore, which skips just the
 * current line.
 */
#include "exchange/PytaniaImportu.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QMutex>
#include <QMutexLocker>

namespace
{
constexpr int PrawoPrzywracaniaTowarow = 296;

QMutex& BlokadaOkienPytan()
{
    static QMutex blokada;
    return blokada;
}

TOknaPytanImportu& OknaPytan()
{
    static TOknaPytanImportu okna;
    return okna;
}

int ZapytajOknem(TOknoPytaniaImportu TOknaPytanImportu::*okno, const QString& opis)
{
    // The handler is copied under the lock and called after its release, so an open question does
    // not block a thread registering windows.
    TOknoPytaniaImportu pytanie;
    {
        QMutexLocker blokada(&BlokadaOkienPytan());
        pytanie = OknaPytan().*okno;
    }
    return pytanie ? pytanie(opis) : TxTools::idIgnore;
}
} // namespace

TOknaPytanImportu UstawOknaPytanImportu(TOknaPytanImportu okna)
{
    QMutexLocker blokada(&BlokadaOkienPytan());
    std::swap(OknaPytan(), okna);
    return okna;
}

bool ZapytajCzyDodacTowar(TDmQORWDWykazy*, bool& dodac, bool& pominWszystkie, const QString& opis)
{
    const int wynik = ZapytajOknem(&TOknaPytanImportu::CzyDodac, opis);
    dodac = wynik == TxTools::idOK;
    // No skips this line and the later ones, Ignore this line only; any other answer but OK
    // returns false.
    pominWszystkie = wynik == TxTools::idNo;
    return wynik == TxTools::idOK || wynik == TxTools::idIgnore || wynik == TxTools::idNo;
}

bool ZapytajCzyPrzywrocicTowar(TDmQORWDWykazy* wykazy, bool& przywroc, bool& wszystkie, const QString& opis)
{
    // Without the right the answer is a ready "No to all", so the import goes on without opening a
    // window.
    if (!wykazy->PodajBazeDanych()->GetUprawnienia().Contains(PrawoPrzywracaniaTowarow)) {
        przywroc = false;
        wszystkie = true;
        return true;
    }
    const int wynik = ZapytajOknem(&TOknaPytanImportu::CzyPrzywrocic, opis);
    // OK restores one item and Yes all of them; Ignore skips one and No all.
    przywroc = wynik == TxTools::idOK || wynik == TxTools::idYes;
    wszystkie = wynik == TxTools::idYes || wynik == TxTools::idNo;
    return wynik == TxTools::idOK || wynik == TxTools::idYes || wynik == TxTools::idIgnore ||
           wynik == TxTools::idNo;
}
