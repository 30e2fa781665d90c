/*
 * Turns a purchase and sales entry pair into clipboard text and reads such text back into entries.
 * Copying goes from CzesciDoSkopiowania, which offers parts as a bit mask, to UtworzTekstSchowka,
 * which writes the chosen ones. Pasting starts with OdczytajNaglowekSchowka; CzesciDoWklejenia
 * then derives the parts on offer, and the Wklej functions need that same header, because its
 * counts limit which numbered lines they accept. Unusable lines are skipped, so a damaged text
 * pastes in part.
 */
#include "pricing/SchowekHarmWpisu.h"

#include "contractors/DmQORListaKontrahentow.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xfTools.h"
#include "pricing/BlokadaTowaru.h"
#include "pricing/DmQORHarmWpis.h"

#include <QStringView>
#include <functional>

using namespace Qt::StringLiterals;

namespace SchowekHarmWpisu_detail
{

// A week has 7 * 24 * 60 = 10080 minutes, counted from 0.
constexpr int OstatniaMinutaTygodnia = 10079;
const QString CRLF = u"\r\n"_s;
// The price levels in the order a goods line writes them: retail, wholesale, additional, night.
constexpr int PoziomyCen[] = {1, 2, 4, 3};

// A whole number after the blanks are dropped, or `brak` when the text is none.
int Liczba(const QString& tekst, int brak)
{
    // An empty text or a number too big for int also fails here and gives `brak`.
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : brak;
}

bool Ustawiona(TDateTime data)
{
    // An absent date is 0, so a small threshold separates it from real dates without an exact
    // comparison of fractions.
    return data.Value() >= 0.1;
}

// The index of an item line of the list `prefiks` counted `ilosc`, or -1 when the line is none of its items.
int IndeksPozycji(const QString& klucz, const QString& prefiks, int ilosc)
{
    if (!klucz.startsWith(prefiks))
        return -1;
    // With a count of 3 the indexes 0, 1 and 2 pass; a rest that is no number becomes -1 and is
    // refused.
    const int n = Liczba(klucz.mid(prefiks.size()), -1);
    return n >= 0 && n < ilosc ? n : -1;
}

// Calls `wartosc` with the value of every item line of the list `prefiks` within its counted range; a line
// it cannot use is skipped without a word, as are lines outside the range.
void DlaPozycji(const QStringList& linie, const QString& prefiks, int ilosc,
                const std::function<void(const QString& wartosc)>& wartosc)
{
    for (qsizetype i = 1; i < linie.size(); ++i) {
        QString klucz, tekst;
        if (!PodzielLinieSchowka(linie[i], klucz, tekst))
            continue;
        // The callers give their prefixes in capitals, so the key is raised to match text in any
        // case.
        if (IndeksPozycji(klucz.toUpper(), prefiks, ilosc) >= 0)
            wartosc(tekst);
    }
}

void WklejTowary(TDmQORHarmWpis& wpis, const QString& prefiks, int ilosc, bool sprzedaz,
                 const QStringList& linie)
{
    // The old goods go before the text is read, so a text with no usable goods line leaves the
    // entry without goods.
    TMacSetOfIntegers stare;
    wpis.PodajTowary(stare);
    wpis.UsunTowary(stare);
    DlaPozycji(linie, prefiks, ilosc, [&](const QString& tekst) {
        int towId = -1;
        Currency ceny[4];
        if (!OdczytajTowarSchowka(tekst, towId, ceny))
            return;
        {
            // The inner block releases the goods buffer's hold before the entry is changed; an id
            // for which the buffer gives no goods is skipped.
            TBlokadaTowaru blokada(wpis.PodajWykazy(), towId);
            if (blokada.Towar() == nullptr)
                return;
        }
        wpis.DodajTowar(towId, -1);
        // A purchase line has one price; its other levels are cleared.
        for (int i = 0; i < 4; ++i)
            wpis.UstawCene(towId, PoziomyCen[i], sprzedaz || i == 0 ? ceny[i] : Currency());
    });
}

} // namespace SchowekHarmWpisu_detail

namespace shw = SchowekHarmWpisu_detail;

bool PodzielLinieSchowka(const QString& linia, QString& klucz, QString& wartosc)
{
    // Later colons stay in the value, so a database name with a colon in it survives: "BAZA:C:x"
    // gives "BAZA" and "C:x".
    const qsizetype dwukropek = linia.indexOf(u':');
    if (dwukropek < 0)
        return false;
    klucz = linia.left(dwukropek).trimmed();
    wartosc = linia.mid(dwukropek + 1).trimmed();
    return !klucz.isEmpty();
}

QString ZakodujCeneSchowka(Currency cena)
{
    // The raw value is a whole number, so the text has no decimal separator to depend on regional
    // settings.
    return QString::number(cena.Round(4).Raw());
}

Currency OdczytajCeneSchowka(const QString& tekst)
{
    const std::optional<double> liczba = TxfTools::TryFromString(QStringView(tekst).trimmed());
    // Written as a negated comparison so that a value that is not a number (NaN) is refused along
    // with zero and negatives.
    if (!liczba || !(*liczba > 0))
        return Currency();
    // "123456" gives 12.3456, while a text such as "0.4" stands for 0.00004 and rounds to 0.
    const Currency cena = Currency::FromDouble(TxfTools::Round(*liczba / 10000.0, 4));
    return cena > Currency() ? cena : Currency();
}

QString ZakodujDateSchowka(bool tylkoData, TDateTime data)
{
    // Both forms are the start of the same compact text, so the time is cut at the minute, not
    // rounded.
    return TdtTools::ToString(data, TdtTools::dtfCompact).left(tylkoData ? 8 : 12);
}

TDateTime OdczytajDateSchowka(const QString& tekst)
{
    return TdtTools::TryFromString(tekst.trimmed()).value_or(TDateTime());
}

bool OdczytajTowarSchowka(const QString& wartosc, int& towId, Currency (&ceny)[4])
{
    // "5;" has two fields and passes with no prices, while a bare "5" is refused.
    const QStringList pola = wartosc.split(u';');
    if (pola.size() < 2)
        return false;
    towId = shw::Liczba(pola[0], -1);
    if (towId < 0)
        return false;
    // Missing, empty or bad prices become 0 without failing the line: "7;100000" gives a retail
    // price of 10 and 0 for the other three.
    for (int i = 0; i < 4; ++i)
        ceny[i] = i + 1 < pola.size() ? OdczytajCeneSchowka(pola[i + 1]) : Currency();
    return true;
}

bool OdczytajCyklSchowka(const QString& wartosc, int& od, int& do_)
{
    const QStringList pola = wartosc.split(u';');
    auto minuta = [](const QString& tekst) {
        const int m = shw::Liczba(tekst, -1);
        return m >= 0 && m <= shw::OstatniaMinutaTygodnia ? m : -1;
    };
    // Splitting yields at least one field even for an empty text, so pola[0] exists.
    od = minuta(pola[0]);
    // A start alone is also the end: "480" gives 480 and 480. The two are range-checked but not
    // compared with each other.
    do_ = pola.size() > 1 ? minuta(pola[1]) : od;
    return od >= 0 && do_ >= 0;
}

bool OdczytajNaglowekSchowka(TQORHarmWpisWSchowkuSkrot& n, const QStringList& linie)
{
    // Cleared first, so a text without the marker leaves an empty header and not the previous one.
    n = TQORHarmWpisWSchowkuSkrot();
    if (linie.isEmpty() || linie[0].trimmed().toUpper() != QString::fromLatin1(ZnacznikSchowkaHZC).toUpper())
        return false;
    for (qsizetype i = 1; i < linie.size(); ++i) {
        QString klucz, w;
        if (!PodzielLinieSchowka(linie[i], klucz, w))
            continue;
        klucz = klucz.toUpper().trimmed();
        // Presence is kept apart from the value, because "NARZUCANY:0" offers a part to paste and
        // a missing line does not. A value that is no number counts as 0.
        const auto flaga = [&w](bool& jest, bool& wartosc) {
            jest = true;
            wartosc = shw::Liczba(w, 0) != 0;
        };
        // A negative or unreadable count becomes 0, which later makes the numbered lines of that
        // list fall out of range.
        const auto ilosc = [&w](bool& jest, int& wartosc) {
            jest = true;
            wartosc = std::max(0, shw::Liczba(w, 0));
        };
        // The six date keys share one conversion through pointers into the header. When a key
        // occurs twice, the later line wins.
        const std::pair<const char*, TDateTime*> daty[] = {{"ZAK_OD", &n.ZakOd},   {"ZAK_DO", &n.ZakDo},
                                                           {"SP_OD", &n.SpOd},     {"SP_DO", &n.SpDo},
                                                           {"CYKL_OD", &n.CyklOd}, {"CYKL_DO", &n.CyklDo}};
        bool data = false;
        for (const auto& [nazwa, pole] : daty)
            if (klucz == QLatin1String(nazwa)) {
                *pole = OdczytajDateSchowka(w);
                data = true;
            }
        if (data)
            continue;
        if (klucz == u"BAZA"_s) {
            n.Baza = w;
        } else if (klucz == u"TYP"_s) {
            // The words are looked for anywhere in the value, so their order is free:
            // "CYKL;SP;PROMOCJA" sets three flags. "ZMIANA" matches none of them, which leaves
            // Promocja false.
            n.MaTyp = true;
            n.Cykliczny = w.contains(u"CYKL"_s, Qt::CaseInsensitive);
            n.Zakup = w.contains(u"ZAK"_s, Qt::CaseInsensitive);
            n.Sprzedaz = w.contains(u"SP"_s, Qt::CaseInsensitive);
            n.Promocja = w.contains(u"PROMOCJA"_s, Qt::CaseInsensitive);
        } else if (klucz == u"NARZUCANY"_s) {
            flaga(n.MaNarzucany, n.Narzucany);
        } else if (klucz == u"BLOKADY"_s) {
            flaga(n.MaBlokady, n.Blokady);
        } else if (klucz == u"SKLEPY"_s) {
            ilosc(n.MaSklepy, n.IloscSklepow);
        } else if (klucz == u"ZAK_TOWARY"_s) {
            ilosc(n.MaZakTowary, n.IloscZakTowarow);
        } else if (klucz == u"SP_TOWARY"_s) {
            ilosc(n.MaSpTowary, n.IloscSpTowarow);
        } else if (klucz == u"CYKLE"_s) {
            ilosc(n.MaCykle, n.IloscCykli);
        }
    }
    // A text with one kind of start date lends it to the other kind. This has to precede the loop
    // below, which measures the ends against the starts.
    if (shw::Ustawiona(n.ZakOd) && !shw::Ustawiona(n.SpOd))
        n.SpOd = n.ZakOd;
    else if (shw::Ustawiona(n.SpOd) && !shw::Ustawiona(n.ZakOd))
        n.ZakOd = n.SpOd;
    // An end that is absent or earlier than its start becomes the start. A copied price change has
    // no end line, so it arrives here with an end of 0.
    for (auto [od, do_] :
         {std::pair{&n.ZakOd, &n.ZakDo}, std::pair{&n.SpOd, &n.SpDo}, std::pair{&n.CyklOd, &n.CyklDo}})
        if (do_->Value() < od->Value())
            *do_ = *od;
    return true;
}

CzesciWpisuHZC CzesciDoSkopiowania(const TWpisDoSchowka& w)
{
    // Bit 0 is the type, 1 the dates, 2 the shops and central options, 3 the purchase goods, 4 the
    // sales goods and 5 the cycles. The type and the dates are offered for any entry.
    CzesciWpisuHZC c = 1 << 0 | 1 << 1;
    if (w.CentralaSieci || w.CentralaNaModemach)
        c |= 1 << 2;
    if (w.Zakup)
        c |= 1 << 3;
    if (w.Sprzedaz)
        c |= 1 << 4;
    if (w.Cykliczny)
        c |= 1 << 5;
    return c;
}

CzesciWpisuHZC CzesciDoWklejenia(const TQORHarmWpisWSchowkuSkrot& n, bool cykliczny, bool centralaSieci,
                                 bool centralaNaModemach)
{
    CzesciWpisuHZC c = 0;
    if (n.MaTyp)
        c |= 1 << 0;
    // The window decides which dates count: in a cyclic one a text with just ZAK_OD and SP_OD
    // offers no dates.
    if (cykliczny ? shw::Ustawiona(n.CyklOd) : shw::Ustawiona(n.ZakOd) || shw::Ustawiona(n.SpOd))
        c |= 1 << 1;
    if ((centralaSieci || centralaNaModemach) && (n.MaNarzucany || n.MaBlokady || n.MaSklepy))
        c |= 1 << 2;
    // Purchase goods need a window that is not cyclic and cycles need a cyclic one, while sales
    // goods fit both.
    if (!cykliczny && n.MaZakTowary)
        c |= 1 << 3;
    if (n.MaSpTowary)
        c |= 1 << 4;
    if (cykliczny && n.MaCykle)
        c |= 1 << 5;
    return c;
}

QString UtworzTekstSchowka(const TWpisDoSchowka& w, CzesciWpisuHZC czesci)
{
    QStringList l;
    auto linia = [&l](const QString& klucz, const QString& wartosc) { l << klucz + u':' + wartosc; };
    l << QString::fromLatin1(ZnacznikSchowkaHZC);
    linia(u"BAZA"_s, w.Baza);
    // The three entries are dereferenced whatever parts are chosen, so none of the pointers may be
    // null.
    TDmQORHarmWpis& zak = *w.WpisZakupu;
    TDmQORHarmWpis& sp = *w.WpisSprzedazy;
    TDmQORHarmWpis& wlasny = *w.Wpis;
    if (CzyCzescWpisu(czesci, 0))
        linia(u"TYP"_s, QString(w.Cykliczny ? u"CYKL;"_s : QString()) + (w.Zakup ? u"ZAK;"_s : QString()) +
                            (w.Sprzedaz ? u"SP;"_s : QString()) + (w.Promocja ? u"PROMOCJA"_s : u"ZMIANA"_s));
    if (CzyCzescWpisu(czesci, 1)) {
        // A cyclic entry takes its dates from the sales record and writes them without the time.
        if (w.Cykliczny) {
            linia(u"CYKL_OD"_s, ZakodujDateSchowka(true, sp.PodajWaznyOd()));
            linia(u"CYKL_DO"_s, ZakodujDateSchowka(true, sp.PodajWaznyDo()));
        } else {
            if (w.Zakup) {
                linia(u"ZAK_OD"_s, ZakodujDateSchowka(false, zak.PodajWaznyOd()));
                if (w.Promocja)
                    linia(u"ZAK_DO"_s, ZakodujDateSchowka(false, zak.PodajWaznyDo()));
            }
            if (w.Sprzedaz) {
                linia(u"SP_OD"_s, ZakodujDateSchowka(false, sp.PodajWaznyOd()));
                if (w.Promocja)
                    linia(u"SP_DO"_s, ZakodujDateSchowka(false, sp.PodajWaznyDo()));
            }
        }
    }
    if (CzyCzescWpisu(czesci, 2)) {
        const bool dlaSklepow = wlasny.CzyDlaSklepow();
        if (w.CentralaSieci) {
            linia(u"NARZUCANY"_s, dlaSklepow ? u"1"_s : u"0"_s);
            const int typ = wlasny.PodajTyp();
            // Left out for other types and for entries not meant for shops, so that the reader
            // sees the option as absent and not as switched off.
            if (dlaSklepow && (typ == 0 || typ == 2 || typ == 4))
                linia(u"BLOKADY"_s, wlasny.CzyBlokadyCen() ? u"1"_s : u"0"_s);
        }
        // A network's central database lists shops only for an entry meant for them; one working
        // over modems lists them regardless.
        if ((w.CentralaSieci && dlaSklepow) || w.CentralaNaModemach) {
            TMacSetOfIntegers sklepy;
            wlasny.PodajSklepy(sklepy);
            // The count has to match the numbering from 0 below, since the reader drops lines at
            // or above it.
            linia(u"SKLEPY"_s, QString::number(sklepy.GetCount()));
            int i = 0;
            for (int s : sklepy.Values())
                linia(u"SKLEP_"_s + QString::number(i++), QString::number(s));
        }
    }
    auto towary = [&](TDmQORHarmWpis& wpis, const QString& ilosc, const QString& prefiks, bool sprzedaz) {
        TMacSetOfIntegers idy;
        wpis.PodajTowary(idy);
        linia(ilosc, QString::number(idy.GetCount()));
        int i = 0;
        for (int towId : idy.Values()) {
            QString wartosc = QString::number(towId);
            for (int k = 0; k < (sprzedaz ? 4 : 1); ++k) {
                Currency cena;
                // An unset price leaves an empty field so that later levels keep their places:
                // goods 15 with retail 10 and additional 9 give "15;100000;;90000;".
                wartosc += u';' + (wpis.PodajCene(towId, shw::PoziomyCen[k], cena) ? ZakodujCeneSchowka(cena)
                                                                                   : QString());
            }
            linia(prefiks + QString::number(i++), wartosc);
        }
    };
    // Choosing a part is not enough; the entry must also be of that kind.
    if (CzyCzescWpisu(czesci, 3) && w.Zakup)
        towary(zak, u"ZAK_TOWARY"_s, u"ZAK_TOWAR_"_s, false);
    if (CzyCzescWpisu(czesci, 4) && w.Sprzedaz)
        towary(sp, u"SP_TOWARY"_s, u"SP_TOWAR_"_s, true);
    if (CzyCzescWpisu(czesci, 5) && w.Cykliczny) {
        const int ile = sp.PodajIloscCykli();
        // Type 5 writes the end minutes as well. For other types the line holds the start alone,
        // which the reader takes as the end too.
        const bool zKoncem = sp.PodajTyp() == 5;
        linia(u"CYKLE"_s, QString::number(ile));
        for (int i = 0; i < ile; ++i)
            linia(u"CYKL_"_s + QString::number(i),
                  QString::number(sp.PodajPoczatekCyklu(i)) +
                      (zKoncem ? u';' + QString::number(sp.PodajKoniecCyklu(i)) : QString()));
    }
    return l.join(shw::CRLF) + shw::CRLF;
}

void WklejSklepy(const TQORHarmWpisWSchowkuSkrot& naglowek, TDmQORHarmWpis& zakupu, TDmQORHarmWpis& sprzedazy,
                 const QStringList& linie)
{
    // The shops are loaded once, with the kind and filter set beforehand, and each id in the text
    // is looked up in that list.
    auto lista = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, sprzedazy.PodajWykazy());
    lista->UstawRodzajListy(6);
    // Every activity state: an inactive shop is still one of this database's shops.
    lista->FiltrAktywnosci = 2;
    lista->Wczytaj();
    TMacSetOfIntegers sklepy;
    shw::DlaPozycji(linie, u"SKLEP_"_s, naglowek.IloscSklepow, [&](const QString& tekst) {
        const int id = shw::Liczba(tekst, -1);
        if (id >= 0 && lista->ZnajdzElement(id, -1))
            sklepy.Add(id);
    });
    // Both entries get the same set, in which a shop repeated in the text counts once.
    zakupu.UstawSklepy(sklepy);
    sprzedazy.UstawSklepy(sklepy);
}

void WklejTowaryZakupu(const TQORHarmWpisWSchowkuSkrot& naglowek, TDmQORHarmWpis& wpis,
                       const QStringList& linie)
{
    // With `false`, just the first price field is used, even if the line holds more.
    shw::WklejTowary(wpis, u"ZAK_TOWAR_"_s, naglowek.IloscZakTowarow, false, linie);
}

void WklejTowarySprzedazy(const TQORHarmWpisWSchowkuSkrot& naglowek, TDmQORHarmWpis& wpis,
                          const QStringList& linie)
{
    shw::WklejTowary(wpis, u"SP_TOWAR_"_s, naglowek.IloscSpTowarow, true, linie);
}

void WklejCykle(const TQORHarmWpisWSchowkuSkrot& naglowek, TDmQORHarmWpis& wpis, const QStringList& linie)
{
    wpis.UsunCykle();
    // The prefix also fits CYKL_OD and CYKL_DO, but "OD" and "DO" are no numbers, so those lines
    // are not taken for cycles.
    shw::DlaPozycji(linie, u"CYKL_"_s, naglowek.IloscCykli, [&](const QString& tekst) {
        int od = -1, do_ = -1;
        if (OdczytajCyklSchowka(tekst, od, do_))
            wpis.DodajCykl(od, do_);
    });
}
