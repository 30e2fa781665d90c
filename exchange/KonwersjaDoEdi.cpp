/*
 * Converts one worksheet to the text file the EDI import reads. A pass object resolves the entries
 * of the options to columns or cells, opens the file, writes the header lines, then goes through
 * the rows and writes a "Linia" line for each row with a key, followed outside the schedule mode
 * by a "Partia" line. The count of lines closes the file. Unreadable prices and VAT rates are
 * collected as remarks and the pass goes on, while a failed write, an exceeded size limit or an
 * interruption ends it.
 */
#include "exchange/KonwersjaDoEdi.h"

#include "exchange/KomorkiSkoroszytu.h"
#include "exchange/PlikTekstowyEdi.h"
#include "exchange/PrzerwanieEdi.h"
#include "exchange/Skoroszyt.h"
#include "exchange/WartosciEdi.h"
#include "goods/ZnajdzTowaryWgKodu.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace KonwersjaDoEdi_detail
{

// The entries of the price panel that name single cells of the schedule header in the schedule mode.
const QStringList PolaNaglowka = {u"ENIPPoz"_s,     u"ECenaRetro"_s,  u"EDataDod"_s,    u"EDataPom"_s,
                                  u"EPromocjaOd"_s, u"EPromocjaDo"_s, u"ENarzSklepy"_s, u"EBlokCen"_s};

// What a cell reading takes of a cell: far more than any field below and any number or date, so a reading is
// cut only where the cell holds no value of its field, and the work on a row stays small however long its
// cells.
constexpr qsizetype MaksTekstuKomorki = 1024;

// What the fields the groups land in hold; a value is cut to its field, so a text shared by every row of a
// sheet makes a line no longer than the row's fields. Texts the import reads as numbers or dates get the room
// of any such text.
constexpr int DlNazwy = 120;      // Towar.Nazwa, Asort.Nazwa
constexpr int DlKodu = 40;        // Towar.Kod, Indeks1 (SWW), Indeks2 (PKWiU), JM.Nazwa, Kontrahent.NIP
constexpr int DlKoduCN = 20;      // Towar.KodCN, Towar.GrupaGTU
constexpr int DlOpisuTowaru = 60; // Towar.Opis1..4, PrtMag.NrPartii
constexpr int DlTekstu = 255;     // TekstPoz.Tekst, SzczegPrtMag.Tekst
constexpr int DlLiczbyLubDaty = 40;
constexpr int DlNazwyHarmonogramu = 40; // HarmWpis.Nazwa

// The place an entry points to. A plain column entry leaves the row at 0, and a missing entry
// leaves the column at 0, which reads as an empty cell.
struct TKomorka {
    bool Jest = false;
    int Kolumna = 0;
    int Wiersz = 0;
};

// What the date reading of a cell gives: its first word as a date (when it is one) and the time text.
struct TDataKomorki {
    // True with no date beside it means the cell holds something that is not a date; an empty cell
    // leaves it false. The schedule header depends on this difference.
    bool JestSlowo = false;
    std::optional<TDateTime> Data;
    QString Czas;
};

// One run of the conversion. It keeps references to the options and the result, so both must
// outlive it, and its byte count and open file make it good for a single run.
class TPrzebieg
{
public:
    TPrzebieg(TDmQORWDWykazy* wykazy, const TOpcjeKonwersjiEdi& opcje, TPostep* postep, TWynikKonwersjiEdi& wynik)
        : Wykazy(wykazy), O(opcje), Postep(postep), Wynik(wynik)
    {
    }

    void Wykonaj();

private:
    // In the schedule mode the header's entries are cell addresses such as "C2"; all others are
    // column letters. An entry that cannot be read as its kind counts as absent.
    TKomorka Wpis(const QString& nazwa) const
    {
        TKomorka k;
        const QString tekst = O.Pole(nazwa);
        if (O.TrybHarmonogramu && PolaNaglowka.contains(nazwa))
            k.Jest = TKomorkiSkoroszytu::PodajAdresKomorki(tekst, k.Kolumna, k.Wiersz);
        else
            k.Jest = TKomorkiSkoroszytu::PodajNumerKolumny(tekst, k.Kolumna);
        return k;
    }
    QString Tekst(int wiersz, int kolumna) const
    {
        return TKomorkiSkoroszytu::PodajTekstKomorki(*O.Skoroszyt, O.Arkusz, wiersz, kolumna,
                                                     TKomorkiSkoroszytu::Tekst, O.Kodowanie,
                                                     MaksTekstuKomorki);
    }
    QString Wartosc(int wiersz, int kolumna) const { return WartoscPolaEdi(Tekst(wiersz, kolumna)); }
    std::optional<double> Liczba(int wiersz, int kolumna, QString& surowy) const;
    QString TekstIlosci(int wiersz, int kolumna) const;
    TDataKomorki DataKomorki(int wiersz, int kolumna) const;
    void Uwaga(int wiersz, int kolumna, const QString& tekst, const QString& czego);
    // The price group's value: the marker and the price; nullopt (reported) when the cell holds no number.
    std::optional<Currency> Cena(int wiersz, int kolumna);
    // The group with its value cut to `dlugosc` characters (-1: a value of the pass's own, already short).
    void Grupa(QString& linia, const char* nazwa, const QString& wartosc, int dlugosc = -1) const
    {
        linia += GrupaEdi(QString::fromLatin1(nazwa), dlugosc < 0 ? wartosc : wartosc.left(dlugosc));
    }
    void GrupaCeny(QString& linia, const char* nazwa, int wiersz, int kolumna, const char* brutto);
    void Zapisz(const QString& linia);
    void Naglowek();
    bool DataNaglowka(const TKomorka& k, const char* klucz, const char* kluczCzasu);
    void LiniaPozycji(int wiersz);
    void Sprawdz();

    TDmQORWDWykazy* Wykazy;
    const TOpcjeKonwersjiEdi& O;
    TPostep* Postep;
    TWynikKonwersjiEdi& Wynik;
    QFile Plik;
    // Entries are resolved once, before the rows, so a row costs lookups rather than repeated
    // parsing. An unknown name yields an absent entry.
    QHash<QString, TKomorka> Wpisy;
    int KolumnaKlucza = 0;
    int KolumnaIlosci = 0;
    bool JestIlosc = false;
    TMacSetOfIntegers Towary{4};
    qint64 Zapisane = 0;

    TKomorka K(const char* nazwa) const { return Wpisy.value(QLatin1String(nazwa)); }
};

// Gives the cell's number, or nullopt when it has none. The raw text serves the remark and marks
// the blank cell: a blank gives 0.0 with an empty raw text, a real zero gives 0.0 with "0".
std::optional<double> TPrzebieg::Liczba(int wiersz, int kolumna, QString& surowy) const
{
    surowy.clear();
    if (wiersz < 1 || kolumna < 1)
        return std::nullopt;
    QString format;
    const TWartoscKomorki w = O.Skoroszyt->Wartosc(O.Arkusz, wiersz, kolumna, format);
    double liczba = 0;
    // Stored numbers are taken as numbers, whatever the workstation's decimal separator.
    if (w.AsNumber(liczba)) {
        surowy = QString::number(liczba, 'g', 15);
        // A percent cell stores the fraction, so 0.23 is returned as 23; the raw text stays
        // "0.23".
        return format.contains(u'%') ? liczba * 100 : liczba;
    }
    surowy = TKomorkiSkoroszytu::PodajTekstWartosci(w);
    if (surowy.isEmpty())
        return 0.0;
    // A text longer than any number is none, and is not walked through to its end.
    if (surowy.size() > MaksTekstuKomorki) {
        surowy = surowy.left(MaksTekstuKomorki) + u"…"_s;
        return std::nullopt;
    }
    // Digits, minus, point and comma are kept, the comma as a point: "1 234,50 PLN" becomes
    // "1234.50". A text with both separators, such as "1.234,50", ends up with two points and is
    // no number.
    QString czysty;
    for (QChar c : surowy)
        if (c.isDigit() || c == u'-' || c == u'.' || c == u',')
            czysty += c == u',' ? QChar(u'.') : c;
    bool ok = false;
    const double v = czysty.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// An empty result means that no number could be read, and the callers put their own default in its
// place. A blank cell is different: it gives "0.00".
QString TPrzebieg::TekstIlosci(int wiersz, int kolumna) const
{
    QString surowy;
    const std::optional<double> v = Liczba(wiersz, kolumna, surowy);
    if (!v)
        return {};
    if (surowy.isEmpty())
        return u"0.00"_s;
    return QString::number(*v, 'g', 15);
}

// Reads a date with an optional time from a numeric cell or from a text whose first word is the
// date and whose second is the time.
TDataKomorki TPrzebieg::DataKomorki(int wiersz, int kolumna) const
{
    TDataKomorki d;
    if (wiersz < 1 || kolumna < 1)
        return d;
    const TWartoscKomorki w = O.Skoroszyt->Wartosc(O.Arkusz, wiersz, kolumna);
    double liczba = 0;
    if (w.AsNumber(liczba)) {
        const double dataCzas = O.Skoroszyt->DataCzas(w);
        d.JestSlowo = true;
        // A number within day 0 is a time alone: it counts as a word, but gives no date.
        if (std::trunc(dataCzas) != 0)
            d.Data = TDateTime(std::floor(dataCzas));
        const double ulamek = dataCzas - std::floor(dataCzas);
        if (ulamek > 0)
            d.Czas = CzasEdi(TDateTime(ulamek));
        return d;
    }
    const QStringList slowa = w.ToString().left(MaksTekstuKomorki).split(u' ', Qt::SkipEmptyParts);
    if (slowa.isEmpty())
        return d;
    d.JestSlowo = true;
    const QString pierwsze = slowa[0].trimmed();
    d.Data = TdtTools::TryFromString(pierwsze);
    if (!d.Data) {
        // The first word is tried in the formats of the date tools, then in the short regional
        // form.
        const QDate q = QLocale().toDate(pierwsze, QLocale::ShortFormat);
        if (q.isValid())
            d.Data = TDateTime::FromQDate(q);
    }
    // Day 0 is no date here either, which keeps texts in step with the numeric cells above.
    if (d.Data && std::trunc(d.Data->Value()) == 0)
        d.Data.reset();
    // The time is written with points, so "12:30" turns into "12.30" and the colon after the key
    // is not followed by another.
    if (slowa.size() > 1)
        d.Czas = WartoscPolaEdi(slowa[1].trimmed()).replace(u':', u'.');
    return d;
}

// Adds a remark and lets the conversion go on. The three texts are put in by one call, so a "%1"
// inside the quoted cell is not taken for a placeholder.
void TPrzebieg::Uwaga(int wiersz, int kolumna, const QString& tekst, const QString& czego)
{
    Wynik.Uwagi << u"Wiersz %1, kolumna %2: %3 nie jest %4."_s.arg(wiersz).arg(
        TKomorkiSkoroszytu::LiteryKolumny(kolumna), TxTools::Cytat(tekst), czego);
}

// A blank cell is a price of 0 and causes no remark.
std::optional<Currency> TPrzebieg::Cena(int wiersz, int kolumna)
{
    QString surowy;
    const std::optional<double> v = Liczba(wiersz, kolumna, surowy);
    if (!v) {
        Uwaga(wiersz, kolumna, surowy, u"liczbą"_s);
        return std::nullopt;
    }
    return Currency::FromDouble(*v);
}

// Writes the price with "b" or "n" in front according to its gross switch. An unreadable price
// leaves the whole group out instead of writing 0.
void TPrzebieg::GrupaCeny(QString& linia, const char* nazwa, int wiersz, int kolumna, const char* brutto)
{
    if (const std::optional<Currency> c = Cena(wiersz, kolumna))
        Grupa(linia, nazwa, (O.Brutto.value(QLatin1String(brutto)) ? u"b"_s : u"n"_s) + KwotaEdi(2, *c));
}

// Adds the line end, so callers pass the bare line. Size is counted in encoded bytes before the
// write, so the line that would pass the limit never reaches the file. The limit is rounded up for
// the message: 1500000 bytes are reported as 2 MB.
void TPrzebieg::Zapisz(const QString& linia)
{
    const QByteArray bajty = TekstEdiNaBajty(linia + u"\r\n"_s);
    Zapisane += bajty.size();
    if (Zapisane > O.MaksRozmiarPliku)
        throw EMException(
            u"Plik %1 przekroczyłby %2 MB: arkusz ma więcej danych, niż import może przyjąć."_s.arg(
                O.SciezkaPliku, QString::number((O.MaksRozmiarPliku + 1024 * 1024 - 1) / (1024 * 1024))));
    // A write that takes fewer bytes than given counts as a failure, since it would leave a cut
    // line.
    if (Plik.write(bajty) != bajty.size())
        throw EMException(u"Nie można zapisać pliku %1: %2"_s.arg(O.SciezkaPliku, Plik.errorString()));
}

// The file is closed before the interruption is raised, so it is no longer held open. Without a
// progress object there is nothing to ask.
void TPrzebieg::Sprawdz()
{
    if (Postep != nullptr && Postep->CzyPrzerwac()) {
        Plik.close();
        PrzerwijEdi();
    }
}

// Writes the date, and the time only together with a date. The answer is false just for a cell
// with content that is no date: "brak" gives false, while an empty cell gives true although
// nothing was written.
bool TPrzebieg::DataNaglowka(const TKomorka& k, const char* klucz, const char* kluczCzasu)
{
    const TDataKomorki d = DataKomorki(k.Wiersz, k.Kolumna);
    if (d.Data) {
        Zapisz(QLatin1String(klucz) + u':' + DataEdi(*d.Data));
        if (!d.Czas.isEmpty())
            Zapisz(QLatin1String(kluczCzasu) + u':' + d.Czas);
    }
    return !d.JestSlowo || d.Data.has_value();
}

void TPrzebieg::Naglowek()
{
    const TKomorka nazwa = K("ENIPPoz");
    if (nazwa.Jest)
        Zapisz(u"NazwaHZC:"_s + Wartosc(nazwa.Wiersz, nazwa.Kolumna).trimmed().left(DlNazwyHarmonogramu));
    const TKomorka sklepy = K("ECenaRetro");
    // Commas between the shops become points before the line is written.
    if (sklepy.Jest)
        Zapisz(u"SklepyHZC:"_s + Wartosc(sklepy.Wiersz, sklepy.Kolumna).trimmed().replace(u',', u'.'));
    const TKomorka od = K("EDataDod");
    const TKomorka doD = K("EDataPom");
    const TKomorka promOd = K("EPromocjaOd");
    const TKomorka promDo = K("EPromocjaDo");
    if (od.Jest)
        DataNaglowka(od, "Data", "DataOdCzas");
    if (doD.Jest)
        DataNaglowka(doD, "Data2", "DataDoCzas");
    bool jestPromOd = promOd.Jest;
    bool jestPromDo = promDo.Jest;
    // A promotion date takes the third or fourth field only when the ordinary date of that side
    // has an entry; otherwise it moves into the ordinary field. With the promotion entries alone,
    // the dates go to Data and Data2.
    if (promOd.Jest)
        jestPromOd = od.Jest ? DataNaglowka(promOd, "Data3", "Data3OdCzas") : DataNaglowka(promOd, "Data", "DataOdCzas");
    if (promDo.Jest)
        jestPromDo = doD.Jest ? DataNaglowka(promDo, "Data4", "Data4DoCzas") : DataNaglowka(promDo, "Data2", "DataDoCzas");
    // For the ordinary dates the two entries are enough, whatever their cells hold. The promotion
    // dates need both entries and no cell with a text that is not a date.
    const bool promocja = (od.Jest && doD.Jest) || (jestPromOd && jestPromDo);
    Zapisz(u"TypDok:"_s + (promocja ? u"HZC_PROMOCJA"_s : u"HZC_ZMIANA"_s));
    const auto przelacznik = [this](const TKomorka& k) {
        // Only a capital "Y" standing alone switches on; an absent entry and any other text give
        // 0.
        return k.Jest && Tekst(k.Wiersz, k.Kolumna) == u"Y"_s ? u"1"_s : u"0"_s;
    };
    Zapisz(u"CzyNarzucacSklepyHZC:"_s + przelacznik(K("ENarzSklepy")));
    Zapisz(u"BlokadyCenHZC:"_s + przelacznik(K("EBlokCen")));
}

// Builds and writes the lines of one row. The caller has made sure that the key cell is not blank.
// The VAT rate and the purchase price found for the first line are used again for the batch line,
// so the order of these parts matters.
void TPrzebieg::LiniaPozycji(int w)
{
    // The key is taken as the plain cell text, not in the form prepared for an EDI field, because
    // it is used for the search for goods.
    const QString klucz = Tekst(w, KolumnaKlucza).trimmed();
    QString linia = u"Linia:"_s;
    Grupa(linia, "Nazwa", Wartosc(w, K("ENazwaTow").Kolumna), DlNazwy);
    Grupa(linia, "Kod", Wartosc(w, K("EKodEAN").Kolumna).remove(u'\''), DlKodu);

    // Stays 0 for an absent, empty or refused rate and becomes -1 for an exemption; the net price
    // below is worked out only for a rate above 0.
    int stawka = 0;
    const TKomorka vat = K("EVat");
    if (vat.Jest) {
        // An empty cell writes an empty Vat group, not the default rate.
        const QString komorka = Tekst(w, vat.Kolumna);
        QString tekst;
        if (komorka.isEmpty()) {
        } else if (komorka == O.EtykietaZwolnienia || komorka == u"-1"_s) {
            tekst = O.TekstZwolnienia;
            stawka = -1;
        } else {
            // Just the digits count, so "23 %" gives 23.
            QString cyfry;
            for (QChar c : komorka)
                if (c >= u'0' && c <= u'9')
                    cyfry += c;
            bool ok = false;
            const qint64 n = cyfry.toLongLong(&ok);
            if (cyfry.isEmpty()) {
                // A text without a single digit takes the default rate.
                stawka = O.DomyslnaStawka;
                tekst = QString::number(stawka);
            } else if (!ok || n > 100) {
                // A number over 100, or one too long for 64 bits, gets a remark; the group is then
                // written empty.
                Uwaga(w, vat.Kolumna, komorka, u"stawką VAT od 0 do 100"_s);
            } else {
                stawka = int(n);
                tekst = QString::number(stawka);
            }
        }
        Grupa(linia, "Vat", tekst);
    }
    const std::tuple<const char*, const char*, int> teksty[] = {
        {"EJm", "Jm", DlKodu},       {"EAsort", "Asortyment", DlNazwy}, {"ESWW", "Sww", DlKodu},
        {"EPkwiu", "PKWiU", DlKodu}, {"EKodCN", "KodCN", DlKoduCN},     {"EGrupaGTU", "GrupaGTU", DlKoduCN}};
    for (const auto& [pole, grupa, dlugosc] : teksty)
        if (K(pole).Jest)
            Grupa(linia, grupa, Wartosc(w, K(pole).Kolumna), dlugosc);

    QString ilosc;
    if (O.IlosciDlaSklepow) {
        ilosc = JestIlosc ? TekstIlosci(w, KolumnaIlosci) : QString();
        // The shop mode replaces a missing or unreadable quantity by 0, the ordinary mode below by
        // 1.00. A blank cell in an existing column gives "0.00" in both.
        if (ilosc.isEmpty())
            ilosc = u"0"_s;
    } else {
        ilosc = JestIlosc ? TekstIlosci(w, KolumnaIlosci) : QString();
        if (ilosc.isEmpty())
            ilosc = u"1.00"_s;
    }
    Grupa(linia, "Ilosc", ilosc);

    const TKomorka cenaZak = K("ECenaZak");
    std::optional<Currency> cenaZakupu;
    if (cenaZak.Jest) {
        // The price is read even when this line does not take it, because the batch line needs it.
        // Reading it once also keeps an unreadable price to one remark.
        cenaZakupu = Cena(w, cenaZak.Kolumna);
        if (cenaZakupu && (!O.DokumentSprzedazy || O.TypDokumentu == 116))
            Grupa(linia, "Cena", (O.Brutto.value(u"ChBCenaZakBrutto"_s) ? u"b"_s : u"n"_s) + KwotaEdi(2, *cenaZakupu));
    }
    const TKomorka wartosc = K("EWartosc");
    QString tekstWartosci;
    if (wartosc.Jest)
        if (const std::optional<Currency> c = Cena(w, wartosc.Kolumna))
            tekstWartosci = (O.Brutto.value(u"ChBWartoscBrutto"_s) ? u"b"_s : u"n"_s) + KwotaEdi(2, *c);
    // Written in every case, empty without a column or a readable number.
    Grupa(linia, "Wartosc", tekstWartosci);

    double wOpak = 1;
    if (const TKomorka k = K("EIleWZgrzewce"); k.Jest) {
        QString surowy;
        // A text without a number counts as 1, the same as a missing column, and causes no remark.
        wOpak = Liczba(w, k.Kolumna, surowy).value_or(1);
    }
    Grupa(linia, "IleWOpak", IloscEdi(Currency::FromDouble(wOpak)));

    if (const TKomorka k = K("ECenaSp");
        k.Jest && (O.DokumentSprzedazy || O.DokumentZCenaSprzedazy || O.TrybHarmonogramu || O.TrybRabatow)) {
        // On a sales document other than type 116 the purchase price was kept out of "Cena" above,
        // and the selling price takes that group. Type 16 uses it as well; elsewhere the price
        // goes to "CenaSp".
        const bool jakoCena = O.TypDokumentu == 16 || (O.JestDokument && O.TypDokumentu != 116 && O.DokumentSprzedazy);
        GrupaCeny(linia, jakoCena ? "Cena" : "CenaSp", w, k.Kolumna, "ChBCenaSpBrutto");
    }
    if (const TKomorka k = K("ECenaSpPrzedRab"); k.Jest && O.DokumentSprzedazy) {
        // With the switch on, the same cell fills both groups.
        if (O.CenaPrzedRabatemJakoCena)
            GrupaCeny(linia, "Cena", w, k.Kolumna, "ChbCenaSpPrzedRabBrutto");
        GrupaCeny(linia, "CenaSp", w, k.Kolumna, "ChbCenaSpPrzedRabBrutto");
    }
    if (O.DokumentSprzedazy || O.TrybHarmonogramu) {
        const std::tuple<const char*, const char*, const char*> ceny[] = {
            {"ECenaHurt", "CenaHurt", "ChBCenaHurtBrutto"},
            {"ECenaDod", "CenaDod", "ChBCenaDodBrutto"},
            {"ECenaNoc", "CenaNoc", "ChBCenaNocBrutto"}};
        for (const auto& [pole, grupa, brutto] : ceny)
            if (K(pole).Jest)
                GrupaCeny(linia, grupa, w, K(pole).Kolumna, brutto);
    }
    if (const TKomorka k = K("EStanPocz"); k.Jest) {
        const QString stan = Wartosc(w, k.Kolumna);
        Grupa(linia, "StanPocz", stan.isEmpty() ? u"0"_s : stan, DlLiczbyLubDaty);
    }
    const std::tuple<const char*, const char*, int> opisy[] = {
        {"EKomentarz1", "Komentarz1", DlTekstu}, {"EKomentarz2", "Komentarz2", DlTekstu},
        {"EOpis1", "Opis1", DlOpisuTowaru},      {"EOpis2", "Opis2", DlOpisuTowaru},
        {"EOpis3", "Opis3", DlOpisuTowaru},      {"EOpis4", "Opis4", DlOpisuTowaru}};
    for (const auto& [pole, grupa, dlugosc] : opisy)
        if (K(pole).Jest)
            Grupa(linia, grupa, Wartosc(w, K(pole).Kolumna), dlugosc);
    // In the schedule mode these entries are addresses of header cells already written by
    // Naglowek, so their columns must not be read on each row.
    if (!O.TrybHarmonogramu) {
        if (K("ENIPPoz").Jest)
            Grupa(linia, "NIPPoz", Wartosc(w, K("ENIPPoz").Kolumna), DlKodu);
        const std::pair<const char*, const char*> daty[] = {
            {"EDataDod", "DataDod"}, {"EDataPom", "DataPom"}, {"EPromocjaOd", "DataPromOd"}, {"EPromocjaDo", "DataPromDo"}};
        for (const auto& [pole, grupa] : daty) {
            const TKomorka k = K(pole);
            if (!k.Jest)
                continue;
            const TDataKomorki d = DataKomorki(w, k.Kolumna);
            // A text that is no date is passed on as it stands, cut to its field, without a
            // remark.
            Grupa(linia, grupa, d.Data ? DataEdi(*d.Data) : Wartosc(w, k.Kolumna), DlLiczbyLubDaty);
        }
        if (const TKomorka k = K("ECenaRetro"); k.Jest)
            if (const std::optional<Currency> c = Cena(w, k.Kolumna))
                Grupa(linia, "CenaRetro", u"n"_s + KwotaEdi(2, *c));
    }
    // The index comes from the sheet row, so row 5 gives 4. Skipped rows leave gaps, and the batch
    // line repeats the number to point to its line.
    Grupa(linia, "IdxLinii", QString::number(w - 1));
    QString towId;
    // The set is reused from row to row, and its first value is read only after a successful
    // search. Goods that were not found give an empty TowId.
    if (ZnajdzTowaryWgKodu(Wykazy, klucz, O.RodzajWeryfikacji, Towary, false, true))
        towId = QString::number(Towary.Values().front());
    Grupa(linia, "TowId", towId);
    Zapisz(linia);

    // A schedule has no batch lines.
    if (O.TrybHarmonogramu)
        return;
    QString partia = u"Partia:"_s;
    Grupa(partia, "IdxLinii", QString::number(w - 1));
    Grupa(partia, "IdxPartii", QString::number(w - 1));
    QString iloscPartii;
    // Without a quantity column the batch quantity stays empty. An unreadable cell gives 0.00
    // here, although the line above took 1.00.
    if (JestIlosc) {
        iloscPartii = TekstIlosci(w, KolumnaIlosci);
        if (iloscPartii.isEmpty())
            iloscPartii = O.IlosciDlaSklepow ? u"0"_s : u"0.00"_s;
    }
    Grupa(partia, "Ilosc", iloscPartii);
    if (!cenaZak.Jest) {
        Grupa(partia, "CenaZak", u"n0.00"_s);
    } else if (cenaZakupu) {
        // Reached only with a readable price; an unreadable one leaves CenaZak out of the batch.
        Currency netto = *cenaZakupu;
        // The batch price is always net: a gross 123 at a rate of 23 gives 123 / 1.23 = 100. Rates
        // 0 and -1 leave the amount unchanged.
        if (O.Brutto.value(u"ChBCenaZakBrutto"_s) && stawka > 0)
            netto = Currency::FromDouble(netto.ToDouble() / (1 + stawka / 100.0));
        Grupa(partia, "CenaZak", u"n"_s + KwotaEdi(5, netto));
    }
    // The same comment and description entries as above, but the descriptions may be longer here:
    // 255 characters instead of 60.
    const std::tuple<const char*, const char*, int> polaPartii[] = {{"ENrPartii", "NrPartii", DlOpisuTowaru},
                                                                    {"EKomentarz1", "Komentarz1", DlTekstu},
                                                                    {"EKomentarz2", "Komentarz2", DlTekstu},
                                                                    {"EOpis1", "Opis1", DlTekstu},
                                                                    {"EOpis2", "Opis2", DlTekstu},
                                                                    {"EOpis3", "Opis3", DlTekstu},
                                                                    {"EOpis4", "Opis4", DlTekstu}};
    for (const auto& [pole, grupa, dlugosc] : polaPartii)
        if (K(pole).Jest)
            Grupa(partia, grupa, Wartosc(w, K(pole).Kolumna), dlugosc);
    Zapisz(partia);
}

// Runs the whole conversion. Interruption is checked and the columns are settled before the file
// is opened, so stopping at that point does not truncate an existing file. The header lines must
// come before the rows, and the count can be written only after them.
void TPrzebieg::Wykonaj()
{
    if (Postep != nullptr) {
        Postep->UstawTekst1(u"Import danych z pliku xls do pliku EDI"_s);
        Postep->UstawProcent(-1);
    }
    SprawdzPrzerwanieEdi(Postep);
    for (auto it = O.Pola.cbegin(); it != O.Pola.cend(); ++it)
        Wpisy.insert(it.key(), Wpis(it.key()));
    if (O.IlosciDlaSklepow) {
        JestIlosc = !O.KolumnyIlosci.empty();
        const size_t przebieg = size_t(std::max(0, O.NrPrzebiegu));
        // Each pass takes its own quantity column: with columns 5, 6 and 7, pass 1 reads column 6.
        // A pass past the end gets column 0, whose quantities come out as 0.
        KolumnaIlosci = przebieg < O.KolumnyIlosci.size() ? O.KolumnyIlosci[przebieg] : 0;
    } else {
        JestIlosc = K("EIlosc").Jest;
        KolumnaIlosci = K("EIlosc").Kolumna;
    }

    QString blad;
    // The file holds the sheet's goods and prices: its owner alone reads it.
    if (!TPlikiOtwartychBaz::Otworz(Plik, O.SciezkaPliku, QIODevice::WriteOnly | QIODevice::Truncate, &blad,
                                    TPlikiOtwartychBaz::Prywatne(), true))
        throw EMException(u"Nie można utworzyć pliku %1: %2"_s.arg(O.SciezkaPliku, blad));
    // A count given by the caller is used as it is; a negative one means that the sheet is asked.
    const int ileWierszy = O.IleWierszyArkusza >= 0 ? O.IleWierszyArkusza : O.Skoroszyt->IleWierszy(O.Arkusz);

    if (O.TrybHarmonogramu)
        Naglowek();
    bool ok = false;
    // A missing or unreadable start gives row 1, a missing end the last row. Rows below 1 read as
    // empty and are skipped.
    int od = O.Pole(u"ERow"_s).trimmed().toInt(&ok);
    if (!ok)
        od = 1;
    int doW = O.Pole(u"ERowStop"_s).trimmed().toInt(&ok);
    if (!ok)
        doW = ileWierszy;
    // The key decides which rows count. Without an entry for it the column is 0, every row looks
    // blank, and the file ends with a count of 0.
    KolumnaKlucza = O.RodzajWeryfikacji == 2 ? K("ESWW").Kolumna : K("EKodEAN").Kolumna;
    if (O.RodzajWeryfikacji == 2)
        Zapisz(u"IndeksCentralny:SWW"_s);
    if (O.IlosciDlaSklepow && JestIlosc)
        Zapisz(u"NrWystawcyWSieciSklepow:"_s +
               WartoscPolaEdi(PodajNumerZNawiasow(Tekst(O.WierszNumerowSklepow, KolumnaIlosci))));

    if (Postep != nullptr) {
        Postep->UstawTekst1(u"Import pozycji z pliku xls do pliku EDI"_s);
        Postep->UstawProcent(-1);
    }
    Sprawdz();
    for (int w = od; w <= doW; ++w) {
        Sprawdz();
        // Progress moves on every fiftieth row. For rows 2 to 102, row 50 shows 48 * 100 / 100 =
        // 48 percent. The 64-bit product keeps long sheets from overflowing, and a single row,
        // which would divide by zero, shows 100.
        if (w % 50 == 0 && Postep != nullptr)
            Postep->UstawProcent(doW > od ? std::clamp(int(qint64(w - od) * 100 / (doW - od)), 0, 100) : 100);
        // A row with a blank key is passed over without ending the loop, so gaps between goods do
        // no harm, and it is not counted.
        if (Tekst(w, KolumnaKlucza).trimmed().isEmpty())
            continue;
        LiniaPozycji(w);
        ++Wynik.IloscLinii;
    }
    Zapisz(u"IloscLinii:"_s + QString::number(Wynik.IloscLinii));
    // The last lines sit in the file's buffer: a disk that cannot take them must fail the conversion, which a
    // close would pass over in silence.
    if (!Plik.flush())
        throw EMException(u"Nie można zapisać pliku %1: %2"_s.arg(O.SciezkaPliku, Plik.errorString()));
    Plik.close();
}

} // namespace KonwersjaDoEdi_detail

// Collects the digits between the first "[" and the next "]": "Sklep [nr 12]" gives "12". Without
// a closing bracket it reads to the end of the text, without an opening one the result is empty.
QString PodajNumerZNawiasow(const QString& tekst)
{
    const qsizetype p = tekst.indexOf(u'[');
    if (p < 0)
        return {};
    const qsizetype k = tekst.indexOf(u']', p);
    const QString srodek = tekst.mid(p + 1, k < 0 ? -1 : k - p - 1);
    QString cyfry;
    for (QChar c : srodek)
        if (c >= u'0' && c <= u'9')
            cyfry += c;
    return cyfry;
}

void KonwertujDoEdi(TDmQORWDWykazy* wykazy, const TOpcjeKonwersjiEdi& opcje, TPostep* postep,
                    TWynikKonwersjiEdi& wynik)
{
    // The result starts afresh, so a reused object carries nothing over. The pass fills it
    // directly, so remarks gathered before an exception stay with the caller.
    wynik = TWynikKonwersjiEdi();
    KonwersjaDoEdi_detail::TPrzebieg(wykazy, opcje, postep, wynik).Wykonaj();
}
