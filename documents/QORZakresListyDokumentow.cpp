/*
 * Turns a document-list date range picked in words into from and to dates around today, and keeps
 * the choice as text in the user's settings. Values read from the settings or changed by the
 * dialog pass through Normalizuj, which pulls them back into their limits. PodajOdDo is where a
 * kind becomes dates, and PodajOpis builds its wording from that result, so the text follows the
 * same bounds as the list. The dialog is reached through one callback shared by all ranges, which
 * must be registered before Edytuj can succeed.
 */
#include "documents/QORZakresListyDokumentow.h"

#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"

#include <QDate>
#include <QSettings>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace QORZakresListyDokumentow_detail
{

// The static is built on first use, so the callback can be registered or tested during static
// initialisation of any unit, whatever the order.
TQORZakresListyDokumentow::TEdycja& Edycja()
{
    static TQORZakresListyDokumentow::TEdycja edycja;
    return edycja;
}

// The variable exists for its initialiser, which runs at static initialisation; the lambda looks
// at the callback only when it is called, so a later registration still counts.
[[maybe_unused]] const bool ZgloszonaEdycja =
    PunktyRejestracji::Zglos(u"TQORZakresListyDokumentow::UstawEdycje"_s, [] { return bool(Edycja()); });

// Indexed by kind: W is 0, Y is 1, up to P for 7. PodajRodzajZakresu spells out the reverse
// mapping, so the two must change together.
const char Symbole[] = "WYDOAZTP";

QString Klucz(const QString& podklucz)
{
    return u"Wykazy/ZakresListyDokumentow/"_s + Ustawienia::CzescKlucza(podklucz.trimmed());
}

// An integer value of the settings; nothing when it is missing or no number.
bool CzytajLiczbe(const QSettings& s, const QString& nazwa, int& wartosc)
{
    if (!s.contains(nazwa))
        return false;
    bool ok = false;
    const int v = s.value(nazwa).toString().trimmed().toInt(&ok);
    // A failed conversion leaves the caller's variable alone, so the default set beforehand
    // survives an unreadable setting.
    if (ok)
        wartosc = v;
    return ok;
}

} // namespace QORZakresListyDokumentow_detail

using namespace QORZakresListyDokumentow_detail;

TQORZakresListyDokumentow::TQORZakresListyDokumentow(int rodzajDaty) : RodzajDaty(rodzajDaty)
{
    UstawDomyslne(false);
}

void TQORZakresListyDokumentow::UstawEdycje(TEdycja edycja)
{
    Edycja() = std::move(edycja);
}

void TQORZakresListyDokumentow::UstawDomyslne(bool platnosci)
{
    // Only the document date starts limited: to today (2), or with payment kinds to 6, which with
    // the term of 0 means payable up to today. The other date kinds start with all documents.
    JakiZakres = RodzajDaty == 0 ? (platnosci ? 6 : 2) : 0;
    IleOstatnichDni = 7;
    PrzyszloscTez = true;
    const TDateTime dzis = TDateTime::Today();
    DataPoczatkowa = PoczatekZakresu = KoniecZakresu = DataPlatnosci = dzis;
    TerminPlatnosci = 0;
    if (RodzajDaty == 0)
        Normalizuj(platnosci);
}

void TQORZakresListyDokumentow::Przepisz(const TQORZakresListyDokumentow& inny)
{
    // The whole object is assigned and the date kind put back, so a field added later is copied
    // without a change here.
    const int rodzaj = RodzajDaty;
    *this = inny;
    RodzajDaty = rodzaj;
}

void TQORZakresListyDokumentow::UstawOdDo(TDateTime od, TDateTime do_)
{
    UstawDomyslne(false);
    // Anything under a tenth of a day counts as no date, so a zero date with a tiny remainder
    // still selects all documents.
    if (od.Value() < 0.1) {
        JakiZakres = 0;
    } else if (do_.Date() < od.Date()) {
        // A to-date of 0 is earlier than any real from-date, so an open end lands here: from 10
        // March with 0 becomes kind 4 starting on 10 March. Normalizuj below moves a start later
        // than today back to today.
        JakiZakres = 4;
        DataPoczatkowa = od.Date();
        PrzyszloscTez = true;
    } else {
        JakiZakres = 5;
        PoczatekZakresu = od.Date();
        KoniecZakresu = do_.Date();
    }
    Normalizuj(false);
}

void TQORZakresListyDokumentow::ZapiszDoRejestru(const QString& podklucz) const
{
    auto s = Ustawienia::Uzytkownika();
    s->beginGroup(Klucz(podklucz));
    s->setValue(u"JakiZakres"_s, PodajSymbolZakresu(JakiZakres));
    s->setValue(u"IleOstatnichDni"_s, IleOstatnichDni);
    s->setValue(u"PrzyszloscTez"_s, PrzyszloscTez ? 1 : 0);
    s->setValue(u"DataPoczatkowa"_s, FormatujDateZakresu(DataPoczatkowa));
    s->setValue(u"PoczatekZakresu"_s, FormatujDateZakresu(PoczatekZakresu));
    s->setValue(u"KoniecZakresu"_s, FormatujDateZakresu(KoniecZakresu));
    s->setValue(u"TerminPlatnosci"_s, TerminPlatnosci);
    s->setValue(u"DataPlatnosci"_s, FormatujDateZakresu(DataPlatnosci));
    s->endGroup();
    // A range the system refused to store reaches the caller rather than passing for the next opening's.
    Ustawienia::Zapisz(*s);
}

void TQORZakresListyDokumentow::OdczytajZRejestru(const QString& podklucz, bool platnosci)
{
    UstawDomyslne(platnosci);
    try {
        auto s = Ustawienia::Uzytkownika();
        s->beginGroup(Klucz(podklucz));
        // The presence test matters: a missing value would read as empty text, which means kind 0,
        // and would replace the default kind.
        if (s->contains(u"JakiZakres"_s))
            JakiZakres = PodajRodzajZakresu(s->value(u"JakiZakres"_s).toString(), platnosci);
        CzytajLiczbe(*s, u"IleOstatnichDni"_s, IleOstatnichDni);
        int przyszlosc = 0;
        if (CzytajLiczbe(*s, u"PrzyszloscTez"_s, przyszlosc))
            PrzyszloscTez = przyszlosc != 0;
        const struct {
            const char* Nazwa;
            TDateTime* Data;
        } daty[] = {{"DataPoczatkowa", &DataPoczatkowa},
                    {"PoczatekZakresu", &PoczatekZakresu},
                    {"KoniecZakresu", &KoniecZakresu},
                    {"DataPlatnosci", &DataPlatnosci}};
        for (const auto& d : daty)
            if (s->contains(QLatin1String(d.Nazwa)))
                *d.Data = OdczytajDateZakresu(s->value(QLatin1String(d.Nazwa)).toString());
        CzytajLiczbe(*s, u"TerminPlatnosci"_s, TerminPlatnosci);
    } catch (...) {
        Normalizuj(platnosci);
        throw;
    }
    Normalizuj(platnosci);
}

void TQORZakresListyDokumentow::Normalizuj(bool platnosci)
{
    // Where payment kinds are not allowed, 6 and 7 fall back to all documents like any unknown
    // number.
    if ((JakiZakres < 0 || JakiZakres > 5) && !(platnosci && (JakiZakres == 6 || JakiZakres == 7)))
        JakiZakres = 0;
    IleOstatnichDni = qBound(0, IleOstatnichDni, 9999);
    const TDateTime dzis = TDateTime::Today();
    // Kind 4 ends today unless the future is included, so a later start would give a from-date
    // after the to-date.
    if (DataPoczatkowa.Date() > dzis)
        DataPoczatkowa = dzis;
    // A reversed period shrinks to its last day: 10 March to 5 March becomes 5 March to 5 March.
    if (PoczatekZakresu > KoniecZakresu)
        PoczatekZakresu = KoniecZakresu;
    TerminPlatnosci = qBound(-999, TerminPlatnosci, 999);
}

bool TQORZakresListyDokumentow::Edytuj(const QString& podklucz, bool platnosci)
{
    // Without a registered dialog the result is false and nothing is called. The dialog gets this
    // very object, so whatever it changed stays and is normalised even when the answer is false.
    const bool ok = Edycja() && Edycja()(*this, podklucz, platnosci);
    Normalizuj(platnosci);
    return ok;
}

void TQORZakresListyDokumentow::PodajOdDo(TDateTime& od, TDateTime& do_, bool platnosci, bool& platnosc)
{
    // For the second and third date the fields are used as they stand; PodajOpis normalises for
    // every date kind before it comes here.
    if (RodzajDaty == 0)
        Normalizuj(platnosci);
    const TDateTime dzis = TDateTime::Today();
    od = do_ = TDateTime();
    switch (JakiZakres) {
    case 1:
        od = do_ = dzis - 1;
        break;
    case 2:
        od = do_ = dzis;
        break;
    case 3:
        // The days are counted back from today: 7 on 20 March starts on 13 March, and 0 starts
        // today.
        od = dzis - IleOstatnichDni;
        do_ = dzis;
        break;
    case 4:
        od = DataPoczatkowa.Date();
        do_ = dzis;
        break;
    case 5:
        od = PoczatekZakresu.Date();
        do_ = KoniecZakresu.Date();
        break;
    case 6:
        // The term may be negative: -5 on 20 March gives a limit of 15 March. The from-date stays
        // 0, so older payment dates are included.
        do_ = dzis + TerminPlatnosci;
        break;
    case 7:
        do_ = DataPlatnosci.Date();
        break;
    default:
        break;
    }
    // Including the future removes the upper bound, so "yesterday" becomes from yesterday on. A
    // period and the payment kinds keep their end.
    if (PrzyszloscTez && JakiZakres >= 1 && JakiZakres <= 4)
        do_ = TDateTime();
    platnosc = JakiZakres == 6 || JakiZakres == 7;
}

void TQORZakresListyDokumentow::PodajOpis(QString& etykieta, QString& tekst, bool zDwukropkiem, bool krotki,
                                          bool platnosci)
{
    Normalizuj(platnosci);
    TDateTime od;
    TDateTime do_;
    bool platnosc = false;
    PodajOdDo(od, do_, platnosci, platnosc);
    const QString tekstOd = TdtTools::ToString(od, TdtTools::dtfDate);
    const QString tekstDo = TdtTools::ToString(do_, TdtTools::dtfDate);
    etykieta = platnosc ? u"Płatne"_s : u"Data"_s;
    if (zDwukropkiem)
        etykieta += u':';
    // Payment kinds are tested first because their from-date is 0, which the last branch would
    // print as a start. A single day is tested before the open end and shows one date only.
    if (platnosc)
        tekst = u"do "_s + tekstDo;
    else if (od.Value() == 0 && do_.Value() == 0)
        tekst = krotki ? u"wszystko"_s : u"wszystkie dokumenty"_s;
    else if (od.Value() != 0 && od.Date() == do_.Date())
        tekst = tekstOd;
    else if (do_.Value() == 0)
        tekst = u"od "_s + tekstOd;
    else
        tekst = krotki ? tekstOd + u" - "_s + tekstDo : u"od "_s + tekstOd + u" do "_s + tekstDo;
}

QString TQORZakresListyDokumentow::PodajSymbolZakresu(int rodzaj)
{
    return QString(QLatin1Char(rodzaj >= 0 && rodzaj <= 7 ? Symbole[rodzaj] : 'W'));
}

int TQORZakresListyDokumentow::PodajRodzajZakresu(const QString& tekst, bool platnosci)
{
    // Only the first letter counts, in either case and after leading spaces, so " y" gives 1.
    const QString t = tekst.trimmed().toUpper();
    if (t.isEmpty())
        return 0;
    switch (t.at(0).unicode()) {
    case 'A':
        return 4;
    case 'D':
        return 2;
    case 'O':
        return 3;
    case 'Y':
        return 1;
    case 'Z':
        return 5;
    case 'T':
        return platnosci ? 6 : 0;
    case 'P':
        return platnosci ? 7 : 0;
    default:
        return 0;
    }
}

QString TQORZakresListyDokumentow::FormatujDateZakresu(TDateTime data)
{
    return TdtTools::ToString(data, TdtTools::dtfCompact).left(8);
}

TDateTime TQORZakresListyDokumentow::OdczytajDateZakresu(const QString& tekst)
{
    // Everything but digits is dropped, so "2024-03-05" and "20240305" read the same.
    QString cyfry;
    for (QChar c : tekst)
        if (c >= u'0' && c <= u'9')
            cyfry += c;
    if (cyfry.size() >= 8) {
        // Eight digits may still name no real day, such as 20240231; that also ends as today.
        const QDate d = QDate::fromString(cyfry.left(8), u"yyyyMMdd"_s);
        if (d.isValid())
            return TDateTime::EncodeDate(d.year(), d.month(), d.day());
    }
    return TDateTime::Today();
}
