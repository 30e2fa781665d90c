/*
 * Offers the statuses of schedule entries and turns the chosen one into a SQL condition on
 * HW.Aktywny and HW.Uwzgledniony. Patterns get a shorter set of positions than other entries, but
 * a number means the same in both sets, so one switch serves them. The query that receives the
 * condition must define the alias HW.
 */
#include "lists/QORWykLadWTle_Filtr_HZCStatus.h"

#include "lists/QORWykLadWTle_ListaFiltrow.h"

TQORWykLadWTle_Filtr_HZCStatus::TQORWykLadWTle_Filtr_HZCStatus(bool domyslnieWidoczny, bool czyWzorce)
    : TQORWykLadWTle_FiltrWyborZListyStalej(domyslnieWidoczny, QStringLiteral("F6")), CzyWzorce(czyWzorce)
{
    PoKonstrukcjiFiltra();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_HZCStatus::Klonuj() const
{
    return new TQORWykLadWTle_Filtr_HZCStatus(CzyDomyslnieWidoczny(), CzyWzorce);
}

void TQORWykLadWTle_Filtr_HZCStatus::WypelnijPozycje()
{
    WyczyscPozycje();
    if (CzyWzorce) {
        DodajPozycje(1, QStringLiteral("aktywne"));
        DodajPozycje(2, QStringLiteral("usunięte"));
        DodajPozycje(0, QStringLiteral("wszystkie"));
        return;
    }
    // The order of the calls differs from the order of the numbers; the switch in
    // DodajWarunekStatusuWpisow depends on the numbers alone.
    DodajPozycje(3, QStringLiteral("planowane + trwające promocje"));
    DodajPozycje(4, QStringLiteral("planowane"));
    DodajPozycje(5, QStringLiteral("trwające promocje"));
    DodajPozycje(6, QStringLiteral("zakończone"));
    DodajPozycje(1, QStringLiteral("wszystkie aktywne"));
    DodajPozycje(2, QStringLiteral("usunięte"));
    DodajPozycje(0, QStringLiteral("bez filtrowania"));
}

bool DodajWarunekStatusuWpisow(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek)
{
    int wartosc = 1;
    const int i = filtry.ZnajdzRodzaj(19002);
    if (i >= 0) {
        const auto& f = static_cast<const TQORWykLadWTle_Filtr_HZCStatus&>(*filtry.Podaj(i));
        wartosc = f.PodajWybranaWartosc();
        // Patterns are never planned, running or finished, whatever value a copy brought.
        if (f.CzyDlaWzorcow() && (wartosc < 0 || wartosc > 2))
            wartosc = 1;
    }
    // Uwzgledniony: 0 planned, 1 running, 2 finished.
    switch (wartosc) {
    case 1:
        warunek += QStringLiteral("and   HW.Aktywny <> 0\r\n");
        return true;
    case 2:
        warunek += QStringLiteral("and   HW.Aktywny = 0\r\n");
        return true;
    case 3:
        warunek += QStringLiteral("and   HW.Aktywny <> 0\r\nand   HW.Uwzgledniony in (0, 1)\r\n");
        return true;
    case 4:
    case 5:
    case 6:
        // Subtracting 4 turns the position into the stored state: 4 gives 0, 5 gives 1 and 6 gives
        // 2. The test of Aktywny keeps deleted entries out of these positions.
        warunek += QStringLiteral("and   HW.Aktywny <> 0\r\nand   HW.Uwzgledniony = ") +
                   QString::number(wartosc - 4) + QStringLiteral("\r\n");
        return true;
    // Position 0 ends here and adds nothing, so active and deleted entries both stay.
    default:
        return false;
    }
}
