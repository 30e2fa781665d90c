#include "lists/QORWykLadWTle_ListaFiltrow.h"

#include "lists/QORWykLadWTle_Filtr.h"
#include "platform/korvel/Ustawienia.h"

#include <QSettings>
#include <algorithm>

TQORWykLadWTle_ListaFiltrow::TQORWykLadWTle_ListaFiltrow() = default;

TQORWykLadWTle_ListaFiltrow::~TQORWykLadWTle_ListaFiltrow()
{
    UsunWszystkie();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_ListaFiltrow::Podaj(int pozycja) const
{
    return pozycja >= 0 && pozycja < PodajLiczbe() ? FFiltry[pozycja].get() : nullptr;
}

int TQORWykLadWTle_ListaFiltrow::Dodaj(TQORWykLadWTle_Filtr* filtr)
{
    std::unique_ptr<TQORWykLadWTle_Filtr> nowy(filtr);
    for (int pole = 0; pole < nowy->PodajLiczbePol(); ++pole)
        if (CzySkrotZajety(nowy->PodajSkrot(pole), -1, -1))
            nowy->UstawSkrot(pole, 0);
    FFiltry.push_back(std::move(nowy));
    return PodajLiczbe() - 1;
}

int TQORWykLadWTle_ListaFiltrow::DodajKopie(const TQORWykLadWTle_Filtr& filtr)
{
    TQORWykLadWTle_Filtr* kopia = filtr.Klonuj();
    for (int pole = 0; pole < kopia->PodajLiczbePol(); ++pole)
        kopia->UstawSkrot(pole, pole < filtr.PodajLiczbePol() ? filtr.PodajSkrot(pole) : 0);
    return Dodaj(kopia);
}

void TQORWykLadWTle_ListaFiltrow::Usun(int pozycja)
{
    if (pozycja >= 0 && pozycja < PodajLiczbe())
        FFiltry.erase(FFiltry.begin() + pozycja);
}

void TQORWykLadWTle_ListaFiltrow::UsunWszystkie()
{
    while (!FFiltry.empty())
        FFiltry.pop_back();
}

bool TQORWykLadWTle_ListaFiltrow::CzySkrotZajety(quint16 skrot, int oproczFiltra, int oproczPola) const
{
    if (skrot == 0)
        return false;
    for (int i = 0; i < PodajLiczbe(); ++i)
        for (int pole = 0; pole < FFiltry[i]->PodajLiczbePol(); ++pole)
            if (FFiltry[i]->PodajSkrot(pole) == skrot &&
                !(i == oproczFiltra && (oproczPola < 0 || pole == oproczPola)))
                return true;
    return false;
}

int TQORWykLadWTle_ListaFiltrow::ZnajdzKlucz(const QString& klucz, int od) const
{
    for (int i = std::max(od, 0); i < PodajLiczbe(); ++i)
        if (FFiltry[i]->PodajKlucz() == klucz)
            return i;
    return -1;
}

int TQORWykLadWTle_ListaFiltrow::ZnajdzRodzaj(int rodzaj, int od) const
{
    for (int i = std::max(od, 0); i < PodajLiczbe(); ++i)
        if (FFiltry[i]->PodajIdentyfikator() == rodzaj)
            return i;
    return -1;
}

bool TQORWykLadWTle_ListaFiltrow::Przesun(int pozycja, bool wDol)
{
    const int druga = wDol ? pozycja + 1 : pozycja - 1;
    if (pozycja < 0 || pozycja >= PodajLiczbe() || druga < 0 || druga >= PodajLiczbe())
        return false;
    std::swap(FFiltry[pozycja], FFiltry[druga]);
    return true;
}

int SynchronizujFiltry(TQORWykLadWTle_ListaFiltrow& cel, const TQORWykLadWTle_ListaFiltrow& zrodlo,
                       bool przejmijWartosci, bool tylkoDomyslne, const std::vector<int>* dozwoloneRodzaje)
{
    for (int i = 0; i < cel.PodajLiczbe(); ++i)
        for (int pole = 0; pole < cel.Podaj(i)->PodajLiczbePol(); ++pole)
            cel.Podaj(i)->UstawSkrot(pole, 0);
    int i = 0;
    for (int z = 0; z < zrodlo.PodajLiczbe(); ++z) {
        const TQORWykLadWTle_Filtr& f = *zrodlo.Podaj(z);
        if (tylkoDomyslne && !f.CzyDomyslnieWidoczny())
            continue;
        if (dozwoloneRodzaje && std::find(dozwoloneRodzaje->begin(), dozwoloneRodzaje->end(),
                                          f.PodajIdentyfikator()) == dozwoloneRodzaje->end())
            continue;
        int pozycja = cel.ZnajdzRodzaj(f.PodajIdentyfikator(), i);
        if (pozycja >= 0) {
            TQORWykLadWTle_Filtr& t = *cel.Podaj(pozycja);
            for (int pole = 0; pole < std::min(t.PodajLiczbePol(), f.PodajLiczbePol()); ++pole) {
                const quint16 skrot = f.PodajSkrot(pole);
                t.UstawSkrot(pole, cel.CzySkrotZajety(skrot, pozycja, -1) ? 0 : skrot);
            }
        } else
            pozycja = cel.DodajKopie(f);
        while (pozycja > i && cel.Przesun(pozycja, false))
            --pozycja;
        if (przejmijWartosci)
            cel.Podaj(i)->PrzejmijWartosc(f);
        ++i;
    }
    while (cel.PodajLiczbe() > i)
        cel.Usun(cel.PodajLiczbe() - 1);
    return cel.PodajLiczbe();
}

namespace
{
QString KluczFiltrow(const QString& kluczListy)
{
    return Ustawienia::Klucz(kluczListy) + QStringLiteral("/Filters");
}

QString NazwaSkrotu(int i, int pole)
{
    return QStringLiteral("Shortcut") + QString::number(i) +
           (pole > 0 ? QStringLiteral("_%1").arg(pole) : QString());
}

// The occurrence of the filter's kind among the filters before it: its values' subkey "N" + n.
QString KluczWartosci(const TQORWykLadWTle_ListaFiltrow& filtry, const QString& kluczListy, int pozycja)
{
    const TQORWykLadWTle_Filtr& f = *filtry.Podaj(pozycja);
    int n = 0;
    for (int i = 0; i < pozycja; ++i)
        if (filtry.Podaj(i)->PodajIdentyfikator() == f.PodajIdentyfikator())
            ++n;
    return KluczFiltrow(kluczListy) + QLatin1Char('/') + f.PodajKlucz() + QStringLiteral("/N") +
           QString::number(n);
}

// A stored number; false when the value is missing or no number (the registry's DWORD).
bool Liczba(const QSettings& s, const QString& nazwa, int& wartosc)
{
    const QVariant v = s.value(nazwa);
    bool ok = false;
    wartosc = v.isValid() ? v.toString().toInt(&ok) : 0;
    return ok;
}
} // namespace

void ZapiszFiltry(const TQORWykLadWTle_ListaFiltrow& aktywne, const QString& kluczListy, int pozycja)
{
    if (pozycja < 0) {
        auto s = Ustawienia::Uzytkownika();
        s->beginGroup(KluczFiltrow(kluczListy));
        s->setValue(QStringLiteral("FilterCount"), aktywne.PodajLiczbe());
        for (int i = 0; i < 100; ++i) {
            s->remove(QStringLiteral("Filter") + QString::number(i));
            for (int pole = 0; pole < 4; ++pole)
                s->remove(NazwaSkrotu(i, pole));
            const TQORWykLadWTle_Filtr* f = aktywne.Podaj(i);
            if (!f)
                continue;
            s->setValue(QStringLiteral("Filter") + QString::number(i), f->PodajKlucz());
            for (int pole = 0; pole < f->PodajLiczbePol(); ++pole)
                if (f->PodajSkrot(pole))
                    s->setValue(NazwaSkrotu(i, pole), int(f->PodajSkrot(pole)));
        }
        s->endGroup();
        // Filters the system refused to store reach the window, which shows why.
        Ustawienia::Zapisz(*s);
    }
    for (int i = 0; i < aktywne.PodajLiczbe(); ++i)
        if (pozycja < 0 || i == pozycja)
            aktywne.Podaj(i)->ZapiszDoRejestru(KluczWartosci(aktywne, kluczListy, i));
}

void OdczytajFiltry(TQORWykLadWTle_ListaFiltrow& aktywne, const TQORWykLadWTle_ListaFiltrow& oferowane,
                    const QString& kluczListy, int pozycja)
{
    if (pozycja < 0) {
        auto s = Ustawienia::Uzytkownika();
        s->beginGroup(KluczFiltrow(kluczListy));
        int ile = 0;
        if (Liczba(*s, QStringLiteral("FilterCount"), ile)) {
            ile = std::clamp(ile, 0, 100);
            aktywne.UsunWszystkie();
            for (int i = 0; i < ile; ++i) {
                const QVariant klucz = s->value(QStringLiteral("Filter") + QString::number(i));
                if (!klucz.isValid())
                    continue;
                const int o = oferowane.ZnajdzKlucz(klucz.toString());
                if (o < 0)
                    continue;
                const TQORWykLadWTle_Filtr& f = *oferowane.Podaj(o);
                if (!f.CzyTekstowy() && aktywne.ZnajdzRodzaj(f.PodajIdentyfikator()) >= 0)
                    continue;
                TQORWykLadWTle_Filtr& nowy = *aktywne.Podaj(aktywne.DodajKopie(f));
                nowy.PrzejmijWartosc(f);
                for (int pole = 0; pole < nowy.PodajLiczbePol(); ++pole) {
                    nowy.UstawSkrot(pole, 0);
                    int skrot = 0;
                    if (Liczba(*s, NazwaSkrotu(i, pole), skrot) &&
                        !aktywne.CzySkrotZajety(quint16(skrot), -1, -1))
                        nowy.UstawSkrot(pole, quint16(skrot));
                }
            }
        }
        s->endGroup();
    }
    for (int i = 0; i < aktywne.PodajLiczbe(); ++i)
        if (pozycja < 0 || i == pozycja)
            aktywne.Podaj(i)->OdczytajZRejestru(KluczWartosci(aktywne, kluczListy, i));
}
