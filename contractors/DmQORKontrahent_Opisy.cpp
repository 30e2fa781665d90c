/*
 * Wraps single values that are packed into a contractor's numbered description texts. A getter
 * parses the text PodajOpis gives for a code, and a setter rebuilds the whole text and hands it
 * back to the description store, so a value that shares its code with others is changed by reading
 * them all first. Address fields go through a computed code instead of a fixed one. The date of
 * the first transaction also asks the database, because the shops' copies of the contractor can
 * hold an earlier one.
 */
#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/SlownikiKontrahenta.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace DmQORKontrahent_Opisy_detail
{

// Blank text, text with other characters such as "12a" and a number too large for int all give
// brak, since toInt reports each of them through ok.
int LiczbaLubBrak(const QString& tekst, int brak)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? v : brak;
}

// Code 113 read as its warehouse and switch.
void OdczytajMagazynProducenta(const QString& tekst, int& magId, bool& pomijac)
{
    QString t = tekst;
    // The switch is a ";1" after the warehouse number: "5;1" gives warehouse 5 with the switch on,
    // "5" the same warehouse with it off, and ";1" gives -1 with the switch on.
    pomijac = t.contains(u";1"_s);
    if (pomijac)
        t.chop(2);
    magId = LiczbaLubBrak(t, -1);
}

// The inverse of OdczytajMagazynProducenta. With -1 and the switch off the text is empty, and
// storing an empty text removes description 113.
QString ZlozMagazynProducenta(int magId, bool pomijac)
{
    return (magId >= 0 ? QString::number(magId) : QString()) + (pomijac ? u";1"_s : QString());
}

// Slots without a field, or with a field that is no number, stay at -1; fields after the fifth are
// ignored.
std::array<int, 5> NumeryKartHurtowych(const QString& tekst)
{
    std::array<int, 5> numery;
    numery.fill(-1);
    if (tekst.isEmpty())
        return numery;
    const QStringList pola = TxTools::ParseLineFields(tekst, u';');
    for (int i = 0; i < 5 && i < pola.size(); ++i)
        numery[std::size_t(i)] = LiczbaLubBrak(pola[i], -1);
    return numery;
}

constexpr int PierwszyKodAdresu = 7999;
constexpr int PolaAdresu = 20;
constexpr int LiczbaAdresow = 100;

// Addresses take consecutive blocks of 20 codes: address 0 starts at 7999, address 1 at 8019, and
// field 19 of address 99 is 9998. The field must be 0 to 19, as 20 would be the first code of the
// next address. An address outside 0 to 99, or a code above MaksZnaczenie, gives -1.
int KodPolaAdresu(int adres, int pole)
{
    const int kod = PierwszyKodAdresu + PolaAdresu * adres + pole;
    return adres < 0 || adres >= LiczbaAdresow || kod > TDmQORKontrahent::MaksZnaczenie ? -1 : kod;
}

} // namespace DmQORKontrahent_Opisy_detail

int TDmQORKontrahent::PodajMagazynProducenta()
{
    int magId = -1;
    bool pomijac = false;
    DmQORKontrahent_Opisy_detail::OdczytajMagazynProducenta(PodajOpis(113), magId, pomijac);
    return magId;
}

void TDmQORKontrahent::UstawMagazynProducenta(int magId)
{
    namespace d = DmQORKontrahent_Opisy_detail;
    int stary = -1;
    bool pomijac = false;
    // The switch shares the text with the warehouse, so it is read first and written back
    // unchanged.
    d::OdczytajMagazynProducenta(PodajOpis(113), stary, pomijac);
    UstawOpis(113, d::ZlozMagazynProducenta(magId, pomijac));
}

bool TDmQORKontrahent::CzyPomijacWydaniePoProdukcji()
{
    int magId = -1;
    bool pomijac = false;
    DmQORKontrahent_Opisy_detail::OdczytajMagazynProducenta(PodajOpis(113), magId, pomijac);
    return pomijac;
}

void TDmQORKontrahent::UstawPomijanieWydaniaPoProdukcji(bool v)
{
    namespace d = DmQORKontrahent_Opisy_detail;
    int magId = -1;
    bool stary = false;
    // Here the warehouse is the part to be carried over while the switch changes.
    d::OdczytajMagazynProducenta(PodajOpis(113), magId, stary);
    UstawOpis(113, d::ZlozMagazynProducenta(magId, v));
}

// The field indexes the array directly, so it must be 0 to 4; -1 means that no number is stored
// there.
int TDmQORKontrahent::NumerKartyHurtowej(int pole)
{
    return DmQORKontrahent_Opisy_detail::NumeryKartHurtowych(PodajOpis(114))[std::size_t(pole)];
}

// Rewrites all five fields with one of them replaced: setting field 1 to 7 in an empty description
// stores ";7;;;". The field must be 0 to 4.
void TDmQORKontrahent::UstawNumerKartyHurtowej(int pole, int v)
{
    auto numery = DmQORKontrahent_Opisy_detail::NumeryKartHurtowych(PodajOpis(114));
    const auto tekst = [](const auto& numery) {
        QStringList pola;
        for (int n : numery)
            pola << (n >= 0 ? QString::number(n) : QString());
        return pola.join(u';');
    };
    // Five empty fields give ";;;;", which is not an empty string. UstawOpisZlozony needs this
    // form to avoid creating a description that holds no number.
    const QString pusty = tekst(DmQORKontrahent_Opisy_detail::NumeryKartHurtowych(QString()));
    numery[std::size_t(pole)] = v;
    UstawOpisZlozony(114, tekst(numery), pusty);
}

// Each option is one digit at its own position in the text. A position past the end, or one that
// holds no digit, takes its default.
int TDmQORKontrahent::PodajOpcje(int pozycja)
{
    const QString t = PodajOpis(118);
    if (pozycja < 0 || pozycja >= t.size() || !t[pozycja].isDigit())
        return PodajDomyslnaOpcje(pozycja);
    return t[pozycja].digitValue();
}

// Each option has room for one character, so the value must be 0 to 9. A negative position is
// ignored.
void TDmQORKontrahent::UstawOpcje(int pozycja, int wartosc)
{
    if (pozycja < 0)
        return;
    QString t = PodajOpis(118);
    const QChar cyfra = QString::number(wartosc).at(0);
    if (pozycja < t.size())
        t[pozycja] = cyfra;
    else {
        // Positions between the end of the text and the new option get their default digits, so
        // that the option lands at its own index. With "1" stored, setting position 3 first adds
        // the defaults of positions 1 and 2.
        for (qsizetype p = t.size(); p < pozycja; ++p)
            t += QString::number(PodajDomyslnaOpcje(int(p)));
        t += QString::number(wartosc);
    }
    // A text that says nothing but the defaults is stored as empty, which removes the description;
    // PodajOpcje then gives the same values from the defaults.
    bool domyslne = true;
    for (qsizetype p = 0; p < t.size() && domyslne; ++p)
        domyslne = t[p] == QString::number(PodajDomyslnaOpcje(int(p))).at(0);
    UstawOpis(118, domyslne ? QString() : t);
}

QString TDmQORKontrahent::PodajPoleAdresu(int adres, int pole)
{
    const int kod = DmQORKontrahent_Opisy_detail::KodPolaAdresu(adres, pole);
    return kod < 0 ? QString() : PodajOpis(kod);
}

void TDmQORKontrahent::UstawPoleAdresu(int adres, int pole, const QString& tekst)
{
    ZamienPoleAdresu(adres, pole, tekst);
}

// True only when the stored text really changed; an address out of range changes nothing and gives
// false.
bool TDmQORKontrahent::ZamienPoleAdresu(int adres, int pole, const QString& tekst)
{
    const int kod = DmQORKontrahent_Opisy_detail::KodPolaAdresu(adres, pole);
    return kod >= 0 && ZamienOpis(kod, tekst);
}

// A missing or non-numeric status counts as 1.
int TDmQORKontrahent::PodajStatusPodatnikaVat()
{
    return OpisJakoLiczba(130, 1);
}

void TDmQORKontrahent::UstawStatusPodatnikaVat(int v)
{
    UstawOpisJakoLiczbe(130, v);
}

// Values below 0.1 count as no date throughout. Info tells whether the date may be edited and
// shown, and which shop it came from when a shop's date wins.
TDateTime TDmQORKontrahent::PodajDatePierwszejTransakcji(TPierwszaTransakcja& info)
{
    info = {};
    TDateTime data = OdczytajDate8(PodajOpis(12));
    const bool centrala = CzySiecSklepow();
    const bool sklep = !centrala && CzyBazaSklepu();
    const TQORBazaDanych& baza = *PodajBazeDanych();
    if (CzyNowy() || (!centrala && !sklep)) {
        info.MoznaZmienic = info.Widoczna = true;
    } else if (sklep) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select CentrKontrId from Kontrahent where KontrId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
        q.Open();
        // In a shop's database the date is editable only while the contractor has no head-office
        // id; a linked one shows the date only if it is set.
        info.MoznaZmienic = q.IsEmpty() || q.FieldByName(u"CentrKontrId"_s).GetIsNull();
        info.Widoczna = info.MoznaZmienic || data.Value() >= 0.1;
    } else {
        // At the head office the earliest date wins. With own day 100 and shops at 120 and 90, the
        // result is 90, info names that shop and editing is off; a shop date equal to the own one
        // leaves editing on.
        info.MoznaZmienic = info.Widoczna = true;
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select SKO.Tekst, S.SklepId, S.NrSklepu, K.Nazwa\r\n"
                 "from SklepKontrOpis SKO, SklepKontr SK, Sklep S, Kontrahent K\r\n"
                 "where SKO.Znaczenie = 12\r\n"
                 "and SKO.SklepId = SK.SklepId and SKO.SklepKontrId = SK.SklepKontrId\r\n"
                 "and SK.KontrId = :Id\r\n"
                 "and SK.SklepId = S.SklepId and S.SklepId = K.KontrId\r\n"
                 "order by SK.KontrId"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
            const TDateTime dataSklepu = OdczytajDate8(q.FieldByName(u"Tekst"_s).GetAsString());
            if (dataSklepu.Value() >= 0.1 && (data.Value() < 0.1 || dataSklepu.Value() < data.Value())) {
                info.MoznaZmienic = false;
                info.SklepId = q.FieldByName(u"SklepId"_s).GetAsInteger();
                info.NrSklepu = q.FieldByName(u"NrSklepu"_s).GetAsInteger();
                info.NazwaSklepu = q.FieldByName(u"Nazwa"_s).GetAsString();
                data = dataSklepu;
            }
        }
    }
    // With no date found the caller gets today, so the result alone does not tell that nothing is
    // stored.
    return data.Value() < 0.1 ? TDateTime::Today() : data;
}

QString ZlozBlokadyNowychTowarowIPrasy(bool towary, bool prasa)
{
    QStringList znaczniki;
    if (towary)
        znaczniki << u"NWTW"_s;
    if (prasa)
        znaczniki << u"NWPR"_s;
    return znaczniki.join(u';');
}

// Each marker is looked for by itself, so their order in the text does not matter.
void OdczytajBlokadyNowychTowarowIPrasy(const QString& tekst, bool& towary, bool& prasa)
{
    towary = TxTools::ContainsStr(tekst, u"NWTW"_s);
    prasa = TxTools::ContainsStr(tekst, u"NWPR"_s);
}

// With sprawdz on, bank and account are cleared only if numer is the account held now; spaces are
// left out of the comparison, so "12 34" matches "1234".
void TDmQORKontrahent::PoZmianieKontaBankowego(bool sprawdz, const QString& numer)
{
    if (sprawdz) {
        QString a = numer, b = PodajKonto();
        a.remove(u' ');
        b.remove(u' ');
        if (TxTools::Compare(a, b, true) != 0)
            return;
    }
    UstawBank(QString());
    UstawKonto(QString());
}

// As a missing status reads as 1, a contractor with no stored status qualifies as soon as it has a
// NIP.
bool TDmQORKontrahent::CzyMozeMiecKontoZWykazuVat()
{
    return PodajStatusPodatnikaVat() != 0 && !PodajNIP().trimmed().isEmpty();
}
