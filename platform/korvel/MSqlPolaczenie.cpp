#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/TekstDaty.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlTekst.h"
#include "platform/korvel/MSqlWierszeSilnika.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <charconv>
#include <ctime>
#include <limits>

namespace MSqlPolaczenie_detail
{

constexpr int NajdluzszyZapis = 400;

// Values given in a map: a name as written first, then regardless of case.
class TMapaParametrow : public TMSqlParametry
{
public:
    explicit TMapaParametrow(const QVariantMap& mapa) : FMapa(mapa) {}
    const QVariant* Znajdz(const QString& nazwa) const override
    {
        auto wartosc = FMapa.constFind(nazwa);
        if (wartosc != FMapa.cend())
            return &*wartosc;
        for (auto it = FMapa.cbegin(); it != FMapa.cend(); ++it) {
            if (it.key().compare(nazwa, Qt::CaseInsensitive) == 0)
                return &*it;
        }
        return nullptr;
    }

private:
    const QVariantMap& FMapa;
};

// The value named at its place in the statement's order, else by name (letter case ignored).
template <typename Lista, typename Nazwa, typename Wartosc>
const QVariant* WgKolejnosci(const Lista& lista, const QString& nazwa, int numer, Nazwa nazwaPozycji,
                             Wartosc wartoscPozycji)
{
    if (numer >= 0 && numer < qsizetype(lista.size()) && QStringView(nazwaPozycji(lista[numer])) == nazwa)
        return wartoscPozycji(lista[numer]);
    for (const auto& pozycja : lista)
        if (nazwaPozycji(pozycja).compare(nazwa, Qt::CaseInsensitive) == 0)
            return wartoscPozycji(pozycja);
    return nullptr;
}

} // namespace MSqlPolaczenie_detail

const QVariant* TMSqlParyWgKolejnosci::Znajdz(const QString& nazwa) const
{
    return Znajdz(nazwa, -1);
}

const QVariant* TMSqlParyWgKolejnosci::Znajdz(const QString& nazwa, int numer) const
{
    return MSqlPolaczenie_detail::WgKolejnosci(
        Pary(), nazwa, numer, [](const auto& p) -> const QString& { return p.first; },
        [](const auto& p) { return &p.second; });
}

const QVariant* TMSqlWskazaniaWgKolejnosci::Znajdz(const QString& nazwa) const
{
    return Znajdz(nazwa, -1);
}

const QVariant* TMSqlWskazaniaWgKolejnosci::Znajdz(const QString& nazwa, int numer) const
{
    return MSqlPolaczenie_detail::WgKolejnosci(
        FWartosci, nazwa, numer, [](const auto& p) -> const QString& { return *p.first; },
        [](const auto& p) { return p.second; });
}

TMSqlPolaczenie::~TMSqlPolaczenie()
{
    // A transaction still open ends with the connection, undone.
    Wycofaj(-1);
}

namespace MSqlPolaczenie_detail
{

bool CzyTrwale(const QString& slowo)
{
    // Statements that read and write rows run again and again; the rest
    // (transactions, schema, settings) seldom, and some are not preparable
    // on every engine.
    static const QStringList trwale{QStringLiteral("select"), QStringLiteral("insert"),
                                    QStringLiteral("update"), QStringLiteral("delete"),
                                    QStringLiteral("with"),   QStringLiteral("replace"),
                                    QStringLiteral("values")};
    return trwale.contains(slowo);
}

} // namespace MSqlPolaczenie_detail

TMSqlPolaczenie::TCzesc TMSqlPolaczenie::Przygotuj(const QString& sql) const
{
    TCzesc czesc;
    czesc.Zrodlo = sql;
    QHash<QString, int> numery;
    czesc.Tekst = TMSqlTekst::ZamienParametry(Przetlumacz(sql), [&](const QString& nazwa) {
        const QString klucz = nazwa.toLower();
        auto numer = numery.constFind(klucz);
        if (numer == numery.cend()) {
            czesc.Nazwy.append(nazwa);
            numer = numery.insert(klucz, int(czesc.Nazwy.size()));
        }
        return Znacznik(*numer);
    });
    czesc.Slowo = TMSqlTekst::PierwszeSlowo(czesc.Tekst);
    if (czesc.Slowo == QLatin1String("insert"))
        czesc.Tabela = TMSqlTekst::TabelaWstawiania(czesc.Tekst);
    czesc.Trwale = MSqlPolaczenie_detail::CzyTrwale(czesc.Slowo) || CzyTrwaleWSilniku(czesc.Slowo);
    czesc.Wycofuje = czesc.Slowo == QLatin1String("rollback") || czesc.Slowo == QLatin1String("abort");
    czesc.Sterowanie = TSterowanieTransakcji::Tekstu(czesc.Slowo, czesc.Tekst, &czesc.Punkt);
    czesc.ZmieniaSchemat = czesc.Slowo == QLatin1String("create") || czesc.Slowo == QLatin1String("alter") ||
                           czesc.Slowo == QLatin1String("drop");
    return czesc;
}

TSterowanieTransakcji::TSterowanie TSterowanieTransakcji::Tekstu(const QString& slowo, const QString& tekst,
                                                              QString* punkt)
{
    if (slowo == QLatin1String("begin") || slowo == QLatin1String("start"))
        return Poczatek;
    if (slowo == QLatin1String("commit") || slowo == QLatin1String("end"))
        return Zatwierdzenie;
    const bool wycofuje = slowo == QLatin1String("rollback") || slowo == QLatin1String("abort");
    const TSterowanie punktu = slowo == QLatin1String("savepoint") ? NowyPunkt
                               : slowo == QLatin1String("release") ? ZwolnieniePunktu
                                                                   : Zwykle;
    if (punktu == Zwykle && !wycofuje)
        return Zwykle;
    // The words are read only where they are asked for: an engine's record savepoints pass here anew.
    if (!punkt && !wycofuje)
        return punktu;
    const QStringList slowa = tekst.toLower().remove(QLatin1Char(';')).simplified().split(QLatin1Char(' '));
    if (punkt)
        *punkt = slowa.size() > 1 ? slowa.last() : QString();
    if (!wycofuje)
        return punktu;
    // A rollback names a savepoint only with "to", the word "savepoint" before the name or not.
    return slowa.size() > 2 && slowa.contains(QLatin1String("to")) ? CofniecieDoPunktu : Cofniecie;
}

std::shared_ptr<const TMSqlPolaczenie::TCzesci> TMSqlPolaczenie::Czesci(const QString& sql, bool podziel)
{
    // The copy kept there shares the text's data, which therefore cannot
    // change: the same data is the same text.
    // Each place of the text's data has one slot: a look at one slot, whatever was run before.
    const quintptr miejsce = quintptr(sql.constData());
    TOstatni& ostatni = (podziel ? FOstatnieDoWykonania : FOstatnieDoOtwarcia)[(
        (miejsce >> 3) ^ (miejsce >> 11) ^ quintptr(sql.size())) % IleOstatnich];
    if (ostatni.Czesci && ostatni.Tekst.constData() == sql.constData() && ostatni.Tekst.size() == sql.size())
        return ostatni.Czesci;
    ostatni.Czesci = ZnajdzCzesci(sql, podziel);
    ostatni.Tekst = sql;
    return ostatni.Czesci;
}

std::shared_ptr<const TMSqlPolaczenie::TCzesci> TMSqlPolaczenie::ZnajdzCzesci(const QString& sql, bool podziel)
{
    // Known by the place of the text's data: a literal's data has no header to count its users and lives as
    // long as the program; any other text is known there by the data of the copy that teksty keeps as its
    // key, which is shared and therefore cannot change or go while it is kept.
    const bool staly = !sql.isEmpty() && !sql.data_ptr().isMutable();
    auto& stale = podziel ? FStaleDoWykonania : FStaleDoOtwarcia;
    const auto miejsce = [](const QString& tekst) {
        return std::pair<const void*, qsizetype>{tekst.constData(), tekst.size()};
    };
    if (!sql.isEmpty()) {
        auto znany = stale.constFind(miejsce(sql));
        if (znany != stale.cend())
            return *znany;
    }
    auto& teksty = podziel ? FTekstyDoWykonania : FTekstyDoOtwarcia;
    auto znany = teksty.constFind(sql);
    if (znany != teksty.cend()) {
        if (staly)
            stale.insert(miejsce(sql), *znany);
        return *znany;
    }
    auto czesci = std::make_shared<TCzesci>();
    if (podziel) {
        for (const QString& polecenie : TMSqlTekst::PodzielNaPolecenia(sql))
            czesci->append(Przygotuj(polecenie));
    } else {
        czesci->append(Przygotuj(sql));
    }
    // Texts built anew each time (rare: values are bound) must not grow this for ever.
    if (teksty.size() >= 4 * std::max(FLimitPolecen, 64)) {
        teksty.clear();
        stale.clear();
    }
    const auto wstawiony = teksty.insert(sql, czesci);
    if (!sql.isEmpty())
        stale.insert(miejsce(staly ? sql : wstawiony.key()), czesci);
    return czesci;
}

TMSqlWartosci TMSqlPolaczenie::Wartosci(const TCzesc& czesc, const TMSqlParametry& parametry)
{
    // Every statement's values pass here, some sixty of a record's insert: the names last found are held
    // where the loop reads them, not looked up again for each value.
    // A holder that shows all its places at once is read there, without a virtual call for every value.
    const qsizetype ile = czesc.Nazwy.size();
    // Made to its size at once: a resize goes out of line into the general reallocation.
    TMSqlWartosci wartosci(ile);
    const auto zbierz = [&](const auto& naMiejscuNr) {
        const QString* podane = czesc.NazwyPodane.constData();
        qsizetype ilePodanych = czesc.NazwyPodane.size();
        // Nearly always every name stands where it stood at the last run, the same text again: a loop of one
        // look at each, with nothing else in it to keep its values from the registers.
        const QVariant** const cel = wartosci.data();
        int numer = 0;
        for (const qsizetype znanych = std::min(ile, ilePodanych); numer < znanych; ++numer) {
            const auto [podana, naMiejscu] = naMiejscuNr(numer);
            if (!podana || podane[numer].constData() != podana->constData() ||
                podane[numer].size() != podana->size())
                break;
            cel[numer] = naMiejscu;
        }
        for (; numer < ile; ++numer) {
            const auto [podana, naMiejscu] = naMiejscuNr(numer);
            if (podana && numer < ilePodanych && podane[numer].constData() == podana->constData() &&
                podane[numer].size() == podana->size()) {
                wartosci[numer] = naMiejscu;
                continue;
            }
            const QString& nazwa = czesc.Nazwy[numer];
            const QVariant* wartosc = parametry.Znajdz(nazwa, numer);
            if (!wartosc)
                throw EMException(QStringLiteral("Brak wartości parametru :%1").arg(nazwa));
            if (wartosc == naMiejscu && *podana == nazwa) {
                czesc.NazwyPodane.resize(ile);
                czesc.NazwyPodane[numer] = *podana;
                podane = czesc.NazwyPodane.constData();
                ilePodanych = ile;
            }
            wartosci[numer] = wartosc;
        }
    };
    using TMiejsce = std::pair<const QString*, const QVariant*>;
    if (const auto wskazania = parametry.Wskazania(); !wskazania.empty()) {
        zbierz([&](int numer) { return size_t(numer) < wskazania.size() ? wskazania[numer] : TMiejsce{}; });
    } else if (const auto pary = parametry.Pary(); !pary.empty()) {
        zbierz([&](int numer) {
            return size_t(numer) < pary.size() ? TMiejsce{&pary[numer].first, &pary[numer].second} : TMiejsce{};
        });
    } else {
        zbierz([&](int numer) { return parametry.NaMiejscu(numer); });
    }
    return wartosci;
}

std::shared_ptr<TMSqlPolecenie> TMSqlPolaczenie::Nowe(const TCzesc& czesc, bool trwale)
{
    std::shared_ptr<TMSqlPolecenie> p = NowePolecenie();
    p->Tekst = czesc.Tekst;
    p->Slowo = czesc.Slowo;
    p->Tabela = czesc.Tabela;
    p->Trwale = trwale;
    return p;
}

TMSqlPolecenie* TMSqlPolaczenie::Zachowane(const TCzesc& czesc)
{
    if (!czesc.Trwale)
        return nullptr;
    TMSqlPolecenie* p = czesc.ZnaneOd == FZwolnione ? czesc.Znane : nullptr;
    if (!p) {
        auto znany = FPolecenia.constFind(czesc.Tekst);
        if (znany != FPolecenia.cend()) {
            p = znany->get();
        } else {
            while (FPolecenia.size() >= FLimitPolecen)
                UsunNajstarsze();
            p = FPolecenia.insert(czesc.Tekst, Nowe(czesc, true))->get();
        }
        czesc.Znane = p;
        czesc.ZnaneOd = FZwolnione;
    }
    p->Uzyte = ++FLicznikUzyc;
    return p;
}

std::shared_ptr<TMSqlPolecenie> TMSqlPolaczenie::Polecenie(const TCzesc& czesc)
{
    TMSqlPolecenie* p = Zachowane(czesc);
    // The same text read again while its rows are still being read.
    if (!p || p->WUzyciu)
        return Nowe(czesc, false);
    return p->shared_from_this();
}

void TMSqlPolaczenie::Zapamietaj(const QString& sql)
{
    // Every statement passes here: the coarse clock is read from memory
    // without asking the hardware, and its few milliseconds are fine enough
    // for a report.
    timespec teraz{};
    clock_gettime(CLOCK_REALTIME_COARSE, &teraz);
    FOstatniePolecenia[FNastepnePolecenie] = {qint64(teraz.tv_sec) * 1000 + teraz.tv_nsec / 1000000, sql};
    FNastepnePolecenie = (FNastepnePolecenie + 1) % IlePolecenWPamieci;
    FIlePolecenWPamieci = std::min(FIlePolecenWPamieci + 1, IlePolecenWPamieci);
    ++FLiczbaPolecen;
}

void TMSqlPolaczenie::SetSpisOczekiwan(bool wlaczony)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (!wlaczony)
        FSpisOczekiwan.reset();
    else if (!FSpisOczekiwan)
        FSpisOczekiwan = std::make_unique<QHash<QString, qint64>>();
}

QHash<QString, qint64> TMSqlPolaczenie::GetSpisOczekiwan() const
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return FSpisOczekiwan ? *FSpisOczekiwan : QHash<QString, qint64>();
}

std::unique_ptr<TMSqlKursor> TMSqlPolaczenie::Otworz(const QString& sql, const QVariantMap& parametry)
{
    return Otworz(sql, MSqlPolaczenie_detail::TMapaParametrow(parametry));
}

std::unique_ptr<TMSqlKursor> TMSqlPolaczenie::Otworz(const QString& sql, const TMSqlParametry& parametry)
{
    std::unique_lock<std::recursive_mutex> blokada(FBlokada);
    if (!FOdczytyPozniej.empty() && GetCzyOdczytyRazem()) {
        // The read goes last in the exchange of those kept for later; its rows are handed on from memory.
        auto wpis = std::make_shared<TMSqlBuforOdczytow::TWpis>();
        OtworzPozniej(sql, parametry, [&wpis](TMSqlKursor& kursor) {
            for (int k = 0; k < kursor.GetLiczbaKolumn(); ++k) {
                wpis->Nazwy.append(kursor.GetNazwaKolumny(k));
                wpis->Typy.append(kursor.GetTypKolumny(k));
            }
            // Kept as the engine gave them where it keeps its answers, each row made when it is read.
            int od = 0;
            if (auto surowe = kursor.WezWiersze(od)) {
                wpis->IleSurowych = surowe->GetLiczbaWierszy() - od;
                wpis->NumeryOd = od;
                wpis->Surowe = std::move(surowe);
                return;
            }
            QVariantList wiersz;
            while (kursor.Nastepny(wiersz))
                wpis->Wiersze.append(wiersz);
        });
        WyslijOdczyty();
        auto kursor = TMSqlBuforOdczytow::Odtwarzajacy(wpis);
        kursor->Zablokuj(std::move(blokada));
        return kursor;
    }
    WyslijOdczytyPodBlokada();
    PrzedPoleceniemWSilniku();
    Zapamietaj(sql);
    const auto czesci = Czesci(sql, false);
    const TCzesc& czesc = czesci->first();
    const TMSqlWartosci wartosci = Wartosci(czesc, parametry);
    PoPoleceniu(czesc, wartosci);
    auto kursor = FBuforOdczytow ? OtworzZBufora(czesc, wartosci) : nullptr;
    if (!kursor)
        kursor = OtworzWSilniku(Polecenie(czesc), wartosci);
    kursor->Zablokuj(std::move(blokada));
    return kursor;
}

std::unique_ptr<TMSqlKursor> TMSqlPolaczenie::OtworzZBufora(const TCzesc& czesc, const TMSqlWartosci& wartosci)
{
    TKluczOdczytu klucz;
    // The answer may be among those of a group sent and not taken yet (WyslijOdczytyGrupami).
    for (;;) {
        if (auto kursor = ZBufora(czesc, wartosci, klucz))
            return kursor;
        if (!CzytajGrupeOdlozonych())
            break;
    }
    if (klucz.Tekst == 0)
        return nullptr;
    return Zachowujacy(czesc, wartosci, std::move(klucz), OtworzWSilniku(Polecenie(czesc), wartosci));
}

std::unique_ptr<TMSqlKursor> TMSqlPolaczenie::ZBufora(const TCzesc& czesc, const TMSqlWartosci& wartosci,
                                                      TKluczOdczytu& klucz)
{
    if (!DoBufora(czesc))
        return nullptr;
    TKluczOdczytu szukany = KluczBufora(czesc, wartosci);
    if (auto wpis = FBuforOdczytow->Znajdz(szukany))
        return TMSqlBuforOdczytow::Odtwarzajacy(std::move(wpis));
    if (auto wpis = OdczytBezWiersza(czesc, wartosci))
        return TMSqlBuforOdczytow::Odtwarzajacy(std::move(wpis));
    const TMSqlWartosciBufora doBufora(wartosci.constData(), size_t(wartosci.size()));
    const auto znacznik = [this](int numer) { return Znacznik(numer); };
    if (auto pusty = FBuforOdczytow->BezWierszyNowego(czesc.Tekst, czesc.Nazwy, doBufora, znacznik))
        return pusty;
    // A batch's read ahead hands its answers to the buffer value by value: kept whole as well, each of its
    // rows would be copied once more. Asked only of a read the buffer has no answer to.
    if (TMSqlOdczytZawczasu::CzyParametryListy(czesc.Nazwy))
        return nullptr;
    klucz = std::move(szukany);
    return nullptr;
}

std::unique_ptr<TMSqlKursor> TMSqlPolaczenie::Zachowujacy(const TCzesc& czesc, const TMSqlWartosci& wartosci,
                                                          TKluczOdczytu klucz, std::unique_ptr<TMSqlKursor> kursor)
{
    FBuforOdczytow->ZnanyKsztalt(czesc.Tekst, *kursor);
    const bool wgKlucza = czesc.Regula && czesc.NrKlucza >= 0 && czesc.NrKlucza < wartosci.size();
    return FBuforOdczytow->Zapisujacy(std::move(kursor), std::move(klucz), czesc.Slowa,
                                      wgKlucza ? czesc.Regula : nullptr,
                                      wgKlucza ? TMSqlBuforOdczytow::WartoscKlucza(wartosci[czesc.NrKlucza])
                                               : TMSqlBuforOdczytow::TWartoscKlucza());
}

void TMSqlPolaczenie::ZacznijOdczytyRazem()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    ++FOdczytyRazem;
}

void TMSqlPolaczenie::PorzucOdczytyRazem()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (FOdczytyRazem > 0 && --FOdczytyRazem == 0)
        FOdczytyPozniej.clear();
}

void TMSqlPolaczenie::OtworzPozniej(const QString& sql, const TMSqlParametry& parametry,
                                    std::function<void(TMSqlKursor&)> czytaj)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (FOdczytyRazem == 0 && FOdczytyPozniej.empty()) {
        auto kursor = Otworz(sql, parametry);
        czytaj(*kursor);
        return;
    }
    TOdczytPozniej odczyt{sql, Czesci(sql, false), {}, std::move(czytaj), FGrupaOdczytow};
    // Copied in the statement's order: the caller's values are gone by the time the read runs.
    const TCzesc& czesc = odczyt.Czesci->first();
    const TMSqlWartosci wartosci = Wartosci(czesc, parametry);
    odczyt.Parametry.Rezerwuj(wartosci.size());
    for (int k = 0; k < wartosci.size(); ++k)
        odczyt.Parametry.Dodaj(czesc.Nazwy[k], *wartosci[k]);
    FOdczytyPozniej.push_back(std::move(odczyt));
}

void TMSqlPolaczenie::WyslijOdczyty()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    WyslijOdczytyWSilniku(false);
}

void TMSqlPolaczenie::WyslijOdczytyGrupami()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    WyslijOdczytyWSilniku(true);
}

void TMSqlPolaczenie::GranicaOdczytow()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    ++FGrupaOdczytow;
}

bool TMSqlPolaczenie::CzytajGrupeOdlozonych()
{
    if (FCzytaniaOdlozone.empty())
        return false;
    // Taken out first: whatever the readers run meanwhile finds only the later groups waiting.
    std::vector<TCzytanieOdlozone> grupa;
    const int numer = FCzytaniaOdlozone.front().Grupa;
    while (!FCzytaniaOdlozone.empty() && FCzytaniaOdlozone.front().Grupa == numer) {
        grupa.push_back(std::move(FCzytaniaOdlozone.front()));
        FCzytaniaOdlozone.pop_front();
    }
    try {
        for (TCzytanieOdlozone& c : grupa)
            c.Czytaj(*c.Kursor);
    } catch (...) {
        // The reads behind a failure give nothing, as those of one exchange read at once do.
        PorzucOdlozone();
        throw;
    }
    if (FCzytaniaOdlozone.empty() && FBuforOdczytow)
        FBuforOdczytow->ZapomnijUsuniecia();
    return true;
}

void TMSqlPolaczenie::PorzucOdlozone()
{
    FCzytaniaOdlozone.clear();
    if (FBuforOdczytow)
        FBuforOdczytow->ZapomnijUsuniecia();
}

void TMSqlPolaczenie::WyslijOdczytyWSilniku(bool grupami)
{
    if (FOdczytyPozniej.empty())
        return;
    // Those sent before go first: they came before these.
    CzytajOdlozone();
    // Taken out first: whatever the readers run meanwhile finds none waiting.
    std::vector<TOdczytPozniej> odczyty = std::exchange(FOdczytyPozniej, {});
    FGrupaOdczytow = 0;
    // The groups after the first are for the buffer alone.
    grupami = grupami && GetCzyOdczytyRazem() && FBuforOdczytow && CzyWTransakcjiPodBlokada();
    if (!GetCzyOdczytyRazem()) {
        // One after another, each read to its end before the next opens, as Otworz gives them.
        for (const TOdczytPozniej& odczyt : odczyty)
            odczyt.Czytaj(*Otworz(odczyt.Sql, odczyt.Parametry));
        return;
    }
    PrzedPoleceniemWSilniku();
    std::vector<TMSqlWartosci> wartosci(odczyty.size());
    std::vector<std::unique_ptr<TMSqlKursor>> kursory(odczyty.size());
    std::vector<TKluczOdczytu> klucze(odczyty.size());
    TOdczytyWSilniku doSilnika;
    std::vector<size_t> ktore;
    for (size_t i = 0; i < odczyty.size(); ++i) {
        const TCzesc& czesc = odczyty[i].Czesci->first();
        for (int k = 0; k < czesc.Nazwy.size(); ++k)
            wartosci[i].append(odczyty[i].Parametry.NaMiejscu(k).second);
        Zapamietaj(czesc.Zrodlo);
        PoPoleceniu(czesc, wartosci[i]);
        if (FBuforOdczytow)
            kursory[i] = ZBufora(czesc, wartosci[i], klucze[i]);
        if (!kursory[i]) {
            doSilnika.emplace_back(Polecenie(czesc), wartosci[i]);
            ktore.push_back(i);
        }
    }
    if (!doSilnika.empty()) {
        std::vector<std::unique_ptr<TMSqlKursor>> zSilnika = OtworzWieleWSilniku(doSilnika);
        for (size_t k = 0; k < ktore.size(); ++k) {
            const size_t i = ktore[k];
            kursory[i] = klucze[i].Tekst == 0 ? std::move(zSilnika[k])
                                             : Zachowujacy(odczyty[i].Czesci->first(), wartosci[i],
                                                           std::move(klucze[i]), std::move(zSilnika[k]));
        }
    }
    // The groups after the first wait for the run to come to them only where their answers go to the
    // buffer of this transaction.
    if (grupami) {
        for (size_t i = 0; i < odczyty.size(); ++i)
            FCzytaniaOdlozone.push_back({odczyty[i].Czytaj, std::move(kursory[i]), odczyty[i].Grupa});
        // Their answers may come to be kept after the records' writes, judged as those writes judged the
        // answers kept by then.
        FBuforOdczytow->NotujUsuniecia();
        CzytajGrupeOdlozonych();
        return;
    }
    for (size_t i = 0; i < odczyty.size(); ++i)
        odczyty[i].Czytaj(*kursory[i]);
}

std::vector<std::unique_ptr<TMSqlKursor>>
TMSqlPolaczenie::OtworzWieleWSilniku(const TOdczytyWSilniku& odczyty)
{
    std::vector<std::unique_ptr<TMSqlKursor>> kursory;
    kursory.reserve(odczyty.size());
    for (const auto& [polecenie, wartosci] : odczyty)
        kursory.push_back(OtworzWSilniku(polecenie, wartosci));
    return kursory;
}

bool TMSqlPolaczenie::DoBufora(const TCzesc& czesc)
{
    // What the text allows is settled once: every read of a run asks it.
    if (czesc.DoBufora < 0) {
        if (czesc.Slowo != QLatin1String("select")) {
            czesc.DoBufora = 0;
            return false;
        }
        czesc.Slowa = TMSqlBuforOdczytow::SlowaTekstu(czesc.Tekst);
        czesc.DoBufora = TMSqlBuforOdczytow::CzyDoZachowania(*czesc.Slowa) ? 1 : 0;
    }
    if (czesc.DoBufora == 0)
        return false;
    // Outside a transaction every read may see another session's commit.
    if (!CzyWTransakcjiPodBlokada()) {
        FBuforOdczytow->Wyczysc();
        return false;
    }
    if (czesc.RegulaOd != FWersjaRegul) {
        czesc.RegulaOd = FWersjaRegul;
        czesc.Regula = FRegulyOdczytu.value(czesc.Zrodlo);
        if (!czesc.Regula)
            czesc.Regula = TMSqlBuforOdczytow::RegulaZTekstu(czesc.Tekst, czesc.Nazwy,
                                                             [this](int numer) { return Znacznik(numer); });
        czesc.NrKlucza = -1;
        if (czesc.Regula)
            for (int i = 0; i < czesc.Nazwy.size(); ++i)
                if (czesc.Nazwy[i].compare(czesc.Regula->Klucz, Qt::CaseInsensitive) == 0)
                    czesc.NrKlucza = i;
    }
    return true;
}

namespace MSqlPolaczenie_detail
{

// A key as it is written, in one piece of memory on the stack: it is made for every read.
using TPisanyKlucz = QVarLengthArray<char16_t, 256>;

void Dopisz(TPisanyKlucz& klucz, QStringView tekst)
{
    klucz.append(reinterpret_cast<const char16_t*>(tekst.data()), tekst.size());
}

// A value's part of a key, in a form no other value's part begins with: a mark of its kind, then a whole
// number's 64 bits as they are, or a text's length and characters. Two values share a part exactly where
// their kinds and texts (TMSqlBuforOdczytow::TekstWartosci's: a text without NUL characters) are the same,
// so that an id bound as a number is neither written out in digits nor hashed as a text: a batch's every
// answer and every read makes a key.
enum TRodzajWKluczu : char16_t { rkInt = 1, rkLongLong, rkTekst, rkInny };

void DopiszDlugosc(TPisanyKlucz& klucz, qsizetype dlugosc)
{
    klucz.append(char16_t(dlugosc & 0xffff));
    klucz.append(char16_t((quint64(dlugosc) >> 16) & 0xffff));
}

void DopiszWartosc(TPisanyKlucz& klucz, const QVariant* v)
{
    // The type told by its interface and a whole number read in place, without calls into the library.
    if (v && !TMField::CzyNull(*v)) {
        const QtPrivate::QMetaTypeInterface* interfejs = v->data_ptr().typeInterface();
        const bool dluga = interfejs == QMetaType::fromType<qlonglong>().iface();
        if (dluga || interfejs == QMetaType::fromType<int>().iface()) {
            const quint64 liczba = quint64(dluga ? *static_cast<const qlonglong*>(v->constData())
                                                 : qlonglong(*static_cast<const int*>(v->constData())));
            const char16_t znaki[5] = {dluga ? rkLongLong : rkInt, char16_t(liczba), char16_t(liczba >> 16),
                                       char16_t(liczba >> 32), char16_t(liczba >> 48)};
            klucz.append(znaki, 5);
            return;
        }
        if (interfejs == QMetaType::fromType<QString>().iface()) {
            const QString& s = *static_cast<const QString*>(v->constData());
            klucz.append(rkTekst);
            const qsizetype zer = s.count(QChar(0));
            DopiszDlugosc(klucz, s.size() - zer);
            if (zer == 0) {
                Dopisz(klucz, s);
                return;
            }
            for (QChar c : s)
                if (c != QChar(0))
                    klucz.append(c.unicode());
            return;
        }
    }
    const QString tekst = TMSqlBuforOdczytow::TekstWartosci(v);
    klucz.append(rkInny);
    DopiszDlugosc(klucz, tekst.size());
    Dopisz(klucz, tekst);
}

} // namespace MSqlPolaczenie_detail

TKluczOdczytu TMSqlPolaczenie::KluczBufora(const TCzesc& czesc, const TMSqlWartosci& wartosci)
{
    // The text stands in the key by its number: hashing and comparing a key then costs its values, not the
    // statement's whole text. A number is never given to another text, so that a key made from a number
    // kept anywhere (a statement's cached one, a cursor's key still to be filled) cannot name another
    // text's answer, also once the numbers' list has been let go of.
    if (czesc.NrBufora == 0) {
        if (FNumeryBufora.size() >= NajwiecejNumerowBufora)
            FNumeryBufora.clear();
        quint64& numer = FNumeryBufora[czesc.Tekst];
        if (numer == 0)
            numer = ++FOstatniNumerBufora;
        czesc.NrBufora = numer;
    }
    // One or two whole numbers by themselves, their kinds in the four lowest bits of the text's number (any
    // other values: none there).
    const auto rodzaj = [](const QVariant* v, qint64& liczba) -> quint64 {
        if (!v || TMField::CzyNull(*v))
            return 0;
        const QtPrivate::QMetaTypeInterface* interfejs = v->data_ptr().typeInterface();
        if (interfejs == QMetaType::fromType<qlonglong>().iface()) {
            liczba = *static_cast<const qlonglong*>(v->constData());
            return 1;
        }
        if (interfejs == QMetaType::fromType<int>().iface()) {
            liczba = *static_cast<const int*>(v->constData());
            return 2;
        }
        return 0;
    };
    qint64 pierwsza = 0, druga = 0;
    if (wartosci.size() == 1)
        if (const quint64 r = rodzaj(wartosci[0], pierwsza))
            return {czesc.NrBufora << 4 | r, pierwsza};
    if (wartosci.size() == 2)
        if (const quint64 r = rodzaj(wartosci[0], pierwsza), s = rodzaj(wartosci[1], druga); r && s)
            return {czesc.NrBufora << 4 | r << 2 | s, pierwsza, {}, druga};
    MSqlPolaczenie_detail::TPisanyKlucz klucz;
    for (const QVariant* v : wartosci)
        MSqlPolaczenie_detail::DopiszWartosc(klucz, v);
    // A statement without values still has its key's text told from none.
    return {czesc.NrBufora << 4, 0, QString(reinterpret_cast<const QChar*>(klucz.constData()), klucz.size())};
}

quint64 TMSqlPolaczenie::PoczatekOdczytuZawczasu()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return FBuforOdczytow && CzyWTransakcjiPodBlokada() ? FBuforOdczytow->Znacznik() : 0;
}

bool TMSqlPolaczenie::CzyOdczytyTrwaja()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return (FBuforOdczytow || CzyTransakcjaWidziTylkoSwoje()) && CzyWTransakcjiPodBlokada();
}

bool TMSqlPolaczenie::CzyOdczytZachowany(const QString& sql, const TMSqlParametry& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    WyslijOdczyty();
    if (!FBuforOdczytow)
        return false;
    const auto czesci = Czesci(sql, false);
    const TCzesc& czesc = czesci->first();
    if (!DoBufora(czesc))
        return false;
    const TMSqlWartosci wartosci = Wartosci(czesc, parametry);
    // The answer may be among those of a group sent and not taken yet (WyslijOdczytyGrupami).
    while (!FBuforOdczytow->Znajdz(KluczBufora(czesc, wartosci)))
        if (!CzytajGrupeOdlozonych())
            return false;
    return true;
}

void TMSqlPolaczenie::ZachowajOdczyt(const QString& sql, const TMSqlParametry& parametry,
                                     std::shared_ptr<TMSqlBuforOdczytow::TWpis> wpis)
{
    TZachowywany jeden{&parametry, std::move(wpis)};
    ZachowajOdczyty(sql, std::span<TZachowywany>(&jeden, 1));
}

std::shared_ptr<TMSqlBuforOdczytow::TWpis> TMSqlPolaczenie::NowyWpisOdczytu()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return FBuforOdczytow ? FBuforOdczytow->NowyWpis() : std::make_shared<TMSqlBuforOdczytow::TWpis>();
}

QVariantList TMSqlPolaczenie::WolnyWierszOdczytu()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return FBuforOdczytow ? FBuforOdczytow->WolnyWiersz() : QVariantList();
}

TMSqlWartosci TMSqlPolaczenie::WartosciWgMiejsc(const TCzesc& czesc, const TMSqlParametry& parametry,
                                                std::vector<int>& miejsca, std::vector<const QString*>& nazwy)
{
    // A holder whose places hold the very names of the one the places were found in gives its values
    // from there: a name is found by the same text, whichever holder it is asked of.
    const auto teSameNazwy = [&] {
        for (size_t i = 0;; ++i) {
            const QString* podana = parametry.NaMiejscu(int(i)).first;
            if (i == nazwy.size() || !podana)
                return i == nazwy.size() && !podana;
            if (podana->constData() != nazwy[i]->constData() || podana->size() != nazwy[i]->size())
                return false;
        }
    };
    if (!miejsca.empty() && teSameNazwy()) {
        TMSqlWartosci wartosci(qsizetype(miejsca.size()));
        for (size_t k = 0; k < miejsca.size(); ++k)
            wartosci[qsizetype(k)] = parametry.NaMiejscu(miejsca[k]).second;
        return wartosci;
    }
    TMSqlWartosci wartosci = Wartosci(czesc, parametry);
    miejsca.clear();
    nazwy.clear();
    for (int i = 0;; ++i) {
        const QString* podana = parametry.NaMiejscu(i).first;
        if (!podana)
            break;
        nazwy.push_back(podana);
    }
    for (const QVariant* wartosc : wartosci) {
        int miejsce = 0;
        while (miejsce < int(nazwy.size()) && parametry.NaMiejscu(miejsce).second != wartosc)
            ++miejsce;
        if (miejsce == int(nazwy.size())) {
            miejsca.clear();
            break;
        }
        miejsca.push_back(miejsce);
    }
    if (miejsca.empty())
        nazwy.clear();
    return wartosci;
}

void TMSqlPolaczenie::ZachowajOdczyty(const QString& sql, std::span<TZachowywany> odczyty)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    // Kept after the answers read before them. Asked here, under the lock held: a batch read ahead keeps
    // thousands one after another, with none waiting.
    if (!FOdczytyPozniej.empty())
        WyslijOdczyty();
    if (!FBuforOdczytow)
        return;
    // The statement's parts, and whether its answers are kept at all, are the same for every answer: found
    // at the first one kept, in the order a single answer finds them (its values first: a missing one is
    // the error it was).
    std::shared_ptr<const TCzesci> czesci;
    bool sprawdzona = false;
    // The answers' holders name their values alike, at the same places, in another order than the
    // statement's: where each of the statement's values stood in the first holder, and the names there.
    std::vector<int> miejsca;
    std::vector<const QString*> nazwyMiejsc;
    // Whether the rule looks its answers up by the id itself, told at the first answer under it.
    std::optional<bool> wgIdReguly;
    for (TZachowywany& odczyt : odczyty) {
        std::shared_ptr<TMSqlBuforOdczytow::TWpis>& wpis = odczyt.Wpis;
        if (wpis->Od == 0)
            continue;
        if (!czesci)
            czesci = Czesci(sql, false);
        const TCzesc& czesc = czesci->first();
        const TMSqlWartosci wartosci = WartosciWgMiejsc(czesc, *odczyt.Parametry, miejsca, nazwyMiejsc);
        if (!sprawdzona) {
            if (!DoBufora(czesc))
                return;
            sprawdzona = true;
            FBuforOdczytow->Rezerwuj(qsizetype(odczyty.size()), czesc.Regula != nullptr);
            // A look-up every record found read ahead has never reached the engine itself: its answers'
            // columns are known from here (ZachowajOdczytZnany).
            FBuforOdczytow->ZnanyKsztalt(czesc.Tekst, wpis->Nazwy, wpis->Typy);
        }
        wpis->Slowa = czesc.Slowa;
        if (czesc.Regula && czesc.NrKlucza >= 0 && czesc.NrKlucza < wartosci.size()) {
            // As a read of it would be kept: by its look-up value and the ids of its rows, which it must
            // give. A batch read ahead keeps many answers of the same columns: they are looked through once.
            const QStringList& nazwy = std::as_const(wpis->Nazwy);
            if (czesc.RegulaWpisu != czesc.Regula || czesc.NazwyWpisu.constData() != nazwy.constData() ||
                czesc.NazwyWpisu.size() != nazwy.size() || czesc.NazwyWpisu.isEmpty()) {
                czesc.KolumnaIdWpisu = -1;
                for (int k = 0; k < nazwy.size(); ++k)
                    if (nazwy[k].compare(czesc.Regula->Id, Qt::CaseInsensitive) == 0)
                        czesc.KolumnaIdWpisu = k;
                czesc.NazwyWpisu = nazwy;
                czesc.RegulaWpisu = czesc.Regula;
            }
            const int kolumnaId = czesc.KolumnaIdWpisu;
            if (!wgIdReguly)
                wgIdReguly = czesc.Regula->Klucz == czesc.Regula->Id;
            const bool wgId = *wgIdReguly;
            if (kolumnaId < 0 && !wgId)
                continue;
            wpis->Regula = czesc.Regula;
            wpis->WartoscKlucza = TMSqlBuforOdczytow::WartoscKlucza(wartosci[czesc.NrKlucza]);
            wpis->Idy.clear();
            // A look-up by the id itself is judged by its value alone: its rows' ids are not asked.
            if (kolumnaId >= 0 && !wgId) {
                const qsizetype wierszy = wpis->IleWierszy();
                wpis->Idy.reserve(wierszy);
                for (qsizetype w = 0; w < wierszy; ++w)
                    wpis->Idy.append(wpis->Calkowita(w, kolumnaId));
            }
        }
        FBuforOdczytow->Zachowaj(KluczBufora(czesc, wartosci), std::move(wpis));
    }
}

void TMSqlPolaczenie::ZachowajZapisany(const QString& sql, const TMSqlParametry& parametry,
                                       const QStringList& nazwy, const QList<TMFieldType>& typy,
                                       QList<QVariantList> wiersze)
{
    auto wpis = std::make_shared<TMSqlBuforOdczytow::TWpis>();
    wpis->Nazwy = nazwy;
    wpis->Typy = typy;
    wpis->Wiersze = std::move(wiersze);
    // After the writes it follows from: they are no reason to think it stale.
    wpis->Od = PoczatekOdczytuZawczasu();
    ZachowajOdczyt(sql, parametry, std::move(wpis));
}

bool TMSqlPolaczenie::CzyIdWzieteWTransakcji(const QString& kolumna, qint64 id)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return FBuforOdczytow && CzyWTransakcjiPodBlokada() && FBuforOdczytow->CzyNoweId(kolumna, id);
}

void TMSqlPolaczenie::ZachowajOdczytZnany(const QString& sql, const TMSqlParametry& parametry,
                                         QList<QVariantList> wiersze)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (!FBuforOdczytow || !CzyWTransakcjiPodBlokada())
        return;
    const auto czesci = Czesci(sql, false);
    if (const auto ksztalt = FBuforOdczytow->WpisZnanegoKsztaltu(czesci->first().Tekst))
        ZachowajZapisany(sql, parametry, ksztalt->Nazwy, ksztalt->Typy, std::move(wiersze));
}

std::shared_ptr<const TMSqlBuforOdczytow::TWpis>
TMSqlPolaczenie::OdczytBezWiersza(const TCzesc& czesc, const TMSqlWartosci& wartosci)
{
    const auto bez = FOdczytyBezWiersza.constFind(czesc.Zrodlo);
    if (bez == FOdczytyBezWiersza.cend())
        return nullptr;
    qint64 id = -1;
    for (int i = 0; i < czesc.Nazwy.size() && i < wartosci.size(); ++i)
        if (czesc.Nazwy[i].compare(bez->second, Qt::CaseInsensitive) == 0 && wartosci[i] &&
            !wartosci[i]->isNull()) {
            bool liczba = false;
            id = wartosci[i]->toLongLong(&liczba);
            if (!liczba)
                return nullptr;
        }
    if (id < 0)
        return nullptr;
    const auto czesci = Czesci(bez->first, false);
    const TCzesc& ogolna = czesci->first();
    if (!DoBufora(ogolna))
        return nullptr;
    // The other look-up's values by their names, as it would bind them.
    TMSqlWartosci ogolne;
    for (const QString& nazwa : ogolna.Nazwy) {
        const QVariant* wartosc = nullptr;
        for (int i = 0; i < czesc.Nazwy.size() && i < wartosci.size(); ++i)
            if (czesc.Nazwy[i].compare(nazwa, Qt::CaseInsensitive) == 0)
                wartosc = wartosci[i];
        if (!wartosc)
            return nullptr;
        ogolne.append(wartosc);
    }
    return FBuforOdczytow->ZnajdzBezWiersza(KluczBufora(ogolna, ogolne), bez->second, id);
}

namespace MSqlPolaczenie_detail
{

// The slot of `sql` among those of texts last told, and whether it holds that very text.
std::pair<QString*, bool> OstatniTekst(std::array<QString, 16>& ostatnie, const QString& sql)
{
    QString& slot = ostatnie[(quintptr(sql.constData()) >> 4) % ostatnie.size()];
    return {&slot, !sql.isEmpty() && slot.constData() == sql.constData() && slot.size() == sql.size()};
}

} // namespace MSqlPolaczenie_detail

void TMSqlPolaczenie::UstawOdczytBezWiersza(const QString& sql, const QString& bezPomijania,
                                            const QString& pomijany)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    const auto [ostatni, znany] = MSqlPolaczenie_detail::OstatniTekst(FOstatnieBezWiersza, sql);
    if (znany)
        return;
    if (!FOdczytyBezWiersza.contains(sql))
        FOdczytyBezWiersza.insert(sql, {bezPomijania, pomijany});
    *ostatni = sql;
}

void TMSqlPolaczenie::UstawKluczOdczytu(const QString& sql, const QString& klucz, const QString& id,
                                        const QStringList& tabele)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    const auto [ostatni, znany] = MSqlPolaczenie_detail::OstatniTekst(FOstatnieKluczeOdczytu, sql);
    if (znany)
        return;
    *ostatni = sql;
    if (FRegulyOdczytu.contains(sql))
        return;
    auto regula = std::make_shared<TMSqlBuforOdczytow::TRegula>();
    regula->Klucz = klucz.toLower();
    regula->Id = id.toLower();
    for (const QString& t : tabele)
        regula->Tabele.insert(t.toLower());
    regula->Kolumny = TMSqlBuforOdczytow::KolumnyTekstu(sql);
    FRegulyOdczytu.insert(sql, std::move(regula));
    ++FWersjaRegul;
}

void TMSqlPolaczenie::WlaczBuforOdczytow()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (FWlaczeniaBufora++ == 0)
        FBuforOdczytow = std::make_unique<TMSqlBuforOdczytow>();
}

void TMSqlPolaczenie::WylaczBuforOdczytow()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (FWlaczeniaBufora > 0 && --FWlaczeniaBufora == 0) {
        FCzytaniaOdlozone.clear();
        FBuforOdczytow.reset();
    }
}

QVariantList TMSqlPolaczenie::PierwszyWiersz(const QString& sql, TMSqlListaParametrow parametry)
{
    // The call's list outlives the cursor, which may read its values until its last row.
    const TMSqlListaWgKolejnosci wartosci(parametry);
    QVariantList wiersz;
    if (!Otworz(sql, wartosci)->Nastepny(wiersz))
        wiersz.clear();
    return wiersz;
}

qint64 TMSqlPolaczenie::WykonajCzesc(const TCzesc& czesc, const TMSqlParametry& parametry)
{
    PrzedCzescia(czesc);
    return WykonajZebrane(czesc, Wartosci(czesc, parametry));
}

void TMSqlPolaczenie::PrzedCzescia(const TCzesc& czesc)
{
    // What is queued runs before anything else, unless it is to be undone; reads kept for later are for the
    // same transaction.
    // A savepoint changes no data: they may follow it.
    if (czesc.Wycofuje || czesc.Sterowanie == TCzesc::CofniecieDoPunktu)
        FOdczytyPozniej.clear();
    else if (czesc.Sterowanie != TCzesc::NowyPunkt)
        WyslijOdczytyPodBlokada();
    if (czesc.Sterowanie == TCzesc::CofniecieDoPunktu)
        PorzucKolejkeDoPunktuWSilniku(czesc.Punkt);
    else if (czesc.Wycofuje)
        PorzucKolejkeWSilniku();
    else
        PrzedPoleceniemWSilniku();
    Zapamietaj(czesc.Zrodlo);
}

qint64 TMSqlPolaczenie::WykonajZebrane(const TCzesc& czesc, const TMSqlWartosci& wartosci)
{
    // Only while something waits to be put back does a statement cost a look at the transaction; and a
    // begin, which starts nothing inside one.
    const bool wTransakcji =
        (!FWycofania.empty() || czesc.Sterowanie == TCzesc::Poczatek) && CzyWTransakcjiPodBlokada();
    PoPoleceniu(czesc, wartosci);
    // A kept statement stays kept while it runs: nothing the engine does
    // meanwhile lets go of one.
    qint64 zmienione = 0;
    try {
        if (TMSqlPolecenie* p = Zachowane(czesc); p && !p->WUzyciu)
            zmienione = WykonajWSilniku(*p, wartosci);
        else
            zmienione = WykonajWSilniku(*Nowe(czesc, false), wartosci);
    } catch (...) {
        PoKoncuCzesci(czesc, wTransakcji, false);
        throw;
    }
    PoKoncuCzesci(czesc, wTransakcji, true);
    if (czesc.ZmieniaSchemat) {
        WyczyscPolecenia();
        PoZmianieSchematuWSilniku();
    }
    return zmienione;
}

void TMSqlPolaczenie::PoPoleceniu(const TCzesc& czesc, const TMSqlWartosci& wartosci, qint64 idWstawionego,
                                  const QString& kolumnaIdWstawionego)
{
    // Moved before the statement runs: one that fails half-way may still have changed something. Opening and
    // releasing a savepoint change no data; rolling back to one does.
    if (czesc.Zapisuje < 0)
        czesc.Zapisuje = czesc.Slowo != QLatin1String("select") && czesc.Slowo != QLatin1String("savepoint") &&
                         czesc.Slowo != QLatin1String("release");
    if (czesc.Zapisuje) {
        // The answers of the reads sent before a write may still come after it (the buffer judges them by
        // what it noted of the writes since); the transaction's end or a rollback to a savepoint drops them,
        // as the buffer's answers go then too.
        if ((czesc.Wycofuje || czesc.Sterowanie != TCzesc::Zwykle) && !FCzytaniaOdlozone.empty())
            PorzucOdlozone();
        ++FWersjaDanych;
        if (FOglaszaTransakcje)
            OglosWersje();
        if (czesc.Sterowanie != TCzesc::Zwykle)
            ++FTransakcja;
        else if (!FObserwowane.isEmpty())
            ObserwujZapis(czesc, wartosci, idWstawionego, kolumnaIdWstawionego);
        if (FBuforOdczytow)
            FBuforOdczytow->PoPoleceniu(
                czesc.Slowo, czesc.Tabela, czesc.Tekst, czesc.Nazwy,
                TMSqlWartosciBufora(wartosci.constData(), size_t(wartosci.size())),
                [this](int numer) { return Znacznik(numer); }, idWstawionego, kolumnaIdWstawionego);
    }
}

bool TMSqlPolaczenie::PrzyWycofaniu(const TCofniecie& cofnij)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (!cofnij || !CzyWTransakcjiPodBlokada())
        return false;
    // A long transaction (an import's batch) registers one for each record: those their callers let go of
    // are dropped on the way.
    if (FWycofania.size() >= 64 && FWycofania.size() % 64 == 0)
        std::erase_if(FWycofania, [](const TWycofanie& w) { return w.Cofnij.expired(); });
    FWycofania.push_back({FPunkty.size(), cofnij});
    return true;
}

void TMSqlPolaczenie::Wycofaj(qsizetype poziom)
{
    // Taken out first: what runs may register anew.
    std::vector<TWycofanie> doCofniecia;
    for (auto it = FWycofania.begin(); it != FWycofania.end();) {
        if (it->Poziom > poziom) {
            doCofniecia.push_back(std::move(*it));
            it = FWycofania.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = doCofniecia.rbegin(); it != doCofniecia.rend(); ++it)
        // Held while it runs: what it does may let the caller's copy go.
        if (const TCofniecie cofnij = it->Cofnij.lock())
            (*cofnij)();
}

void TMSqlPolaczenie::PoKoncuCzesci(const TCzesc& czesc, bool wTransakcji, bool udana)
{
    if (czesc.Sterowanie != TCzesc::Zwykle) {
        const qsizetype gdzie = czesc.Punkt.isEmpty() ? -1 : FPunkty.lastIndexOf(czesc.Punkt);
        switch (czesc.Sterowanie) {
        case TCzesc::Poczatek:
            // Inside a transaction its savepoints stay open. Outside, what is still kept came in one that
            // ended without a commit seen here (its connection broke, or the engine ended it on a failed
            // read): undone.
            if (!wTransakcji) {
                FPunkty.clear();
                Wycofaj(-1);
            }
            break;
        case TCzesc::Cofniecie:
            FPunkty.clear();
            break;
        case TCzesc::Zatwierdzenie:
            if (udana)
                FPunkty.clear();
            break;
        case TCzesc::NowyPunkt:
            if (udana)
                FPunkty.append(czesc.Punkt);
            break;
        case TCzesc::ZwolnieniePunktu:
            if (udana && gdzie >= 0) {
                // What came behind the savepoint now stands or falls with the one around it.
                FPunkty.resize(gdzie);
                for (TWycofanie& w : FWycofania)
                    w.Poziom = std::min(w.Poziom, gdzie);
            }
            // The outermost one may have been the transaction: a savepoint opened next begins another.
            if (udana && gdzie <= 0 && !CzyWTransakcjiPodBlokada())
                ++FTransakcja;
            break;
        case TCzesc::CofniecieDoPunktu:
            if (udana && gdzie >= 0) {
                // The savepoint itself stays open.
                FPunkty.resize(gdzie + 1);
                Wycofaj(gdzie);
            }
            break;
        case TCzesc::Zwykle:
            break;
        }
    }
    // A plain statement run outside what waits to be put back changes nothing kept here.
    if (!wTransakcji || CzyWTransakcjiPodBlokada())
        return;
    // The transaction is over: what it wrote stands only after a commit that went through (releasing the
    // outermost savepoint commits where the savepoint began the transaction).
    ++FTransakcja;
    FPunkty.clear();
    if (udana && (czesc.Sterowanie == TCzesc::Zatwierdzenie || czesc.Sterowanie == TCzesc::ZwolnieniePunktu))
        FWycofania.clear();
    else
        Wycofaj(-1);
}

void TMSqlPolaczenie::ZmienWTransakcjiOgloszone(bool wTransakcji)
{
    FWTransakcjiOgloszone.store(wTransakcji, std::memory_order_release);
    OglosWersje();
}

void TMSqlPolaczenie::OglosWersje()
{
    FWersjaOgloszona.store(FWTransakcjiOgloszone.load(std::memory_order_relaxed) &&
                                   CzyTransakcjaWidziTylkoSwoje()
                               ? FWersjaDanych
                               : 0,
                           std::memory_order_release);
}

quint64 TMSqlPolaczenie::PodajWersjeDanych()
{
    if (FOglaszaTransakcje)
        return FWersjaOgloszona.load(std::memory_order_acquire);
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return CzyTransakcjaWidziTylkoSwoje() && CzyWTransakcjiPodBlokada() ? FWersjaDanych : 0;
}

TMSqlPolaczenie::TZnakZapisow TMSqlPolaczenie::PodajZnakZapisow()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (!CzyWTransakcjiPodBlokada())
        return {};
    return {FTransakcja, FWersjaDanych};
}

void TMSqlPolaczenie::ObserwujZapisy(const QString& tabela, const QString& kolumnaId)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    // A save asks this for every record, with names written in its source: those already watched as given
    // are known by where their data lies, which never moves or changes, and cost no lowering or look-up.
    // Known only while the watches stay as they are.
    const auto miejsce = [](const QString& tekst) {
        return std::pair<const void*, qsizetype>{tekst.isEmpty() ? nullptr : tekst.constData(), tekst.size()};
    };
    const bool stale = !tabela.isEmpty() && !tabela.data_ptr().isMutable() &&
                       (kolumnaId.isEmpty() || !kolumnaId.data_ptr().isMutable());
    const std::pair nazwy{miejsce(tabela), miejsce(kolumnaId)};
    // One slot per place of the table name's data: a run asks of a few dozen names in turn.
    TStalaObserwacja* slot =
        stale ? &FObserwowaneStale[(quintptr(tabela.constData()) >> 1) % FObserwowaneStale.size()] : nullptr;
    if (slot && slot->Od == FObserwacjeOd && slot->Nazwy == nazwy)
        return;
    const QString nazwa = tabela.toLower();
    auto z = FObserwowane.find(nazwa);
    if (z == FObserwowane.end() || z->KolumnaId.compare(kolumnaId, Qt::CaseInsensitive) != 0) {
        // Writes before the watch began are not known: they count as touching any row.
        TZapisyTabeli nowe;
        nowe.KolumnaId = kolumnaId.toLower();
        nowe.Ostatni = nowe.PrzedSeria = FWersjaDanych;
        FObserwowane.insert(nazwa, nowe);
        ++FObserwacjeOd;
    }
    if (slot)
        *slot = {nazwy, FObserwacjeOd};
}

bool TMSqlPolaczenie::BezZapisowOd(const TZnakZapisow& znak, const QStringList& tabele, qint64 id)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (znak.Transakcja == 0 || znak.Transakcja != FTransakcja || FZapisNieznany > znak.Zapis ||
        !CzyWTransakcjiPodBlokada())
        return false;
    for (const QString& tabela : tabele) {
        const TZapisyTabeli* z = ZapisyObserwowanej(tabela);
        if (!z)
            return false;
        if (z->Ostatni > znak.Zapis && (id < 0 || z->IdSerii != id || z->PrzedSeria > znak.Zapis))
            return false;
    }
    return true;
}

const TMSqlPolaczenie::TZapisyTabeli* TMSqlPolaczenie::ZapisyObserwowanej(const QString& tabela)
{
    TZnanaObserwowana* znana = nullptr;
    if (!tabela.isEmpty() && !tabela.data_ptr().isMutable()) {
        znana = &FZnaneObserwowane[(quintptr(tabela.constData()) >> 1) % FZnaneObserwowane.size()];
        if (znana->Dane == tabela.constData() && znana->Dlugosc == tabela.size() && znana->Od == FObserwacjeOd)
            return znana->Zapisy;
    }
    // The watches are kept by lower-case names: one given so (as callers that ask at every record give
    // them) is found as it stands, without a lowered copy; one of any other case matches none of them.
    auto z = FObserwowane.constFind(tabela);
    if (z == FObserwowane.cend())
        z = FObserwowane.constFind(tabela.toLower());
    const TZapisyTabeli* zapisy = z == FObserwowane.cend() ? nullptr : &*z;
    if (znana)
        *znana = {tabela.constData(), tabela.size(), FObserwacjeOd, zapisy};
    return zapisy;
}

void TMSqlPolaczenie::ObserwujZapis(const TCzesc& czesc, const TMSqlWartosci& wartosci, qint64 idWstawionego,
                                    const QString& kolumnaIdWstawionego)
{
    if (czesc.ObserwacjaOd != FObserwacjeOd) {
        czesc.ObserwacjaOd = FObserwacjeOd;
        czesc.TabelaObserwowana = TMSqlBuforOdczytow::TabelaPolecenia(czesc.Slowo, czesc.Tabela, czesc.Tekst);
        czesc.ZapisNieznany = czesc.TabelaObserwowana.isEmpty();
        const auto z = FObserwowane.find(czesc.TabelaObserwowana);
        czesc.ZapisyObserwowanej = z == FObserwowane.end() ? nullptr : &*z;
        if (z == FObserwowane.end())
            czesc.TabelaObserwowana.clear();
        else
            czesc.NrIdObserwowanego = TMSqlBuforOdczytow::NrIdWierszyZapisu(
                czesc.Slowo, czesc.Tekst, czesc.Nazwy, [this](int numer) { return Znacznik(numer); },
                z->KolumnaId);
    }
    if (czesc.ZapisNieznany) {
        FZapisNieznany = FWersjaDanych;
        return;
    }
    if (!czesc.ZapisyObserwowanej)
        return;
    TZapisyTabeli& z = *czesc.ZapisyObserwowanej;
    qint64 id = -1;
    if (czesc.NrIdObserwowanego >= 0 && czesc.NrIdObserwowanego < wartosci.size())
        id = TMSqlBuforOdczytow::IdZWartosci(wartosci[czesc.NrIdObserwowanego]);
    else if (idWstawionego >= 0 && !z.KolumnaId.isEmpty() &&
             kolumnaIdWstawionego.compare(z.KolumnaId, Qt::CaseInsensitive) == 0)
        id = idWstawionego;
    if (id < 0) {
        z.IdSerii = -1;
        z.PrzedSeria = FWersjaDanych;
    } else if (id != z.IdSerii) {
        z.PrzedSeria = z.Ostatni;
        z.IdSerii = id;
    }
    z.Ostatni = FWersjaDanych;
}

qint64 TMSqlPolaczenie::Wykonaj(const QString& sql, const QVariantMap& parametry)
{
    return Wykonaj(sql, MSqlPolaczenie_detail::TMapaParametrow(parametry));
}

qint64 TMSqlPolaczenie::Wykonaj(const QString& sql, const TMSqlParametry& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    const auto czesci = Czesci(sql, true);
    qint64 zmienione = 0;
    for (const TCzesc& czesc : *czesci)
        zmienione += WykonajCzesc(czesc, parametry);
    return zmienione;
}

qint64 TMSqlPolaczenie::Wykonaj(const QString& sql, TMSqlListaParametrow parametry)
{
    return Wykonaj(sql, TMSqlListaWgKolejnosci(parametry));
}

void TMSqlPolaczenie::WykonajWKolejce(const QString& sql, const QVariantMap& parametry)
{
    WykonajWKolejce(sql, MSqlPolaczenie_detail::TMapaParametrow(parametry));
}

void TMSqlPolaczenie::WykonajWKolejce(const QString& sql, TMSqlListaParametrow parametry)
{
    WykonajWKolejce(sql, TMSqlListaWgKolejnosci(parametry));
}

void TMSqlPolaczenie::WykonajWKolejce(const QString& sql, const TMSqlParametry& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    WyslijOdczytyPodBlokada();
    const auto czesci = Czesci(sql, true);
    for (const TCzesc& czesc : *czesci) {
        const TMSqlWartosci wartosci = Wartosci(czesc, parametry);
        // An engine that never queues is not handed the statement to refuse it: WykonajZebrane finds it.
        if (CzyKolejkujeWSilniku() && KolejkujWSilniku(Polecenie(czesc), wartosci)) {
            Zapamietaj(czesc.Zrodlo);
            PoPoleceniu(czesc, wartosci);
        } else {
            // Run at once with the values gathered above: gathering them again gives the same.
            PrzedCzescia(czesc);
            WykonajZebrane(czesc, wartosci);
        }
    }
}

qint64 TMSqlPolaczenie::WstawWKolejce(const QString& sql, const TMSqlParametry& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    WyslijOdczytyPodBlokada();
    const auto czesci = Czesci(sql, true);
    if (CzyKolejkujeWSilniku() && ZapisWPartii() && czesci->size() == 1 &&
        !czesci->first().Tabela.isEmpty()) {
        const TCzesc& czesc = czesci->first();
        const TMSqlWartosci wartosci = Wartosci(czesc, parametry);
        const auto polecenie = Polecenie(czesc);
        const qint64 id = WstawWKolejceWSilniku(polecenie, wartosci);
        if (id >= 0) {
            Zapamietaj(czesc.Zrodlo);
            PoPoleceniu(czesc, wartosci, id, KolumnaIdWKolejceWSilniku(*polecenie));
            UstawOstatnieId(id);
            return id;
        }
    }
    // As Wykonaj runs it, with the text's statements found above.
    for (const TCzesc& czesc : *czesci)
        WykonajCzesc(czesc, parametry);
    return GetOstatnieId();
}

void TMSqlPolaczenie::WykonajWPartii(const QString& sql, const TMSqlParametry& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (ZapisWPartii())
        WykonajWKolejce(sql, parametry);
    else
        Wykonaj(sql, parametry);
}

void TMSqlPolaczenie::WlaczZapisyPartii()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    ++FWlaczeniaZapisowPartii;
}

void TMSqlPolaczenie::WylaczZapisyPartii()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (FWlaczeniaZapisowPartii > 0 && --FWlaczeniaZapisowPartii == 0)
        PoWylaczeniuZapisowPartii();
}

void TMSqlPolaczenie::WykonajBezOczekiwania(const QString& sql, const QVariantMap& parametry)
{
    WykonajBezOczekiwania(sql, MSqlPolaczenie_detail::TMapaParametrow(parametry));
}

void TMSqlPolaczenie::WykonajBezOczekiwania(const QString& sql, TMSqlListaParametrow parametry)
{
    WykonajBezOczekiwania(sql, TMSqlListaWgKolejnosci(parametry));
}

void TMSqlPolaczenie::WykonajBezOczekiwania(const QString& sql, const TMSqlParametry& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (FBezOczekiwan && ZapisWPartii())
        WykonajWKolejce(sql, parametry);
    else
        Wykonaj(sql, parametry);
}

qint64 TMSqlPolaczenie::WstawBezOczekiwania(const QString& sql, const QVariantMap& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (FBezOczekiwan && ZapisWPartii())
        return WstawWKolejce(sql, MSqlPolaczenie_detail::TMapaParametrow(parametry));
    Wykonaj(sql, parametry);
    return GetOstatnieId();
}

qint64 TMSqlPolaczenie::WykonajPrzedKolejka(const QString& sql, const QVariantMap& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    const bool bylo = std::exchange(FPrzedKolejka, FBezOczekiwan && ZapisWPartii());
    const auto przywroc = qScopeGuard([this, bylo] { FPrzedKolejka = bylo; });
    return Wykonaj(sql, parametry);
}

std::unique_ptr<TMSqlKursor> TMSqlPolaczenie::OtworzPrzedKolejka(const QString& sql,
                                                                 const QVariantMap& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    // Reads kept for later go first, as before any statement: this one is not theirs to join.
    WyslijOdczytyPodBlokada();
    const bool bylo = std::exchange(FPrzedKolejka, FBezOczekiwan && ZapisWPartii());
    const auto przywroc = qScopeGuard([this, bylo] { FPrzedKolejka = bylo; });
    return Otworz(sql, parametry);
}

void TMSqlPolaczenie::ZacznijPartieBezOczekiwan()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    FBezOczekiwan = true;
    FPartiaOdrzucona = false;
    PoczatekPartiiBezOczekiwanWSilniku();
}

void TMSqlPolaczenie::ZakonczPartieBezOczekiwan(bool odNowa)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    if (!FBezOczekiwan)
        return;
    FBezOczekiwan = false;
    FPartiaOdrzucona = false;
    KoniecPartiiBezOczekiwanWSilniku(odNowa);
}

void TMSqlPolaczenie::WyslijKolejke()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    WyslijOdczyty();
    WyslijKolejkeWSilniku();
}

void TMSqlPolaczenie::WyslijKolejkeWTle()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    // Sent behind the reads' groups still to be taken, the writes would have the run wait for all of them.
    if (FBezOczekiwan && !FPartiaOdrzucona && FCzytaniaOdlozone.empty())
        WyslijKolejkeWTleWSilniku();
}

void TMSqlPolaczenie::SetLimitPolecen(int limit)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    FLimitPolecen = std::max(limit, 1);
    while (FPolecenia.size() > FLimitPolecen)
        UsunNajstarsze();
}

void TMSqlPolaczenie::UsunNajstarsze()
{
    auto najstarszy = std::min_element(FPolecenia.begin(), FPolecenia.end(),
                                       [](const auto& a, const auto& b) { return a->Uzyte < b->Uzyte; });
    (*najstarszy)->Trwale = false;
    ZwolnijWSilniku(**najstarszy);
    FPolecenia.erase(najstarszy);
    ++FZwolnione;
}

int TMSqlPolaczenie::GetIlePolecen() const
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return int(FPolecenia.size());
}

void TMSqlPolaczenie::WyczyscPolecenia()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    for (const auto& p : std::as_const(FPolecenia)) {
        p->Trwale = false;
        ZwolnijWSilniku(*p);
    }
    FPolecenia.clear();
    ++FZwolnione;
}

void TMSqlPolaczenie::StartTransakcji()
{
    Wykonaj(QStringLiteral("BEGIN"));
}

void TMSqlPolaczenie::KoniecTransakcji()
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    // A batch that goes without waiting sends its queue with the commit, which the engine refuses whole.
    try {
        if (!FBezOczekiwan)
            WyslijKolejkeWSilniku();
    } catch (...) {
        // Committing the rest would keep a record half-written.
        WycofTransakcji();
        throw;
    }
    Wykonaj(QStringLiteral("COMMIT"));
}

void TMSqlPolaczenie::WycofTransakcji()
{
    Wykonaj(QStringLiteral("ROLLBACK"));
}

qint64 TMSqlPolaczenie::GetOstatnieId() const
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    void* const watek = QThread::currentThreadId();
    return watek == FWatekOstatniegoId ? FOstatnieIdWatku : FOstatnieId.value(watek, -1);
}

void TMSqlPolaczenie::UstawOstatnieId(qint64 id)
{
    void* const watek = QThread::currentThreadId();
    if (watek != FWatekOstatniegoId) {
        if (FWatekOstatniegoId)
            FOstatnieId.insert(FWatekOstatniegoId, FOstatnieIdWatku);
        FOstatnieId.remove(watek);
        FWatekOstatniegoId = watek;
    }
    FOstatnieIdWatku = id;
}

QStringList TMSqlPolaczenie::GetOstatniePolecenia() const
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    QStringList zapisy;
    for (int i = 0; i < FIlePolecenWPamieci; ++i) {
        const int k = (FNastepnePolecenie - FIlePolecenWPamieci + i + IlePolecenWPamieci) % IlePolecenWPamieci;
        const TPolecenie& p = FOstatniePolecenia[k];
        zapisy.append(QDateTime::fromMSecsSinceEpoch(p.Czas).toString(QStringLiteral("HH:mm:ss.zzz")) +
                      QLatin1Char(' ') + p.Sql.simplified().left(MSqlPolaczenie_detail::NajdluzszyZapis));
    }
    return zapisy;
}

QString TMSqlPolaczenie::TekstParametru(const QVariant& wartosc)
{
    const int typ = wartosc.typeId();
    if (typ == QMetaType::QDateTime)
        return TekstDatyCzasu(wartosc.toDateTime(), true);
    if (typ == QMetaType::Bool)
        return wartosc.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Texts and whole numbers, nearly every value a key or a list is made of, without a conversion through
    // the variant: the same text it would give.
    if (!TMField::CzyNull(wartosc)) {
        if (typ == QMetaType::QString) {
            QString tekst = *static_cast<const QString*>(wartosc.constData());
            if (tekst.contains(QChar(0)))
                tekst.remove(QChar(0));
            return tekst;
        }
        if (typ == QMetaType::LongLong || typ == QMetaType::Int) {
            char tekst[24];
            const char* koniec =
                std::to_chars(tekst, tekst + sizeof tekst, TMSqlBuforOdczytow::Calkowita(wartosc)).ptr;
            return QString::fromLatin1(tekst, koniec - tekst);
        }
    }
    QString tekst = TMField::NaTekst(wartosc);
    tekst.remove(QChar(0));
    return tekst;
}
