/*
 * Holds two name lists that live in the database configuration as texts joined with ";". Editing
 * goes through a function registered at run time in a mutex-guarded slot; that function gets a
 * callback which looks a name up in KontrOpis before it is removed. Adding a name checks it,
 * reloads the lists when the connection has entered another transaction, then saves. Zapisz writes
 * both lists from memory, so Wczytaj has to come first: saving after a change to unloaded lists
 * would write them without the stored names.
 */
#include "contractors/QORDaneLogistyczne.h"

#include "config/DmQORWDWykazy.h"
#include "config/TekstWCzesciach.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QMutex>
#include <utility>

using namespace Qt::StringLiterals;

namespace QORDaneLogistyczne_detail
{

const QString Sekcja = u"QorWyDok_UQorDLog"_s;
const QString GrupaWysylek = u"Dane_logistyczne_wysylki"_s;
const QString GrupaKurierow = u"Dane_logistyczne_kurierzy"_s;
const QString PrzedrostekWysylek = u"Rodzaje_wysylki_"_s;
const QString PrzedrostekKurierow = u"Kurierzy_"_s;

QMutex& Blokada()
{
    // Being local to the function, the mutex is built on first use, so code running during another
    // file's static initialisation can already lock it.
    static QMutex blokada;
    return blokada;
}

TEdytorListyNazw& Edytor(bool wojewodztwa)
{
    // Callers hold Blokada while they use the returned reference; the slot itself has no
    // protection.
    static TEdytorListyNazw edytory[2];
    return edytory[wojewodztwa ? 1 : 0];
}

// Runs during static initialisation, before an editor need be set. The state is therefore passed
// as a lambda that looks at the slot when called, not as a value taken now.
[[maybe_unused]] const bool ZgloszonyPunktEdytora = PunktyRejestracji::Zglos(
    u"TQORDaneLogistyczne::UstawEdytorListy"_s, [] { return bool(TQORDaneLogistyczne::PodajEdytorListy()); });

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

// One piece of a message: its text id within Sekcja and the default wording handed to the lookup
// with it.
struct TTekst {
    const char* Id;
    const char16_t* Domyslny;
};

// The removal check: the name with the contractors that carry it, between the kind's texts.
bool CzyUzywana(TDmQORWDWykazy* wykazy, int znaczenie, const QString& nazwa, QString& komunikat,
                TTekst poczatek, TTekst srodek, TTekst koniec)
{
    const QString idy = SpiszKontrahentowZOpisem(wykazy, znaczenie, nazwa);
    // For an unused name komunikat keeps whatever the caller had in it.
    if (idy.isEmpty())
        return false;
    // For a shipping kind X held by contractors 5 and 9 the default texts give "Rodzaj wysyłki: X
    // jest wybrany na kontrahentach o id: 5, 9", then the refusal on a new line.
    komunikat = Tekst(poczatek.Id, QString::fromUtf16(poczatek.Domyslny)) + nazwa +
                Tekst(srodek.Id, QString::fromUtf16(srodek.Domyslny)) + idy +
                Tekst(koniec.Id, QString::fromUtf16(koniec.Domyslny));
    return true;
}

} // namespace QORDaneLogistyczne_detail

namespace logistyka = QORDaneLogistyczne_detail;

TQORDaneLogistyczne::TQORDaneLogistyczne(TDmQORWDWykazy* wykazy) : FWykazy(wykazy) {}

void TQORDaneLogistyczne::Wczytaj()
{
    RodzajeWysylki.clear();
    Kurierzy.clear();
    const TQORBazaDanych& baza = *FWykazy->PodajBazeDanych();
    RodzajeWysylki = WczytajNazwyZCzesci(baza, logistyka::GrupaWysylek, logistyka::PrzedrostekWysylek);
    Kurierzy = WczytajNazwyZCzesci(baza, logistyka::GrupaKurierow, logistyka::PrzedrostekKurierow);
    // DodajNazwe compares this mark with the current transaction, so a batch adding many names
    // reads the lists again only once.
    FTransakcja = baza.GetPolaczenie().PodajZnakZapisow().Transakcja;
}

void TQORDaneLogistyczne::Zapisz()
{
    const TQORBazaDanych& baza = *FWykazy->PodajBazeDanych();
    ZapiszNazwyWCzesciach(baza, logistyka::GrupaWysylek, logistyka::PrzedrostekWysylek,
                          RodzajeWysylki.join(u';'));
    ZapiszNazwyWCzesciach(baza, logistyka::GrupaKurierow, logistyka::PrzedrostekKurierow,
                          Kurierzy.join(u';'));
}

bool TQORDaneLogistyczne::Edytuj(bool rodzajeWysylki, bool zmiany)
{
    // A copy of the registered function, so replacing the editor meanwhile does not disturb the
    // one running here.
    const TEdytorListyNazw edytor = PodajEdytorListy();
    if (!edytor)
        return false;
    const QString tytul =
        rodzajeWysylki ? logistyka::Tekst("sacTFmQORKoPokazFRodzaje", u"Rodzaje wysyłki - konfiguracja"_s)
                       : logistyka::Tekst("sacTFmQORKoPokazFKurierz", u"Kurierzy - konfiguracja"_s);
    const QString naglowek = rodzajeWysylki
                                 ? logistyka::Tekst("sacTFmQORKoPokazFRodzaje_00001", u"Rodzaj wysyłki"_s)
                                 : logistyka::Tekst("sacTFmQORKoPokazFKurierz_00001", u"Kurier"_s);
    // Binds the check to the list being edited, so the editor need not know which dictionary it
    // shows. It captures this, so it must not be called after the object is gone.
    const TSprawdzenieUsuwanejNazwy czyUzywana = [this, rodzajeWysylki](const QString& nazwa,
                                                                        QString& komunikat) {
        return rodzajeWysylki ? CzyRodzajWysylkiUzywany(nazwa, komunikat)
                              : CzyKurierUzywany(nazwa, komunikat);
    };
    QStringList& lista = rodzajeWysylki ? RodzajeWysylki : Kurierzy;
    // Without changes allowed the editor only shows a copy: whatever it answers, nothing is kept or written.
    QStringList kopia = lista;
    const bool zaakceptowano = edytor(zmiany ? lista : kopia, tytul, naglowek, czyUzywana, zmiany);
    if (!zmiany || !zaakceptowano)
        return false;
    Zapisz();
    return true;
}

bool TQORDaneLogistyczne::DodajNazwe(QStringList& lista, const QString& nazwa)
{
    if (nazwa.trimmed().isEmpty() || nazwa.contains(u';'))
        return false;
    // The whole list is written back. An import adds in its batch's transaction: a list read outside it may lack
    // what another program's import added since, which the write would drop; inside it, that import waits for
    // the lock this one holds.
    const quint64 transakcja = FWykazy->PodajBazeDanych()->GetPolaczenie().PodajZnakZapisow().Transakcja;
    // Lists read outside a transaction carry 0; if the connection is now in transaction 7, they
    // are reloaded and marked 7, and the next name added in 7 skips this. `lista` refers to a
    // member that Wczytaj refills in place, so the duplicate check below sees the fresh names.
    // Outside a transaction the lists in memory are used as they are.
    if (transakcja != 0 && transakcja != FTransakcja)
        Wczytaj();
    for (const QString& n : lista)
        if (TxTools::Compare(nazwa, n, false) == 0)
            return false;
    // The trim above serves only the blank test; the name is stored with its outer blanks.
    lista << nazwa;
    Zapisz();
    return true;
}

bool TQORDaneLogistyczne::DodajRodzajWysylki(const QString& nazwa)
{
    return DodajNazwe(RodzajeWysylki, nazwa);
}

bool TQORDaneLogistyczne::DodajKuriera(const QString& nazwa)
{
    return DodajNazwe(Kurierzy, nazwa);
}

bool TQORDaneLogistyczne::CzyRodzajWysylkiUzywany(const QString& nazwa, QString& komunikat)
{
    return logistyka::CzyUzywana(FWykazy, 63, nazwa, komunikat, {"AKomunik", u"Rodzaj wysyłki: "},
                                 {"AKomunikATekst", u" jest wybrany na kontrahentach o id: "},
                                 {"AKomunik_00001",
                                  u"\r\nNie można usunąć tego rodzaju wysyłki dopóki jest on "
                                  u"ustawiony na dowolnym kontrahencie."});
}

bool TQORDaneLogistyczne::CzyKurierUzywany(const QString& nazwa, QString& komunikat)
{
    return logistyka::CzyUzywana(FWykazy, 64, nazwa, komunikat, {"AKomunik_00002", u"Kurier: "},
                                 {"AKomunikATekst_00001", u" jest wybrany na kontrahentach o id: "},
                                 {"AKomunik_00003",
                                  u"\r\nNie można usunąć tego kuriera dopóki jest on ustawiony "
                                  u"na dowolnym kontrahencie."});
}

void UstawEdytorNazw(bool wojewodztwa, TEdytorListyNazw edytor)
{
    // Setting an empty function withdraws the editor, after which Edytuj returns false.
    QMutexLocker l(&logistyka::Blokada());
    logistyka::Edytor(wojewodztwa) = std::move(edytor);
}

TEdytorListyNazw PodajEdytorNazw(bool wojewodztwa)
{
    // Returns a copy, so the lock is released before the editor runs. An editor may stay open for
    // long, and calling it under this non-recursive mutex would deadlock as soon as it touched the
    // register itself.
    QMutexLocker l(&logistyka::Blokada());
    return logistyka::Edytor(wojewodztwa);
}

void TQORDaneLogistyczne::UstawEdytorListy(TEdytorListyNazw edytor)
{
    UstawEdytorNazw(false, std::move(edytor));
}

TEdytorListyNazw TQORDaneLogistyczne::PodajEdytorListy()
{
    return PodajEdytorNazw(false);
}

QString SpiszKontrahentowZOpisem(TDmQORWDWykazy* wykazy, int znaczenie, const QString& nazwa)
{
    // An empty name counts as unused without asking the database.
    if (nazwa.isEmpty())
        return QString();
    // Compared equal, not with LIKE: "_" and "%" in a name are plain characters, and the case rule is the
    // same on both engines.
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(
        u"select KontrId from KontrOpis where Znaczenie = :Znaczenie and Tekst = :Nazwa order by KontrId"_s);
    q.ParamByName(u"Znaczenie"_s).SetAsInteger(znaczenie);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa);
    // One row more than is listed: the twelfth is never printed, it only tells exactly eleven
    // contractors from more. With eleven rows the text ends at the last id; with twelve, "..."
    // follows the eleventh id directly, without a comma.
    q.SetMaxRows(12);
    q.Open();
    QString idy;
    int ile = 0;
    for (q.First(); !q.GetEof(); q.Next()) {
        if (ile == 11) {
            idy += u"..."_s;
            break;
        }
        if (ile > 0)
            idy += u", "_s;
        idy += QString::number(q.FieldByName(u"KontrId"_s).GetAsInteger());
        ++ile;
    }
    return idy;
}
