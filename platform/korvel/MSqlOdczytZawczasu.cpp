#include "platform/korvel/MSqlOdczytZawczasu.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MSqlWierszeSilnika.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace MSqlOdczytZawczasu_detail
{

const QString Lista = QStringLiteral(" in (:Lista)");
// The parameter of the array, and the first of a chunk's.
const QString ParametrTablicy = QStringLiteral("Lista");
const QString PierwszyParametrPorcji = QStringLiteral("Lista0");
// Bound values of one statement on an engine without arrays: well under the smallest limit of variables an
// engine is built with, and one text for every chunk (the last one is filled up with nulls, which match
// nothing), so that it is prepared once.
constexpr int Porcja = 250;

// The array as the server reads a text, of the values' texts (TMSqlPolaczenie::TekstParametru): every
// element quoted. Written in place: a batch's thousands of values would each cost a growing append.
QString Tablica(const QStringList& teksty)
{
    qsizetype dlugosc = 2;
    for (const QString& tekst : teksty)
        dlugosc += 3 + 2 * tekst.size();
    QString wynik(dlugosc, Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(wynik.data());
    char16_t* const poczatek = z;
    *z++ = u'{';
    for (const QString& tekst : teksty) {
        if (z - poczatek > 1)
            *z++ = u',';
        *z++ = u'"';
        const char16_t* c = reinterpret_cast<const char16_t*>(tekst.constData());
        for (const char16_t* const koniec = c + tekst.size(); c != koniec; ++c) {
            if (*c == u'\\' || *c == u'"')
                *z++ = u'\\';
            *z++ = *c;
        }
        *z++ = u'"';
    }
    *z++ = u'}';
    wynik.truncate(z - poczatek);
    return wynik;
}

// A whole number whose text TekstParametru writes by its digits alone.
bool CzyCalkowita(const QVariant& v)
{
    const int typ = v.typeId();
    return (typ == QMetaType::LongLong || typ == QMetaType::Int) && !TMField::CzyNull(v);
}

QString Tablica(const QVariantList& wartosci)
{
    // Whole numbers (a batch's ids), the digits written straight in: no text made of each first.
    if (std::all_of(wartosci.cbegin(), wartosci.cend(), CzyCalkowita)) {
        QString wynik(2 + 23 * wartosci.size(), Qt::Uninitialized);
        char16_t* z = reinterpret_cast<char16_t*>(wynik.data());
        char16_t* const poczatek = z;
        *z++ = u'{';
        for (const QVariant& v : wartosci) {
            if (z - poczatek > 1)
                *z++ = u',';
            *z++ = u'"';
            char cyfry[24];
            const char* const koniec = std::to_chars(cyfry, cyfry + sizeof cyfry, TMSqlBuforOdczytow::Calkowita(v)).ptr;
            for (const char* c = cyfry; c != koniec; ++c)
                *z++ = char16_t(*c);
            *z++ = u'"';
        }
        *z++ = u'}';
        wynik.truncate(z - poczatek);
        return wynik;
    }
    QStringList teksty;
    teksty.reserve(wartosci.size());
    for (const QVariant& v : wartosci)
        teksty.append(TMSqlPolaczenie::TekstParametru(v));
    return Tablica(teksty);
}

// The parameters of the look-up for one value, in its order: the batch's, then (a look-up by a pair) the
// other one, then the value. Nothing is copied: a batch keeps an answer for each of its thousands of values.
class TParametryWartosci : public TMSqlParametry
{
public:
    TParametryWartosci(const TMSqlOdczytZawczasu& odczyt, const QVariant& wartosc, const QString& drugi = {},
                       const QVariant* inna = nullptr)
        : FOdczyt(odczyt), FWartosc(wartosc), FDrugi(drugi), FInna(inna)
    {
    }
    const QVariant* Znajdz(const QString& nazwa) const override { return Znajdz(nazwa, -1); }
    const QVariant* Znajdz(const QString& nazwa, int numer) const override
    {
        if (const auto [podana, wartosc] = NaMiejscu(numer); podana && QStringView(*podana) == nazwa)
            return wartosc;
        // A batch's every answer asks of the same names: those of another length, most, at a glance.
        for (int i = 0;; ++i) {
            const auto [podana, wartosc] = NaMiejscu(i);
            if (!podana)
                return nullptr;
            if (podana->size() == nazwa.size() && podana->compare(nazwa, Qt::CaseInsensitive) == 0)
                return wartosc;
        }
    }
    std::pair<const QString*, const QVariant*> NaMiejscu(int numer) const override
    {
        const qsizetype stale = FOdczyt.Stale.size();
        if (numer < 0)
            return {};
        if (numer < stale)
            return {&FOdczyt.Stale[numer].first, &FOdczyt.Stale[numer].second};
        numer -= int(stale);
        if (FInna && numer-- == 0)
            return {&FDrugi, FInna};
        if (numer == 0)
            return {&FOdczyt.Klucz, &FWartosc};
        return {};
    }

private:
    const TMSqlOdczytZawczasu& FOdczyt;
    const QVariant& FWartosc;
    const QString& FDrugi;
    const QVariant* FInna;
};

} // namespace MSqlOdczytZawczasu_detail

using namespace MSqlOdczytZawczasu_detail;

void TMSqlOdczytZawczasu::Przeczytaj(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci) const
{
    Czytaj(polaczenie, wartosci, {}, {});
}

void TMSqlOdczytZawczasu::PrzeczytajPary(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci,
                                         const QString& drugi, QMetaType typ) const
{
    Czytaj(polaczenie, wartosci, drugi, typ);
}

namespace MSqlOdczytZawczasu_detail
{

// The text a value holds, when TekstParametru would give it as it is (no NUL to take out); else null.
const QString* TekstBezZer(const QVariant& v)
{
    if (v.data_ptr().typeInterface() != QMetaType::fromType<QString>().iface() || TMField::CzyNull(v))
        return nullptr;
    const QString* tekst = static_cast<const QString*>(v.constData());
    return tekst->contains(QChar(0)) ? nullptr : tekst;
}

// What one read ahead gathers from its rows until it hands the answers to the buffer: the read may run
// after its caller has returned (TMSqlPolaczenie::OtworzPozniej).
struct TZebrane {
    TMSqlPolaczenie* Polaczenie = nullptr;
    TMSqlOdczytZawczasu Odczyt;
    QString Drugi;
    QMetaType Typ;
    quint64 Od = 0;
    QVariantList Rozne;
    // Their texts, in the same order, and where each text stands in them. Where every value is a whole
    // number (nearly every batch: ids), told apart by MiejscaLiczb, the places of their texts are made only
    // when a row answers by a text, and the texts themselves never.
    QStringList Teksty;
    QHash<QString, qsizetype> Miejsca;
    bool Liczbowe = false;
    // The same for the texts that are a whole number as TekstParametru writes one, by that number: a row's
    // whole number is found without a text made of it. Made at the first such row: a look-up by texts of
    // digits (codes) whose rows give them as texts never asks.
    QHash<qint64, qsizetype> MiejscaLiczb;
    bool LiczbyZnane = false;
    QStringList Nazwy;
    QList<TMFieldType> Typy;
    // The rows of each of Rozne, by its place.
    std::vector<QList<QVariantList>> Wiersze;
    // By the pair: the value's place in Rozne, then the other parameter's value as a key knows it (a whole
    // number by its number, not a text made of it), with that parameter's value, its rows and its number
    // among the pairs (in the order found).
    struct TPara {
        QVariant Inna;
        QList<QVariantList> Wiersze;
        qsizetype Nr = -1;
    };
    QHash<std::pair<qsizetype, TMSqlBuforOdczytow::TWartoscKlucza>, TPara> Pary;
    // The rows of a cursor whose engine keeps its answer (one statement's: the first cursor's), as it keeps
    // them, each by its answer: the value's place in Rozne, or by a pair its number. Made into values only
    // as a record reads them.
    std::shared_ptr<const TMSqlWierszeSilnika> Surowe;
    std::vector<std::pair<qsizetype, int>> SuroweWiersze;
    TPara& Para(qsizetype miejsce, const QVariant& inna);
    void CzytajSurowe(std::shared_ptr<const TMSqlWierszeSilnika> surowe, int od, int kolumny);

    // The place in Rozne of the value a row answers (its last cell), -1 for one the batch did not ask for.
    qsizetype Miejsce(const QVariant* wartosc);
    // The same for a whole number.
    qsizetype MiejsceLiczby(qint64 liczba);
    void Czytaj(TMSqlKursor& kursor);
    // The answers' columns named and typed as the cursor's columns `kolumny` (its first ones where empty).
    void Kolumny(const TMSqlKursor& kursor, const QList<int>& kolumny);
    // One row of the set form, the value it answers last: kept for that value's answer.
    void Wiersz(QVariantList& wiersz);
    void Zachowaj(TMSqlPolaczenie& polaczenie) const;
};

qsizetype TZebrane::MiejsceLiczby(qint64 liczba)
{
    if (!LiczbyZnane) {
        LiczbyZnane = true;
        // A whole number asked for is its own number; a text, the number it writes if any.
        MiejscaLiczb.reserve(Rozne.size());
        for (qsizetype i = 0; i < Rozne.size(); ++i) {
            const QVariant& pytana = Rozne.at(i);
            if (CzyCalkowita(pytana))
                MiejscaLiczb.insert(TMSqlBuforOdczytow::Calkowita(pytana), i);
            else if (const std::optional<qint64> tekstu = TMSqlBuforOdczytow::CalkowitaTekstu(Teksty.at(i)))
                MiejscaLiczb.insert(*tekstu, i);
        }
    }
    return MiejscaLiczb.value(liczba, -1);
}

qsizetype TZebrane::Miejsce(const QVariant* wartosc)
{
    if (wartosc && CzyCalkowita(*wartosc))
        return MiejsceLiczby(TMSqlBuforOdczytow::Calkowita(*wartosc));
    if (Liczbowe && Miejsca.isEmpty()) {
        Miejsca.reserve(Rozne.size());
        for (qsizetype i = 0; i < Rozne.size(); ++i)
            Miejsca.insert(TMSqlPolaczenie::TekstParametru(Rozne.at(i)), i);
    }
    // A text is its parameter's own text: looked up as the row holds it, without a copy made of it.
    if (const QString* tekst = wartosc ? TekstBezZer(*wartosc) : nullptr)
        return Miejsca.value(*tekst, -1);
    return Miejsca.value(TMSqlPolaczenie::TekstParametru(wartosc ? *wartosc : QVariant()), -1);
}

void TZebrane::Kolumny(const TMSqlKursor& kursor, const QList<int>& kolumny)
{
    const bool wgPar = !Drugi.isEmpty();
    const int wszystkie = kolumny.isEmpty() ? kursor.GetLiczbaKolumn() : int(kolumny.size());
    if (Nazwy.isEmpty())
        for (int k = 0; k < wszystkie - (wgPar ? 2 : 1); ++k) {
            const int kolumna = kolumny.isEmpty() ? k : kolumny[k];
            Nazwy.append(kursor.GetNazwaKolumny(kolumna));
            Typy.append(kursor.GetTypKolumny(kolumna));
        }
    if (!wgPar && Wiersze.size() != size_t(Rozne.size()))
        Wiersze.resize(size_t(Rozne.size()));
}

void TZebrane::Czytaj(TMSqlKursor& kursor)
{
    const int kolumny = kursor.GetLiczbaKolumn() - (Drugi.isEmpty() ? 1 : 2);
    Kolumny(kursor, {});
    int od = 0;
    if (!Surowe)
        if (auto surowe = kursor.WezWiersze(od)) {
            CzytajSurowe(std::move(surowe), od, kolumny);
            return;
        }
    // Each row kept is read into one of the rows the buffer let go of, written over in place.
    QVariantList wiersz = Polaczenie->WolnyWierszOdczytu();
    while (kursor.Nastepny(wiersz)) {
        Wiersz(wiersz);
        if (wiersz.isEmpty())
            wiersz = Polaczenie->WolnyWierszOdczytu();
    }
}

void TZebrane::Wiersz(QVariantList& wiersz)
{
    const bool wgPar = !Drugi.isEmpty();
    // A row of a value the batch did not ask for answers none of its look-ups.
    const qsizetype miejsce = Miejsce(wiersz.isEmpty() ? nullptr : &wiersz.constLast());
    if (miejsce < 0)
        return;
    QVariant inna = wgPar ? wiersz.value(wiersz.size() - 2) : QVariant();
    // The row is the answer's without the cells that name it: cut in place when it is the row's only
    // holder, else (a row a kept answer hands out too) copied once without them.
    const qsizetype zostaje = std::max<qsizetype>(0, wiersz.size() - (wgPar ? 2 : 1));
    if (wiersz.isDetached())
        wiersz.resize(zostaje);
    else
        wiersz = QVariantList(wiersz.cbegin(), wiersz.cbegin() + zostaje);
    if (wgPar) {
        if (!inna.isNull())
            inna.convert(Typ);
        TPara& para = Para(miejsce, inna);
        if (!std::all_of(wiersz.cbegin(), wiersz.cend(), [](const QVariant& v) { return v.isNull(); }))
            para.Wiersze.append(std::move(wiersz));
    } else {
        Wiersze[size_t(miejsce)].append(std::move(wiersz));
    }
}

TZebrane::TPara& TZebrane::Para(qsizetype miejsce, const QVariant& inna)
{
    const qsizetype bylo = Pary.size();
    TPara& para = Pary[{miejsce, TMSqlBuforOdczytow::WartoscKlucza(&inna)}];
    if (Pary.size() != bylo)
        para.Nr = bylo;
    para.Inna = inna;
    return para;
}

void TZebrane::CzytajSurowe(std::shared_ptr<const TMSqlWierszeSilnika> surowe, int od, int kolumny)
{
    const bool wgPar = !Drugi.isEmpty();
    const int wierszy = surowe->GetLiczbaWierszy();
    SuroweWiersze.reserve(size_t(std::max(0, wierszy - od)));
    const int kolumnaWartosci = kolumny + (wgPar ? 1 : 0);
    // Only the cells that name a row's answer are made into values here; a whole number's not even that.
    for (int nr = od; nr < wierszy; ++nr) {
        qsizetype miejsce = -1;
        if (const std::optional<qint64> liczba = surowe->Calkowita(nr, kolumnaWartosci)) {
            miejsce = MiejsceLiczby(*liczba);
        } else {
            const QVariant wartosc = surowe->Komorka(nr, kolumnaWartosci);
            miejsce = Miejsce(&wartosc);
        }
        if (miejsce < 0)
            continue;
        if (!wgPar) {
            SuroweWiersze.emplace_back(miejsce, nr);
            continue;
        }
        QVariant inna = surowe->Komorka(nr, kolumny);
        if (!inna.isNull())
            inna.convert(Typ);
        const TPara& para = Para(miejsce, inna);
        bool pusty = true;
        for (int k = 0; k < kolumny && pusty; ++k)
            pusty = surowe->CzyNull(nr, k);
        if (!pusty)
            SuroweWiersze.emplace_back(para.Nr, nr);
    }
    Surowe = std::move(surowe);
}

void TZebrane::Zachowaj(TMSqlPolaczenie& polaczenie) const
{
    // All the batch's answers handed over at once, each with its parameters held here until they are kept.
    std::vector<TParametryWartosci> parametry;
    std::vector<TMSqlPolaczenie::TZachowywany> odczyty;
    const qsizetype ile = Drugi.isEmpty() ? Rozne.size() : Pary.size();
    parametry.reserve(ile);
    odczyty.reserve(ile);
    // The rows kept as the engine gave them, by answer (a value's place, or a pair's number) in one list
    // the answers share: answer a's are those from poczatki[a] to poczatki[a + 1].
    std::vector<int> poczatki;
    std::shared_ptr<std::vector<int>> numery;
    if (Surowe) {
        poczatki.assign(size_t(ile) + 1, 0);
        for (const auto& [odpowiedz, nr] : SuroweWiersze)
            ++poczatki[size_t(odpowiedz) + 1];
        for (size_t a = 1; a < poczatki.size(); ++a)
            poczatki[a] += poczatki[a - 1];
        numery = std::make_shared<std::vector<int>>(SuroweWiersze.size());
        std::vector<int> gdzie(poczatki.cbegin(), poczatki.cend() - 1);
        for (const auto& [odpowiedz, nr] : SuroweWiersze)
            (*numery)[size_t(gdzie[size_t(odpowiedz)]++)] = nr;
    }
    // `i`: the value's place in Rozne; `odpowiedz`: the answer's number as SuroweWiersze gives it.
    const auto zachowaj = [&](qsizetype i, const QVariant* inna, QList<QVariantList> wierszeWartosci,
                              qsizetype odpowiedz) {
        auto wpis = polaczenie.NowyWpisOdczytu();
        wpis->Nazwy = Nazwy;
        wpis->Typy = Typy;
        if (numery && poczatki[size_t(odpowiedz) + 1] > poczatki[size_t(odpowiedz)]) {
            wpis->Surowe = Surowe;
            wpis->Numery = numery;
            wpis->NumeryOd = poczatki[size_t(odpowiedz)];
            wpis->IleSurowych = poczatki[size_t(odpowiedz) + 1] - poczatki[size_t(odpowiedz)];
        }
        wpis->Wiersze = std::move(wierszeWartosci);
        wpis->Od = Od;
        parametry.emplace_back(Odczyt, Rozne[i], Drugi, inna);
        odczyty.push_back({&parametry.back(), std::move(wpis)});
    };
    if (!Drugi.isEmpty()) {
        // By the value's index in Rozne, which outlives the parameters that refer to it.
        for (auto p = Pary.cbegin(); p != Pary.cend(); ++p)
            zachowaj(p.key().first, &p.value().Inna, p.value().Wiersze, p.value().Nr);
    } else {
        for (qsizetype i = 0; i < Rozne.size(); ++i)
            zachowaj(i, nullptr, size_t(i) < Wiersze.size() ? Wiersze[size_t(i)] : QList<QVariantList>(), i);
    }
    polaczenie.ZachowajOdczyty(Odczyt.Sql, odczyty);
}

// CzytajListe, with the values' texts when the caller has them already.
void CzytajListe(TMSqlPolaczenie& polaczenie, const QString& zbiorczy, const QVariantList& wartosci,
                 const QStringList* teksty, const std::function<void(TMSqlKursor&)>& czytaj,
                 const std::function<void()>& koniec);

} // namespace MSqlOdczytZawczasu_detail

namespace MSqlOdczytZawczasu_detail
{

// What the read of `wartosci` for `odczyt` gathers, its values told apart; null where nothing is to be read.
std::shared_ptr<TZebrane> Zbierz(TMSqlPolaczenie& polaczenie, const TMSqlOdczytZawczasu& odczyt,
                                 const QVariantList& wartosci, const QString& drugi, QMetaType typ)
{
    // Taken before the statement runs: a write meanwhile makes what it reads stale. A read kept for later
    // runs before any write.
    const quint64 od = polaczenie.PoczatekOdczytuZawczasu();
    if (od == 0)
        return nullptr;
    auto zebrane = std::make_shared<TZebrane>(
        TZebrane{&polaczenie, odczyt, drugi, typ, od, {}, {}, {}, false, {}, false, {}, {}, {}, {}, {}, {}});
    // Two values are the same where their texts are; distinct whole numbers have distinct texts.
    zebrane->Liczbowe = std::all_of(wartosci.cbegin(), wartosci.cend(),
                                    [](const QVariant& v) { return v.isNull() || CzyCalkowita(v); });
    if (zebrane->Liczbowe) {
        zebrane->LiczbyZnane = true;
        zebrane->MiejscaLiczb.reserve(wartosci.size());
    } else {
        zebrane->Miejsca.reserve(wartosci.size());
    }
    for (const QVariant& v : wartosci) {
        if (v.isNull())
            continue;
        if (zebrane->Liczbowe) {
            const qsizetype bylo = zebrane->MiejscaLiczb.size();
            qsizetype& miejsce = zebrane->MiejscaLiczb[TMSqlBuforOdczytow::Calkowita(v)];
            if (zebrane->MiejscaLiczb.size() != bylo) {
                miejsce = zebrane->Rozne.size();
                zebrane->Rozne.append(v);
            }
            continue;
        }
        // Each text looked up once: the table of places that grew took it in.
        QString tekst = TMSqlPolaczenie::TekstParametru(v);
        const qsizetype bylo = zebrane->Miejsca.size();
        qsizetype& miejsce = zebrane->Miejsca[tekst];
        if (zebrane->Miejsca.size() != bylo) {
            miejsce = zebrane->Rozne.size();
            zebrane->Rozne.append(v);
            zebrane->Teksty.append(std::move(tekst));
        }
    }
    if (zebrane->Rozne.isEmpty())
        return nullptr;
    return zebrane;
}

} // namespace MSqlOdczytZawczasu_detail

void TMSqlOdczytZawczasu::Czytaj(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci,
                                 const QString& drugi, QMetaType typ) const
{
    const std::shared_ptr<TZebrane> zebrane = Zbierz(polaczenie, *this, wartosci, drugi, typ);
    if (!zebrane)
        return;
    MSqlOdczytZawczasu_detail::CzytajListe(
        polaczenie, Zbiorczy, zebrane->Rozne, zebrane->Liczbowe ? nullptr : &zebrane->Teksty,
        [zebrane](TMSqlKursor& kursor) { zebrane->Czytaj(kursor); },
        [zebrane, &polaczenie] { zebrane->Zachowaj(polaczenie); });
}

void TMSqlOdczytZawczasu::PrzeczytajRazem(TMSqlPolaczenie& polaczenie, const QString& zbiorczy,
                                          std::span<const TCzesc> czesci)
{
    std::vector<std::pair<std::shared_ptr<TZebrane>, QList<int>>> zebrane;
    for (const TCzesc& c : czesci) {
        auto z = Zbierz(polaczenie, *c.Odczyt, *c.Wartosci, c.Drugi, c.Typ);
        if (!z)
            return;
        zebrane.emplace_back(std::move(z), c.Kolumny);
    }
    if (zebrane.empty())
        return;
    const auto czytaj = [zebrane](TMSqlKursor& kursor) {
        for (const auto& [z, kolumny] : zebrane)
            z->Kolumny(kursor, kolumny);
        QVariantList wiersz;
        while (kursor.Nastepny(wiersz))
            for (const auto& [z, kolumny] : zebrane) {
                QVariantList swoj;
                swoj.reserve(kolumny.size());
                for (const int k : kolumny)
                    swoj.append(wiersz.value(k));
                z->Wiersz(swoj);
            }
    };
    MSqlOdczytZawczasu_detail::CzytajListe(polaczenie, zbiorczy, zebrane.front().first->Rozne, nullptr,
                                           czytaj, [zebrane, &polaczenie] {
                                               for (const auto& z : zebrane)
                                                   z.first->Zachowaj(polaczenie);
                                           });
}

void TMSqlOdczytZawczasu::CzytajListe(TMSqlPolaczenie& polaczenie, const QString& zbiorczy,
                                      const QVariantList& wartosci, const std::function<void(TMSqlKursor&)>& czytaj)
{
    MSqlOdczytZawczasu_detail::CzytajListe(polaczenie, zbiorczy, wartosci, nullptr, czytaj, {});
}

void TMSqlOdczytZawczasu::CzytajListePozniej(TMSqlPolaczenie& polaczenie, const QString& zbiorczy,
                                             const QVariantList& wartosci,
                                             const std::function<void(TMSqlKursor&)>& czytaj,
                                             const std::function<void()>& koniec)
{
    if (wartosci.isEmpty())
        koniec();
    else
        MSqlOdczytZawczasu_detail::CzytajListe(polaczenie, zbiorczy, wartosci, nullptr, czytaj, koniec);
}

void MSqlOdczytZawczasu_detail::CzytajListe(TMSqlPolaczenie& polaczenie, const QString& zbiorczy,
                                            const QVariantList& wartosci, const QStringList* teksty,
                                            const std::function<void(TMSqlKursor&)>& czytaj,
                                            const std::function<void()>& koniec)
{
    if (wartosci.isEmpty())
        return;
    // Without `koniec` the caller reads the rows at once; with it they may come later, and it runs after
    // the last of them.
    const auto otworz = [&](const QString& sql, const TMSqlParametry& parametry, bool ostatni) {
        if (!koniec) {
            czytaj(*polaczenie.Otworz(sql, parametry));
            return;
        }
        if (!ostatni) {
            polaczenie.OtworzPozniej(sql, parametry, czytaj);
            return;
        }
        polaczenie.OtworzPozniej(sql, parametry, [czytaj, koniec](TMSqlKursor& kursor) {
            czytaj(kursor);
            koniec();
        });
    };
    if (polaczenie.GetCzyListyJakoTablice()) {
        QString sql = zbiorczy;
        sql.replace(Lista, QStringLiteral(" = any(:Lista)"));
        otworz(sql, TMSqlParametryWgKolejnosci{{ParametrTablicy, teksty ? Tablica(*teksty) : Tablica(wartosci)}},
               true);
        return;
    }
    // The chunk's parameters are the same for every list: named once a program.
    static const QStringList nazwyListy = [] {
        QStringList nazwy{PierwszyParametrPorcji};
        for (int i = 1; i < Porcja; ++i)
            nazwy.append(ParametrTablicy + QString::number(i));
        return nazwy;
    }();
    static const QString wartosciListy = QStringLiteral(" in (:") + nazwyListy.join(QStringLiteral(", :")) + u')';
    QString sql = zbiorczy;
    sql.replace(Lista, wartosciListy);
    for (qsizetype od = 0; od < wartosci.size(); od += Porcja) {
        TMSqlParametryWgKolejnosci parametry;
        parametry.Rezerwuj(Porcja);
        for (int i = 0; i < Porcja; ++i)
            parametry.Dodaj(nazwyListy[i], od + i < wartosci.size() ? wartosci[od + i] : QVariant());
        otworz(sql, parametry, od + Porcja >= wartosci.size());
    }
}

bool TMSqlOdczytZawczasu::CzyParametryListy(const QStringList& nazwy)
{
    // Asked of every read the buffer may keep: most names differ from these in length at once.
    return std::any_of(nazwy.cbegin(), nazwy.cend(), [](const QString& nazwa) {
        return nazwa == ParametrTablicy || nazwa == PierwszyParametrPorcji;
    });
}

QVariantList TMSqlOdczytZawczasu::Brakujace(TMSqlPolaczenie& polaczenie, const QVariantList& wartosci) const
{
    QVariantList brakujace;
    for (const QVariant& v : wartosci)
        if (!v.isNull() && !polaczenie.CzyOdczytZachowany(Sql, TParametryWartosci(*this, v)))
            brakujace.append(v);
    return brakujace;
}
