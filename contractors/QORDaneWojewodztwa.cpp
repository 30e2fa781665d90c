/*
 * Keeps one list of voivodeship names in the database configuration and lets a registered editor
 * change it. The editor gets a callback that refuses removal while a contractor's description
 * still carries the name, and an accepted change is written at once. Zapisz writes the whole list
 * from memory, so Wczytaj has to come before an edit that allows changes.
 */
#include "contractors/QORDaneWojewodztwa.h"

#include "config/DmQORWDWykazy.h"
#include "config/TekstWCzesciach.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/qordb/QORBazaDanych.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace QORDaneWojewodztwa_detail
{

const QString Grupa = u"Dane_wojewodztwa"_s;
const QString Przedrostek = u"Wojewodztwa_"_s;

[[maybe_unused]] const bool ZgloszonyPunktEdytora =
    PunktyRejestracji::Zglos(u"TQORDaneWojewodztwa::UstawEdytorWojewodztw"_s,
                             [] { return bool(TQORDaneWojewodztwa::PodajEdytorWojewodztw()); });

} // namespace QORDaneWojewodztwa_detail

namespace wojewodztwa = QORDaneWojewodztwa_detail;

TQORDaneWojewodztwa::TQORDaneWojewodztwa(TDmQORWDWykazy* wykazy) : FWykazy(wykazy) {}

void TQORDaneWojewodztwa::Wczytaj()
{
    Wojewodztwa.clear();
    Wojewodztwa =
        WczytajNazwyZCzesci(*FWykazy->PodajBazeDanych(), wojewodztwa::Grupa, wojewodztwa::Przedrostek);
}

void TQORDaneWojewodztwa::Zapisz()
{
    // Empty names before the first one leave no trace; later ones keep their place.
    QString tekst;
    // The names "", "A", "", "B" give "A;;B": the separator is added only once the text is
    // non-empty.
    for (const QString& n : Wojewodztwa)
        tekst += (tekst.isEmpty() ? QString() : u";"_s) + n;
    ZapiszNazwyWCzesciach(*FWykazy->PodajBazeDanych(), wojewodztwa::Grupa, wojewodztwa::Przedrostek, tekst);
}

bool TQORDaneWojewodztwa::Edytuj(bool zmiany)
{
    const TEdytorListyNazw edytor = PodajEdytorWojewodztw();
    if (!edytor)
        return false;
    const TSprawdzenieUsuwanejNazwy czyUzywana = [this](const QString& nazwa, QString& komunikat) {
        return CzyWojewodztwoUzywane(nazwa, komunikat);
    };
    // Without changes allowed the editor works on this copy, so nothing it does reaches the
    // member.
    QStringList kopia = Wojewodztwa;
    const bool zaakceptowano = edytor(zmiany ? Wojewodztwa : kopia, QString(), QString(), czyUzywana, zmiany);
    if (!zmiany || !zaakceptowano)
        return false;
    Zapisz();
    return true;
}

bool TQORDaneWojewodztwa::CzyWojewodztwoUzywane(const QString& nazwa, QString& komunikat)
{
    // 115 is the description meaning that holds a contractor's voivodeship. An empty name gives no
    // ids, so it counts as unused, and komunikat then stays untouched.
    const QString idy = SpiszKontrahentowZOpisem(FWykazy, 115, nazwa);
    if (idy.isEmpty())
        return false;
    const QString sekcja = u"QorWyDok_UQorDWoj_001"_s;
    komunikat = TMLgTools::GetString(sekcja, u"TQORDaneCzyWojewAKomunik"_s, u"Województwo "_s) + nazwa +
                TMLgTools::GetString(sekcja, u"TQORDaneCzyWojewAKomunik_00001"_s,
                                     u" jest już wybrane na kontrahentach o id: "_s) +
                idy + u"\r\n"_s +
                TMLgTools::GetString(sekcja, u"TQORDaneCzyWojewAKomunik_00002"_s,
                                     u"Nie można usunąć województwa dopóki jest ustawione na dowolnym "
                                     "kontrahencie."_s);
    return true;
}

void TQORDaneWojewodztwa::UstawEdytorWojewodztw(TEdytorListyNazw edytor)
{
    // The true slot of the register shared with TQORDaneLogistyczne; setting it leaves that
    // class's list editor as it is.
    UstawEdytorNazw(true, std::move(edytor));
}

TEdytorListyNazw TQORDaneWojewodztwa::PodajEdytorWojewodztw()
{
    return PodajEdytorNazw(true);
}
