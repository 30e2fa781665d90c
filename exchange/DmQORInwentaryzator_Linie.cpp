/*
 * Turns collector lines into rows of DSImport, links rows that share a code, and reports what
 * became of each row. AnalizujPlikImportu keeps damaged lines as rows marked with an error, so
 * they can be reported later, and calls GrupujKody when joining is switched on. ZapiszLinieRaportu
 * then records the current row as rejected or correct. Rows refer to each other by index, so
 * DSImport must not be reordered or shortened once it is filled.
 */
#include "exchange/DmQORInwentaryzator.h"

#include "exchange/PlikTekstowyEdi.h"
#include "exchange/PrzerwanieEdi.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "platform/korvel/MException.h"

#include <QFile>
#include <QHash>
#include <QThread>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// A row rejected before its code was decoded has none and gives an empty string, which sorts ahead
// of the real codes.
QString KodGrupyInw(const TLiniaInwentaryzatora& w)
{
    return w.Kod.value_or(QString()).trimmed();
}

} // namespace

// Gives pairs of case-folded code and row index, sorted by code. Codes b, A, B in rows 0, 1, 2
// come out as (a,1), (b,0), (b,2).
std::vector<std::pair<QString, int>> TDmQORInwentaryzator::KolejnoscWgKodu() const
{
    // The code is folded once per row, not once per comparison; rows of one code keep their file order.
    std::vector<std::pair<QString, int>> klucze;
    klucze.reserve(DSImport.size());
    for (size_t i = 0; i < DSImport.size(); ++i)
        klucze.emplace_back(KodGrupyInw(DSImport[i]).toCaseFolded(), DSImport[i].NrLinii);
    std::sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) {
        if (const int r = a.first.compare(b.first); r != 0)
            return r < 0;
        // std::sort does not keep equal elements in order, so the row index decides between them.
        return a.second < b.second;
    });
    return klucze;
}

// Makes one row for each INW line, good or bad, and skips other text. Reading takes the first half
// of the progress bar and grouping continues from 60 percent.
void TDmQORInwentaryzator::AnalizujPlikImportu(TPostep& postep)
{
    postep.UstawTekst1(u"Analiza pliku importu"_s);
    postep.UstawTekst2({});
    postep.UstawTekst3({});
    postep.UstawProcent(-1);
    postep.UstawTekst2(u"Wczytywanie zawartości pliku"_s);
    const TLiniePlikuEdi plik = CzytajPlikEdi(PlikImp);
    // An empty file would otherwise cause a division by zero in the percentage.
    const qint64 rozmiar = qMax<qint64>(plik.Rozmiar, 1);
    DSImport.reserve(DSImport.size() + size_t(plik.Linie.size()));
    // Remembered result of decoding one code, including a failure, so a bad code that repeats is
    // marked again without another attempt.
    struct TRozkodowanie {
        QString Kod;
        Currency Wartosc;
        bool WartoscWKodzie = false;
        int Wynik = 0;
        bool Blad = false;
    };
    QHash<QString, TRozkodowanie> rozkodowane;
    for (qsizetype n = 0; n < plik.Linie.size(); ++n) {
        if (n % 20 == 0) {
            SprawdzPrzerwanieEdi(&postep);
            // Progress follows the bytes already passed, scaled to 50: position 5000 in a file of
            // 20000 gives 12.
            postep.UstawProcent(int((n > 0 ? plik.Pozycje[n - 1] : 0) * 50 / rozmiar));
        }
        const QString& tekst = plik.Linie[n];
        // Fields are cut as views: a file of 100,000 lines makes no lists of its own.
        const auto pola = QStringView(tekst).split(u';');
        if (pola.first().trimmed().compare(u"INW", Qt::CaseInsensitive) != 0)
            continue;
        TLiniaInwentaryzatora& w = DSImport.emplace_back();
        // This is the row's index in DSImport, not its line number in the file, since foreign
        // lines get no row. The grouping uses it to address rows directly.
        w.NrLinii = int(DSImport.size()) - 1;
        w.Linia = tekst.trimmed();
        if (pola.size() < 3) {
            w.Blad = blInwFormatLinii;
            continue;
        }
        try {
            w.IloscZPliku = ZamienTekstWGramachNaIlosc(pola[2].toString(), true);
        } catch (const EMException&) {
            w.Blad = blInwFormatIlosci;
            continue;
        }
        // A counted file repeats its codes: each is decoded once.
        const QString kodPliku = pola[1].trimmed().toString();
        auto it = rozkodowane.find(kodPliku);
        if (it == rozkodowane.end()) {
            TRozkodowanie r;
            r.Kod = kodPliku;
            try {
                // Decoding rewrites r.Kod in place, while the map key remains the text from the
                // file.
                r.Wynik = ListaKodowWazonych->RozkodujKodWazony(r.Kod, &r.Wartosc, false, true, true,
                                                                &r.WartoscWKodzie);
            } catch (const EMException&) {
                r.Blad = true;
            }
            it = rozkodowane.insert(kodPliku, r);
        }
        if (it->Blad) {
            w.Blad = blInwFormatKodu;
            continue;
        }
        const QString kod = it->Kod;
        const Currency wartosc = it->Wartosc;
        const bool wartoscWKodzie = it->WartoscWKodzie;
        const int wynik = it->Wynik;
        w.Kod = kod.trimmed();
        // A weighed code carries either a value, rounded to 2 places, or a quantity, rounded to 3.
        // For an ordinary code both fields stay unset.
        if (wynik == TDmQORListaKodowWazonych::KodWazony) {
            if (wartoscWKodzie)
                w.WartoscWKodzie = wartosc.Round(2);
            else
                w.IloscWKodzie = wartosc.Round(3);
            w.Wazony = 1;
        }
    }
    if (ZbijacPozycje == 1 || ZbijacPozycje == 2)
        GrupujKody(postep);
    postep.UstawTekst3({});
    postep.UstawProcent(100);
    QThread::msleep(200);
}

// Links rows of one code in two passes over the sorted order: forward to the first row of the
// group, backward to the next one. With ZbijacPozycje 2 and codes A, B, A in rows 0, 1, 2, row 2
// gets PierwszaLinia 0, row 0 gets NastepnaLinia 2 and row 1 gets no link.
void TDmQORInwentaryzator::GrupujKody(TPostep& postep)
{
    postep.UstawTekst2(u"Wyszukiwanie pozycji z tym samym kodem"_s);
    postep.UstawProcent(-1);
    postep.UstawTekst3(u"Sortowanie wg kodu..."_s);
    // The rows stay in file order: the links are set through their order by code, no row is moved.
    const std::vector<std::pair<QString, int>> kolejnosc = KolejnoscWgKodu();
    postep.UstawTekst3({});
    postep.UstawProcent(60);
    const int n = int(kolejnosc.size());
    // Mode 2 joins every repeated code, mode 1 only weighed ones.
    auto laczy = [this](const TLiniaInwentaryzatora& w) { return ZbijacPozycje == 2 || w.Wazony != 0; };

    // These pointers reach into DSImport and kolejnosc, so neither may grow or shrink during the
    // passes.
    const TLiniaInwentaryzatora* pierwszy = nullptr;
    const QString* kod = nullptr;
    for (int i = 0; i < n; ++i) {
        if (i % 30 == 0) {
            SprawdzPrzerwanieEdi(&postep);
            postep.UstawProcent(i * 15 / n + 60);
        }
        TLiniaInwentaryzatora& w = DSImport[size_t(kolejnosc[i].second)];
        // A bad row neither joins a group nor ends one, as the pointers stay on the last good row.
        if (w.Blad)
            continue;
        const QString& k = kolejnosc[i].first;
        if (pierwszy != nullptr && k == *kod && laczy(w)) {
            w.PierwszaLinia = pierwszy->NrLinii;
        } else {
            pierwszy = &w;
            kod = &k;
            w.PierwszaLinia.reset();
        }
    }
    kod = nullptr;
    const TLiniaInwentaryzatora* nastepny = nullptr;
    for (int i = n - 1; i >= 0; --i) {
        if (i % 30 == 0) {
            SprawdzPrzerwanieEdi(&postep);
            postep.UstawProcent((n - i) * 15 / n + 75);
        }
        TLiniaInwentaryzatora& w = DSImport[size_t(kolejnosc[i].second)];
        if (w.Blad)
            continue;
        const QString& k = kolejnosc[i].first;
        if (nastepny != nullptr && !kod->isEmpty() && k == *kod && laczy(w))
            w.NastepnaLinia = nastepny->NrLinii;
        else
            w.NastepnaLinia.reset();
        nastepny = &w;
        kod = &k;
    }
    postep.UstawProcent(-1);
    postep.UstawTekst3(u"Sortowanie wg kolejności w pliku..."_s);
}

// Does nothing when no report is open, as in the virtual collector import.
void TDmQORInwentaryzator::ZapiszRaport(const QString& linia)
{
    // A failed entry must not end the adding of positions; the run says so once they are added.
    if (PlikRozb && PlikRozb->write(TekstEdiNaBajty(linia + u"\r\n"_s)) < 0 && BladRaportu.isEmpty())
        BladRaportu = PlikRozb->errorString();
}

// Reports the row at PozycjaKroku, so it must be called before the step moves on.
void TDmQORInwentaryzator::ZapiszLinieRaportu()
{
    const TLiniaInwentaryzatora& w = DSImport[PozycjaKroku];
    if (w.Blad)
        ZapiszBladLinii(w.Linia, w.NrLinii, w.OpisBledu, *w.Blad);
    else
        ZapamietajPoprawnaLinie(w.Linia, w.NrLinii, w.Towar, w.TowId.value_or(-1));
}

// Writes the good line held back before this one, if any, to show where in the file the reject
// stood. The line itself and its reason follow.
void TDmQORInwentaryzator::ZapiszBladLinii(const QString& linia, int, const QString& opis, int blad)
{
    if (!OczekujacaLinia.trimmed().isEmpty()) {
        ZapiszRaport(OczekujacaLinia);
        OczekujacaLinia.clear();
    }
    ZapiszRaport(linia);
    QString bladTekst = u":"_s + TekstBleduInwentaryzatora(blad);
    if (!opis.trimmed().isEmpty())
        bladTekst += u" - "_s + opis;
    ZapiszRaport(bladTekst);
    OstatniaBledna = true;
    ++LiczbaOdrzuconych;
}

// Holds a correct line back instead of writing it, so long runs of good lines do not fill the
// report. It is written at once only when the line before it was rejected.
void TDmQORInwentaryzator::ZapamietajPoprawnaLinie(const QString& linia, int pozycja, const QString& towar,
                                                   int towId)
{
    // Row index 6 is shown as 00007, counting from one; a negative index gives five underscores.
    QString t = u":"_s + (pozycja < 0 ? u"_____"_s : QString::number(pozycja + 1).rightJustified(5, u'0')) +
                u" \""_s + linia + u'"';
    if (towId >= 0)
        t += u" ["_s + QString::number(towId) + u"] "_s + towar.trimmed();
    OczekujacaLinia = t;
    if (OstatniaBledna)
        ZapiszRaport(OczekujacaLinia);
    OstatniaBledna = false;
}
