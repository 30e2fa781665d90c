/*
 * Keeps the entries of a chooser and stores which of them are ticked in the user's settings,
 * separately for each database. Saving and reading share one key builder and the same numbering
 * from 1, so a change to either must be made on both sides. Reading yields only a set of ids and
 * leaves the ticks of the entries to the caller.
 */
#include "documents/QORListaSkladnikow.h"

#include "framework/DmQORWDBase.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QSettings>

using namespace Qt::StringLiterals;

void TQORListaSkladnikow::Dodaj(const QString& nazwa, bool wybrany, bool domyslny, int id)
{
    // Each entry is allocated separately, so a reference from PodajSkladnik survives later
    // additions.
    auto s = std::make_unique<TQORLSkladnik>();
    s->Nazwa = nazwa;
    s->Wybrany = wybrany;
    s->Domyslny = domyslny;
    s->Id = id;
    FSkladniki.push_back(std::move(s));
}

QString KluczSkladnikow(TDmQORWDBase* wykazy, const QString& klucz)
{
    const QString baza =
        TxTools::DelAnyOtherChar(TxTools::NoPl(wykazy->PodajBazeDanych()->GetNazwaBazy()),
                                 u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"_s);
    // The slash makes the database name a subgroup in QSettings. A base named "Łódź-1" ends up as
    // "Lodz1".
    return Ustawienia::Klucz(klucz) + u'/' + baza;
}

void ZapiszSkladnikiWRejestrze(TDmQORWDBase* wykazy, TQORListaSkladnikow& skladniki, const QString& klucz)
{
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(KluczSkladnikow(wykazy, klucz));
    for (int i = 0; i < skladniki.PodajIlosc(); ++i) {
        const QString nazwa = u"Skladnik"_s + QString::number(i + 1);
        // Removed first, so an entry no longer ticked leaves no earlier id behind.
        rejestr->remove(nazwa);
        if (skladniki.PodajSkladnik(i).Wybrany)
            rejestr->setValue(nazwa, skladniki.PodajSkladnik(i).Id);
    }
    rejestr->endGroup();
    // Forces the write now, so that the status checked next reflects it.
    rejestr->sync();
    // The operator asked for a default choice: one the system refused is said at once, not taken as stored.
    if (rejestr->status() != QSettings::NoError)
        EMException::ShowExceptionNow(
            EMException(QStringLiteral("Nie można zapisać ustawień domyślnych w rejestrze.")));
}

// The list must be filled beforehand, since its count limits how many values are read.
void OdczytajSkladnikiZRejestru(TDmQORWDBase* wykazy, TQORListaSkladnikow& skladniki,
                                TMacSetOfIntegers& wybrane, const QString& klucz)
{
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(KluczSkladnikow(wykazy, klucz));
    wybrane.Clear();
    for (int i = 1; i <= skladniki.PodajIlosc(); ++i) {
        const QVariant wartosc = rejestr->value(u"Skladnik"_s + QString::number(i));
        bool liczba = false;
        // Text such as " 12 " gives 12; the flag tells a stored 0 from a failed conversion.
        const int id = wartosc.toString().trimmed().toInt(&liczba);
        if (wartosc.isValid() && liczba)
            wybrane.Add(id);
    }
    rejestr->endGroup();
}
