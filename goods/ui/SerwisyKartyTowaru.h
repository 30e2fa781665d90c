#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;
class TDmQORTowar;
class TDmQORWDWykazy;

// What the goods card opens of later subsystems: reports, label printing, the lot chooser, the notes
// window, recipe and carton templates and the workstation's barcode reader. Each is registered at start
// by the subsystem that owns it (tests register fakes); a missing one reads as not available.
struct TSerwisyKartyTowaru {
    // Reports on one goods item, by the status-bar button's name (Kontrakty, Obrot, Przychod,
    // RaportZapasu, Rozchod, KartaMag, StanyNaSklepach, HistoriaZmianCen); `zbiorId` is empty for none.
    std::function<bool(const QString& raport)> CzyRaport;
    std::function<void(const QString& raport, int towId, const QList<int>& zbiorId)> Raport;

    // A goods label; `wzor` is 1 or 2. The code is empty for a label without an extra code.
    struct TEtykieta {
        QString Kod;
        double IleWKodzie = 0;
        int PoziomCen = 1;
        bool CzyCenyPromocyjne = false;
        double CenaDet = 0, CenaHurt = 0, CenaDod = 0, CenaNoc = 0;
        double Pozycja = 0;
        int Id = -1;
    };
    std::function<void(int wzor, TDmQORTowar& towar, const TEtykieta& dane)> DrukujEtykiete;

    // The lot chooser of a goods item on a warehouse (-1 none), lots with a remaining quantity or reservation.
    std::function<void(TDmQORWDWykazy* wykazy, int towId, int magId)> PokazPartie;

    // Shows the notes window; a writable one gives the edited text back in `tekst`.
    std::function<void(TDmQORTowar& towar, QString& tekst, bool tylkoDoOdczytu)> EdytujNotatki;

    // Templates of a goods item of the kind (recipe when `receptura`, else carton).
    struct TWzorce {
        int Id = -1;
        int Liczba = 0;
        bool CzyPoprawny = false;
    };
    std::function<TWzorce(TDmQORWDWykazy* wykazy, int towId, bool receptura)> PobierzWzorceTowaru;
    // Opens the template `id` in its edit window, or a new one (`id` < 0) whose first fixed position is the
    // goods itself with the quantity given; the window saves it on OK.
    std::function<void(TDmQORWDWykazy* wykazy, int id, int towId, bool receptura)> EdytujWzorzec;

    // Adds the goods to a document template the user chooses.
    std::function<void(TDmQORWDWykazy* wykazy, TDmQORTowar& towar)> DodajTowarDoWzorcaDokumentu;

    // A code scanned for the window, waiting at most five seconds; false when none is waiting.
    std::function<bool(QWidget* okno, QString& kod)> PodajKodDlaOknaWTimerze;
};

void ZarejestrujSerwisyKartyTowaru(TSerwisyKartyTowaru uslugi);
const TSerwisyKartyTowaru& SerwisyKartyTowaru();
