#pragma once

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

class QMenu;
class QTimer;
class QWidget;
class TMStatusButton;

// Walks the program's windows as a user would: checks what each shows, activates every enabled command it
// offers (bar buttons and their keys, push buttons, check boxes, menu entries, tabs) from the focus in each
// kind of control the window holds, types into its fields and grid cells, clicks its rows and headers,
// answers every question each way and chooses every entry of every pop-up menu (the command pressed again
// until each is done), answers every file dialog (with a scratch file), closes what opens and writes the
// route to a file as it goes, so a crash leaves the step that caused it behind. A command that closes its
// window before the others are pressed is learnt: the window is opened again and walked with it last.
class TPelzacz
{
public:
    struct TUstawienia {
        // How deep windows opened from windows are walked; deeper ones are only checked and closed. Each
        // kind of window is walked once wherever it opens first.
        int Glebokosc = 1;
        // Chooses which answer a question gets first (each gets every answer in turn).
        int Ziarno = 0;
        // Where the route list goes, and the folder of the scratch files handed to file dialogs.
        QString PlikTrasy;
        QString KatalogRoboczy;
        // A step that keeps the event loop away longer than this ends the run with its route.
        int LimitSekund = 20;
        // A command that does nothing and says nothing fails the run; else it is listed in the route.
        bool CiszaToBlad = true;
        // Typing into fields and grid cells, clicks on rows and headers, the grids' pop-up menus.
        bool Wpisywanie = true;
        // Every command pressed from the focus in each kind of control; else only those the control changes.
        bool KazdyStan = true;
        // A window walked is opened again by the same command once it has closed, as a clerk opens it a
        // second time: the second showing finds what the first left (its settings, a panel it dropped, a
        // list its caller keeps). It is walked on where `PrzejdzPonownie`, else only checked.
        bool OtworzPonownie = true;
        bool PrzejdzPonownie = true;
        // Each value of each choice of a window chosen in turn, and every command that opened a window
        // pressed again in it: a choice may change which window a command opens.
        bool KazdaWartosc = true;
    };

    // What a reason list (wyjatki.txt) holds, by kind.
    struct TWyjatki {
        QSet<QString> Slowa;               // Polish or proper words that read like English ones
        QSet<QString> Teksty;              // whole texts the system shows as they stand (a protocol's terms)
        std::vector<QRegularExpression> Cytaty; // a library's own words a Polish text quotes after it
        std::map<QString, QString> Znane;  // "window|button" pressed nowhere: a known fault being mended
        // "window|button" that does nothing by the design of its window; "window|button@control" only while
        // that control holds the focus; "window|menu entry" an entry of a pop-up menu, "window|dwuklik@grid"
        // a double click on a row, "window|wpis@field" a typed value the field drops.
        std::map<QString, QString> Bierne;
        // Whether a clerk reaches the window of a reason from the program's menus ("menu" or "bez menu").
        std::map<QString, QString> ZMenu;
        std::map<QString, QString> Nieosiagniete; // window kinds the crawl does not open, with the reason
        // The line of each entry, by its kind and key ("znany\t<key>"): a stale one is named by it.
        std::map<QString, int> Linie;
        // Entries ("bierny\t<key>") that a walk meets only when its timing lets it (a window that shows only
        // after its delay, a road a slower step opens): no whole crawl's miss makes them stale.
        QSet<QString> Czasem;
        static TWyjatki Wczytaj(const QString& sciezka);
    };

    TPelzacz(TUstawienia ustawienia, TWyjatki wyjatki);
    ~TPelzacz();
    TPelzacz(const TPelzacz&) = delete;
    TPelzacz& operator=(const TPelzacz&) = delete;

    // Checks the window and, above the depth limit, activates everything it offers. The window stays open.
    void Przejdz(QWidget& okno, const QString& droga, int glebokosc);
    // Runs `akcja` as the event loop runs a handler (an error escaping it reaches the program's own error
    // box); every window that opens meanwhile is walked one level deeper and closed. Gives how many windows
    // and messages the action brought; `obsluzona` is what the action said of itself.
    struct TSkutek {
        int Okna = 0;
        int Komunikaty = 0;
        bool Obsluzona = true;
    };
    TSkutek Aktywuj(const QString& opis, const std::function<bool()>& akcja, int glebokosc);
    // Closes a window the walk has done with, as Cancel or its close box would.
    static void Zamknij(QWidget& okno);
    // A new starting point walks its windows afresh, each kind again wherever it opens first.
    void NowyStart();

    void Zapisz(const QString& linia);
    // Every English word of the text that the reason list does not allow, for the failure's message.
    QStringList SlowaAngielskie(const QString& tekst) const;

    const QStringList& Bledy() const { return FBledy; }
    const QSet<QString>& KlasyOkien() const { return FKlasy; }
    int IleOkien() const { return FOkna; }
    int IleAkcji() const { return FAkcje; }
    int IleCichych() const { return FCiche; }
    int IleWpisow() const { return FWpisy; }
    // The window classes a clerk reaches from the main window, as the walk found them opening one another.
    QSet<QString> ZMenuProgramu() const;
    // The class of a window by the title it showed.
    const std::map<QString, QString>& Tytuly() const { return FTytuly; }
    const QSet<QString>& UzyteBierne() const { return FUzyteBierne; }
    // The cards that closed on Esc with what was typed into them unsaved and without a question, each with
    // the road to it.
    const std::map<QString, QString>& EscBezPytania() const { return FEscBezPytania; }
    // Writes to the route every entry of the reason list the walk met as the entry says (a known fault shown
    // or its command skipped, a word read, a passive command that did nothing), a line "spotkany\tkind\tkey"
    // each: an entry the whole crawl meets on no engine is stale.
    void ZapiszSpotkane();
    static QString Klasa(const QObject& obiekt);
    static QString Wezel(const QWidget& okno);
    // The state a card's title names, without the id of its record ("Usunięty kontrahent [1]": "Usunięty
    // kontrahent"): a reason may name its window so.
    static QString TytulStanu(const QString& tytul);
    // A number as a field shows it or a clerk types it: either decimal mark, grouped by blanks, a percent
    // sign.
    static std::optional<double> Liczba(QString tekst);

private:
    void Blad(const QString& tekst);
    void SprawdzOkno(QWidget& okno, const QString& droga);
    void SprawdzTeksty(QWidget& okno, const QString& droga);
    void ObsluzOkno(QWidget& okno, const QString& droga, int glebokosc);
    TSkutek AktywujRaz(const QString& opis, const std::function<bool()>& akcja, int glebokosc);
    // Remembers a command that closed its window: a walk it cut short is done again in a fresh instance.
    void Zamknal(const QString& klucz, bool przedInnymi);
    bool Zamykajacy(const QString& klucz) const { return FZamykajace.contains(klucz); }
    void Pola(QWidget& okno, const QString& droga, int glebokosc);
    void Siatki(QWidget& okno, const QString& droga, int glebokosc);
    bool Bierny(const QString& klucz);
    // Whether the key is a known fault; the entry is then met.
    bool Znany(const QString& klucz);
    void Spotkany(const QString& rodzaj, const QString& klucz) const;
    void Cichy(const QString& opis, const QString& klucz, QWidget& okno);
    void PilnujKroku();
    void PrzejdzOkno(QWidget& okno, const QString& droga, int glebokosc);
    void OdpowiedzPlikowi(QWidget& okno, const QString& droga);
    void PrzyciskiBarow(QWidget& okno, const QString& droga, int glebokosc, QWidget* fokusOtwarcia);
    void InnePrzyciski(QWidget& okno, const QString& droga, int glebokosc, bool zamykajace);
    void Menu(QWidget& okno, const QString& droga, int glebokosc, bool zamykajace);
    QString WybierzZMenu(QMenu& menu, const QString& droga);
    int Odpowiedz(const QString& tekst, const QString& tytul, int flagi);
    void Krok(const QString& opis);

    TUstawienia FUstawienia;
    TWyjatki FWyjatki;
    QFile FTrasa;
    QStringList FBledy;
    QSet<QString> FKlasy;
    QSet<QString> FPrzebyte; // window classes walked already: a second one of a kind is only checked
    QSet<QWidget*> FObsluzone;
    int FOkna = 0;
    int FAkcje = 0;
    int FKomunikaty = 0;
    int FPytania = 0;
    int FCiche = 0;
    std::map<QString, int> FWyboryMenu;
    std::map<QString, int> FOdpowiedzi; // how many times each question was answered
    // The file dialog last answered: its road, the actions done once it was answered and how many times
    // in a row its command showed it again right after.
    struct TPonownyPlik {
        QString Droga;
        int Akcje = -1;
        int Razy = 0;
    } FPonownyPlik;
    bool FPowtorz = false;              // the action in hand asked for another press
    bool FPrzerwane = false;            // the window in hand was closed before its other commands
    QSet<QString> FZamykajace;          // "window|command" that closes its window
    std::map<QString, int> FPonowienia; // fresh instances of each kind of window
    QSet<QString> FPonowne;             // kinds (as `Wezel` names them) opened a second time
    std::map<QString, QString> FEscBezPytania;
    int FWpisy = 0;
    std::vector<QString> FWalkowane;                  // the windows being walked, the innermost last
    std::map<QString, std::set<QString>> FKrawedzie; // which window opened which
    std::map<QString, QString> FTytuly;
    QSet<QString> FUzyteBierne;
    mutable QSet<QString> FSpotkane; // entries of the reason list met as they say, as "kind\tkey"
    QSet<const QWidget*> FZleNipy; // windows left with a NIP of a wrong check digit
    // The step the walk is on and since when: one that keeps a window open past the watch fails.
    qint64 FCzasKroku = 0;
    QString FOpisKroku;
    bool FKrokZgloszony = false;

    // The watchdog: the event loop's beat and the step it is on.
    std::atomic<qint64> FTakt{0};
    std::atomic<bool> FKoniec{false};
    std::mutex FBlokadaKroku;
    std::string FKrok;
    std::unique_ptr<QTimer> FZegar;
    std::thread FStraznik;
};
